#include "game/kit/mini_game/finish_controller.h"

#include "engine/core/global.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ads/ads_manager.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "game/kit/helpers/published.h"
#include "game/kit/mini_game/tutorial_script.h"

namespace Game {

using namespace engine;
using namespace QEL;

namespace {

constexpr float kOpenSeconds = 0.45f;
constexpr float kStarGrowSeconds = 1;
constexpr float kStarTurnSeconds = 1.5f;
constexpr float kTextGrowSeconds = 1.5f;
/// How far the words swell beyond their size as they spring in.
constexpr float kTextOvershoot = 1.4f;

}  // namespace

Ref<FinishController> FinishController::Instance() { return Published<FinishController>::Instance(); }

void FinishController::Describe(Fields& fields) {
  fields.Required("panel", m_Panel);
  fields.Required("star1", m_Star1);
  fields.Required("star2", m_Star2);
  fields.Required("star3", m_Star3);
  fields.Required("finishText", m_FinishText);
  fields.Required("particleStars", m_ParticleStars);
  fields.Required("scaleButton", m_ScaleButton);
  fields.Action("Stars3", this, &FinishController::Stars3);
}

void FinishController::Awake() {
  Published<FinishController>::Publish(this);
  m_Panel->SetActive(false);
}

void FinishController::Start() {
  // Fitting the words to their box tries several sizes; that belongs to the scene's load, not to the frame in which
  // the panel opens.
  if (const Ref<Text> words = m_FinishText->GetInChildren<Text>(Search::All)) words->Layout();
}

void FinishController::Update() {
  // A banner that loads late would otherwise cover the button.
  if (m_Panel->LocalScale() == Vec2(1)) ADS::AdsManager::HideSmallBanner();
}

void FinishController::Stars3() {
  if (std::exchange(_isFinishing, true)) return;
  ADS::AdsManager::HideSmallBanner();
  TutorialScript::HideInstance();
  AudioController::PlaySound("tadam6");
  m_Panel->SetActive(true);
  ScaleTo(m_Panel, 1, kOpenSeconds).SetEase(Ease::OutBack);
  StartRoutine(Celebrate());
}

Routine FinishController::Celebrate() {
  co_await Award(m_Star1);
  StartRoutine(MakeWordsReady());
  m_ParticleStars->SetActive(true);
  co_await Award(m_Star2);
  co_await Award(m_Star3);

  // The child cannot read the words, so they are also said.
  if (const auto store = DataScript::Instance()) AudioController::PlayVoice(store->GetRandomGoodSound());
  ScaleTo(m_FinishText, 1, kTextGrowSeconds).SetEase(Ease::OutElastic);
  co_await RealSeconds(kTextGrowSeconds);
  m_ScaleButton->SetEnabled(true);
}

Routine FinishController::MakeWordsReady() {
  // The words spring in from nothing, and each size that they pass would have its letters rendered in a frame of its
  // own; so they are rendered in the background while the stars come. The panel is open by now.
  co_await NextFrame();  // the confetti's own frame
  const Ref<Text> words = m_FinishText->GetInChildren<Text>(Search::All);
  if (!words) co_return;
  words->Layout();  // best fit tries several sizes: a frame of its own
  co_await NextFrame();
  if (!words) co_return;
  co_await MakeTextsReady(words, m_FinishText, {words->GetText()}, {.most = kTextOvershoot});
}

Routine FinishController::Award(Ref<Object> star) {
  LocalRotateTo(star, 360, kStarTurnSeconds, Turn::Full).SetEase(Ease::OutQuart);
  AudioController::PlaySound("StarsSound");
  ScaleTo(star, 1, kStarGrowSeconds).SetEase(Ease::OutBack);
  StartRoutine(Fill(star));
  co_await Seconds(kStarGrowSeconds);
}

Routine FinishController::Fill(Ref<Object> star) {
  co_await Seconds(kStarTurnSeconds);
  // The star now covers its hollow, all but a soft fringe of its outline, so the hollow need not be drawn.
  if (const Ref<Object> place = star->Parent()) {
    if (const auto hollow = place->Get<Image>()) hollow->SetEnabled(false);
  }
}

}  // namespace Game
