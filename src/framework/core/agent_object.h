#pragma once

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "framework/ui/service_container.h"

namespace QEL {

/// The base of a service of which there is one: the first `T` to wake is published, and any later one removes itself.
/// A service with an `Awake` or `OnDestroy` of its own calls this class's first.
template <class T>
class AgentObject : public engine::Component {
 public:
  /// The published instance, if there is one.
  static engine::Ref<T> Instance() { return engine::Global<Published>().agent; }

  /// The instance; when there is none, it is added to the service host.
  static engine::Ref<T> CheckAgent() { return Instance() ? Instance() : ServiceContainer::AddComponent<T>(); }

  /// When there is no instance, makes one from the template under the host. Answers false when that is missing.
  static bool CheckAgent(std::string_view path) {
    if (Instance()) return true;
    const auto original = FindTemplate(path);
    return original && ServiceContainer::Instantiate(original);
  }

  /// The same on the service canvas; with `placeFirst`, under the other service views.
  static bool CheckUIAgent(std::string_view path, bool placeFirst = false) {
    if (Instance()) return true;
    const auto original = FindTemplate(path);
    return original && ServiceContainer::InstantiateUI(original, placeFirst);
  }

  /// Takes the place of the engine's `Destroy` in every agent, so that none can take the host with it.
  static void Destroy(engine::Ref<engine::Object> object, float delay = 0) {
    if (ServiceContainer::IsHost(object)) return engine::Log::Error("It is impossible to destroy a service container!");
    engine::Destroy(object, delay);
  }
  static void Destroy(engine::Ref<engine::Component> component) { engine::Destroy(component); }

 protected:
  /// False for a latecomer that is on its way out.
  bool IsPublished() const { return Instance().Id() == Id(); }

  /// For a service whose latest instance takes the place of earlier ones.
  static void Publish(engine::Ref<T> agent) { engine::Global<Published>().agent = agent; }

  void Awake() override {
    if (Instance()) {
      SetEnabled(false);
      engine::Destroy(this);
    } else {
      engine::Global<Published>().agent = static_cast<T*>(this);
    }
  }

  void OnDestroy() override {
    if (IsPublished()) engine::Global<Published>().agent = nullptr;
  }

 private:
  struct Published {
    engine::Ref<T> agent;
  };

  static engine::Asset<engine::Template> FindTemplate(std::string_view path) {
    engine::Asset<engine::Template> original;
    engine::Guarded("Loading a service view", [&] { original = engine::Resources::Find<engine::Template>(path); });
    if (!original) engine::Log::Warning("{}: Prefab not found to path {}", engine::TypeName(typeid(T)), path);
    return original;
  }
};

}  // namespace QEL
