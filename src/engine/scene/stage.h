#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace engine {

/// Whether a scene replaces the open ones or joins them.
enum class LoadMode { Single, Additive };

/// A scene on its way in or out. Awaiting it waits until it is done.
class SceneOperation {
 public:
  struct State;

  /// Where the progress stands when a scene is built and only waits to be activated.
  static constexpr float kReady = 0.9f;

  /// One that is done.
  SceneOperation() = default;
  explicit SceneOperation(std::shared_ptr<State> state) : _state(std::move(state)) {}

  /// From 0 to 1.
  float Progress() const;
  bool IsDone() const;
  /// Whether it ended with a logged error. The open scenes are then as they were.
  bool HasFailed() const;
  /// While held, the scene is loaded but not activated.
  void HoldActivation(bool hold) const;
  /// Gives up a scene that is not yet activated.
  void Cancel() const;
  /// Says that the open scenes cannot be seen any more, as under a curtain. A scene that replaces them then closes
  /// them as soon as it is built, so that their pictures and sounds are freed before its own are decoded; those that
  /// both use stay loaded. Should the load then fail, no scene is left open.
  void CloseOthersOnceBuilt() const;

  Wait operator co_await() const;

 private:
  std::shared_ptr<State> _state;
};

/// The scenes: which there are, which are open, and what is in them. A scene is a file NAME.scene.yaml anywhere in the
/// content. Scenes come and go only at the start of a frame, never under a running hook.
namespace Stage {

/// Every scene's name, sorted.
std::vector<std::string> SceneNames();
bool Exists(std::string_view name);

/// Reads and builds a scene over the next frames, then activates it. With `Single`, the open scenes are destroyed
/// before it wakes.
SceneOperation Load(std::string name, LoadMode mode = LoadMode::Single);
/// Opens a scene that has no file and no objects.
SceneOperation LoadEmpty(std::string name, LoadMode mode = LoadMode::Single);
SceneOperation Unload(std::string name);
/// Builds a scene without waking it and drops it again. Throws its first fault.
void Check(std::string_view name);

bool IsOpen(std::string_view name);
/// The scene that new objects go into.
std::string ActiveScene();
/// Answers whether that scene is open.
bool SetActiveScene(std::string_view name);

/// Raised with the names of the previous and the new active scene, also when a scene is reloaded.
Event<std::string_view, std::string_view>& OnActiveSceneChanged();
/// Raised with a scene's name after it has woken, before it starts.
Event<std::string_view, LoadMode>& OnLoaded();

/// The top objects of the open scenes, then those that outlive scenes.
std::vector<Ref<Object>> TopObjects();
/// The first object of that name, or whose path ends so ("Cone/Scoop").
Ref<Object> Find(std::string_view path, Search search = Search::Active);
/// The first active object with the tag.
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);

/// Every component of a type or interface, in hierarchy order.
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::Active) {
  std::vector<Ref<T>> found;
  for (const Ref<Object>& top : TopObjects()) {
    if (search == Search::Active && !top->IsActiveSelf()) continue;
    for (const Ref<T>& component : top->GetAllInChildren<T>(search)) found.push_back(component);
  }
  return found;
}

template <class T>
Ref<T> FindFirst(Search search = Search::Active) {
  const std::vector<Ref<T>> found = FindAll<T>(search);
  return found.empty() ? nullptr : found.front();
}

}  // namespace Stage

namespace detail {

/// Takes each scene operation one step further. With `waitForJobs`, loading takes the same frames on any machine.
void AdvanceSceneOperations(bool waitForJobs);

}  // namespace detail
}  // namespace engine
