#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/content/resources.h"
#include "engine/scene/component.h"

namespace engine {

/// An object tree in a file of its own, NAME.template.yaml, that scenes `use` and code instantiates.
/// While it is held, the pictures and sounds that it names stay loaded.
class Template {
 public:
  static constexpr std::string_view kSuffix = ".template.yaml";
  static Asset<Template> Load(const ContentFile& file);

  explicit Template(std::unique_ptr<Object> holder, std::string name = "")
      : _holder(std::move(holder)), _name(std::move(name)) {}

  /// The template's object, asleep and in no scene. Its fields can be read without making an instance.
  const Object& Original() const { return *_holder->Child(0); }
  /// What content calls it: "kit/balloon".
  const std::string& Name() const { return _name; }

 private:
  std::unique_ptr<Object> _holder;
  std::string _name;
};

/// Where a new instance goes.
struct Placement {
  /// None for the top of the active scene.
  Ref<Object> parent;
  /// In the world; without one it has the original's local position.
  std::optional<Vec2> position;
  /// In place of the original's own flag. An inactive instance can be set up before it wakes.
  std::optional<bool> active;
};

/// A deep copy of the object: its components with their declared fields, and all below it. References within the
/// original point within the copy. If it is active, it wakes at once.
Ref<Object> Instantiate(const Object& original, const Placement& placement = {});
Ref<Object> Instantiate(const Ref<Object>& original, const Placement& placement = {});
Ref<Object> Instantiate(const Asset<Template>& original, const Placement& placement = {});

/// Copies the component's object, and answers the component's own copy.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement = {}) {
  return Instantiate(original->GetObject(), placement)->template Get<T>();
}

/// The parsed template files, shared with the thread that reads scenes. Internal to the engine.
class TemplateTexts {
 public:
  static std::shared_ptr<TemplateTexts> Shared();

  /// Throws when there is no such template.
  Data Get(const std::string& name);
  /// Reads ahead, so that building the scene need not.
  void ReadThoseUsedBy(const Data& text);

 private:
  ContentFiles _content = Content();
  std::recursive_mutex _mutex;
  std::map<std::string, Data> _texts;
};

}  // namespace engine
