/*
 * Carries the ball between the two volleyball teams, from one member's catch to the next member's,
 * and turns taps into ready members. A catch ends in one of three ways: a pass to a mate through
 * Hoax, a send over the net through BallToEnemy, or a drop through BallFall, which raises
 * OnBallFall once the ball is down. The family catches when a member is ready, while the dolphins
 * roll against a shared probability. The pass count, the kind of rally and the last targets sit in
 * global state that both teams use, so a change made for one side reaches the other. The member
 * lists are global too, filled as members wake and emptied as they are destroyed.
 */
#include "games/volleyball-springboard/volleyball/members.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "framework/core/debug.h"
#include "games/volleyball-springboard/volleyball/ball.h"
#include "games/volleyball-springboard/volleyball/match.h"
#include "games/volleyball-springboard/volleyball/menu.h"
#include "games/volleyball-springboard/volleyball/skills.h"

namespace Volleyball {

using namespace engine;

namespace {

// The stored preference that says the first hit's hand has been shown. Under another name, the
// hand would come up again for a child who has already seen it.
constexpr char kFirstHitKey[] = "firstHit";
constexpr char kIdle[] = "MapIdle1";
constexpr char kHit[] = "Volleyball";
constexpr char kSad[] = "Sad";
constexpr char kHappy[] = "Happy";
constexpr char kHitEffect[] = "schelk_effect";
// The Cyrillic values are animator state names and must match the animators letter for letter.
// Validate requires the splash where an effect is set, but the leap is only looked for when it is
// about to play.
constexpr char kSplash[] = "волны";
constexpr char kLeap[] = "прыжок";
constexpr char kMissLine[] = "missball";
// The three chances are compared with a roll from 0 to 1. With 0.85, a roll of 0.6 is a catch and
// a roll of 0.9 is a miss.
constexpr float kCatchFromFamily = 0.85f;
constexpr float kCatchFromFamilyEasy = 0.55f;
constexpr float kCatchFromMate = 0.995f;
constexpr float kToIdle = 1;
// Hoax raises the count first and then asks whether it is above this. Counting from 0, the calls
// make 1, 2 and 3: the first two pass to a mate, and the third sends the ball over.
constexpr int kMostPasses = 2;
constexpr float kHandAbove = 0.8f;
// Shortest and longest wait in seconds, kept as x and y, before a computer dolphin gives its side
// the skill again.
constexpr Vec2 kPowerTimes{5, 10};
constexpr Vec2 kHideTimes{10, 20};

/// One of three, from "name1" to "name3".
std::string OneOfThree(std::string_view name) { return fmt::format("{}{}", name, Random().Range(1, 4)); }

// Copies a side's list as plain players and drops the empty references, so the loops in
// BallToEnemy can use each entry unchecked.
template <class T>
std::vector<Ref<Player>> AsPlayers(const std::vector<Ref<T>>& members) {
  std::vector<Ref<Player>> players;
  for (const auto& each : members) {
    if (each) players.push_back(each);
  }
  return players;
}

// Takes the empty references out of the side's own list, so that the random choice of a target
// cannot land on a member that is gone.
template <class T>
void Prune(std::vector<Ref<T>>& members) {
  std::erase_if(members, [](const auto& each) { return !each; });
}

/// Gives every member of a side the skill, or takes it away; a power readies them all, or no longer.
template <class T>
void GiveSide(const std::vector<Ref<T>>& members, Efects efect, bool give) {
  for (const auto& each : members) {
    if (!each) continue;
    give ? each->AddSkills({efect}) : each->RemoveSkills({efect});
    if (efect == Efects::Power) each->SetRedyGo(give);
  }
}

// The family's part of the global state. A catch sets HasBall for the catcher's side and clears it
// for the other, and it is true only in an Infinity rally.
struct FamilyStatics {
  std::vector<Ref<ZafisFamilyMember>> members;
  bool HasBall = false;
};

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// Either team

Player::Shared& Player::Statics() { return Global<Shared>(); }

void Player::Describe(Fields& fields) {
  fields.Required("targetPos", TargetPos);
  fields.Required("fallPos", FallPos);
  fields.Optional("effect", _effect);
}

void Player::Awake() { Statics().Players.emplace_back(this); }

// Empties the whole list and not just this member's entry, so the first player destroyed clears it
// for both teams. The state is global, and without this the next scene would start with the old
// scene's players and pass count.
void Player::OnDestroy() {
  Statics().Count = 0;
  Statics().Players.clear();
}

// Does nothing for a computer player, so a tap, a power or a pass cannot make one ready this way.
// Code that relies on readiness has to allow for that.
void Player::SetRedyGo(bool ready) {
  if (logic == Logic::Computer) return;
  _redyGo = ready;
}

// A skill the member already holds is not added again, so repeated gifts from the dolphins' timers
// do not pile up.
void Player::AddSkills(const std::vector<Volleyball::Efects>& efcts) {
  for (const auto skill : efcts) {
    if (std::ranges::find(Efects, skill) == Efects.end()) Efects.push_back(skill);
  }
}

void Player::RemoveSkills(const std::vector<Volleyball::Efects>& efcts) {
  for (const auto skill : efcts) std::erase(Efects, skill);
}

// Expects IsHoax to be settled by the team's own CatchBall: true means the ball is hit, false
// means it drops. The kind of rally goes back to Nan on a send or a drop, but the early return
// after a pass keeps it for the mate who receives next.
void Player::CatchBall(Ref<Ball> ball) {
  QEL::Debug::Log(QEL::QELDebug::Game, "CatchBall{}  {}", IsHoax, CrossSetings::MenuSetings::UnderFour);
  auto& shared = Statics();
  if (IsHoax) {
    if (ball->GetObject().Get<Animator>()) ball->GetObject().Get<Animator>()->Play("rebound");
    // With UnderFour on, a ready member sends the ball over whatever the rally. One that is not
    // ready passes in an Infinity rally, and otherwise sends it over one time in four, since the
    // upper bound of the integer range is left out.
    const bool sendOver = (CrossSetings::MenuSetings::UnderFour && RedyGo()) ||
                          (shared.hoaxType == HoaxType::Infinity ? RedyGo() : Random().Range(0, 4) == 0);
    if (!sendOver) {
      Hoax(ball);
      return;
    }
    IsHoax = false;
    BallToEnemy(ball);
  } else {
    BallFall(ball);
  }
  shared.hoaxType = HoaxType::Nan;
}

// Ends this side's turn: clears the pass count and the rally, picks a target that depends on the
// last one chosen on that side, and launches the ball with the sender's skills. The steps after
// the launch tidy up both sides and may bring up the hand.
void Player::BallToEnemy(Ref<Ball> ball) {
  UnSelect();
  auto& shared = Statics();
  shared.Count = 0;
  shared.hoaxType = HoaxType::Nan;
  Ref<Player> target;
  std::vector<Ref<Player>> own;
  std::vector<Ref<Player>> other;
  if (IsFamily()) {
    if (!CrossSetings::MenuSetings::IsSingle) AddSkills({Efects::Tracker});
    Prune(DolphinsFamilyMember::Members());
    const auto dolphin = f_EliminatingRandom(shared.lastTargetDelph, DolphinsFamilyMember::Members());
    shared.lastTargetDelph = dolphin;
    target = dolphin;
    own = AsPlayers(ZafisFamilyMember::Members());
    other = AsPlayers(DolphinsFamilyMember::Members());
  } else {
    Prune(ZafisFamilyMember::Members());
    const auto member = f_EliminatingRandom(shared.lastTargetZafis, ZafisFamilyMember::Members());
    shared.lastTargetZafis = member;
    target = member;
    own = AsPlayers(DolphinsFamilyMember::Members());
    other = AsPlayers(ZafisFamilyMember::Members());
    AddSkills({Efects::Tracker});
  }
  if (!target) {
    // Nobody on the other side: the ball comes down here, and the point goes over.
    BallFall(ball);
    return;
  }
  // A mark left from an earlier pass must not count as a catch. The target has to earn it anew, by
  // being ready or by its roll.
  target->IsHoax = false;
  ball->Flight(target, Efects);
  // The sender's side is ready no longer; on the other side, whoever holds a power stays ready until it sends.
  for (const auto& each : own) each->Unready();
  for (const auto& each : other) {
    if (std::ranges::find(each->Efects, Efects::Power) == each->Efects.end()) each->Unready();
  }
  // Has to come after Flight, which is given the sender's skills. Resetting first could launch the
  // ball without them.
  for (const auto& each : own) each->ResetSkills();
  const auto controller = VolleyballController::Instance();
  if (!controller) return;
  // The hand itself stores the key when it is shown, so the next send over finds 1 here and turns
  // the hand off for the rest of the match. It is shown only for a ball on its way to the family,
  // after Flight, so that there is a flight to hold.
  if (Preferences::GetInt(kFirstHitKey) == 1) controller->isFirsHit = false;
  if (controller->isFirsHit && controller->Tutor() && target->IsFamily()) controller->Tutor()->f_ActiveTutor(target);
}

// Only a family member has a ring and a state to put back here. For a dolphin just the flag is
// cleared.
void Player::Unready() {
  // A ready member that is ready no longer shows it: an early tap leaves no ring lit, and no swing for a ball it
  // will not hit.
  if (_redyGo || State == PlayerState::Active) {
    if (const auto family = GetObject().Get<ZafisFamilyMember>()) {
      family->HideHighlight();
      State = PlayerState::NonActive;
    }
  }
  _redyGo = false;
}

// The event goes out when the fall ends, not when it starts, and names the member at whose feet
// the ball came down. Without a ball or a place to fall, nothing happens and no event is raised.
void Player::BallFall(Ref<Ball> ball) {
  if (!ball || !FallPos) return;
  ball->Fall(FallPos, {this, [this] { Statics().OnBallFall.Raise(Ref<Player>(this)); }});
}

// ---------------------------------------------------------------------------------------------------------------------
// The family

std::vector<Ref<ZafisFamilyMember>>& ZafisFamilyMember::Members() { return Global<FamilyStatics>().members; }

void ZafisFamilyMember::Describe(Fields& fields) {
  Player::Describe(fields);
  fields.Optional("skeleton", _animator);
  fields.Optional("hitEffect", schelk_effect);
}

// Looks for the skeleton the same way Awake does, because a scene may leave the field empty and
// have it found among the children.
void ZafisFamilyMember::Validate() const {
  const auto skeleton = _animator ? _animator : GetObject().GetInChildren<SkeletonAnimation>(Search::All);
  if (!skeleton) throw std::runtime_error("a member of the family needs a skeleton");
  skeleton->RequireClips({kHit, kIdle, kSad, kHappy});
  if (schelk_effect) schelk_effect->RequireStates({kHitEffect});
}

// The role is set before anything else, since SetRedyGo depends on it. The member then joins two
// lists: all players, and the family.
void ZafisFamilyMember::Awake() {
  logic = Logic::Player;
  if (!_animator) _animator = GetObject().GetInChildren<SkeletonAnimation>(Search::All);
  Player::Awake();
  Members().emplace_back(this);
}

void ZafisFamilyMember::OnDestroy() {
  Global<FamilyStatics>().HasBall = false;
  Members().clear();
  Player::OnDestroy();
}

bool ZafisFamilyMember::IsHighlighted() const { return _effect && _effect->GetObject().IsActiveSelf(); }

void ZafisFamilyMember::HideHighlight() {
  if (_effect) _effect->GetObject().SetActive(false);
}

// A tap on a member. It first puts away the hand if that is showing, which also lets go of the
// held ball, then lights the ring and makes the member ready for the catch.
void ZafisFamilyMember::Select() {
  if (const auto controller = VolleyballController::Instance()) {
    if (const auto tutor = controller->Tutor(); tutor && tutor->IsShowing()) tutor->f_DeActiveTutor();
  }
  if (_effect) _effect->GetObject().SetActive(true);
  SetRedyGo(true);
  BallSelect();
}

// Keeps one family member selected at a time by unselecting any other that is active.
void ZafisFamilyMember::BallSelect() {
  for (const auto& other : Members()) {
    if (other && other.Get() != this && other->State == PlayerState::Active) other->UnSelect();
  }
  State = PlayerState::Active;
}

// Goes back to idle a second later instead of at once, because BallToEnemy calls this right after
// the swing has begun. Readiness is left as it is; Unready clears that.
void ZafisFamilyMember::UnSelect() {
  if (_effect) _effect->GetObject().SetActive(false);
  State = PlayerState::NonActive;
  Feature::Invoke(kToIdle, {this, &ZafisFamilyMember::Idle});
}

void ZafisFamilyMember::Idle() {
  if (_animator) _animator->SetAnimation(0, kIdle, true);
}

// Lets the swing start before the catch. The lock stops a second swing, both here and in
// CatchBall, which then opens it for the next ball.
void ZafisFamilyMember::PlayCatchAnim() {
  if (_lockCatchAnim || !_animator) return;
  _animator->SetAnimation(0, kHit, false);
  _animator->AddAnimation(0, kIdle, true);
  _lockCatchAnim = true;
}

void ZafisFamilyMember::Cheer() {
  if (!_animator) return;
  _animator->SetAnimation(0, kHappy, false);
  _animator->AddAnimation(0, kIdle, true);
}

// A ready member hits the ball; any other lets it fall. Each ball that comes to the family also
// puts the dolphins' chance back to 0.85, or 0.55 on easy, undoing the 0.995 that their passes
// set.
void ZafisFamilyMember::CatchBall(Ref<Ball> ball) {
  DolphinsFamilyMember::Probability() = MenuController::IsEasy() ? kCatchFromFamilyEasy : kCatchFromFamily;
  Global<FamilyStatics>().HasBall = Statics().hoaxType == HoaxType::Infinity;
  DolphinsFamilyMember::Statics().HasBall = false;
  if (!_lockCatchAnim && _animator) {
    _animator->SetAnimation(0, kHit, false);
    _animator->AddAnimation(0, kIdle, true);
  }
  _lockCatchAnim = false;
  if (RedyGo()) {
    if (schelk_effect) schelk_effect->Play(kHitEffect);
    SoundEffectsController::Play_By_Name(OneOfThree("nom"));
    // Nan means that this is the family's first touch, so a coin toss picks the rally and the
    // member is marked as catching. On a pass from a mate the rally is already chosen and Hoax has
    // set the mark.
    if (Statics().hoaxType == HoaxType::Nan) {
      Statics().hoaxType = Random().Range(0, 2) == 0 ? HoaxType::Infinity : HoaxType::Noninfinity;
      IsHoax = true;
    }
    VolleyballController::WhoSubmit() = Ref<Player>(this);
    Player::CatchBall(ball);
    return;
  }
  // The sad clip goes on the same track as the swing started above and replaces it.
  BallFall(ball);
  // The last touch still belongs to the sender here, as a missed ball does not change it. If that
  // was not a dolphin, as right after a serve, nobody leaps and the miss has no sounds.
  if (const auto sender = VolleyballController::WhoSubmit().As<DolphinsFamilyMember>()) {
    sender->Leap();
    SoundEffectsController::StopAnd_Play_By_Name_Once(OneOfThree("delw"));
    SoundEffectsController::Play_By_Name(kMissLine);
  }
}

void ZafisFamilyMember::BallFall(Ref<Ball> ball) {
  if (_animator) {
    _animator->SetAnimation(0, kSad, false);
    _animator->AddAnimation(0, kIdle, true);
  }
  Player::BallFall(ball);
}

// Passes to a random mate, or sends the ball over when there is none or the passes are used up.
// The mate is marked as catching, but still has to be ready when the ball comes.
void ZafisFamilyMember::Hoax(Ref<Ball> ball) {
  auto& shared = Statics();
  Global<FamilyStatics>().HasBall = shared.hoaxType == HoaxType::Infinity;
  std::vector<Ref<ZafisFamilyMember>> mates;
  for (const auto& each : Members()) {
    if (each && each.Get() != this) mates.push_back(each);
  }
  IsHoax = false;
  ++shared.Count;
  if (mates.empty() || (CrossSetings::MenuSetings::UnderFour && shared.Count > kMostPasses)) {
    SetRedyGo(true);
    BallToEnemy(ball);
    return;
  }
  const auto receiver = Feature::Some(mates);
  receiver->IsHoax = true;
  // A pass carries no skills. They stay with the member until the ball goes over the net.
  ball->Flight(receiver, {});
}

std::vector<Ref<Player>> ZafisFamilyMember::Team() const { return AsPlayers(Members()); }

// The loop reads this member's skills, so it runs before the base class resets them. Side 1 is the
// family's buttons and side 2 the dolphins'.
void ZafisFamilyMember::ResetSkills() {
  for (const auto skill : Efects) UiSkillButton::ResetSkill(1, skill);
  Player::ResetSkills();
}

// Takes away readiness and the ring but leaves State alone, unlike Unready.
void ZafisFamilyMember::f_EffectDeActivate() {
  SetRedyGo(false);
  if (_effect) _effect->GetObject().SetActive(false);
}

void ZafisFamilyMember::AddSkill(Volleyball::Efects efect) { GiveSide(Members(), efect, true); }
void ZafisFamilyMember::RemoveSkill(Volleyball::Efects efect) { GiveSide(Members(), efect, false); }

// ---------------------------------------------------------------------------------------------------------------------
// The dolphins

DolphinsFamilyMember::Shared& DolphinsFamilyMember::Statics() { return Global<Shared>(); }

void DolphinsFamilyMember::Describe(Fields& fields) {
  Player::Describe(fields);
  fields.Optional("animator", _animator);
  fields.Optional("hitEffect", schelk_effect);
}

void DolphinsFamilyMember::Validate() const {
  const auto animator = _animator ? _animator : Get<Animator>();
  if (!animator) throw std::runtime_error("a dolphin needs an animator");
  animator->RequireStates({"Idle", "Active", "Catch", "Fall"});
  if (_effect) _effect->RequireStates({kSplash});
  if (schelk_effect) schelk_effect->RequireStates({kHitEffect});
}

// The role is chosen first because it decides whether the routine starts. The routine waits a
// frame before doing anything, so it does not matter that this dolphin joins the list only
// afterwards.
void DolphinsFamilyMember::Awake() {
  logic = CrossSetings::MenuSetings::IsSingle ? Logic::Computer : Logic::Player;
  if (!_animator) _animator = Get<Animator>();
  Player::Awake();
  if (logic == Logic::Computer) StartRoutine(ComputerLogica());
  Members().emplace_back(this);
}

void DolphinsFamilyMember::OnDestroy() {
  Statics().HasBall = false;
  Members().clear();
  Player::OnDestroy();
}

// Readies the dolphin only when a second player controls it and its side holds the ball in an
// Infinity rally. With one player, a tap just shows the active pose.
void DolphinsFamilyMember::Select() {
  if (logic == Logic::Player && Statics().HasBall) SetRedyGo(true);
  BallSelect();
}

// A computer's dolphin returns before the loop, so several of them may be active at once.
void DolphinsFamilyMember::BallSelect() {
  if (_animator) _animator->Play("Active");
  State = PlayerState::Active;
  if (logic != Logic::Player) return;
  for (const auto& other : Members()) {
    if (other && other.Get() != this && other->State == PlayerState::Active) other->UnSelect();
  }
}

void DolphinsFamilyMember::UnSelect() {
  if (_animator) _animator->Play("Idle");
  State = PlayerState::NonActive;
}

// Plays on the first child's own animator, not on the one used for catching. If the child or the
// state is missing, it logs an error and the match goes on.
void DolphinsFamilyMember::Leap() {
  const auto animator = GetObject().ChildCount() > 0 ? GetObject().Child(0)->Get<Animator>() : nullptr;
  if (!animator || !animator->HasState(kLeap)) {
    Log::Error("{} has no first child to leap with", GetObject().Name());
    return;
  }
  animator->Play(kLeap);
}

// Rolls afresh on every ball, so this result replaces whatever mark the passing mate or the sender
// left. A first ball from the family is normally caught at 0.85, and one passed between dolphins
// at 0.995.
void DolphinsFamilyMember::CatchBall(Ref<Ball> ball) {
  QEL::Debug::Log(QEL::QELDebug::Game, "override void CatchBall");
  if (_effect) _effect->Play(kSplash);
  Statics().HasBall = Player::Statics().hoaxType == HoaxType::Infinity;
  Global<FamilyStatics>().HasBall = false;
  if (!_lockCatchAnim && _animator) _animator->Play("Catch");
  _lockCatchAnim = false;
  IsHoax = Random().Range(0.0f, 1.0f) < Probability();
  QEL::Debug::Log(QEL::QELDebug::Game, "IsHoax =={}", IsHoax ? "True" : "False");
  if (IsHoax) {
    State = PlayerState::Active;
    if (schelk_effect) schelk_effect->Play(kHitEffect);
    SoundEffectsController::StopAnd_Play_By_Name_Once(OneOfThree("del"));
  } else if (const auto sender = VolleyballController::WhoSubmit().As<ZafisFamilyMember>()) {
    // Only the family cheers a ball that got past the dolphins; a mate's pass that was dropped has no one to cheer it.
    sender->Cheer();
  }
  Player::CatchBall(ball);
  // Recorded last, because the cheer above needs to know who touched the ball before this dolphin.
  // It is recorded for a missed ball as well.
  VolleyballController::WhoSubmit() = Ref<Player>(this);
}

void DolphinsFamilyMember::BallFall(Ref<Ball> ball) {
  if (_animator) _animator->Play("Fall");
  Player::BallFall(ball);
}

// Passes to a random mate, or sends the ball over when there is none or on the third count. The
// roll here decides only whether the mate looks active while the ball is on its way; its own
// CatchBall rolls again.
void DolphinsFamilyMember::Hoax(Ref<Ball> ball) {
  auto& shared = Player::Statics();
  Statics().HasBall = shared.hoaxType == HoaxType::Infinity;
  std::vector<Ref<DolphinsFamilyMember>> mates;
  for (const auto& each : Members()) {
    if (each && each.Get() != this) mates.push_back(each);
  }
  IsHoax = false;
  ++shared.Count;
  if (mates.empty()) {
    BallToEnemy(ball);
    return;
  }
  const auto receiver = Feature::Some(mates);
  QEL::Debug::Log(QEL::QELDebug::Game, "Hoax {}", receiver->GetObject().Name());
  receiver->IsHoax = Random().Range(0.0f, 1.0f) < Probability();
  if (receiver->IsHoax) receiver->State = PlayerState::Active;
  if (CrossSetings::MenuSetings::UnderFour && shared.Count > kMostPasses) {
    receiver->SetRedyGo(true);
    BallToEnemy(ball);
    return;
  }
  ball->Flight(receiver, {});
  // Raised after the launch, so the mate's catch is nearly certain: about one pass in two hundred
  // is dropped. It stays this high until the family next gets the ball.
  Probability() = kCatchFromMate;
}

std::vector<Ref<Player>> DolphinsFamilyMember::Team() const { return AsPlayers(Members()); }

void DolphinsFamilyMember::ResetSkills() {
  if (logic == Logic::Player) {
    for (const auto skill : Efects) UiSkillButton::ResetSkill(2, skill);
  }
  Player::ResetSkills();
}

// Each computer dolphin runs its own pair of timers, but a gift goes to the whole side. With
// several dolphins the skills therefore come more often than one pair of waits suggests.
Routine DolphinsFamilyMember::ComputerLogica() {
  float power = Time::Now() + Random().Range(kPowerTimes.x, kPowerTimes.y);
  float hide = Time::Now() + Random().Range(kHideTimes.x, kHideTimes.y);
  while (true) {
    co_await NextFrame();
    if (Time::Now() >= power) {
      AddSkill(Efects::Power);
      power = Time::Now() + Random().Range(kPowerTimes.x, kPowerTimes.y);
    }
    if (Time::Now() >= hide) {
      AddSkill(Efects::Hide);
      hide = Time::Now() + Random().Range(kHideTimes.x, kHideTimes.y);
    }
  }
}

void DolphinsFamilyMember::AddSkill(Volleyball::Efects efect) { GiveSide(Members(), efect, true); }
void DolphinsFamilyMember::RemoveSkill(Volleyball::Efects efect) { GiveSide(Members(), efect, false); }

// ---------------------------------------------------------------------------------------------------------------------
// Tapping and the first hit's hand

template <class T>
void SelectSelecteble<T>::Select() {
  // A press only remembers the member under the pointer, and presses on the interface are ignored.
  // The tap itself happens on release, wherever the pointer is by then.
  if (Pointer::WentDown() && !Pointer::IsOnInterface()) {
    const auto camera = Camera::Main();
    const auto hit = camera ? Physics::At(camera->ScreenToWorld(Pointer::Position())) : nullptr;
    const auto item = hit ? hit->GetObject().template Get<T>() : nullptr;
    if (item) {
      _selectableItem = item;
      // Real time keeps the double tap's window the same however the game clock runs.
      const float now = Time::Now(Clock::Real);
      // A member is no item that swallows a double tap: it is raised, and then counts as a tap like any other.
      if (now <= _clickTime + DeltaTime && item == _lastSelectItem && _onDoubleClick.HasListeners())
        _onDoubleClick.Raise(item);
      _clickTime = now;
      _lastSelectItem = item;
    }
  }
  if (Pointer::WentUp() && _selectableItem) {
    // The member is forgotten before it is selected, so one press gives one selection.
    const auto item = std::exchange(_selectableItem, nullptr);
    item->Select();
  }
}

// Select is defined in this source and not in the header, so each type it is used with needs such
// a line, or the program will not link.
template class SelectSelecteble<Player>;

void C_Tuturial::Describe(Fields& fields) { fields.Required("hand", _hand); }

void C_Tuturial::OverrideAllChildren(Object& object, std::string_view layer) {
  for (const auto& renderer : object.GetAllInChildren<Renderer>(Search::All)) renderer->SetSortingLayer(layer);
}

// Shows the hand above the member and holds the ball in flight until the member is tapped. A
// member at height -1 gets the hand at -0.2.
void C_Tuturial::f_ActiveTutor(Ref<Player> player) {
  if (!player) return;
  GetObject().SetActive(true);
  _hand->SetActive(true);
  const Vec2 at = player->GetObject().Position();
  _hand->SetPosition({at.x, at.y + kHandAbove});
  OverrideAllChildren(player->GetObject(), "timer");
  // Stored before the ball is looked up, so the hand counts as shown even when there is no ball to
  // hold.
  Preferences::SetInt(kFirstHitKey, 1);
  const auto controller = VolleyballController::Instance();
  if (!controller) return;
  const auto ball = controller->Interface().ball;
  if (!ball) return;
  OverrideAllChildren(ball->GetObject(), "timer");
  ball->Pause(Ball::Hold::Hand);
  // The dots are separate renderers, so they are moved to the front layer along with the ball.
  for (const auto& dot : ball->Tracker().All()) {
    if (dot) dot->SetSortingLayer("timer");
  }
}

// Lets the ball go with the same Hold value it was paused with, and puts the ball and its dots
// back on their own layers. The hand is hidden even when the match or the ball is gone.
void C_Tuturial::f_DeActiveTutor() {
  const auto controller = VolleyballController::Instance();
  if (const auto ball = controller ? controller->Interface().ball : nullptr) {
    OverrideAllChildren(ball->GetObject(), "Ball");
    ball->Restore(Ball::Hold::Hand);
    for (const auto& dot : ball->Tracker().All()) {
      if (dot) dot->SetSortingLayer("Default");
    }
  }
  _hand->SetActive(false);
  GetObject().SetActive(false);
}

}  // namespace Volleyball
