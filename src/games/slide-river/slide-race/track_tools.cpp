/*
 * Lays decorations along a track's outline and writes the result as text. AlongShapeParticleSetter
 * cuts an edge collider's points into nearly straight segments and puts one particle object on
 * each, while AlongShapeObjectSetter spaces pooled copies along a sprite shape's spline. LayOut
 * runs every setter of both kinds under a root and turns the active children of their parents into
 * nested entries. The setters can also be run by hand through the actions they register.
 */
#include "games/slide-river/slide-race/track_tools.h"

#include <cmath>
#include <stdexcept>

#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/registry.h"
#include "game/kit/camera/awake_near_camera.h"

namespace ZoverOzura2::Track {

using namespace engine;

Segment::Segment(Vec3 start, Vec3 end, Vec2 direction)
    : StartPoint(start), EndPoint(end), Lenght(glm::distance(start, end)) {
  // The angle is signed, from direction to the segment, counter-clockwise positive. With direction
  // (1, 0), a segment going (1, -1) has cross product -1 and dot product 1, which gives -45
  // degrees. Depth plays no part in it, though it does count in Lenght.
  const Vec2 way = Vec2(end - start);
  Angle = Degrees(std::atan2(direction.x * way.y - direction.y * way.x, glm::dot(direction, way)));
}

void AlongShapeParticleSetter::Describe(Fields& fields) {
  fields.Required("particle", _particle);
  fields.Required("edgeCollider", _edgeCollider);
  fields.Required("parent", _parent);
  fields.Optional("minLength", _minLength);
  fields.Optional("maxAngle", _maxAngle);
  fields.Optional("originOffset", _originOffset);
  fields.Optional("scalingFactor", _scalingFactor);
  fields.Optional("emissionRateFactor", _emissionRateFactor);
  fields.Action("PlaceParticles", this, &AlongShapeParticleSetter::PlaceParticles);
  fields.Action("DestroyAllObject", this, &AlongShapeParticleSetter::DestroyAllObject);
}

// Measures the angle at p1 between the ways to p2 and p3. For (0, 0), (1, 0) and (2, 2) it is 45
// degrees, so the points pass only if maxAngle is above 45.
bool AlongShapeParticleSetter::IsCollinear(Vec2 p1, Vec2 p2, Vec2 p3, float maxAngle) {
  const Vec2 a = p2 - p1;
  const Vec2 b = p3 - p1;
  const double lengths = std::sqrt(static_cast<double>(glm::dot(a, a)) * glm::dot(b, b));
  // When a point coincides with p1 there is no angle to measure, and 0 is used instead of dividing
  // by zero. The clamp keeps rounding from pushing the cosine past 1, where acos gives NaN.
  const float angle =
      lengths < 1e-15 ? 0 : Degrees(std::acos(std::clamp(static_cast<float>(glm::dot(a, b) / lengths), -1.f, 1.f)));
  Log::Info("IsCollinear: Angle = {}", angle);
  return angle < maxAngle;
}

std::vector<Segment> AlongShapeParticleSetter::FindSegments(const std::vector<Vec2>& points, float minLength,
                                                            float maxAngle, Vec2 direction) {
  std::vector<Segment> segments;
  if (points.empty()) return segments;
  // Reduces a group to the line from its first point to its last. A segment must be strictly
  // longer than minLength to be kept.
  const auto close = [&](const std::vector<Vec2>& group) {
    const Segment segment(Vec3(group.front(), 0), Vec3(group.back(), 0), direction);
    Log::Info("segment.Lenght: {} -----------------------------------------------", segment.Lenght);
    if (segment.Lenght > minLength) {
      segments.push_back(segment);
      Log::Info("segments.Add(segment)");
    }
  };
  std::vector<Vec2> group{points.front()};
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 p = points[i];
    const Vec2 last = group.back();
    // Points within about 0.00001 of the last one kept are dropped, as they would add no usable
    // direction.
    if (glm::dot(p - last, p - last) < 1e-10f) continue;
    // The new point is tested against the group's first and middle points, so a slow bend adds up
    // and ends the group too. With (0, 0), (1, 0), (2, 0) held and (3, 3) next, the middle is (1,
    // 0) and the angle 45 degrees; a maxAngle of 10 closes the group there. A single point has no
    // direction yet, so it takes the next one untested.
    if (group.size() > 1 && !IsCollinear(group.front(), group[group.size() / 2], p, maxAngle)) {
      close(group);
      group.clear();
    }
    group.push_back(p);
  }
  if (group.size() >= 2) close(group);
  return segments;
}

// Adds to what is already under the parent: a second run lays a second set unless DestroyAllObject
// comes between.
void AlongShapeParticleSetter::PlaceParticles() {
  _origin = Vec3(_edgeCollider->GetObject().Position(), _edgeCollider->GetObject().Depth()) + _originOffset;
  const std::vector<Vec2>& points = _edgeCollider->Points();
  Log::Info("{}.PlaceParticles: points.Length = {}", "AlongShapeParticleSetter", points.size());
  _segments = FindSegments(points, _minLength, _maxAngle, {1, 0});
  for (const Segment& segment : _segments) {
    // Made inactive so that area, rate, place and rotation are all set before the particles first
    // run.
    const Ref<Object> wave = Instantiate(_particle, {.parent = _parent, .active = false});
    if (const auto particles = wave->Get<ParticleSystem>()) {
      particles->SetArea({segment.Lenght * _scalingFactor, 0});
      // The copy starts with the template's rate, so the emission grows with the segment: twice
      // the length gives twice the rate.
      particles->SetRate(particles->Rate() * segment.Lenght * _emissionRateFactor);
    }
    const Vec2 middle = (Vec2(segment.StartPoint) + Vec2(segment.EndPoint)) / 2.f + Vec2(_origin);
    wave->SetPosition(middle);
    wave->SetDepth(0);
    wave->SetRotation(segment.Angle);
    wave->SetActive(true);
  }
}

void AlongShapeParticleSetter::DestroyAllObject() {
  // A copy of the list, so destroying the children can't disturb the loop, and the count is still
  // right for the log.
  const std::vector<Ref<Object>> children = _parent->Children();
  for (const Ref<Object>& child : children) Destroy(child);
  Log::Info("{}.DestroyAllObject: {}", "AlongShapeParticleSetter", children.size());
}

void WaveParticle::Describe(Fields& fields) {
  fields.Optional("scalingFactor", _scalingFactor);
  fields.Optional("emissionRateFactor", _emissionRateFactor);
}

void WaveParticle::Initialize(float lenght) {
  if (!_particleSystem) return;
  _particleSystem->SetArea({lenght * _scalingFactor, 0});
  _particleSystem->SetRate(_particleSystem->Rate() * lenght * _emissionRateFactor);
}

void Pool::Describe(Fields& fields) {
  fields.Required("parent", _parent);
  fields.Required("template", _template);
  fields.Optional("poolSize", _poolSize);
}

// Brings the pool to exactly _poolSize: empty references go first, then the surplus is destroyed
// from the front, in use or not, or new inactive copies are added. With a size of 3 and five
// entries, one of them empty, one more is destroyed.
void Pool::Initialize() {
  constexpr std::string_view kName = "Pool";
  Log::Info("{}.Initialize: _pool != null, _pool.Count = {}) -------------", kName, _pool.size());
  // Runs backwards because erasing an entry shifts only those after it, which have been checked
  // already.
  for (int i = static_cast<int>(_pool.size()) - 1; i >= 0; --i) {
    if (!_pool[i]) {
      Log::Info("{}.Initialize: _pool.RemoveAt({}) -------------", kName, i);
      _pool.erase(_pool.begin() + i);
    }
  }
  while (std::ssize(_pool) > _poolSize) {
    Log::Info("{}.Initialize: DestroyImmediate(_pool[{}])) -------------", kName, 0);
    Destroy(_pool.front());
    _pool.erase(_pool.begin());
  }
  if (std::ssize(_pool) < _poolSize) {
    Log::Info("{}.Initialize: _pool.Count = {} < _poolSize) -------------", kName, _pool.size());
    while (std::ssize(_pool) < _poolSize) _pool.push_back(Instantiate(_template, {.parent = _parent, .active = false}));
  }
  Log::Info("{}.Initialize: _pool.Count = {}) -------------", kName, _pool.size());
  _isInit = true;
}

// The copy returned is still inactive and isn't marked as taken. Until the caller activates it,
// the next call returns the same one. When all are in use the pool grows past _poolSize.
Ref<Object> Pool::GetObject() {
  if (!_isInit) Initialize();
  for (const Ref<Object>& object : _pool) {
    if (object && !object->IsActiveInHierarchy()) return object;
  }
  return _pool.emplace_back(Instantiate(_template, {.parent = _parent, .active = false}));
}

void AlongShapeObjectSetter::Describe(Fields& fields) {
  fields.Required("spriteShapeController", _spriteShapeController);
  fields.Required("pool", _pool);
  fields.Required("parent", _parent);
  fields.Optional("numObjects", _numObjects);
  fields.Optional("offsetAlongSpline", _offsetAlongSpline);
  fields.Optional("originOffset", _originOffset);
  fields.Action("PlaceObjects", this, &AlongShapeObjectSetter::PlaceObjects);
  fields.Action("ReturnAllObject", this, &AlongShapeObjectSetter::ReturnAllObject);
}

void AlongShapeObjectSetter::PlaceObjects() {
  Log::Info("AlongShapeObjectSetter: spline = {}",
            _spriteShapeController ? _spriteShapeController->GetObject().Name() : "none");
  if (!_spriteShapeController || _spriteShapeController->Points().empty()) return;
  // The count is the divisor below, so zero has to be turned away.
  if (_numObjects < 1) {
    Log::Warning("AlongShapeObjectSetter: {} objects asked for; none placed", _numObjects);
    return;
  }
  const Vec2 origin = _spriteShapeController->GetObject().Position() + Vec2(_originOffset);
  // Both ends are included, so one more object than _numObjects is placed: 4 gives progress 0,
  // 0.25, 0.5, 0.75 and 1, each shifted by _offsetAlongSpline.
  for (int i = 0; i <= _numObjects; ++i) {
    const float progress = static_cast<float>(i) / static_cast<float>(_numObjects) + _offsetAlongSpline;
    const Vec2 point = Game::U2D::SplineEx::GetPoint(*_spriteShapeController, progress);
    const Ref<Object> object = _pool->GetObject();
    object->SetParent(_parent);
    object->SetPosition(origin + point);
    // Must happen before the next turn of the loop, or the pool would hand out this same copy
    // again.
    object->SetActive(true);
  }
}

void AlongShapeObjectSetter::ReturnAllObject() {
  // Borrowed only for its name, by which the pool's copies are told from other children of the
  // parent. It stays inactive, so it remains available.
  const Ref<Object> sample = _pool->GetObject();
  const std::string name = sample->Name();
  int count = 0;
  for (const Ref<Object>& child : _parent->Children()) {
    if (child->Name() == name && child->IsActiveSelf()) {
      _pool->ReturnObject(child);
      ++count;
    }
  }
  Log::Info("{}.ReturnAllObject: goName = {}, {}", "AlongShapeObjectSetter", name, count);
}

void ComponentCopier::Describe(Fields& fields) {
  fields.Required("component", _component);
  fields.Required("target", _target);
  fields.Action("Copy", this, &ComponentCopier::Copy);
}

// Adds a new component of the same type, made from its registered name; the original's field
// values are not passed along. If the target already has one of exactly that type, nothing
// happens.
void ComponentCopier::Copy() {
  const Component& original = *_component;
  for (const Ref<Component>& present : _target->GetAll<Component>()) {
    // typeid gives the actual type only through a reference to the object, hence the
    // dereferencing.
    const Component& each = *present;
    if (typeid(each) == typeid(original)) return;
  }
  const Registry& registry = App::GetRegistry();
  _target->Add(registry.MakeComponent(registry.NameOf(original)));
}

namespace {

std::string Number(float value) {
  std::string text = fmt::format("{:.3f}", value);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string Point(Vec2 point) { return fmt::format("[{}, {}]", Number(point.x), Number(point.y)); }

/// One laid group: the setter's parent and the copies of one template placed under it.
void WriteGroup(std::string& text, const Object& parent, const Asset<engine::Template>& made) {
  text += fmt::format("  - name: {}\n", parent.Name());
  if (parent.LocalPosition() != Vec2(0)) text += fmt::format("    at: {}\n", Point(parent.LocalPosition()));
  if (const auto awake = parent.Get<Game::AwakeNearCamera>()) {
    const std::optional<float> margin = awake->Margin();
    text += margin ? fmt::format("    Game.AwakeNearCamera: {{margin: {}}}\n", Number(*margin))
                   : fmt::format("    Game.AwakeNearCamera: {{range: {}}}\n", Number(awake->Range()));
  }
  std::string children;
  int count = 0;
  for (const Ref<Object>& child : parent.Children()) {
    // Inactive children, such as copies waiting in a pool, are left out. They don't advance the
    // count either, so the numbers at the end of the names run without gaps.
    if (!child->IsActiveSelf()) continue;
    children += fmt::format("      - {{use: {}, name: {}{}, at: {}", made->Name(), child->Name(), count++,
                            Point(child->LocalPosition()));
    if (child->LocalRotation() != 0) children += fmt::format(", rotation: {}", Number(child->LocalRotation()));
    if (const auto particles = child->Get<ParticleSystem>()) {
      children +=
          fmt::format(", ParticleSystem: {{area: {}, rate: {}}}", Point(particles->Area()), Number(particles->Rate()));
    }
    children += "}\n";
  }
  // The heading is written only when there are entries to go under it.
  if (!children.empty()) text += "    children:\n" + children;
}

}  // namespace

// Changes the scene as well as reading it: each setter places its objects first, and they stay
// there afterwards. Particle groups come before object groups in the text.
std::string LayOut(Object& root, std::string_view name) {
  std::string text = fmt::format("name: {}\nchildren:\n", name);
  for (const Ref<AlongShapeParticleSetter>& setter : root.GetAllInChildren<AlongShapeParticleSetter>()) {
    setter->PlaceParticles();
    WriteGroup(text, *setter->Parent(), setter->Particle());
  }
  for (const Ref<AlongShapeObjectSetter>& setter : root.GetAllInChildren<AlongShapeObjectSetter>()) {
    setter->PlaceObjects();
    WriteGroup(text, *setter->Parent(), setter->ObjectPool()->Template());
  }
  return text;
}

}  // namespace ZoverOzura2::Track
