#pragma once

#include "engine/physics/touch.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/action_list.h"

namespace SmallPool {

class SmallPoolControler;

/// A swimming ring on the water. A tap offers it to the animal whose turn it is.
class Lifebuoy final : public engine::Component, public engine::TouchListener {
 public:
  /// Whose ring it is. Each is also the name of that animal's skin.
  enum class Character { RaccoonSon, RhinoSon, PandaSon, Nombo, DogSon };

  void Describe(engine::Fields& fields) override;

  /// Makes it that animal's ring. A swimmer is drawn between its two pictures.
  void ChangeType(Character newType, engine::Asset<engine::Picture> topPicture,
                  engine::Asset<engine::Picture> downPicture);
  Character Type() const { return type; }

  /// Where an animal stands to jump into it, in the world.
  engine::Vec2 JumpPoint() const { return jumpPoint->Position(); }
  /// Where the animal lands.
  engine::Vec2 JumpTarget() const { return jumpTarget->Position(); }

 private:
  void OnPress(const engine::Touch& touch) override;

  Character type = Character::RaccoonSon;
  engine::Ref<engine::SpriteRenderer> top;
  engine::Ref<engine::SpriteRenderer> down;
  engine::Ref<engine::Object> jumpPoint;
  engine::Ref<engine::Object> jumpTarget;
  engine::Ref<SmallPoolControler> controller;
  engine::ActionList<> _onRight;
  engine::ActionList<> _onWrong;
};

}  // namespace SmallPool
