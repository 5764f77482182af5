#pragma once

#include <string>
#include <vector>

#include "framework/core/audio_group_settings.h"
#include "framework/core/language.h"
#include "framework/core/path_info.h"
#include "framework/core/text_format.h"
#include "framework/scenes/transition_method.h"

namespace QEL {

/// The framework's one configuration, authored as the record "ProjectSettings".
struct QELSettingsData {
  // The pages that the link buttons open. A button without a page hides itself.
  std::string android_policy_url;
  std::string ios_policy_url;
  std::string android_terms_url;
  std::string ios_terms_url;
  /// The digits that open the developer menu's gate. Without them the hidden spot does nothing at all.
  std::string hidden_menu_access_code;
  // The public app stores, as "https://host", and our publisher's own pages. Empty ones are never asked.
  std::string android_store_host;
  std::string ios_store_host;
  std::string ios_lookup_host;
  /// The host of the dynamic-link service for iOS store links is this prefix, the app's id and this domain.
  std::string ios_dynamic_link_prefix;
  std::string ios_dynamic_link_domain;
  /// What `OpenURL` opens when a scene names no page.
  std::string publisher_site_url;
  /// The maker's own ad, which the ad network shows when it has no other: its name, its pages in the two stores,
  /// and a wide picture and an icon.
  std::string publisher_name;
  std::string publisher_android_page;
  std::string publisher_ios_page;
  std::string publisher_promo_image;
  std::string publisher_icon;
  /// On a phone or a tablet, where analytics events are written, one JSON object a line; empty sends none.
  std::string analytics_log_file;
  /// On a phone or a tablet, the https address of a JSON object of remote values; empty for the defaults alone.
  std::string remote_values_url;
  /// On a phone or a tablet, the folder of pictures that our own ad network shows; empty for none, so no ads.
  std::string local_ads_folder;
  /// "fill", or "no-fill" or "fail" to try how the game copes without ads.
  std::string local_ads_mode = "fill";
  /// The least seconds between two of its interstitials, counted from the start and from each rewarded ad.
  int local_ads_interstitial_interval = 60;

  std::string click_btn_sound = "Button - Click";
  bool audio_controller_debug = false;
  /// The language whose voice clips the timelines were timed against.
  Language audio_standard_lang = Language::Russian;
  std::vector<Audio::AudioGroupSettings> audio_groups = {
      {.volume_multiplier = 0.8f},
      {.volume_multiplier = 1},
      {.isMusicLike = true, .isSoloGroup = true, .volume_multiplier = 0.3f},
  };

  bool scene_loader_debug = false;
  /// Seconds of a fade whose caller names none.
  float transition_duration = 0.5f;
  /// Where the boot scene leads, and the refuge when a scene cannot be loaded. `--scene` replaces it.
  std::string first_scene_name = "MainMenu";
  std::string video_player_scene_name = "VideoPlayer";
  /// The video shown before the first scene; empty for none.
  std::string splash_video_path;
  SceneManagement::TransitionMethod transition_method = SceneManagement::TransitionMethod::Tween;

  std::vector<Language> available_languages = {Language::English, Language::Russian};
  /// The languages that come with the game even when the others come in bundles.
  std::vector<Language> localized_local_storage;
  TextFormat locale_text_format = TextFormat::none;
  PathInfo localized_text_path{.prefix = "LanguageText/Text"};

  bool asset_bundle_storage_enabled = false;
  /// The content server's address, with its closing slash.
  std::string global_bundle_storage_path;
  /// The version folder of bundle paths; 0 takes it from the application's version.
  unsigned custom_global_assets_version = PathInfo::without_version_folder;
  int asset_bundle_request_timeout = 30;
  std::vector<PathInfo> asssetbundle_pathes;

  bool experimental_logic = false;
  bool portrait_orientation_only = false;
  /// False stops every start-up hook that asks `AwakeStatic::Done`.
  bool static_awake_initialization = true;
  std::string resized_capture_hotkey = "F12";
  bool locking_capture_aspects = false;

  void Describe(engine::Fields& fields);

  /// The version of the bundles; 1 when they have no version folder.
  unsigned GlobalAssetsVersion() const;
  /// The name of their version folder; empty when they have none.
  std::string GlobalAssetsVersionFolder() const;
};

namespace QELSettings {

/// The settings, read on first use. Without a "ProjectSettings" record they are the defaults.
const QELSettingsData& Settings();
/// Whether sounds and texts come in content bundles.
bool AllowedAssetBundles();
/// Replaces the authored languages for the rest of the run.
void SetAvailableLanguages(std::vector<Language> languages);

}  // namespace QELSettings

/// The gate through which one setting switches off the start-up hooks. It is open until the settings are first read.
namespace AwakeStatic {

/// Ends a start-up hook that met the closed gate.
class SkipAwakeStatic : public std::runtime_error {
 public:
  SkipAwakeStatic() : std::runtime_error("by QEL Settings.") {}
};

/// The first call of a gated hook. Throws `SkipAwakeStatic` when the gate is closed.
void Done();

}  // namespace AwakeStatic
}  // namespace QEL
