#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/input/input.h"
#include "games/volleyball-springboard/volleyball/kit.h"

namespace Volleyball {

class Ball;
class DolphinsFamilyMember;
class ZafisFamilyMember;

enum class Logic { Player, Computer };
enum class PlayerState { Active, NonActive };
/// How the side that has the ball passes it on: a ready member always sends it over, or only now and then.
enum class HoaxType { Infinity, Noninfinity, Nan };

/// What a flight may carry: every member ready at once, nothing to see, or the way shown beforehand in dots.
enum class Efects { Power, Hide, Tracker };

/// A member of either team, at whom the ball arrives: it catches and passes, sends it over, or lets it fall.
class Player : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  struct Shared {
    int Count = 0;  ///< passes in the present possession
    engine::Ref<DolphinsFamilyMember> lastTargetDelph;
    engine::Ref<ZafisFamilyMember> lastTargetZafis;
    HoaxType hoaxType = HoaxType::Nan;
    std::vector<engine::Ref<Player>> Players;
    /// The ball has come down at this member's feet.
    engine::Event<engine::Ref<Player>> OnBallFall;
  };
  static Shared& Statics();

  virtual void Select() = 0;
  virtual void UnSelect() = 0;
  virtual void PlayCatchAnim() = 0;
  virtual void BallSelect() = 0;
  virtual void CatchBall(engine::Ref<Ball> ball);
  virtual void BallFall(engine::Ref<Ball> ball);
  virtual void ResetSkills() { Efects.clear(); }
  virtual bool IsFamily() const = 0;

  void BallToEnemy(engine::Ref<Ball> ball);
  void AddSkills(const std::vector<Volleyball::Efects>& efcts);
  void RemoveSkills(const std::vector<Volleyball::Efects>& efcts);

  bool RedyGo() const { return _redyGo; }
  void SetRedyGo(bool ready);
  /// Clears the flag whoever drives the member; one of the family also puts out its ring and waits no more.
  void Unready();

  Logic logic = Logic::Player;
  PlayerState State = PlayerState::NonActive;
  bool IsHoax = false;
  engine::Ref<engine::Object> TargetPos;
  engine::Ref<engine::Object> FallPos;
  std::vector<Volleyball::Efects> Efects;

 protected:
  void Awake() override;
  void OnDestroy() override;
  virtual void Hoax(engine::Ref<Ball> ball) = 0;
  /// The members of the own side, and of the other.
  virtual std::vector<engine::Ref<Player>> Team() const = 0;

  engine::Ref<engine::Animator> _effect;
  bool _redyGo = false;
};

/// One of the family, whom the child taps to get ready before the ball comes.
class ZafisFamilyMember final : public Player {
 public:
  static std::vector<engine::Ref<ZafisFamilyMember>>& Members();
  static void AddSkill(Volleyball::Efects efect);
  static void RemoveSkill(Volleyball::Efects efect);

  void Describe(engine::Fields& fields) override;
  void Select() override;
  void UnSelect() override;
  void PlayCatchAnim() override;
  void BallSelect() override;
  void CatchBall(engine::Ref<Ball> ball) override;
  void BallFall(engine::Ref<Ball> ball) override;
  void ResetSkills() override;
  bool IsFamily() const override { return true; }
  void f_EffectDeActivate();
  /// Cheers, for a ball that the other side missed.
  void Cheer();
  engine::Ref<engine::SkeletonAnimation> Skeleton() const { return _animator; }
  bool IsHighlighted() const;
  void HideHighlight();

 private:
  void Validate() const override;
  void Awake() override;
  void OnDestroy() override;
  void Hoax(engine::Ref<Ball> ball) override;
  std::vector<engine::Ref<Player>> Team() const override;
  void Idle();

  engine::Ref<engine::SkeletonAnimation> _animator;
  engine::Ref<engine::Animator> schelk_effect;
  bool _lockCatchAnim = false;
};

/// A dolphin of the other side, which plays by itself and catches by chance.
class DolphinsFamilyMember final : public Player {
 public:
  enum class AnimationState { Idle, Active, Catch, Fall };
  struct Shared {
    float Probability = 0.995f;  ///< the chance that the dolphin the ball flies to now catches it
    bool HasBall = false;
    std::vector<engine::Ref<DolphinsFamilyMember>> members;
  };
  static Shared& Statics();
  static float& Probability() { return Statics().Probability; }
  static std::vector<engine::Ref<DolphinsFamilyMember>>& Members() { return Statics().members; }
  static void AddSkill(Volleyball::Efects efect);
  static void RemoveSkill(Volleyball::Efects efect);

  void Describe(engine::Fields& fields) override;
  void Select() override;
  void UnSelect() override;
  void PlayCatchAnim() override {}
  void BallSelect() override;
  void CatchBall(engine::Ref<Ball> ball) override;
  void BallFall(engine::Ref<Ball> ball) override;
  void ResetSkills() override;
  bool IsFamily() const override { return false; }
  /// The leap of joy, when the family has missed a ball that this dolphin sent.
  void Leap();

 private:
  void Validate() const override;
  void Awake() override;
  void OnDestroy() override;
  void Hoax(engine::Ref<Ball> ball) override;
  std::vector<engine::Ref<Player>> Team() const override;
  engine::Routine ComputerLogica();

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Animator> schelk_effect;
  bool _lockCatchAnim = false;
};

/// A member of the family to tap: pressed on a member, and chosen as the finger lifts.
template <class T>
class SelectSelecteble {
 public:
  static constexpr float DeltaTime = 0.5f;

  SelectSelecteble() {
    // The event lives in the selector, so its own listener ends with it.
    _onDoubleClick.Add({engine::kForever, [this](const engine::Ref<T>&) { _lastSelectItem = nullptr; }});
  }

  /// Takes one frame's presses and releases of the pointer.
  void Select();
  engine::Ref<T> LastSelected() const { return _lastSelectItem; }
  /// A second press on the same item within `DeltaTime`. A member counts it as a tap like any other.
  engine::Event<engine::Ref<T>>& OnDoubleClick() { return _onDoubleClick; }

 private:
  engine::Event<engine::Ref<T>> _onDoubleClick;
  engine::Ref<T> _selectableItem;
  engine::Ref<T> _lastSelectItem;
  float _clickTime = -1000;
};

/// A random member other than the one given; the only one, if it is all there is, and none from an empty list.
template <class T>
engine::Ref<T> f_EliminatingRandom(const engine::Ref<T>& current, const std::vector<engine::Ref<T>>& sample) {
  std::vector<engine::Ref<T>> others;
  for (const auto& each : sample) {
    if (each && each != current) others.push_back(each);
  }
  if (others.empty()) {
    for (const auto& each : sample) {
      if (each) return each;
    }
    return {};
  }
  return others[engine::Random().Range(0, static_cast<int>(others.size()))];
}

/// The hand that shows, the first time, whom to tap: the ball waits over the scene dimmed below it.
class C_Tuturial final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void f_ActiveTutor(engine::Ref<Player> player);
  void f_DeActiveTutor();
  bool IsShowing() const { return _hand && _hand->IsActiveSelf() && GetObject().IsActiveSelf(); }
  static void OverrideAllChildren(engine::Object& object, std::string_view layer);

 private:
  engine::Ref<engine::Object> _hand;
};

}  // namespace Volleyball
