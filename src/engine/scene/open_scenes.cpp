/*
 * Owns the hidden roots of the open scenes and one lasting root for objects that outlive them.
 * Opening a root makes it active and wakes what is under it; closing one runs the ending hooks
 * before the tree is freed.
 */
#include "engine/scene/open_scenes.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/scene/lifecycle.h"

namespace engine {

OpenScenes::OpenScenes() : _lasting(Lifecycle::MakeRoot("")) { Global<Lifecycle>().Open(*_lasting); }

Object& OpenScenes::ActiveRoot() {
  if (_roots.empty()) Open(Lifecycle::MakeRoot(""));
  return _active ? *_active : *_roots.front();
}

std::vector<Object*> OpenScenes::Roots() const {
  std::vector<Object*> roots;
  roots.reserve(_roots.size() + 1);
  for (const auto& root : _roots) roots.push_back(root.get());
  roots.push_back(_lasting.get());
  return roots;
}

Object* OpenScenes::Find(std::string_view name) const {
  const auto found = std::ranges::find(_roots, name, &Object::Name);
  return found == _roots.end() ? nullptr : found->get();
}

// The root is listed before it opens, so a hook that asks for the active root can already find it.
void OpenScenes::Open(std::unique_ptr<Object> root) { Global<Lifecycle>().Open(*_roots.emplace_back(std::move(root))); }

void OpenScenes::Close(Object& root) {
  // It stays listed while its hooks run, so that whatever they create ends with it.
  Global<Lifecycle>().EndRoot(root);
  // Looked up after the hooks, which may have changed the list.
  const auto place = std::ranges::find(_roots, &root, &std::unique_ptr<Object>::get);
  const std::unique_ptr<Object> ended = std::move(*place);
  _roots.erase(place);
}

void OpenScenes::CloseAll() {
  while (!_roots.empty()) Close(*_roots.back());
}

void OpenScenes::Shutdown() {
  CloseAll();
  Global<Lifecycle>().EndRoot(*_lasting);
  // Ending the lasting objects can open a scene again, as a hook that creates an object without a
  // parent makes ActiveRoot open one.
  CloseAll();
  _lasting = Lifecycle::MakeRoot("");
}

}  // namespace engine
