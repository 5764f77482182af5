#include "games/slide-river/water-crossing/waterfall.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/input/input.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/debug.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/slide-river/river-kit/player_age.h"

namespace WaterCrossing {

using namespace engine;
using QEL::AudioController;
using QEL::AudioControllerBase;
using QEL::Utility::QELDebug;
namespace Debug = QEL::Utility::QELDebugExtensions;

namespace {

constexpr float kWaterVolume = 0.2f;
constexpr float kFirstLog = 0.5f;
constexpr float kLogEvery = 4.5f;
constexpr float kLogEveryFivePlus = 3;

constexpr std::string_view kWelcomeLine = "ma_vk-24";
constexpr std::string_view kHowToJumpLine = "ma_vk-25";
constexpr std::string_view kHurryLine = "ma_vk-26";
/// The cries of the family, in crossing order, each followed by 16 or 17.
constexpr std::array<std::string_view, Waterfall::kFamily> kScareCries = {"ep-dv-", "ep-vk-", "ep-ow-", "ep-mv-"};

constexpr std::string_view kTakeOffSound = "jump";
constexpr std::string_view kDiveSound = "splash";
constexpr float kTakeOff = 0.7f;
constexpr float kFlight = 0.8f;
constexpr float kSettle = 0.7f;

constexpr float kBeforeWobble = 3;
constexpr float kBeforeSinking = 3;
constexpr float kSinking = 0.7f;
constexpr float kResurfacing = 0.3f;

constexpr float kBeforeLeaving = 0.4f;
constexpr float kBeforeCry = 0.5f;
constexpr float kFallSpeed = 3.5f;
/// How deep the swim back goes, and how far beyond the high point the fall ends.
constexpr float kUnderwaterY = -3.5f;
constexpr float kFallForward = 1;

constexpr float kComingUp = 1;
constexpr float kBeforeWalkingOn = 1;
constexpr float kWalkToGathering = 3;
/// Where each of the family stands about the gathering point, in the order they cross: father, girl, boy, mother.
/// The father and the boy stand in front, apart; the mother and the girl behind them, where their faces show over the
/// gap and over the boy's head. The group keeps to the far ledge on the narrowest screen, and the scene draws them in
/// the same order from back to front.
constexpr std::array<Vec2, Waterfall::kFamily> kGatheredAt{
    {{-0.7f, -0.45f}, {1.2f, 0.5f}, {1.3f, -0.5f}, {0.3f, 0.5f}}};

constexpr std::string_view kJump = "Jump";
constexpr std::string_view kFallDown = "FallDown";
constexpr std::string_view kIsRun = "IsRun";
constexpr std::string_view kInWater = "InWater";
constexpr std::string_view kIsCalm = "IsCalm";
/// Set while the block under the member rocks, for a scene that shows the fright.
constexpr std::string_view kIsScared = "IsScared";

}  // namespace

std::vector<Vec2> Waterfall::JumpPath(Vec2 from, Vec2 to) {
  return {from, (from + to) * 0.5f + Vec2(0, kJumpHeight), to};
}

Tween Waterfall::Leap(Ref<Object> jumper, Vec2 to, AnyOwner owner) {
  return MoveAlong(jumper, JumpPath(jumper->Position(), to), kFlight)
      .SetEase(Ease::Linear)
      .SetDelay(kTakeOff)
      .SetOwner(owner)
      .OnStart({owner, [] { AudioController::PlaySound(kTakeOffSound); }});
}

void Waterfall::EntityParams::Describe(Fields& fields) {
  fields.Required("anim", anim);
  fields.Optional("shadow", shadow);
  fields.Optional("waterDive", waterDive);
}

void Waterfall::EntityParams::EnableShadow(bool isEnabled) const {
  if (!shadow) return;
  shadow->SetEnabled(isEnabled);
  shadow->GetObject().SetLocalScale(isEnabled ? 1.f : 0.f);
  if (isEnabled) shadow->Follow();
}

void Waterfall::Describe(Fields& fields) {
  fields.Required("waterLines", waterLines);
  fields.Required("entityPath", entityPath);
  fields.Required("entity", entity);
  fields.Required("woodTemplate", woodTemplate);
  fields.Required("woodSprites", woodSprites);
  fields.Required("blocks", blocks);
  fields.Required("gameTimer", _gameTimer);
  fields.Optional("timeGame", _timeGame);
  fields.Action("GameOver", this, &Waterfall::GameOver);
  fields.Action("InitNewWood", this, &Waterfall::InitNewWood);
  fields.Action("EnableJump", this, &Waterfall::EnableJump);
  fields.Action("PlayScareSound", this, &Waterfall::PlayScareSound);
}

void Waterfall::Validate() const {
  if (waterLines.size() != kStreams || !std::ranges::all_of(waterLines, &WaterLine::IsComplete)) {
    throw std::runtime_error("'waterLines' needs three streams of four points each");
  }
  if (entityPath.size() != kSpots) throw std::runtime_error("'entityPath' needs five spots, banks and blocks");
  if (entity.size() != kFamily) throw std::runtime_error("'entity' needs the four of the family");
  if (blocks.size() != 2) throw std::runtime_error("'blocks' needs the two floating blocks");
  if (woodSprites.empty()) throw std::runtime_error("'woodSprites' needs a picture of a log");
  if (!woodTemplate->Original().Get<WoodOnWaterMg4>()) throw std::runtime_error("'woodTemplate' needs a log");
  for (const EntityParams& member : entity) member.anim->RequireParameters({"Jump", "FallDown", "IsRun", "InWater"});
  for (const Ref<Animator>& block : blocks) block->RequireParameters({"IsCalm"});
}

void Waterfall::Start() { StartRoutine(Begin()); }

Routine Waterfall::Begin() {
  skipTimer = false;
  AudioController::PlaySound("WaterLoop", AudioController::FX, kWaterVolume, true);
  CallEvery(kFirstLog, PlayerAge::Is5plus() ? kLogEveryFivePlus : kLogEvery, {this, &Waterfall::InitNewWood});

  co_await AudioControllerBase::Play(kWelcomeLine).StartPhrase();
  isCanJump = true;
  co_await AudioControllerBase::Play(kHowToJumpLine).StartPhrase();
  AudioControllerBase::Play(kHurryLine).StartPhrase();
  _gameTimer->Wait(_timeGame);
  _isGameOver = false;
}

void Waterfall::InitNewWood() {
  if (waterLines.empty() || woodSprites.empty()) {
    Log::Error("The water crossing has no stream or no log to send down it");
    return;
  }
  const auto log = Instantiate(woodTemplate)->Get<WoodOnWaterMg4>();
  WaterLine& line = waterLines[Random().Range(0, static_cast<int>(waterLines.size()))];
  log->Activate(line, Random().Pick(woodSprites), this);
}

// Jumping

void Waterfall::Update() {
  if (CanJump() && Pointer::WentUp()) OnRelease();
}

void Waterfall::OnRelease() {
  timer.Stop();
  isCanJump = false;
  skipTimer = true;
  if (waterLines.at(currJumpPosition).IsFreeWay()) {
    Jump();
    return;
  }
  // A log is in the way. From the start bank, the nearest block is the one to calm.
  CalmBlock(std::clamp(currJumpPosition - 1, 0, static_cast<int>(blocks.size()) - 1));
  StartRoutine(Fall());
  currJumpPosition = kStartBank;
}

void Waterfall::Jump() {
  if (IsOnBlock()) {
    Debug::Log(QELDebug::Game, "RRRRRRR");
    CalmBlock(currJumpPosition - 1);
  }
  const Vec2 target = Spot(currJumpPosition + 1);
  ++currJumpPosition;
  CurrEntityAnim()->SetTrigger(kJump);
  Leap(&CurrEntityTran(), target, this).OnComplete({this, &Waterfall::EndJump});
}

void Waterfall::EndJump() {
  if (currJumpPosition < kStreams) {
    CallAfter(kSettle, {this, &Waterfall::EnableJump});
    return;
  }
  StartRoutine(WalkToGatheringPoint(currEntity));
  currJumpPosition = kStartBank;
  ++currEntity;
  if (currEntity < kFamily) BringNextMember();
}

void Waterfall::EnableJump() {
  // Once the game is over, nobody sets off again.
  if (isBlockFalling || _isGameOver) return;
  if (IsOnBlock()) timer = StartRoutine(BlockTimer());
  isCanJump = true;
}

void Waterfall::BringNextMember() {
  const Ref<Animator> member = CurrEntityAnim();
  member->SetBool(kIsRun, true);
  const auto arrive = [this, member] {
    member->SetBool(kIsRun, false);
    isCanJump = true;
  };
  MoveTo(&member->GetObject(), Spot(kStartBank), kComingUp).SetOwner(this).OnComplete({this, arrive});
}

Routine Waterfall::WalkToGatheringPoint(int member) {
  const Ref<Animator> walker = entity.at(member).anim;
  co_await Seconds(kBeforeWalkingOn);
  walker->SetBool(kIsRun, true);
  // The family gather in a group about the point rather than on one spot.
  const Vec2 place = Spot(kGatheringPoint) + kGatheredAt.at(member);
  // Stopped at the end of the game, the walker stands still rather than run on the spot.
  const auto stand = [walker] { walker->SetBool(kIsRun, false); };
  _walks.at(member) = MoveTo(&walker->GetObject(), place, kWalkToGathering).SetOwner(this).OnKill({this, stand});
  co_await _walks.at(member);
  if (currEntity >= kFamily) GameOver();
}

// Blocks

Ref<Animator> Waterfall::BlockAt(int spot) const { return blocks.at(spot - 1); }

void Waterfall::CalmBlock(int index) {
  blocks.at(index)->SetBool(kIsCalm, true);
  CurrEntityAnim()->SetBool(kIsScared, false);
  isBlockFalling = false;
}

Routine Waterfall::BlockTimer() {
  skipTimer = false;
  co_await Seconds(kBeforeWobble);
  const Ref<Animator> block = BlockAt(currJumpPosition);
  block->SetBool(kIsCalm, false);
  CurrEntityAnim()->SetBool(kIsScared, true);
  co_await Seconds(kBeforeSinking);

  // Still frightened, the member scrambles off as the block goes under.
  isCanJump = false;
  isBlockFalling = true;
  const auto resurfaced = [this, block] {
    Debug::Log(QELDebug::Game, "FFFFFFF");
    block->SetBool(kIsCalm, true);
    isBlockFalling = false;
  };
  Sequence(this)
      .Append(ScaleTo(&block->GetObject(), 0.f, kSinking))
      .Append(ScaleTo(&block->GetObject(), 1.f, kResurfacing))
      .OnComplete({this, resurfaced});
  StartRoutine(Fall());
  currJumpPosition = kStartBank;
}

// Falling in

Routine Waterfall::SwimTo(Ref<Object> body, Vec2 point) {
  while (body) {
    body->SetPosition(MoveTowards(body->Position(), point, kFallSpeed * Time::Delta()));
    if (body->Position() == point) break;
    co_await NextFrame();
  }
}

Routine Waterfall::Fall() {
  const EntityParams member = entity.at(currEntity);
  const Ref<Object> body = &member.anim->GetObject();
  const Vec2 high = JumpPath(body->Position(), Spot(currJumpPosition + 1))[1];
  const Vec2 scale = body->LocalScale();
  member.anim->SetTrigger(kJump);
  co_await Seconds(kBeforeLeaving);

  member.anim->SetBool(kIsScared, false);
  member.EnableShadow(false);
  CallAfter(kBeforeCry, {this, &Waterfall::PlayScareSound});
  co_await SwimTo(body, high);

  member.anim->SetTrigger(kFallDown);
  co_await SwimTo(body, {high.x + kFallForward, kUnderwaterY});

  // Under the surface, back to the start bank.
  body->SetLocalScale({-scale.x, scale.y});
  if (member.waterDive) member.waterDive->Play();
  AudioController::PlaySound(kDiveSound);
  member.anim->SetBool(kInWater, true);
  co_await SwimTo(body, {Spot(kStartBank).x + kFallForward, kUnderwaterY});

  member.anim->SetTrigger(kJump);
  co_await NextFrame();
  member.anim->SetBool(kInWater, false);
  if (member.waterDive) member.waterDive->Stop();
  co_await SwimTo(body, Spot(kStartBank));

  member.EnableShadow(true);
  body->SetLocalScale(scale);
  co_await Seconds(kSettle);
  isCanJump = true;
  isBlockFalling = false;
}

void Waterfall::PlayScareSound() {
  const std::string cry =
      std::string(kScareCries.at(std::min(currEntity, kFamily - 1))) + std::to_string(Random().Range(16, 18));
  AudioController::PlaySound(cry);
}

// The end

void Waterfall::GameOver() {
  if (_isGameOver) return;
  StopAllRoutines();
  for (const Tween& walk : _walks) walk.Kill();
  // The timer may stop a fright midway; nobody teeters on through the finish.
  if (currEntity < kFamily) CurrEntityAnim()->SetBool(kIsScared, false);
  _isGameOver = true;
  if (const auto panel = Game::FinishController::Instance()) panel->Stars3();
}

}  // namespace WaterCrossing
