/*
 * Turns the names written in a scene or template into values and objects. A parameter takes the
 * value given by this use of the file, or else the file's default. For a path, the first name is
 * searched for outwards from the object, and the rest is then followed strictly downwards from
 * what was found.
 */
#include "engine/scene/name_scope.h"

#include <fmt/core.h>

#include "engine/scene/component.h"

namespace engine {
namespace {

/// The least deep object of that name below `top`. Two at the same depth are an error.
Ref<Object> FindBelow(Object& top, std::string_view name, const Data& where) {
  // Goes down level by level and finishes a level even after a match, so that a second match is
  // noticed. A match one level deeper is no conflict, because the search has returned by then.
  for (std::vector<Ref<Object>> level = top.Children(); !level.empty();) {
    Ref<Object> found;
    std::vector<Ref<Object>> next;
    for (const Ref<Object>& each : level) {
      if (each->Name() == name) {
        if (found) where.Fail(fmt::format("'{}' may mean '{}' or '{}'", name, found->Path(), each->Path()));
        found = each;
      }
      for (int i = 0; i < each->ChildCount(); ++i) next.push_back(each->Child(i));
    }
    if (found) return found;
    level = std::move(next);
  }
  return nullptr;
}

}  // namespace

Data NameScope::Argument(const Data& mention) const {
  const std::string name = mention.Text().substr(1);
  // An empty argument is given all the same: it leaves the field unset, whatever the default.
  for (const auto& [key, given] : _file->arguments.Entries()) {
    if (key.Text() == name) return given;
  }
  for (const auto& [key, fallback] : _file->parameters.Entries()) {
    // A default is read in this scope, while a given argument is returned with the scope it came
    // with. The scope must be held by a shared_ptr for this.
    if (key.Text() == name) return fallback.InScope(shared_from_this());
  }
  mention.Fail("there is no parameter '" + name + "'");
}

Ref<Object> NameScope::Nearest(std::string_view name, const Data& where) const {
  if (name == ".") return _object;
  if (name == "..") return _object->Parent();
  for (Ref<Object> around = _object; around && around != _file->root; around = around->Parent()) {
    if (const Ref<Object> found = FindBelow(*around, name, where)) return found;
    if (around->Name() == name) return around;
  }
  const Ref<Object> found = FindBelow(*_file->root, name, where);
  // The root answers to the file's name for it, not its current one, and only when nothing below
  // it matches.
  return !found && !name.empty() && name == _file->rootName ? _file->root : found;
}

Object& NameScope::Resolve(const Data& path) const {
  const std::string_view text = path.Text();
  const size_t slash = text.find('/');
  Ref<Object> found = Nearest(text.substr(0, slash), path);
  // "Cone/Scoop" takes the nearest Cone and fails if that one has no Scoop, even when a farther
  // Cone has.
  if (found && slash != std::string_view::npos) found = found->Find(text.substr(slash + 1));
  if (!found) path.Fail(fmt::format("there is no object '{}'", text));
  return *found;
}

Object& detail::ResolveObject(const Data& path) {
  const auto* scope = dynamic_cast<const NameScope*>(path.Scope().get());
  if (!scope) path.Fail("only scenes and templates can refer to objects");
  return scope->Resolve(path);
}

}  // namespace engine
