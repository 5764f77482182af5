#pragma once

#include <deque>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "games/volleyball-springboard/volleyball/members.h"

namespace Volleyball {

/// The dots that show beforehand where the ball will fly, kept for the next flight.
class TrackPoller {
 public:
  TrackPoller() = default;
  TrackPoller(engine::Asset<engine::Picture> sprite, engine::Ref<engine::Object> parent, int count);

  engine::Ref<engine::SpriteRenderer> NewTrack();
  void SetTeackInPos(engine::Vec2 position);
  void HideAll();
  const std::vector<engine::Ref<engine::SpriteRenderer>>& All() const { return _allTrackList; }
  int Idle() const { return static_cast<int>(_notUseTrackStack.size()); }

 private:
  std::vector<engine::Ref<engine::SpriteRenderer>> _allTrackList;
  std::deque<engine::Ref<engine::SpriteRenderer>> _notUseTrackStack;
  engine::Asset<engine::Picture> _trackSprite;
  engine::Ref<engine::Object> _parent;
};

/// The ball, which flies on drawn curves from member to member. Its depth is its size: the farther, the smaller.
class Ball final : public engine::Component {
 public:
  /// Who is holding the ball still: the pause panel, or the first hit's hand. It flies on once neither is.
  enum class Hold { Panel, Hand };

  void Describe(engine::Fields& fields) override;

  engine::Vec2 Position() const { return GetObject().Position(); }
  /// Puts the ball, and its shadow below it.
  void SetPosition(engine::Vec3 position);

  void Flight(engine::Ref<Player> target, std::vector<Efects> efects);
  void Fall(engine::Ref<engine::Object> targetPos, engine::Action onCmplite);
  /// Ends whatever flight or fall is under way, with no catch and no landing, and puts its dots away.
  void Stop();

  /// Holds what is under way, and what starts while it is held, until every hold has been let go.
  void Pause(Hold hold = Hold::Panel);
  void Restore(Hold hold = Hold::Panel);
  bool IsHeld() const { return _holds != 0; }
  bool IsHeldBy(Hold hold) const { return (_holds & Bit(hold)) != 0; }

  /// Whether a flight or a fall is under way.
  bool IsMoving() const { return _sequence.IsActive(); }
  engine::Ref<Player> Target() const { return _target; }
  /// How long a flight of that distance takes before the ball's speed, and lowers the factor for the next one.
  static float FlightTime(float timeKof, float distance);
  /// The shadow's height under x, on the line from the start to the goal.
  static float ShadowY(engine::Vec2 start, engine::Vec2 target, float x);

  engine::Ref<engine::SpriteRenderer> Renderer() const { return _renderer; }
  engine::Ref<engine::SpriteRenderer> Shadow() const { return _shadow; }
  TrackPoller& Tracker() { return _tracker; }

 private:
  void Validate() const override;
  void Awake() override;
  void OnDestroy() override;
  engine::Tween DOJumpIn(engine::Ref<engine::Object> from, engine::Vec3 to, float powerUp, float time);
  void HoldIfHeld(const engine::Tween& tween);
  void OnFlightUpdate();
  void OnFlightComplete();

  static int Bit(Hold hold) { return 1 << static_cast<int>(hold); }

  float Speed = 1;
  engine::Asset<engine::Picture> DatSprite;
  engine::Ref<engine::Animator> _animator;
  float _timeKof = 0.9f;
  engine::Ref<engine::SpriteRenderer> _renderer;
  engine::Tween _sequence;
  engine::Tween _runner;
  engine::Tween _spin;
  engine::Ref<engine::Object> targeTransform;
  TrackPoller _tracker;
  engine::Vec2 _shadowOffset{0, -1};
  engine::Ref<engine::SpriteRenderer> _shadow;

  int _holds = 0;
  engine::Ref<Player> _target;
  engine::Ref<ZafisFamilyMember> _rememberedFamily;
  engine::Vec2 _start{0};
  bool _falling = false;
};

}  // namespace Volleyball
