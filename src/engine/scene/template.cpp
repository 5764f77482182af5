/*
 * Loads templates as assets, makes instances of them and keeps their parsed texts. Building and
 * copying are left to SceneBuilder, which in turn takes its texts from TemplateTexts::Get. The
 * texts are shared with the background thread that reads scenes, so Get works under a lock.
 */
#include "engine/scene/template.h"

#include <set>

#include "engine/scene/scene_builder.h"

namespace engine {
namespace {

// A shared_ptr, so that a background read holding the texts can outlast this object.
struct SharedTexts {
  std::shared_ptr<TemplateTexts> texts = std::make_shared<TemplateTexts>();
};

/// The templates that are being built, to catch one that holds itself in a field.
struct TemplatesInProgress {
  std::set<std::string> names;
};

}  // namespace

Asset<Template> Template::Load(const ContentFile& file) {
  auto& inProgress = Global<TemplatesInProgress>().names;
  if (!inProgress.insert(file.name).second) throw std::runtime_error("'" + file.name + "' holds itself");
  // The deleter runs at the end of the scope even for a null pointer, also when the build throws.
  // It is set up after the check above, so a refused inner call does not erase the outer one's
  // entry.
  const std::shared_ptr<void> leave(nullptr, [&](void*) { inProgress.erase(file.name); });
  return std::make_shared<Template>(SceneBuilder::BuildTemplate(file.name), file.name);
}

Ref<Object> Instantiate(const Object& original, const Placement& placement) {
  return SceneBuilder::Copy(original, placement);
}

Ref<Object> Instantiate(const Ref<Object>& original, const Placement& placement) {
  return Instantiate(*original, placement);
}

Ref<Object> Instantiate(const Asset<Template>& original, const Placement& placement) {
  if (!original) throw EmptyReference();
  return Instantiate(original->Original(), placement);
}

std::shared_ptr<TemplateTexts> TemplateTexts::Shared() { return Global<SharedTexts>().texts; }

Data TemplateTexts::Get(const std::string& name) {
  const std::scoped_lock lock(_mutex);
  if (const auto known = _texts.find(name); known != _texts.end()) return known->second;
  const auto file = _content.Find(name, Template::kSuffix);
  if (!file) throw std::runtime_error("there is no template named '" + name + "'");
  const Data text = _content.Read(file->path);
  // Stored before the texts it uses are read, so two templates that use each other end the
  // recursion here. That recursion re-enters Get on the same thread, hence the recursive mutex.
  _texts.emplace(name, text);
  ReadThoseUsedBy(text);
  return text;
}

void TemplateTexts::ReadThoseUsedBy(const Data& text) {
  if (!text.IsMap()) return;
  // A missing template is skipped, leaving the error to the build.
  if (const Data used = text["use"]; used.IsText() && _content.Find(used.Text(), Template::kSuffix)) Get(used.Text());
  for (const Data& list : {text["objects"], text["children"]}) {
    if (!list.IsList()) continue;
    for (const Data& object : list.Items()) ReadThoseUsedBy(object);
  }
}

}  // namespace engine
