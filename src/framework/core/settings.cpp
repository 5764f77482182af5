/*
 * Holds the one copy of the settings, filled when something first asks for it and kept for the
 * rest of the run. Loading starts from the defaults in the struct, lays the authored record over
 * them, then the scene from the application's options, and last copies one flag into a separate
 * gate. Start-up hooks ask that gate and not the settings, so asking it never starts the loading.
 */
#include "framework/core/settings.h"

#include "engine/app.h"
#include "engine/content/resources.h"
#include "framework/store/const_settings.h"

namespace QEL {

using namespace engine;

namespace {

// Kept apart from `LoadedSettings`, so that `AwakeStatic::Done` can read it without constructing
// the settings. It starts open.
struct Gate {
  bool enabled = true;
};

struct LoadedSettings {
  QELSettingsData data;

  LoadedSettings() {
    Guarded("Reading the project's settings", [this] {
      // The record is copied, so a later change such as `SetAvailableLanguages` leaves the
      // resource as it was. When nothing is found, `data` keeps its defaults.
      if (const auto authored = Resources::Find<QELSettingsData>("ProjectSettings")) data = *authored;
    });
    // Must follow the record, which would otherwise overwrite the scene given in the options.
    if (!App::Options().scene.empty()) data.first_scene_name = App::Options().scene;
    Global<Gate>().enabled = data.static_awake_initialization;
  }
};

}  // namespace

// The strings are the keys of the authored record, so they have to match it letter for letter, odd
// spellings included.
void QELSettingsData::Describe(Fields& fields) {
  fields.Optional("android_policy_url", android_policy_url);
  fields.Optional("ios_policy_url", ios_policy_url);
  fields.Optional("android_terms_url", android_terms_url);
  fields.Optional("hidden_menu_access_code", hidden_menu_access_code);
  fields.Optional("android_store_host", android_store_host);
  fields.Optional("ios_store_host", ios_store_host);
  fields.Optional("ios_lookup_host", ios_lookup_host);
  fields.Optional("ios_dynamic_link_prefix", ios_dynamic_link_prefix);
  fields.Optional("ios_dynamic_link_domain", ios_dynamic_link_domain);
  fields.Optional("publisher_site_url", publisher_site_url);
  fields.Optional("publisher_name", publisher_name);
  fields.Optional("publisher_android_page", publisher_android_page);
  fields.Optional("publisher_ios_page", publisher_ios_page);
  fields.Optional("publisher_promo_image", publisher_promo_image);
  fields.Optional("publisher_icon", publisher_icon);
  fields.Optional("analytics_log_file", analytics_log_file);
  fields.Optional("remote_values_url", remote_values_url);
  fields.Optional("local_ads_folder", local_ads_folder);
  fields.Optional("local_ads_mode", local_ads_mode);
  fields.Optional("local_ads_interstitial_interval", local_ads_interstitial_interval);
  fields.Optional("ios_terms_url", ios_terms_url);
  fields.Optional("click_btn_sound", click_btn_sound);
  fields.Optional("audio_controller_debug", audio_controller_debug);
  fields.Optional("audio_standard_lang", audio_standard_lang);
  fields.Optional("audio_groups", audio_groups);
  fields.Optional("scene_loader_debug", scene_loader_debug);
  fields.Optional("transition_duration", transition_duration);
  fields.Optional("first_scene_name", first_scene_name);
  fields.Optional("video_player_scene_name", video_player_scene_name);
  fields.Optional("splash_video_path", splash_video_path);
  fields.Optional("transition_method", transition_method);
  fields.Optional("available_languages", available_languages);
  fields.Optional("localized_local_storage", localized_local_storage);
  fields.Optional("locale_text_format", locale_text_format);
  fields.Optional("localized_text_path", localized_text_path);
  fields.Optional("asset_bundle_storage_enabled", asset_bundle_storage_enabled);
  fields.Optional("global_bundle_storage_path", global_bundle_storage_path);
  fields.Optional("custom_global_assets_version", custom_global_assets_version);
  fields.Optional("asset_bundle_request_timeout", asset_bundle_request_timeout);
  fields.Optional("asssetbundle_pathes", asssetbundle_pathes);
  fields.Optional("experimental_logic", experimental_logic);
  fields.Optional("portrait_orientation_only", portrait_orientation_only);
  fields.Optional("static_awake_initialization", static_awake_initialization);
  fields.Optional("resized_capture_hotkey", resized_capture_hotkey);
  fields.Optional("locking_capture_aspects", locking_capture_aspects);
}

unsigned QELSettingsData::GlobalAssetsVersion() const {
  // Tested first, or the marker for "no folder" would be taken for a version like the others. With
  // a custom version of 7 the result is 7 and the folder is "7"; with the marker they are 1 and an
  // empty name.
  if (custom_global_assets_version == PathInfo::without_version_folder) return 1;
  return custom_global_assets_version != 0 ? custom_global_assets_version : ConstSettings::GetVersionNumber();
}

std::string QELSettingsData::GlobalAssetsVersionFolder() const {
  return custom_global_assets_version == PathInfo::without_version_folder ? "" : std::to_string(GlobalAssetsVersion());
}

const QELSettingsData& QELSettings::Settings() { return Global<LoadedSettings>().data; }

bool QELSettings::AllowedAssetBundles() { return Settings().asset_bundle_storage_enabled; }

// If this is the first use, the record is loaded before the assignment, so it cannot replace these
// languages later. References to elements of the former list do not survive the call.
void QELSettings::SetAvailableLanguages(std::vector<Language> languages) {
  Global<LoadedSettings>().data.available_languages = std::move(languages);
}

// The exception leaves the hook at this call, so the work that must depend on the gate belongs
// after it.
void AwakeStatic::Done() {
  if (!Global<Gate>().enabled) throw SkipAwakeStatic();
}

}  // namespace QEL
