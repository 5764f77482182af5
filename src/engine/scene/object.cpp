/*
 * Keeps the tree of objects, in which a parent owns its children and an object owns its
 * components. A move takes the object out with Detach and hands it to the new parent with Adopt,
 * which makes its world pose stale; both note the change. Lifecycle is then asked to refresh
 * activity, and this is where hooks may run.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/open_scenes.h"

namespace engine {

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() = default;

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
  Object& holder = parent ? *parent : Global<OpenScenes>().ActiveRoot();
  Object& object = holder.Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
  // Copied without a refresh, since a new object has no components whose hooks could be due.
  object._activeInHierarchy = holder._activeInHierarchy;
  return object;
}

std::string Object::Path() const { return Parent() ? _parent->Path() + "/" + _name : _name; }

void Object::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::out_of_range("a layer is 0 to 31");
  _layer = layer;
}

void Object::SetActive(bool active) {
  _activeSelf = active;
  Global<Lifecycle>().Refresh(*this);
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
  // Without a parent, the climb ends at the hidden root of the object's own scene.
  Object* holder = parent ? parent.Get() : _parent;
  while (!parent && holder->_parent) holder = holder->_parent;
  MoveUnder(*holder, keep);
}

void Object::KeepAcrossScenes() { MoveUnder(Global<OpenScenes>().LastingRoot(), Keep::WorldPose); }

void Object::MoveUnder(Object& parent, Keep keep) {
  if (parent.IsWithin(*this)) throw std::invalid_argument("'" + _name + "' cannot be put under itself");
  if (&parent == _parent || _ending) return;

  // A copy, because the cached pose is recomputed once the object has moved.
  const WorldPose before = World();
  parent.Adopt(Detach());
  if (keep == Keep::WorldPose) {
    const Vec2 inherited = parent.Scale() * TiltScale();
    for (const int axis : {0, 1}) {
      // World scale is the inherited scale times the local one: to stay at 3 under an inherited 2,
      // the local scale becomes 1.5. Where the inherited scale is 0 no local value would do, so
      // the old one stays.
      if (inherited[axis] != 0) _scale[axis] = before.scale[axis] / inherited[axis];
    }
    SetPosition(before.map.origin);
    SetDepth(before.depth);
    SetRotation(before.rotation);
  }
  Global<Lifecycle>().Refresh(*this);
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->_parent = this;
  child->MarkWorldStale();
  Global<Lifecycle>().NoteChange(*child);
  return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
  // Noted before the link is cut, so that the old parents are marked too; Adopt notes it after
  // linking, for the new ones.
  Global<Lifecycle>().NoteChange(*this);
  const auto place = _parent->_children.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  _parent->_children.erase(place);
  _parent = nullptr;
  return self;
}

void Object::Attach(std::unique_ptr<Component> component) {
  component->_object = this;
  Global<Lifecycle>().NoteChange(*this);
  Component& added = *_components.emplace_back(std::move(component));
  ComponentsChanged();
  // Comes last because Awake and OnEnable may run in here, and they must find the component listed
  // and the cached lookups cleared.
  Global<Lifecycle>().Refresh(added);
}

void Object::ComponentsChanged() {
  ++_componentChanges;
  _found.clear();
  _matches.clear();
}

bool Object::IsWithin(const Object& other) const { return this == &other || (_parent && _parent->IsWithin(other)); }

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(*child);
  return children;
}

Ref<Object> Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return *child;
    // A child that matches but leads nowhere does not end the search, as a later sibling may have
    // the same name.
    if (const Ref<Object> found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Object::SiblingIndex() const {
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  Object& parent = *_parent;
  std::unique_ptr<Object> self = Detach();
  _parent = &parent;
  // The index counts places with the object already taken out. Moving A in A, B, C to 3 clamps to
  // 2 and gives B, C, A.
  parent._children.insert(parent._children.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
}

void Object::SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount()); }

}  // namespace engine
