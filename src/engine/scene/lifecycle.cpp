/*
 * Brings components in line with the flags of their objects and frees what has been doomed. A
 * change of activity first spreads down the tree and collects the components it reaches, then
 * wakes and refreshes them one by one. A component that runs for the first time waits in a queue
 * until RunStarts, which also enters it in the lists that the update passes walk. Doomed things
 * wait for DestroyDoomed, which runs their ending hooks before it frees them.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame_profile.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace engine {

std::unique_ptr<Object> Lifecycle::MakeRoot(std::string name) {
  return std::unique_ptr<Object>(new Object(std::move(name)));
}

void Lifecycle::RunHook(Component& component, void (Component::*hook)(), const char* name) {
  const ProfileSection section(name, typeid(component));
  const Log::Where where(name, &component, [](const void* subject, std::string_view what) {
    const auto& running = *static_cast<const Component*>(subject);
    return fmt::format("{}.{} on '{}'", TypeName(typeid(running)), what, running.GetObject().Path());
  });
  try {
    (component.*hook)();
  } catch (...) {
    // A hook that throws is logged and its caller carries on. Flags set before the call stay set,
    // so an Awake that failed is not tried again.
    Log::Failure(fmt::format("{}.{} on '{}'", TypeName(typeid(component)), name, component.GetObject().Path()));
  }
}

void Lifecycle::NoteChange(Object& where) {
  ++_changes;
  for (Object* each = &where; each; each = each->_parent) each->_lastChange = _changes;
}

void Lifecycle::Open(Object& root) { Change(root, true); }

void Lifecycle::Refresh(Object& object) { Change(object, object._parent->_activeInHierarchy); }

void Lifecycle::SpreadActivity(Object& object, bool parentIsActive, Components& affected) {
  const bool active = parentIsActive && object._activeSelf && !object._ending;
  // An object whose result stays the same ends the descent. When the parent becomes active but the
  // object's own flag is off, the result is false as before, and its children are left alone.
  if (std::exchange(object._activeInHierarchy, active) == active) return;
  Global<Lifecycle>().NoteChange(object);
  object.Collect(affected);
  for (const auto& child : object._children) SpreadActivity(*child, active, affected);
}

void Lifecycle::Change(Object& object, bool parentIsActive) {
  Components affected;
  SpreadActivity(object, parentIsActive, affected);
  if (!object._activeInHierarchy) {
    for (const auto& component : affected) component->StopAllRoutines();
  }
  // Two passes run the Awake hooks of the batch before its OnEnable hooks, so that OnEnable can
  // use what a neighbour set up in Awake.
  for (const auto& component : affected) Wake(*component);
  for (const auto& component : affected) Refresh(*component);
}

void Lifecycle::Wake(Component& component) {
  if (component._awake || component._ending || !component._object->_activeInHierarchy) return;
  // Set before the hook, so that a change of activity made inside Awake cannot run it a second
  // time.
  component._awake = true;
  RunHook(component, &Component::Awake, "Awake");
}

void Lifecycle::Refresh(Component& component) {
  Wake(component);
  const bool running = component._enabled && !component._ending && component._object->_activeInHierarchy;
  if (std::exchange(component._running, running) == running) return;
  NoteChange(*component._object);
  if (running) {
    // Enabling, disabling and enabling again before the next RunStarts queues the component twice;
    // the check of _started there drops the second entry.
    if (!component._started) _unstarted.emplace_back(component);
    RunHook(component, &Component::OnEnable, "OnEnable");
  } else {
    RunHook(component, &Component::OnDisable, "OnDisable");
  }
}

void Lifecycle::RunStarts() {
  // What a start creates starts in the same frame.
  while (!_unstarted.empty()) {
    for (const auto& component : std::exchange(_unstarted, {})) {
      if (!component || !component->_running || component->_started) continue;
      component->_started = true;
      for (Components* list : {&_fixedUpdates, &_updates, &_lateUpdates}) list->push_back(component);
      RunHook(*component, &Component::Start, "Start");
    }
  }
}

// A component whose flag is off leaves the list, and RunStarts does not put a started one back.
// One that has merely stopped running stays listed and is passed over.
void Lifecycle::RunUpdateHooks(Components& list, bool Component::Updates::* wanted, void (Component::*hook)(),
                               const char* name) {
  // These lists grow only in RunStarts, so no hook can disturb the walk.
  std::erase_if(list, [wanted](const auto& component) { return !component || !(component->_updates.*wanted); });
  for (const auto& component : list) {
    if (component->_running) RunHook(*component, hook, name);
  }
}

void Lifecycle::RunFixedUpdates() {
  RunUpdateHooks(_fixedUpdates, &Component::Updates::fixed, &Component::FixedUpdate, "FixedUpdate");
}

void Lifecycle::RunUpdates() { RunUpdateHooks(_updates, &Component::Updates::frame, &Component::Update, "Update"); }

void Lifecycle::RunLateUpdates() {
  RunUpdateHooks(_lateUpdates, &Component::Updates::late, &Component::LateUpdate, "LateUpdate");
}

void Lifecycle::End(const Components& components) {
  // With the whole batch marked first, none of it can wake any more, and Refresh calls OnDisable
  // only on those that were running.
  for (const auto& component : components) component->_ending = true;
  for (const auto& component : components) Refresh(*component);
  for (const auto& component : components) {
    if (std::exchange(component->_awake, false)) RunHook(*component, &Component::OnDestroy, "OnDestroy");
  }
  for (const auto& component : components) component->StopAllRoutines();
}

void Lifecycle::End(Object& object) {
  // The hooks may hang more things under the object; those end with it.
  for (;;) {
    Components components;
    NoteChange(object);
    object.Walk(Search::All, [&](Object& each) {
      each._ending = true;
      each._activeInHierarchy = false;
      each.Collect(components);
    });
    // Keeps what earlier rounds have not ended. If the first round ends three components and a
    // hook adds a fourth, the second collects four and ends one, and the third stops.
    std::erase_if(components, [](const auto& component) { return component->_ending; });
    if (components.empty()) break;
    End(components);
  }
  // All references go empty together, so that no destructor meets a neighbour that is half gone.
  object.Walk(Search::All, [](Object& each) {
    each.Expire();
    for (const auto& component : each._components) component->Expire();
  });
}

void Lifecycle::DestroyDoomed() {
  while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
    for (const auto& doomed : std::exchange(_doomedComponents, {})) {
      Component* component = doomed.Get();
      if (!component) continue;
      End({doomed});
      component->Expire();
      auto& siblings = component->_object->_components;
      const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
      // Keeps the component alive to the end of this round, because its _object is still read
      // after it has left the list.
      const std::unique_ptr<Component> ended = std::move(*place);
      siblings.erase(place);
      component->_object->ComponentsChanged();
      NoteChange(*component->_object);
    }
    for (const auto& doomed : std::exchange(_doomedObjects, {})) {
      Object* object = doomed.Get();
      if (!object) continue;
      End(*object);
      // The returned owner is dropped here, which frees the object and all below it.
      object->Detach();
    }
  }
}

}  // namespace engine
