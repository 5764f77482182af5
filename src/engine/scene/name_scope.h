#pragma once

#include <memory>
#include <string>

#include "engine/content/data.h"
#include "engine/scene/object.h"

namespace engine {

/// One use of a scene or template file. Internal to the engine.
struct FileUse {
  /// Names are not looked for above this object.
  Ref<Object> root;
  /// What the file itself calls its root, which the user may have renamed.
  std::string rootName;
  /// The file's parameters with their defaults, and the values that this use gives them.
  Data parameters;
  Data arguments;
  /// The scene's or template's name, which the pictures of its flattened objects go by.
  std::string fileName;
};

/// What names mean in one object's text. Internal to the engine.
class NameScope final : public DataScope, public std::enable_shared_from_this<NameScope> {
 public:
  NameScope(std::shared_ptr<const FileUse> file, Object& object) : _file(std::move(file)), _object(object) {}

  Data Argument(const Data& mention) const override;
  /// The nearest object of the path's first name: below this object, else below its parent, and so on up.
  Object& Resolve(const Data& path) const;

 private:
  Ref<Object> Nearest(std::string_view name, const Data& where) const;

  std::shared_ptr<const FileUse> _file;
  Ref<Object> _object;
};

}  // namespace engine
