#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace GameIceCreame {

/// A scoop. Its flavour is the tint of its picture.
class IceCreamBall : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Optional("spriteRenderer", _spriteRenderer); }

  /// Puts it at that point of the world, in that colour.
  virtual void Initialize(engine::Vec2 position, engine::Color color);
  engine::Color GetColor() const { return Sprite()->GetColor(); }
  void SetColor(engine::Color color) { Sprite()->SetColor(color); }

 protected:
  /// The one that was given, or else the first on or below its object.
  engine::Ref<engine::SpriteRenderer> Sprite() const;

 private:
  void Validate() const override;

  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

/// The scoop on its way from a tub to the cone. It belongs to a pool, and is free while it is hidden.
class IceCreamFlyingBall final : public IceCreamBall {
 public:
  /// How long it takes to fade away after it has landed.
  static constexpr float kMeltSeconds = 1;

  void Describe(engine::Fields& fields) override;

  /// Colours its trail too. It stays hidden.
  void Initialize(engine::Vec2 position, engine::Color color) override;
  /// Shows it and flies, swelling on the way as if it were tossed towards the child.
  void Fly(engine::Vec2 position, float duration, engine::Action onComplete);
  void Hide() { GetObject().SetActive(false); }

 private:
  void Land();

  engine::Asset<engine::SoundClip> _soundFlying;
  engine::Asset<engine::SoundClip> _soundEnd;
  engine::Ref<engine::ParticleSystem> _particleFlying;
  engine::Ref<engine::ParticleSystem> _particlePutIn;
};

}  // namespace GameIceCreame
