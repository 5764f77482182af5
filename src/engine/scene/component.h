#pragma once

#include "engine/content/fields.h"
#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"

namespace engine {

/// A piece of behaviour on an `Object`. Override the hooks that you need; each runs in its own guard.
class Component : public Owner {
 public:
  /// Declares what content may set and call.
  virtual void Describe(Fields& /*fields*/) {}

  /// The object that it sits on. Not yet known in the constructor.
  Object& GetObject() const { return *_object; }
  /// The first component of that type or interface on the same object.
  template <class T>
  Ref<T> Get() const {
    return _object->Get<T>();
  }

  /// Its own switch, whatever the state of its object.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Whether it is switched on and its object is active: true from `OnEnable` to `OnDisable`.
  bool IsActiveAndEnabled() const { return _running; }

  /// Runs the routine up to its first wait, and on from there until the object is deactivated or destroyed.
  /// On an inactive object it is not started.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Calls an action that `Describe` declares without a parameter. Answers whether there is one of that name.
  bool CallAction(std::string_view name);

 private:
  friend class Lifecycle;
  friend class Object;
  friend class SceneBuilder;

  /// After loading, when every field is set and nothing is awake. Throw to refuse the content: a list that is too
  /// short, an animation that the code names and the rig lacks. The error gets this component's file and line.
  virtual void Validate() const {}

  /// Once, the moment the object is first active, even if the component is switched off.
  virtual void Awake() {}
  /// Each time it becomes active and enabled; after the `Awake` of all that became active with it.
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void Start() {}
  /// Before each physics step.
  virtual void FixedUpdate() { _updates.fixed = false; }
  /// Each frame.
  virtual void Update() { _updates.frame = false; }
  /// Each frame, after tweens and animation.
  virtual void LateUpdate() { _updates.late = false; }
  /// Each time it stops being active and enabled, also when it is destroyed.
  virtual void OnDisable() {}
  /// At its end, if it ever woke. References to it, and to all that ends with it, still hold.
  virtual void OnDestroy() {}

  /// An update hook that is not overridden takes itself off this list, so that still things cost nothing.
  struct Updates {
    bool fixed = true;
    bool frame = true;
    bool late = true;
  };

  Object* _object = nullptr;
  Updates _updates;
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;
  bool _started = false;
  bool _ending = false;
};

/// Destroys the component, or the object with all below it, at the end of the frame (after `delay` game seconds).
/// An empty reference is ignored.
void Destroy(Ref<Component> component);
void Destroy(Ref<Object> object, float delay = 0);

namespace detail {

/// The object that a name or path in a scene or template means.
Object& ResolveObject(const Data& path);

}  // namespace detail

/// A reference is given by an object's name. For a component, it is the first of that type on the object.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const Data& data, Ref<T>& ref) {
    Object& object = detail::ResolveObject(data);
    if constexpr (std::same_as<T, Object>) {
      ref = object;
    } else {
      ref = object.Get<T>();
      if (!ref) data.Fail("'" + data.Text() + "' has no " + TypeName(typeid(T)));
    }
  }

  static void Copy(const Ref<T>& from, Ref<T>& to, const Counterparts& counterparts) {
    const auto copy = counterparts.find(dynamic_cast<const Owner*>(from.Get()));
    to = copy == counterparts.end() ? from : Ref<T>(dynamic_cast<T*>(copy->second));
  }
};

}  // namespace engine
