#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// The roots of the scenes that are open, each named after its scene. Internal to the engine; see stage.h.
class OpenScenes {
 public:
  OpenScenes();

  /// Where new objects go. With no scene open, that is a nameless empty one.
  Object& ActiveRoot();
  /// Holds the objects that outlive scenes.
  Object& LastingRoot() { return *_lasting; }
  /// The open scenes' roots in the order of opening, then the lasting one.
  std::vector<Object*> Roots() const;
  Object* Find(std::string_view name) const;
  bool IsEmpty() const { return _roots.empty(); }

  void SetActive(Object& root) { _active = root; }
  /// Takes a built scene and wakes it. The only open scene is the active one.
  void Open(std::unique_ptr<Object> root);
  void Close(Object& root);
  void CloseAll();
  /// Also ends the lasting objects.
  void Shutdown();

 private:
  std::vector<std::unique_ptr<Object>> _roots;
  std::unique_ptr<Object> _lasting;
  Ref<Object> _active;
};

}  // namespace engine
