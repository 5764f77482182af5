/*
 * Runs one showing of the dialogue from start to outcome, on a single Module state shared by all
 * the functions. SetDialogueState opens a showing and clears the last choice; stars then set the
 * choice, and the confirm or close button settles it. Settling raises one stored counter and leads
 * to OnReviewCompleted, which hides the dialogue and raises OnCloseDialogue. The counters and the
 * time set on hiding decide in CanShow whether a later showing may come.
 */
#include "framework/rateme/rate_me_module.h"

#include "engine/content/content_files.h"
#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/audio/playing_sound.h"
#include "framework/core/debug.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/settings.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_resources.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/store/in_app_review.h"

namespace QEL::RateMePlugin::RateMeModule {

using namespace engine;

namespace {

constexpr float kDefaultInterval = 60;
constexpr float kAutoReviewDelay = 1;
constexpr char kOverlay[] = "RateMeCanvas";

// The counters are read from the preferences once, when this state is made; after that
// SaveCountForKey keeps memory and preferences in step.
struct Module {
  int countOfCloseDialog = Preferences::GetInt(prefCloseCountKey);
  int countOfNegativeReview = Preferences::GetInt(prefNegativeCountKey);
  int countOfPositiveReview = Preferences::GetInt(prefPositiveCountKey);
  float dialogInterval = kDefaultInterval;
  // Despite its name, it holds the time after which the next dialogue may come: hidden at 100 with
  // an interval of 60, it becomes 160.
  float lastDialogTime = 0;
  DialogState dialogState = DialogState::Hide;
  Audio::PlayingSound activeSound;
  RoutineHandle delayToAutoReview;
  bool positive = false;
  Ref<Object> rateMePanel;
  bool overlayLoaded = false;
  /// Whether this showing has had its outcome, so that a second tap during the fade counts nothing.
  bool decided = false;
  SafeEvent<bool> closeDialogue;
  SafeEvent<bool, float> starClicked;
};

Module& Get() { return Global<Module>(); }

void SaveCountForKey(const char* key, int& count) {
  Preferences::SetInt(key, ++count);
  NextFrameCall::SavePrefs();
}

// The common end of every outcome: called directly after a negative rating or a closing, and by
// the review's callback after a positive one.
void OnReviewCompleted() {
  // Read before hiding, because SetDialogueState resets the state to Hide.
  const bool overlay = Get().dialogState == DialogState::ShowOverlayOnly;
  SetDialogueState(DialogState::Hide);
  // A dialogue scene opened without an offer has nothing waiting to lead on, so it leads to the first scene itself.
  // Laid over a scene, it just goes.
  const bool awaited = OnCloseDialogue().Count() > 0;
  // The listeners were counted before this call, because one may remove itself while it runs, as
  // RataMeBaseOffer does; counted afterwards, an awaited dialogue would look like one that nobody
  // waits for.
  OnCloseDialogue().Invoke(Get().positive);
  if (!overlay && !awaited) SceneManagement::SceneLoaderBase::SwitchToScene(QELSettings::Settings().first_scene_name);
}

Asset<SoundClip> VoiceIn(std::string_view language) {
  return Resources::Find<SoundClip>(
      fmt::format("{}{}/{}", Localization::LocalizationResources::multilanguage_path, language, voiceLine));
}

/// The rest of the first line that begins with the language's name, after one separator.
std::optional<std::string> LineFor(std::string_view text, std::string_view language) {
  size_t start = 0;
  while (start <= text.size()) {
    // The last line may have no line break: find then gives npos, and min cuts it to the end of
    // the text. Start then moves past the size, which ends the loop.
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with(language)) {
      // "English Rate us" gives "Rate us". A line with nothing after the name gives an empty
      // string, which still counts as found, so GetLocalisedText does not go on to its English
      // fallback.
      return line.size() > language.size() + 1 ? std::string(line.substr(language.size() + 1)) : std::string();
    }
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace

bool IsValidEvaluation() {
  // With no positive rating, one negative and two closings it is still valid; one more of any of
  // them ends it.
  const Module& module = Get();
  return module.countOfPositiveReview <= 0 && module.countOfNegativeReview < blockDialogAfterNegativeReviewLimit &&
         module.countOfCloseDialog < blockDialogAfterCloseLimit;
}

bool CanShow(float time) { return IsOnline() && time > Get().lastDialogTime && IsValidEvaluation(); }
bool IsVisible() { return Get().dialogState != DialogState::Hide; }
bool IsOnline() { return Device::IsOnline(); }
DialogState State() { return Get().dialogState; }

bool ShowDialogue(bool show, bool ignoreInternalDelay, bool loadScene) {
  if (!show) return SetDialogueState(DialogState::Hide);
  // Skipping the delay skips all of CanShow, so the online check and the limits on ratings and
  // closings do not apply either.
  if (!ignoreInternalDelay && !CanShow(Time::Now())) return false;
  return SetDialogueState(loadScene ? DialogState::ShowWithScene : DialogState::ShowOverlayOnly);
}

bool SetDialogueState(DialogState state) {
  // Off mobile nothing changes, not even on hiding, and the answer is false.
  if (!Device::IsMobile()) return false;
  Module& module = Get();
  if (state != DialogState::Hide) {
    // Each showing starts without a choice or an outcome. With decided left set from the last one,
    // every tap would be ignored.
    module.positive = false;
    module.decided = false;
    if (state == DialogState::ShowOverlayOnly) {
      const Ref<Object> overlay = LoadOverlay();
      // Without an overlay the state stays as it was, so IsVisible does not report a dialogue that
      // isn't there.
      if (!overlay) return false;
      overlay->SetActive(true);
    }
    module.dialogState = state;
    return true;
  }
  // The pause starts only when a shown dialogue is hidden; hiding again does not push the next one
  // further away.
  if (module.dialogState != DialogState::Hide) module.lastDialogTime = Time::Now() + module.dialogInterval;
  PlaySound(false);
  // This must come before the state is reset, since the state tells whether the overlay is what
  // was shown.
  if (module.dialogState == DialogState::ShowOverlayOnly && module.rateMePanel) module.rateMePanel->SetActive(false);
  module.dialogState = DialogState::Hide;
  return false;
}

void SetInterval(float delay) { Get().dialogInterval = delay; }
void SetIntervalNotScene(float delay) { Get().dialogInterval = delay; }

void RateApplication() { InAppReview::Launch(nullptr); }

Ref<Object> LoadOverlay() {
  Module& module = Get();
  // The flag is set before the search, so a missing prefab is looked for and logged once; later
  // calls return the empty reference.
  if (std::exchange(module.overlayLoaded, true)) return module.rateMePanel;
  const auto overlay = Resources::Find<Template>(std::string(resourcesFolderName) + kOverlay);
  if (!overlay) {
    Log::Error("RateMeCanvas prefab not found in Resources/RateMeModuleRes/ directory.");
    return nullptr;
  }
  // Made inactive, so that it is not seen before SetDialogueState activates it.
  module.rateMePanel = Instantiate(overlay, {.active = false});
  module.rateMePanel->KeepAcrossScenes();
  return module.rateMePanel;
}

std::string GetLocalisedText() {
  const auto file = Content().Find(std::string(resourcesFolderName) + "RateMeText", ".txt");
  if (!file) {
    Log::Error("RateMeText not found in Resources/RateMeModuleRes/ directory.");
    return "";
  }
  const std::string text = ReadWholeFile(file->path);
  const std::string language = EnumName(LocalizationManager::GetLanguage());
  if (auto line = LineFor(text, language)) return *line;
  if (auto line = LineFor(text, "English")) return *line;
  Log::Error("RateMeText have no text for English language.");
  return "";
}

Asset<SoundClip> GetLocalisedAudio() {
  const std::string language = EnumName(LocalizationManager::GetLanguage());
  if (Asset<SoundClip> clip = VoiceIn(language)) return clip;
  Log::Error("Sound {}_{} not found in {}{}/ directory.", voiceLine, language,
             Localization::LocalizationResources::multilanguage_path, language);
  return VoiceIn(EnumName(Language::English));
}

void PlaySound(bool play) {
  Module& module = Get();
  // The old sound is stopped on starting too, so two questions never play over each other.
  module.activeSound.Stop();
  module.activeSound = {};
  if (!play) return;
  if (const Asset<SoundClip> clip = GetLocalisedAudio()) {
    module.activeSound = Audio::AudioControllerBase::Play(clip).LikeVoice().Start();
  }
}

void OnRateStarClicked(bool positive, float x) {
  Module& module = Get();
  if (module.decided) return;
  module.positive = positive;
  // Each touch drops the pending confirmation, so the last star counts: a positive one confirms
  // itself after a second, while a negative one after it cancels that and waits for the button.
  DelayedCallHandler::StopDelayedCall(module.delayToAutoReview);
  if (positive) module.delayToAutoReview = DelayedCallHandler::Invoke(&OnRateButtonClicked, kAutoReviewDelay, true);
  OnStarClicked().Invoke(positive, x);
}

void OnRateButtonClicked() {
  Module& module = Get();
  DelayedCallHandler::StopDelayedCall(module.delayToAutoReview);
  // The first call sets the flag and goes on; later ones in the same showing return here, before a
  // counter is raised twice or a second review is launched.
  if (std::exchange(module.decided, true)) return;
  if (module.positive) {
    SaveCountForKey(prefPositiveCountKey, module.countOfPositiveReview);
    // The dialogue stays in its shown state until the review calls back; only then does
    // OnReviewCompleted hide it.
    InAppReview::Launch(&OnReviewCompleted);
  } else {
    SaveCountForKey(prefNegativeCountKey, module.countOfNegativeReview);
    OnReviewCompleted();
  }
}

void OnDialogClosed() {
  Module& module = Get();
  // Closing after a positive star counts as confirming it, not as a closing. This check must come
  // before decided is set, or OnRateButtonClicked would return at once.
  if (module.positive) return OnRateButtonClicked();
  DelayedCallHandler::StopDelayedCall(module.delayToAutoReview);
  if (std::exchange(module.decided, true)) return;
  SaveCountForKey(prefCloseCountKey, module.countOfCloseDialog);
  OnReviewCompleted();
}

void SetPositive() { Get().positive = true; }

SafeEvent<bool>& OnCloseDialogue() { return Get().closeDialogue; }
SafeEvent<bool, float>& OnStarClicked() { return Get().starClicked; }

int CountOfCloseDialog() { return Get().countOfCloseDialog; }
int CountOfNegativeReview() { return Get().countOfNegativeReview; }
int CountOfPositiveReview() { return Get().countOfPositiveReview; }

}  // namespace QEL::RateMePlugin::RateMeModule
