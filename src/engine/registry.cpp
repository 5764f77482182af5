/*
 * Keeps the factories and names of component types, and runs registered hooks and frame work, each
 * under its own guard, in the order they were added.
 */
#include "engine/registry.h"

#include "engine/core/frame_profile.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace engine {

void Registry::AddComponent(const std::type_info& type, Factory factory) {
  const std::string name = TypeName(type);
  // `emplace` leaves an existing entry alone, so a second registration throws without replacing
  // the first.
  if (!_factories.emplace(name, factory).second) throw std::logic_error(name + " is registered twice");
  _names[type] = name;
}

std::unique_ptr<Component> Registry::MakeComponent(std::string_view name) const {
  if (const auto found = _factories.find(name); found != _factories.end()) return found->second();
  std::string problem = fmt::format("no component '{}' is registered", name);
  for (const auto& [known, factory] : _factories) {
    // Asking for "Drop" when only "Cafe.Drop" is registered names the latter in the error.
    if (known.ends_with(fmt::format(".{}", name))) problem += fmt::format("; there is '{}'", known);
  }
  throw std::runtime_error(problem);
}

std::string Registry::NameOf(const Component& component) const {
  // `typeid` on a reference gives the object's actual type, not `Component`.
  const auto known = _names.find(typeid(component));
  return known != _names.end() ? known->second : TypeName(typeid(component));
}

void Registry::Run(StartUp point) const {
  for (const StartUpHook& each : All<StartUpHook>()) {
    if (each.point == point) Guarded("A start-up hook", each.hook);
  }
}

void Registry::Run(Phase phase) const {
  // Indexed by `Phase`, so the names must keep the order of that enum.
  static constexpr const char* kNames[] = {"sound",  "input",     "physics", "after physics",
                                           "tweens", "animation", "layout",  "drawing"};
  const ProfileSection section(kNames[static_cast<int>(phase)]);
  for (const PhaseWork& each : All<PhaseWork>()) {
    if (each.phase == phase) Guarded("A step of the frame", each.work);
  }
}

}  // namespace engine
