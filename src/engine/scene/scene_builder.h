#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/name_scope.h"
#include "engine/scene/template.h"

namespace engine {

/// Makes object trees from scene text, template text or other objects. Internal to the engine.
///
/// A tree is made under a root that is not open, so nothing wakes until all of it stands, and a fault leaves nothing
/// behind. All objects and components come first and their fields after, so that a reference may point forward.
class SceneBuilder {
 public:
  /// Each answers the root that holds what was built, or throws a `ContentError`.
  static std::unique_ptr<Object> BuildScene(std::string name, const Data& text);
  static std::unique_ptr<Object> BuildTemplate(const std::string& name);

  static Ref<Object> Copy(const Object& original, const Placement& placement);

 private:
  /// A component and its text in each file that has a say, the innermost template first.
  struct Unread {
    Ref<Component> component;
    std::vector<Data> layers;
  };

  void AddChildren(Object& parent, const Data& list, const std::shared_ptr<const FileUse>& file, int depth);
  void Define(Object& object, const Data& text, const std::shared_ptr<const FileUse>& file, int depth);
  void Use(Object& object, const std::string& name, const Data& arguments, int depth);
  /// Gives the object the one picture that the baker made of it and all below it, which is then not built.
  void Flatten(Object& object, const Data& text, const FileUse& file);
  void DefineComponents(Object& object, const Data& type, const Data& text);
  void ReadFields() const;

  static void CopyTree(const Object& original, Object& copy, Counterparts& counterparts);

  std::vector<Unread> _unread;
};

}  // namespace engine
