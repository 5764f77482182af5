/*
 * Plays one child's turn, from Init to Hidden. Init dresses the child, walks it in and sets a
 * timer for either the throw or the tutorial hint. The turn then goes to whichever comes first,
 * the timed Shot or the player's OnPress, and clearing _isCanShot shuts out the other. The end of
 * the throw or hit clip reaches OnComplete, which walks the child back, and Hidden asks the
 * controller for the next round. Animation events switch the sprays on and off.
 */
#include "games/beach-pool/water-gun/character.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/collections.h"
#include "game/flow/data_script.h"
#include "game/kit/mini_game/tutorial_script.h"
#include "games/beach-pool/water-gun/ball.h"
#include "games/beach-pool/water-gun/water_gun_controller.h"

namespace WaterGun {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr int kTrack = 0;
constexpr float kStepSeconds = 1;
constexpr float kTutorialDelay = 1;
constexpr float kPutAwaySeconds = 0.5f;
constexpr float kBallGoneSeconds = 0.5f;
constexpr float kFingerRaise = 1.5f;
constexpr int kBalloonColours = 5;

constexpr char kWeaponSlot[] = "WeaponL";
constexpr char kWalk[] = "WaterGunWalk";
constexpr char kIdle[] = "WaterGunIdle";
constexpr char kThrow[] = "WaterGunThrow";
constexpr char kHit[] = "WaterGunHit";
constexpr char kSprayOn[] = "WaterGunHitEvent1";
constexpr char kSprayOff[] = "WaterGunHitEvent2";

constexpr char kWhereLine[] = "n-69";
constexpr std::array kFirstHitLines = {"n-70", "n-72"};

struct SprayPose {
  Vec2 position;
  float rotation;
};

/// The sprays of a hit, for a child facing right and for one facing left.
constexpr SprayPose kSprays[2][2] = {
    {{{-0.854f, 1.44f}, 90}, {{0.094f, 1.095f}, -90}},
    {{{-0.579f, 1.373f}, 90}, {{-0.302f, 1.364f}, -90}},
};
constexpr float kSprayScale = 0.3f;
constexpr float kSprayLifetime = 0.1f;
constexpr int kSprayDrops = 40;

std::string Numbered(std::string_view name, int number) { return std::string(name) + std::to_string(number); }

}  // namespace

Event<Character&>& Character::ClickEvent() { return Global<Event<Character&>>(); }

void Character::Describe(Fields& fields) {
  fields.Required("characterAnimation", _characterAnimation);
  fields.Required("ball", _ball);
  fields.Optional("ballSkeletonAnimation", _ballSkeletonAnimation);
  fields.Required("ballPrefab", _ballPrefab);
  fields.Required("target", _target);
  fields.Required("endPosition", _endPosition);
  fields.Required("particle1", _particle1);
  fields.Required("particle2", _particle2);
}

void Character::Validate() const {
  _characterAnimation->RequireClips({kWalk, kIdle, kThrow, kHit});
  _characterAnimation->RequireEvents(kHit, {kSprayOn, kSprayOff});
  std::vector<std::string> guns;
  // The same number names gun and balloon: colour 3 is Water_03 here and Baloon3 in Init.
  for (int colour = 1; colour <= kBalloonColours; ++colour) guns.push_back(Numbered("Water_0", colour));
  for (const auto& gun : guns) {
    if (!_characterAnimation->HasAttachment(kWeaponSlot, gun)) throw std::runtime_error("the children lack " + gun);
  }
}

void Character::Start() {
  if (!_isStart) FirstStart();
}

void Character::FirstStart() {
  // Saved before WalkBack mirrors the child for the first time; Init returns to these values.
  _startScaleX = GetObject().LocalScale().x;
  _startPosition = GetObject().LocalPosition();
  if (!_ballSkeletonAnimation) _ballSkeletonAnimation = _ball->Get<SkeletonAnimation>();
  _characterAnimation->SetAttachment(kWeaponSlot, "");
  _characterAnimation->OnEvent().Add({this, &Character::OnEvent});
  _characterAnimation->OnComplete().Add({this, &Character::OnComplete});
  _characterAnimation->SetTimeScale(1);
  // Init may run before Start, and this flag keeps Start from subscribing a second time.
  _isStart = true;
}

void Character::OnDestroy() {
  if (!_isStart) return;
  _characterAnimation->OnEvent().Remove({this, &Character::OnEvent});
  _characterAnimation->OnComplete().Remove({this, &Character::OnComplete});
}

void Character::Init() {
  if (_startScaleX == 0) FirstStart();
  Object& body = GetObject();
  _skin = Random().Range(1, kBalloonColours + 1);
  _ballSkeletonAnimation->SetSkin(Numbered("Baloon", _skin));

  body.SetActive(true);
  body.SetLocalPosition(_startPosition);
  body.SetLocalScale({_startScaleX, body.LocalScale().y});
  const auto controller = WaterGunController::Instance();
  const int index = Random().Range(0, static_cast<int>(controller->SkinNames().size()));

  LocalMoveXTo(body, _startPosition.x + _endPosition, kStepSeconds)
      .SetEase(Ease::OutSine)
      .OnComplete({this, [this] {
                     // A child tapped while still walking in has lost _isCanShot; idle here could
                     // replace the hit clip, whose end is what sends the child back.
                     if (_isCanShot) _characterAnimation->SetAnimation(kTrack, kIdle, true);
                   }});
  _ball->SetActive(false);
  _isCanShot = true;
  GenerateSkin(index);
  // After GenerateSkin, whose return to the setup pose would undo the attachment.
  _characterAnimation->SetAttachment(kWeaponSlot, Numbered("Water_0", _skin));
  _characterAnimation->SetAnimation(kTrack, kWalk, true);
  // The walk in takes 1 second, so the throw comes 1 to 2 seconds after the child has arrived.
  _randomTime = Random().Range(2.f, 3.f);

  const auto store = Game::DataScript::Instance();
  // Until the tutorial is done no throw is timed, so the child waits for the tap. With no store
  // the hint is shown as well.
  if (store && store->isWaterGunTutorial) {
    CallAfter(_randomTime, {this, &Character::Shot});
  } else {
    CallAfter(kTutorialDelay, {this, &Character::ShowTutorial});
  }
  PlaceSprays();
}

void Character::ShowTutorial() {
  const auto store = Game::DataScript::Instance();
  // Asked again, as a tap in the second since Init may have finished the tutorial.
  if (store && store->isWaterGunTutorial) return;
  if (!QEL::AudioControllerBase::IsSoundPlaying(kWhereLine)) AudioController::PlaySound(kWhereLine);
  if (const auto finger = Game::TutorialScript::Instance()) {
    finger->Tap(GetObject().Position() + Vec2(0, kFingerRaise), Game::TutorialScript::kDefaultOrder, 0, "Game");
  }
}

void Character::PlaceSprays() {
  const auto& poses = kSprays[_startScaleX > 0 ? 0 : 1];
  const Ref<ParticleSystem> sprays[] = {_particle1, _particle2};
  for (int i = 0; i < 2; ++i) {
    Object& spray = sprays[i]->GetObject();
    spray.SetLocalPosition(poses[i].position);
    spray.SetLocalRotation(poses[i].rotation);
    spray.SetLocalScale(kSprayScale);
    sprays[i]->SetLifetime({kSprayLifetime});
    sprays[i]->SetLimit(kSprayDrops);
    sprays[i]->Stop();
  }
}

void Character::GenerateSkin(int index) {
  const auto controller = WaterGunController::Instance();
  const Type wanted = controller->CurrentQuest().requireType;
  bool isPresent = false;
  for (const auto& place : controller->Targets()) {
    if (place->GetType() == wanted && place->IsShown()) isPresent = true;
  }
  // The wanted type is forced when no shown place has it, and the drawn index then goes unused.
  if (isPresent) {
    const std::string& skin = controller->SkinNames()[index];
    _characterAnimation->SetSkin(skin);
    // The skin's name doubles as the name of the enum value, with CatDaughter passed as the
    // fallback.
    _type = QEL::Utils::ToEnum<Type>(skin, Type::CatDaughter);
  } else {
    _type = wanted;
    _characterAnimation->SetSkin(EnumName(wanted));
  }
  _characterAnimation->SetSlotsToSetupPose();
}

void Character::Shot() {
  // A tap doesn't cancel the timer, so it still fires after one and ends here.
  if (!_isCanShot) return;
  _ball->SetActive(true);
  _characterAnimation->SetAnimation(kTrack, kThrow, false);
  _isCanShot = false;
}

void Character::OnEvent(std::string_view event) {
  if (event == kSprayOn) {
    _particle1->Play();
    _particle2->Play();
  } else if (event == kSprayOff) {
    _particle1->Stop();
    _particle2->Stop();
  }
}

void Character::OnComplete(std::string_view clip) {
  if (clip == kThrow) {
    // Before WalkBack, which mirrors the child: the balloon's tilt is taken from the scale at this
    // moment.
    CreateBall();
    CallAfter(kPutAwaySeconds, {this, &Character::ClearWeapon});
    WalkBack();
  } else if (clip == kHit) {
    WalkBack();
    CallAfter(kPutAwaySeconds, {this, &Character::ClearWeapon});
  }
}

void Character::ClearWeapon() { _characterAnimation->SetAttachment(kWeaponSlot, ""); }

void Character::WalkBack() {
  Object& body = GetObject();
  _characterAnimation->SetAnimation(kTrack, kWalk, true);
  body.SetLocalScale({-body.LocalScale().x, body.LocalScale().y});
  LocalMoveTo(body, _startPosition, kStepSeconds).SetEase(Ease::InSine).OnComplete({this, &Character::Hidden});
}

void Character::Hidden() {
  GetObject().SetActive(false);
  // Both a throw and a hit end here, so the rounds go on whether or not the child was tapped.
  if (const auto controller = WaterGunController::Instance()) controller->NextRound();
}

void Character::CreateBall() {
  _ball->SetActive(false);
  // The ball in the hand is hidden and kept for the next turn; a new one from the template flies
  // from its place.
  const Ref<Object> thrown = Instantiate(_ballPrefab, {.position = _ball->Position()});
  const auto ball = thrown->Get<Ball>();
  ball->SetSkin(_skin, GetObject().LocalScale().x);
  // The balloon goes about two seconds after its burst began: 1.5 until the event, then 0.5 here.
  ball->OnExploded().Add([](Ref<Object> gone) { Destroy(gone, kBallGoneSeconds); });
}

void Character::OnPress(const Touch& touch) {
  const auto controller = WaterGunController::Instance();
  if (!controller) return;
  if (!_isCanShot) {
    // A child that can't be shot counts as background, and the tap goes where the finger is.
    controller->MouseDown(touch.world);
    return;
  }
  ClickEvent().Raise(*this);
  const auto store = Game::DataScript::Instance();
  if (store && !store->isWaterGunTutorial) {
    AudioController::PlaySound(Random().Pick(kFirstHitLines));
    store->isWaterGunTutorial = true;
    Game::TutorialScript::HideInstance();
  }
  // From here the pending throw does nothing, and a further tap takes the branch above.
  _isCanShot = false;
  controller->Shot(TargetPosition(), _characterAnimation);
}

}  // namespace WaterGun
