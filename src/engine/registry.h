#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The points of the frame at which the engine's systems do their work, in order; see `App::Frame`.
enum class Phase { Sound, Input, Physics, AfterPhysics, Tweens, Animation, Layout, Drawing };

/// The two points at which start-up hooks run.
enum class StartUp { BeforeFirstScene, AfterFirstScene };

/// What the modules offer: component types, start-up hooks, work for the frame, and entries of any other kind that a
/// lower layer asks for. Each module fills it in its `Register`, before the app exists.
class Registry {
 public:
  using Function = std::function<void()>;

  /// Makes component types known to content, and copyable, under their qualified names ("Cafe.Drop").
  template <class... T>
  void Components() {
    (AddComponent(typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }), ...);
  }

  void OnStartUp(StartUp point, Function hook) { Add(StartUpHook{point, std::move(hook)}); }
  void OnPhase(Phase phase, Function work) { Add(PhaseWork{phase, std::move(work)}); }

  /// Adds an entry of any type. The layer that declares the type finds them with `All`.
  template <class Entry>
  void Add(Entry entry) {
    std::any& list = _entries[typeid(Entry)];
    if (!list.has_value()) list = std::vector<Entry>();
    std::any_cast<std::vector<Entry>&>(list).push_back(std::move(entry));
  }

  /// The entries of one type, in the order they were added.
  template <class Entry>
  const std::vector<Entry>& All() const {
    static const std::vector<Entry> none;
    const auto list = _entries.find(typeid(Entry));
    return list == _entries.end() ? none : std::any_cast<const std::vector<Entry>&>(list->second);
  }

  /// Throws when no such type is registered.
  std::unique_ptr<Component> MakeComponent(std::string_view name) const;
  /// The name of the component's type.
  std::string NameOf(const Component& component) const;

  /// Runs what was registered for that point, each in its own guard.
  void Run(StartUp point) const;
  void Run(Phase phase) const;

 private:
  using Factory = std::unique_ptr<Component> (*)();

  struct StartUpHook {
    StartUp point;
    Function hook;
  };
  struct PhaseWork {
    Phase phase;
    Function work;
  };

  void AddComponent(const std::type_info& type, Factory factory);

  std::map<std::string, Factory, std::less<>> _factories;
  std::map<std::type_index, std::string> _names;
  std::map<std::type_index, std::any> _entries;
};

/// Registers the engine's own components and systems.
void Register(Registry& registry);

}  // namespace engine
