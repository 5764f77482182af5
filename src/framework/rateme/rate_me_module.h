#pragma once

#include <string>

#include "engine/audio/sound_clip.h"
#include "engine/core/callback.h"
#include "engine/scene/object.h"
#include "framework/core/safe_event.h"

/// The rate-me dialogue's rules: what the player chose, how often they may be asked, and the store's review for a
/// positive star. One positive rating, two negative ones or three closings end it for good on this install.
namespace QEL::RateMePlugin::RateMeModule {

inline constexpr char prefCloseCountKey[] = "RateMeModule:closed";
inline constexpr char prefNegativeCountKey[] = "RateMeModule:negative";
inline constexpr char prefPositiveCountKey[] = "RateMeModule:positive";
inline constexpr char resourcesFolderName[] = "RateMeModuleRes/";
inline constexpr int blockDialogAfterNegativeReviewLimit = 2;
inline constexpr int blockDialogAfterCloseLimit = 3;
/// The voice line that asks, in each language.
inline constexpr char voiceLine[] = "rateme";

enum class DialogState { Hide, ShowWithScene, ShowOverlayOnly };

/// Whether it may still be shown on this install.
bool IsValidEvaluation();
/// Online, past the pause after the last dialogue, and still valid.
bool CanShow(float time);
bool IsVisible();
bool IsOnline();
DialogState State();

/// Shows or hides the dialogue: as a scene of its own, or as an overlay.
bool ShowDialogue(bool show, bool ignoreInternalDelay, bool loadScene);
/// Only on a phone or a tablet does it show. Answers whether it is shown now.
bool SetDialogueState(DialogState state);
/// The game seconds after a dialogue before the next may come.
void SetInterval(float delay);
void SetIntervalNotScene(float delay);
/// Opens the store's review, with nothing to follow.
void RateApplication();

/// Makes the dialogue that lies over any scene, once: hidden, and lasting across scenes. None when the game has none.
engine::Ref<engine::Object> LoadOverlay();

/// The dialogue's words in the present language, or else in English.
std::string GetLocalisedText();
/// The voiced question in the present language, or else in English.
engine::Asset<engine::SoundClip> GetLocalisedAudio();
/// Starts or stops the voiced question.
void PlaySound(bool play);

// The dialogue's controls report here. Each showing has exactly one outcome; later taps are ignored.
void OnRateStarClicked(bool positive, float x);
void OnRateButtonClicked();
void OnDialogClosed();
/// Marks the last star as positive: a confirm button that needs no star.
void SetPositive();

/// Raised when a dialogue has finished, with whether its rating was positive.
SafeEvent<bool>& OnCloseDialogue();
/// Raised when a star is touched, with its positive flag and where it is: stars light up from the left.
SafeEvent<bool, float>& OnStarClicked();

int CountOfCloseDialog();
int CountOfNegativeReview();
int CountOfPositiveReview();

}  // namespace QEL::RateMePlugin::RateMeModule
