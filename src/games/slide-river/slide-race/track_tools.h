#pragma once

#include <string>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/template.h"
#include "game/kit/splines/shape_spline.h"

/// What lays out a slide while its track is built, not while it is played: wave emitters along the straight stretches
/// of its edge, and decoration spread evenly along a line. `LayOut` runs them and writes down what they placed, for the
/// track to read as it stands.
namespace ZoverOzura2::Track {

/// A straight stretch from one point to another, and its angle from a reference direction.
struct Segment {
  Segment(engine::Vec3 start, engine::Vec3 end, engine::Vec2 direction);

  engine::Vec3 StartPoint;
  engine::Vec3 EndPoint;
  float Lenght;
  /// Degrees, anticlockwise, from -180 to 180.
  float Angle;
};

/// Puts a wave emitter in the middle of each straight stretch of an edge, as long as the stretch and along it.
class AlongShapeParticleSetter final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void PlaceParticles();
  void DestroyAllObject();
  const engine::Ref<engine::Object>& Parent() const { return _parent; }
  const engine::Asset<engine::Template>& Particle() const { return _particle; }

  /// The stretches of a line of points, each longer than `minLength`, that bend by less than `maxAngle` degrees.
  static std::vector<Segment> FindSegments(const std::vector<engine::Vec2>& points, float minLength, float maxAngle,
                                           engine::Vec2 direction);
  static bool IsCollinear(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, float maxAngle);

 private:
  engine::Asset<engine::Template> _particle;
  engine::Ref<engine::EdgeCollider> _edgeCollider;
  engine::Ref<engine::Object> _parent;
  float _minLength = 2.4f;
  float _maxAngle = 1.5f;
  engine::Vec3 _originOffset{0};
  float _scalingFactor = 1;
  float _emissionRateFactor = 1;
  engine::Vec3 _origin{0};
  std::vector<Segment> _segments;
};

/// A wave emitter that can size itself to a stretch.
class WaveParticle final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Initialize(float lenght);

 private:
  void Awake() override { _particleSystem = Get<engine::ParticleSystem>(); }

  float _scalingFactor = 1;
  float _emissionRateFactor = 1;
  engine::Ref<engine::ParticleSystem> _particleSystem;
};

/// Copies of one template, made once and handed out again.
class Pool final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void Initialize();
  /// An inactive copy: the caller activates it.
  engine::Ref<engine::Object> GetObject();
  void ReturnObject(const engine::Ref<engine::Object>& object) { object->SetActive(false); }
  const engine::Asset<engine::Template>& Template() const { return _template; }

 private:
  engine::Ref<engine::Object> _parent;
  engine::Asset<engine::Template> _template;
  int _poolSize = 10;
  std::vector<engine::Ref<engine::Object>> _pool;
  bool _isInit = false;
};

/// Spreads copies evenly along a line, from its start to its end.
class AlongShapeObjectSetter final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void PlaceObjects();
  void ReturnAllObject();
  const engine::Ref<engine::Object>& Parent() const { return _parent; }
  const engine::Ref<Track::Pool>& ObjectPool() const { return _pool; }

 private:
  engine::Ref<Game::U2D::ShapeSpline> _spriteShapeController;
  engine::Ref<Track::Pool> _pool;
  engine::Ref<engine::Object> _parent;
  int _numObjects = 100;
  float _offsetAlongSpline = 0;
  engine::Vec3 _originOffset{0};
};

/// Gives an object a fresh component of another's kind, unless it has one.
class ComponentCopier final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Copy();

 private:
  engine::Ref<engine::Component> _component;
  engine::Ref<engine::Object> _target;
};

/// Runs every wave and decoration setter on and below `root`, and answers the text of a template named `name` that
/// holds what they placed: an object for each setter's parent, at its place and waking near the camera as it does, with
/// a copy of each thing laid there.
std::string LayOut(engine::Object& root, std::string_view name);

}  // namespace ZoverOzura2::Track
