#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Runs the components' hooks and ends objects. Internal to the engine.
///
/// Any hook may change anything, so hooks are never called from a walk over the live hierarchy. The flags are set
/// first; then each affected component is brought in line with whatever they say by the time its turn comes.
class Lifecycle {
 public:
  /// A hidden root for a scene's top objects. Nothing under it wakes until it is opened.
  static std::unique_ptr<Object> MakeRoot(std::string name);
  void Open(Object& root);

  /// Runs the hooks that a change of flag or parent calls for.
  void Refresh(Object& object);
  void Refresh(Component& component);

  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();

  /// Marks for the end of the frame.
  void Doom(Ref<Object> object) { _doomedObjects.push_back(object); }
  void Doom(Ref<Component> component) { _doomedComponents.push_back(component); }
  void DestroyDoomed();
  /// Ends all that is under a root now, so that it can be freed. Never from inside a hook.
  void EndRoot(Object& root) { End(root); }

  /// Counts the changes after which what runs, and where it stands in the hierarchy, may differ: objects and
  /// components that come, go, move or start or stop running. What keeps a digest of the hierarchy, as the drawing
  /// order does, looks again when the count has moved on, and only below the objects whose `LastChange` has.
  uint64_t Changes() const { return _changes; }
  /// Counts a change on the object or one of its components, and marks it and those above it with the count. It may
  /// be a change of a kind that is none of those, such as a canvas that is given a camera.
  void NoteChange(Object& where);

 private:
  using Components = std::vector<Ref<Component>>;

  static void RunHook(Component& component, void (Component::*hook)(), const char* name);
  static void SpreadActivity(Object& object, bool parentIsActive, Components& affected);
  void Change(Object& object, bool parentIsActive);
  static void Wake(Component& component);
  static void RunUpdateHooks(Components& list, bool Component::Updates::* wanted, void (Component::*hook)(),
                             const char* name);
  void End(const Components& components);
  void End(Object& object);

  Components _unstarted;
  Components _fixedUpdates;
  Components _updates;
  Components _lateUpdates;
  Components _doomedComponents;
  std::vector<Ref<Object>> _doomedObjects;
  uint64_t _changes = 0;
};

}  // namespace engine
