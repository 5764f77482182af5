#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "game/kit/characters/characters_data.h"

namespace GameIceCreame {

/// The customer. There is only one, who comes back in another skin for each round.
class IceCreameClient final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Stands at the point as somebody new.
  void Initialize(const engine::Object& point);
  /// Walks up to the stand.
  void Move(const engine::Object& point, float duration, engine::Action onComplete);
  /// Walks off, pleased or not.
  void Move(bool isHappy, const engine::Object& point, float duration);

  /// Waits, and fidgets in another way after each loop.
  void Idle();
  void RandomIdle();
  void Happy() { React(_data->GetHappyAnimation()); }
  void Sad() { React(_data->GetSadAnimation()); }
  /// Holds out a paw for the cone, and keeps it there whatever else the body does.
  void HandUp(bool isHappy);
  float HandUpDuration(bool isHappy) const { return _skeletonAnimation->ClipLength(HandUpClip(isHappy)); }

  /// Where the cone is put.
  engine::Ref<engine::Object> Hand() const { return _hand; }
  const std::string& Skin() const { return _skeletonAnimation->SkinName(); }
  engine::SortingLayer SortingLayerID() const { return _skeletonAnimation->GetSortingLayer(); }

  // Raised at the end of each of those motions.

  engine::Event<>& OnMoveEnd() { return _onMoveEnd; }
  engine::Event<>& OnHappyEnd() { return _onHappyEnd; }
  engine::Event<>& OnSadEnd() { return _onSadEnd; }
  engine::Event<>& OnHandUpEnd() { return _onHandUpEnd; }

 private:
  void Validate() const override;
  void Awake() override;

  engine::Routine Walk(std::string clip, engine::Vec2 goal, float duration, engine::Action onComplete);
  void React(const std::string& clip);
  void OnClipComplete(std::string_view clip);
  const std::string& HandUpClip(bool isHappy) const { return isHappy ? _handUp.front() : _handUp.back(); }

  engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
  engine::Ref<Game::Animations::CharactersData> _data;
  engine::Ref<engine::Object> _hand;
  std::vector<std::string> _handUp;  ///< the happy clip and the sad one

  bool _isBlockIdle = false;
  engine::Event<> _onMoveEnd;
  engine::Event<> _onHappyEnd;
  engine::Event<> _onSadEnd;
  engine::Event<> _onHandUpEnd;
};

}  // namespace GameIceCreame
