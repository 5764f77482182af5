/*
 * Turns parsed text into a tree of objects, and copies trees that already stand. From text,
 * AddChildren and Define call each other down the tree, Use steps into a template's text and back
 * into Define, and DefineComponents attaches components while noting their texts in _unread.
 * ReadFields works through that list, so it must come last, and each build has a SceneBuilder of
 * its own. Copy needs no text: it pairs originals with copies, carries the fields across and only
 * then hands the tree to its new parent.
 */
#include "engine/scene/scene_builder.h"

#include <algorithm>
#include <cctype>

#include "engine/app.h"
#include "engine/content/content_files.h"
#include "engine/core/frame_profile.h"
#include "engine/render/atlas.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/open_scenes.h"

namespace engine {
namespace {

/// Deeper than this, a template must be using itself.
constexpr int kDeepestUse = 24;
/// The key that has an object and all below it drawn as one picture, which the baker made of their sprites.
constexpr std::string_view kFlatten = "flatten";
/// Where the baker puts those pictures, in an atlas named after the scene or template.
constexpr std::string_view kFlatFolder = "flat";

// The cast is needed because std::isupper is undefined for a negative char, which the first byte
// of a non-ASCII key can be.
bool NamesComponent(const Data& key) { return std::isupper(static_cast<unsigned char>(key.Text()[0])) != 0; }

// Keys that steer the build, such as use and children, pass through without effect, since other
// methods read them. Any other unknown name fails at its key.
void SetProperty(Object& object, const Data& key, const Data& value) {
  const std::string& name = key.Text();
  if (name == "name") {
    object.SetName(value.Text());
  } else if (name == "at") {
    // The third number is the depth: 1, 2, 5 gives the position (1, 2) and the depth 5.
    const auto at = value.As<Vec3>();
    object.SetLocalPosition({at.x, at.y});
    object.SetLocalDepth(at.z);
  } else if (name == "rotation") {
    object.SetLocalRotation(value.As<float>());
  } else if (name == "tilt") {
    object.SetLocalTilt(value.As<Vec2>());
  } else if (name == "scale") {
    object.SetLocalScale(value.As<Vec2>());
  } else if (name == "active") {
    object.SetActive(value.As<bool>());
  } else if (name == "tag") {
    object.SetTag(value.Text());
  } else if (name == "layer") {
    value.Blame([&] { object.SetLayer(value.As<int>()); });
  } else if (name != "use" && name != "with" && name != "children" && name != "parameters" && name != kFlatten) {
    key.Fail("unknown key '" + name +
             "'; an object has name, at, rotation, tilt, scale, active, tag, layer, use, with, " +
             "children, flatten and components");
  }
}

/// The text of the first sprite on or below the object, whose tint and place in the order all of them share.
/// The first sprite that a flattened object's own file writes, leaving out the templates that it uses.
Data FirstSprite(const Data& object) {
  // The object's own sprite wins; otherwise the children are searched depth first in file order. A
  // child with a use is passed over together with whatever is written below it.
  if (const Data sprite = object["SpriteRenderer"]) return sprite;
  for (const Data& child : object["children"].Items()) {
    if (child["use"]) continue;
    if (const Data sprite = FirstSprite(child)) return sprite;
  }
  return {};
}

// Only the names of the given arguments are checked. A declared parameter that gets no argument is
// no fault here.
void CheckArguments(const Data& arguments, const Data& parameters) {
  const std::vector<Data::Entry> declared = parameters.Entries();
  for (const Data::Entry& given : arguments.Entries()) {
    const auto isDeclared = [&](const Data::Entry& each) { return each.key.Text() == given.key.Text(); };
    if (std::ranges::none_of(declared, isDeclared)) given.key.Fail("there is no parameter '" + given.key.Text() + "'");
  }
}

}  // namespace

std::unique_ptr<Object> SceneBuilder::BuildScene(std::string name, const Data& text) {
  std::unique_ptr<Object> root = Lifecycle::MakeRoot(std::move(name));
  text.AllowKeys({"objects"});
  SceneBuilder builder;
  // The parameter was moved into the root above, so the name is read back from there.
  const std::string& fileName = root->Name();
  builder.AddChildren(*root, text["objects"], std::make_shared<FileUse>(FileUse{.root = *root, .fileName = fileName}),
                      0);
  // If this throws, root goes out of scope and takes the half-made tree with it.
  builder.ReadFields();
  return root;
}

std::unique_ptr<Object> SceneBuilder::BuildTemplate(const std::string& name) {
  std::unique_ptr<Object> root = Lifecycle::MakeRoot(name);
  SceneBuilder builder;
  // The template's object becomes the root's only child, which is what Template::Original() reads
  // as Child(0). It is created nameless, and Use names it.
  builder.Use(*Object::Create("", *root), name, {}, 0);
  builder.ReadFields();
  return root;
}

void SceneBuilder::AddChildren(Object& parent, const Data& list, const std::shared_ptr<const FileUse>& file,
                               int depth) {
  for (const Data& text : list.Items()) {
    Object& child = *Object::Create("", parent);
    // The parent's layer is set before the child's text is read, so that a layer in that text can
    // still replace it.
    child._layer = parent._layer;
    Define(child, text, file, depth);
  }
}

// Works from the inside out: the used template is built first, then this text's own keys are laid
// over it, then its own children are added after the template's. With scale 1 in the template and
// 2 here, the object ends at 2.
void SceneBuilder::Define(Object& object, const Data& unscoped, const std::shared_ptr<const FileUse>& file, int depth) {
  const Data text = unscoped.InScope(std::make_shared<NameScope>(file, object));
  // The layer goes first, since a template's children take it from their parent.
  if (const Data layer = text["layer"]) SetProperty(object, layer.WithText("layer"), layer);
  if (const Data flatten = text[kFlatten]; flatten && flatten.As<bool>()) return Flatten(object, text, *file);
  if (const Data used = text["use"]) {
    // Depth counts nested uses, not levels of children. An object in the scene file is at 0 and
    // each use adds 1, so a chain of 25 uses passes and the next one, met at depth 25, fails.
    if (depth > kDeepestUse) used.Fail("'" + used.Text() + "' uses itself");
    used.Blame([&] { Use(object, used.Text(), text["with"], depth + 1); });
  } else if (const Data arguments = text["with"]) {
    arguments.Fail("'with' needs a 'use'");
  }
  for (const auto& [key, value] : text.Entries()) {
    // A component key counts even without a value, since naming it is enough to attach it. A plain
    // key without one leaves what the template set.
    if (NamesComponent(key)) {
      DefineComponents(object, key, value);
    } else if (value) {
      SetProperty(object, key, value);
    }
  }
  AddChildren(object, text["children"], file, depth);
}

void SceneBuilder::Use(Object& object, const std::string& name, const Data& arguments, int depth) {
  const Data text = TemplateTexts::Shared()->Get(name);
  CheckArguments(arguments, text["parameters"]);
  // Without a name in its text, a template is called by the last part of its path: "kit/balloon"
  // gives "balloon". With no slash, rfind answers npos, and adding 1 wraps to 0, which keeps the
  // whole name.
  const auto ownName = text["name"].Or(name.substr(name.rfind('/') + 1));
  Define(object, text, std::make_shared<FileUse>(object, ownName, text["parameters"], arguments, name), depth);
  // If this template has no name but itself uses another, Define has left the inner template's
  // name on the object, and this one replaces it. A name at the place of use is applied later, by
  // the calling Define, and wins over both.
  if (object.Name().empty() || !text["name"]) object.SetName(ownName);
}

// In the file "beach", an object named "Palm" needs the picture "Palm" in the atlas "flat/beach".
// A missing atlas gives an empty list of ids, so it fails with the same message as a missing
// picture or a nameless object.
void SceneBuilder::Flatten(Object& object, const Data& text, const FileUse& file) {
  const Data mark = text[kFlatten];
  const std::string atlas = fmt::format("{}/{}", kFlatFolder, file.fileName);
  const std::string name = text["name"].Or<std::string>("");
  const auto baked = Content().Find(atlas, Atlas::kSuffix);
  const std::vector<std::string> ids = baked ? Atlas::Ids(*baked) : std::vector<std::string>();
  if (name.empty() || std::ranges::find(ids, name) == ids.end()) {
    mark.Fail(fmt::format("'{}' has not been flattened into '{}/{}'; the baker does that", name, atlas, name));
  }
  // Components and children are left out, as the picture stands in for them, while the name,
  // position, layer and other plain keys still apply.
  for (const auto& [key, value] : text.Entries()) {
    if (!NamesComponent(key) && key.Text() != "children" && value) SetProperty(object, key, value);
  }
  // The one picture takes the sprites' tint and their place in the order, which the baker has seen they share.
  std::string fields = fmt::format("{{picture: \"{}/{}\"", atlas, name);
  // With no sprite found, or with a list of them under the key, only the picture is given. An
  // order of 3 would add: order: "3".
  if (const Data sprite = FirstSprite(text); sprite.IsMap()) {
    for (const char* field : {"color", "sortingLayer", "order"}) {
      if (const Data value = sprite[field]) fields += fmt::format(", {}: \"{}\"", field, value.Text());
    }
  }
  const Data type = text[kFlatten].WithText("SpriteRenderer");
  DefineComponents(object, type, Data::Parse(fields + "}", mark.File()).InScope(mark.Scope()));
}

// Texts and components of the type are matched by position. If the template has two of them and
// the text lists three, the first two texts are layered onto those and the third makes a new
// component.
void SceneBuilder::DefineComponents(Object& object, const Data& type, const Data& text) {
  // Text for a component that the used template already has changes that one; any more are added.
  auto inherited = object.GetAll<Component>();
  std::erase_if(inherited, [&](const auto& each) { return App::GetRegistry().NameOf(*each) != type.Text(); });

  const std::vector<Data> texts = text.IsList() ? text.Items() : std::vector{text};
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i < inherited.size()) {
      // The search result is used unchecked, so it relies on the component having an entry in
      // _unread, which the code below gives to each one it attaches. Appending keeps the innermost
      // text first.
      std::ranges::find(_unread, inherited[i], &Unread::component)->layers.push_back(texts[i]);
      continue;
    }
    auto component = type.Blame([&] { return App::GetRegistry().MakeComponent(type.Text()); });
    // This has to precede the Attach, because the move leaves component empty.
    _unread.push_back({*component, {texts[i]}});
    object.Attach(std::move(component));
  }
}

void SceneBuilder::ReadFields() const {
  for (const auto& [component, layers] : _unread) {
    Fields fields = Fields::Of(*component);
    fields.Optional("enabled", component->_enabled);
    fields.Read(layers);
  }
  // Validation is a second pass, so that a component which looks at another finds its fields
  // already read. The outermost text takes the blame; layers is never empty, since an entry starts
  // with one text.
  for (const Unread& each : _unread) each.layers.back().Blame([&] { each.component->Validate(); });
}

Ref<Object> SceneBuilder::Copy(const Object& original, const Placement& placement) {
  const ProfileSection section("instantiating", original._name);
  const std::unique_ptr<Object> workbench = Lifecycle::MakeRoot("");
  Object& copy = *Object::Create(original._name, *workbench);
  Counterparts counterparts;
  CopyTree(original, copy, counterparts);
  // Fields are copied once the whole tree has its counterparts, so that a reference to an object
  // further on can be turned towards its copy.
  for (const Ref<Component>& from : original.GetAllInChildren<Component>(Search::All)) {
    auto& to = static_cast<Component&>(*counterparts.at(from.Get()));
    Fields::Of(to).CopyFrom(Fields::Of(*from), counterparts);
  }

  Object& parent = placement.parent ? *placement.parent : Global<OpenScenes>().ActiveRoot();
  parent.Adopt(copy.Detach());
  // This is a world position, so it waits until the copy stands under its final parent.
  if (placement.position) copy.SetPosition(*placement.position);
  copy.SetActive(placement.active.value_or(original._activeSelf));
  return copy;
}

// Copies the shape and the objects' own state, and records each pair in counterparts. The
// components' declared fields are left to Copy.
void SceneBuilder::CopyTree(const Object& original, Object& copy, Counterparts& counterparts) {
  counterparts[&original] = &copy;
  copy._tag = original._tag;
  copy._layer = original._layer;
  copy._activeSelf = original._activeSelf;
  copy._position = original._position;
  copy._depth = original._depth;
  copy._rotation = original._rotation;
  copy._tilt = original._tilt;
  copy._scale = original._scale;
  for (const auto& from : original._components) {
    auto to = App::GetRegistry().MakeComponent(App::GetRegistry().NameOf(*from));
    // The enabled flag is not among the fields that Fields::Of gives, which is why ReadFields adds
    // it by hand and it is copied here.
    to->_enabled = from->_enabled;
    // The pointer is noted before the move, after which to is empty.
    counterparts[from.get()] = to.get();
    copy.Attach(std::move(to));
  }
  for (const auto& child : original._children) CopyTree(*child, *Object::Create(child->_name, copy), counterparts);
}

}  // namespace engine
