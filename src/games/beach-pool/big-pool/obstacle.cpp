/*
 * Moves a toy between three states: drifting left (isSwim), stuck to the girl (isMove), and tapped
 * away, with both flags off. Sticking takes speed from the girl and a tap on a stuck toy can
 * return it, while a shared counter tracks toys that found nothing left to take. The shared flags
 * also keep laughs from overlapping and make the first toy ever met pause the race until a toy is
 * tapped.
 */
#include "games/beach-pool/big-pool/obstacle.h"

#include "engine/engine.h"
#include "engine/physics/colliders.h"
#include "framework/audio/audio_controller.h"
#include "framework/localization/language_audio.h"
#include "game/kit/mini_game/tutorial_script.h"
#include "games/beach-pool/big-pool/big_pool_controller.h"

namespace BigPool {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr char kFlash[] = "Flash";
constexpr char kTapSound[] = "fx-5";

constexpr float kFirstDriftSlowest = 0.3f;
constexpr float kFirstDriftFastest = 1.1f;
constexpr float kDriftSlowest = 0.3f;
constexpr float kDriftFastest = 0.7f;
constexpr float kReadySeconds = 0.5f;
constexpr float kRideSpeed = 8;
constexpr float kGoneAfter = 2;
/// A stuck thing takes this share of the girl's speed.
constexpr float kShareTaken = 3;
/// Less than this is no speed at all: three thirds of it, taken one by one, may leave a crumb.
constexpr float kStandingStill = 1e-4f;

constexpr int kFingerOrder = 40;
constexpr int kFingerLayer = 5;
constexpr char kFingerSortingLayer[] = "Default";

}  // namespace

Obstacle::Shared& Obstacle::Class() { return Global<Shared>(); }

// The flag for the first toy is left alone, so the finger hint is not repeated in later races once
// a toy has been tapped.
void Obstacle::ResetRace() {
  Class().countObstacle = 0;
  Class().isEmotion = false;
}

void Obstacle::Describe(Fields& fields) {
  fields.Optional("bubbles", m_Bubbles);
  fields.Optional("sprite", m_SpriteRenderer);
  fields.Optional("emotions", m_Emotions);
}

void Obstacle::Validate() const {
  if (m_Emotions.empty()) throw std::runtime_error("an obstacle needs a laugh for the girl");
  if (!Get<BoxCollider>()) throw std::runtime_error("an obstacle needs a box collider to be met and tapped");
}

void Obstacle::Awake() {
  if (!m_Bubbles) m_Bubbles = GetObject().Find(kFlash);
  if (!m_SpriteRenderer) m_SpriteRenderer = Get<SpriteRenderer>();
  if (!m_Bubbles || !m_SpriteRenderer) throw std::runtime_error("an obstacle needs a picture and a \"Flash\" child");
}

void Obstacle::Start() {
  speedX = Random().Range(kFirstDriftSlowest, kFirstDriftFastest);
  CallAfter(kReadySeconds, {this, &Obstacle::Ready});
}

void Obstacle::Ready() {
  isSwim = true;
  // Measured once, half a second after the start: a girl at speed 1.5 gives 0.5. ReInit keeps this
  // share, so taking and giving back use the same amount.
  if (const auto race = BigPoolController::Instance()) speed = race->Zaffi().Speed() / kShareTaken;
}

void Obstacle::ReInit() {
  // A tap just before the replay would otherwise still take the toy away.
  CancelCalls({this, &Obstacle::Deactivate});
  GetObject().SetActive(true);
  speedX = Random().Range(kDriftSlowest, kDriftFastest);
  isMove = false;
  isSwim = true;
  target = {};
  // A tap hid the picture and switched off the collider; both come back with the obstacle.
  m_SpriteRenderer->SetEnabled(true);
  m_Bubbles->SetActive(false);
  Get<BoxCollider>()->SetEnabled(true);
}

void Obstacle::Update() {
  const auto race = BigPoolController::Instance();
  if (!race) return;
  if (isMove && target) {
    // Keeps the offset from the moment of contact. With the girl at (5, 1) and the toy at (6, 0.5)
    // the offset is (-1, 0.5); when she reaches (7, 1), the toy's place is (8, 0.5).
    const Vec2 place = target->Position() - Vec2(diffX, diffY);
    GetObject().SetPosition(MoveTowards(GetObject().Position(), place, kRideSpeed * Time::Delta()));
  } else if (isSwim && !race->IsPaused()) {
    const Vec2 here = GetObject().Position();
    // The point one unit to the left only gives the direction; speedX sets the pace.
    GetObject().SetPosition(MoveTowards(here, here - Vec2(1, 0), speedX * Time::Delta()));
  }
}

void Obstacle::OnTriggerEnter(Collider& other) {
  // Turns away a toy that is already stuck, tapped away or not yet ready, so no toy takes its
  // share twice.
  if (other.GetObject().Tag() != kGirlTag || isMove || !isSwim) return;
  const auto race = BigPoolController::Instance();
  if (!race) return;
  target = &other.GetObject();
  const Vec2 offset = target->Position() - GetObject().Position();
  diffX = offset.x;
  diffY = offset.y;
  isMove = true;
  isSwim = false;

  if (!Class().isFirstObstacle) {
    if (const auto finger = Game::TutorialScript::Instance()) {
      finger->Tap(GetObject().Position(), kFingerOrder, kFingerLayer, kFingerSortingLayer);
    }
    race->SetPause(true);
  }

  AnimalController& girl = race->Zaffi();
  // From speed 1.5 with shares of 0.5, two toys leave 1 and then 0.5. The third brings it to 0 and
  // raises the counter to 1, and a fourth raises it to 2.
  if (girl.Speed() - speed > kStandingStill) {
    girl.SetSpeed(girl.Speed() - speed);
  } else {
    girl.SetSpeed(0);
    ++Class().countObstacle;
  }
}

void Obstacle::OnPress(const Touch& /*touch*/) {
  const auto race = BigPoolController::Instance();
  // The picture is hidden by the first tap, so further taps on the same toy do nothing.
  if (!race || !m_SpriteRenderer->IsEnabled()) return;
  AudioController::PlaySound(kTapSound, AudioController::FX, 1);
  if (!Class().isEmotion) Laugh();

  if (!Class().isFirstObstacle) {
    Game::TutorialScript::HideInstance();
    race->SetPause(false);
    Class().isFirstObstacle = true;
  }

  // Only a stuck toy gives speed back, and only when the counter reaches 0. With four stuck and
  // the counter at 2, the first tap returns nothing, and each of the next three returns 0.5, which
  // restores 1.5.
  if (isMove) {
    int& count = Class().countObstacle;
    count = count < 2 ? 0 : count - 1;
    if (count == 0) race->Zaffi().SetSpeed(race->Zaffi().Speed() + speed);
  }

  isMove = false;
  isSwim = false;
  m_Bubbles->SetActive(true);
  m_SpriteRenderer->SetEnabled(false);
  Get<BoxCollider>()->SetEnabled(false);
  // Leaves the bubbles on view for 2 seconds before the whole object is switched off.
  CallAfter(kGoneAfter, {this, &Obstacle::Deactivate});
}

void Obstacle::Laugh() {
  Class().isEmotion = true;
  const auto race = BigPoolController::Instance();
  race->Zaffi().BeginLaughing();
  const std::string& laugh = Random().Pick(m_Emotions);
  AudioController::PlaySound(laugh, AudioController::FX, 1);
  const Ref<AnimalController> girl = &race->Zaffi();
  const float seconds = QEL::Audio::LanguageAudio::GetSoundByName(laugh, true)->Length();
  // The call belongs to the girl, not to the toy, so her ResetTo cancels it along with her other
  // calls. ResetRace therefore has to clear isEmotion itself.
  CallAfter(seconds, {girl, [girl] {
                        Class().isEmotion = false;
                        girl->EndLaughing();
                      }});
}

}  // namespace BigPool
