#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/live_count.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// A thing in a scene: a name, a place in the hierarchy, a pose and components.
/// It belongs to its parent or its scene; hold it through a `Ref` and end it with `Destroy`.
class Object final : public Owner, public LiveCounted<Object> {
 public:
  /// A new, empty, active object under `parent`, or at the top of the active scene.
  static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);
  ~Object() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the top of the scene down to this object: "Stand/Cone/Scoop".
  std::string Path() const;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  /// 0 to 31. Cameras and physics choose objects by it.
  int Layer() const { return _layer; }
  void SetLayer(int layer);

  // Activity

  /// Its own flag, whatever its parents'.
  bool IsActiveSelf() const { return _activeSelf; }
  /// Whether it and all its parents are active.
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  /// The hierarchy's count of changes when it, one of its components or anything below it last came, went, moved,
  /// or started or stopped running (see `Lifecycle::Changes`).
  uint64_t LastChange() const { return _lastChange; }
  /// Runs the wake, enable or disable hooks of all that this changes, at once.
  void SetActive(bool active);

  // Hierarchy

  /// Empty at the top of a scene.
  Ref<Object> Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
  /// Makes it the last child of `parent`, or with none a top object of its scene.
  void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
  /// Moves it out of its scene, to the top objects that outlive all scenes.
  void KeepAcrossScenes();
  /// Whether it is `other` or lies below it.
  bool IsWithin(const Object& other) const;
  int ChildCount() const { return static_cast<int>(_children.size()); }
  /// Throws when there is no such child.
  Ref<Object> Child(int index) const { return _children.at(index).get(); }
  /// A snapshot, so the hierarchy may change while it is walked.
  std::vector<Ref<Object>> Children() const;
  /// The child, active or not, at a path of names such as "Cone/Scoop"; empty when there is none.
  Ref<Object> Find(std::string_view path) const;
  int SiblingIndex() const;
  /// An index beyond either end means that end.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // Pose. World units with y up; degrees, anticlockwise; a greater depth is farther from the camera.

  Vec2 LocalPosition() const { return _position; }
  void SetLocalPosition(Vec2 position);
  float LocalDepth() const { return _depth; }
  void SetLocalDepth(float depth);
  float LocalRotation() const { return _rotation; }
  void SetLocalRotation(float degrees);
  /// Turns about the x and y axes, seen flat: 180 about y mirrors, 60 about x halves the height.
  Vec2 LocalTilt() const { return _tilt; }
  void SetLocalTilt(Vec2 degrees);
  Vec2 LocalScale() const { return _scale; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);
  void SetX(float x) { SetPosition({x, Position().y}); }
  void SetY(float y) { SetPosition({Position().x, y}); }
  /// Moves it by a world distance.
  void Translate(Vec2 offset) { SetPosition(Position() + offset); }
  float Depth() const { return World().depth; }
  void SetDepth(float depth);
  /// The angle at which it is seen.
  float Rotation() const { return World().rotation; }
  void SetRotation(float degrees);
  /// The scale at which it is seen; negative along a mirrored axis.
  Vec2 Scale() const { return World().scale; }

  /// Maps its own space to the world.
  const Affine& ToWorld() const { return World().map; }
  /// Maps the world to its own space.
  Affine ToLocal() const { return ToWorld().Inverse(); }

  // Components. `T` may be a class or an interface.

  /// Adds a component. On an active object it wakes at once.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }

  /// Adds a component that was made elsewhere, such as by the registry from its type's name.
  Ref<Component> Add(std::unique_ptr<Component> component) {
    const Ref<Component> added = component.get();
    Attach(std::move(component));
    return added;
  }

  /// The first `T` on this object.
  template <class T>
  Ref<T> Get() const {
    const Found& found = Find<T>();
    return found.count > 0 ? static_cast<T*>(_matches[found.first]) : nullptr;
  }

  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> present = Get<T>();
    return present ? present : Add<T>();
  }

  /// Every `T` on this object.
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }

  /// Visits every `T` on this object, in order, without making a list of them. A visitor that adds a component
  /// to this object ends the visit there.
  template <class T, class Visitor>
  void ForEach(Visitor&& visit) const {
    const Found found = Find<T>();
    const uint64_t components = _componentChanges;
    for (uint32_t i = 0; i < found.count && components == _componentChanges; ++i) {
      visit(*static_cast<T*>(_matches[found.first + i]));
    }
  }

  /// The first `T` on this object or below it.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::Active) const {
    Ref<T> found;
    Walk(search, [&](const Object& each) { found = found ? found : each.Get<T>(); });
    return found;
  }

  /// Every `T` on this object and below it, in hierarchy order.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
    std::vector<Ref<T>> found;
    Walk(search, [&](const Object& each) { each.Collect(found); });
    return found;
  }

  /// The nearest `T` on this object or above it.
  template <class T>
  Ref<T> GetInParent() const {
    const Ref<T> own = Get<T>();
    return own || !_parent ? own : _parent->GetInParent<T>();
  }

  /// Visits this object and those below it, parents first. The visitor must not change the hierarchy.
  template <class Visitor>
  void Walk(Search search, Visitor&& visit) const {
    visit(const_cast<Object&>(*this));
    for (const auto& child : _children) {
      if (search == Search::All || child->_activeSelf) child->Walk(search, visit);
    }
  }

 private:
  friend class Lifecycle;
  friend class SceneBuilder;

  struct WorldPose {
    Affine map;
    float depth = 0;
    float rotation = 0;
    Vec2 scale{1};
  };

  explicit Object(std::string name);

  const WorldPose& World() const {
    if (_worldIsStale) RefreshWorld();
    return _world;
  }
  void RefreshWorld() const;
  void MarkWorldStale();
  Vec2 TiltScale() const;

  void Attach(std::unique_ptr<Component> component);
  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  void MoveUnder(Object& parent, Keep keep);

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    const Found matched = Find<T>();
    for (uint32_t i = 0; i < matched.count; ++i) found.emplace_back(static_cast<T*>(_matches[matched.first + i]));
  }

  /// Where the components of one type lie in `_matches`, as that type's pointers.
  struct Found {
    const void* type;
    uint32_t first;
    uint32_t count;
  };

  /// One address for each type, which tells types apart without comparing their names.
  template <class T>
  static constexpr char kTypeKey = 0;

  /// The components that are a `T`, in order. Casting each component costs a walk through its bases and a
  /// comparison of names at each, so what a cast found is kept until the components change.
  template <class T>
  const Found& Find() const {
    const void* type = &kTypeKey<T>;
    for (const Found& found : _found) {
      if (found.type == type) return found;
    }
    const auto first = static_cast<uint32_t>(_matches.size());
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) _matches.push_back(match);
    }
    return _found.emplace_back(Found{type, first, static_cast<uint32_t>(_matches.size()) - first});
  }

  /// Forgets what `Find` has found, when a component comes or goes.
  void ComponentsChanged();

  std::string _name;
  std::string _tag;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _ending = false;
  uint64_t _lastChange = 0;

  Object* _parent = nullptr;  ///< a top object's is its scene's hidden root, which has none
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  uint64_t _componentChanges = 0;
  mutable std::vector<Found> _found;
  mutable std::vector<void*> _matches;

  Vec2 _position{0};
  float _depth = 0;
  float _rotation = 0;
  Vec2 _tilt{0};
  Vec2 _scale{1};
  mutable WorldPose _world;
  mutable bool _worldIsStale = true;
};

}  // namespace engine
