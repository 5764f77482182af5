// Flattening: still sprites that a scene or template lays out become one picture, drawn as they would be.

#include "bake/flat.h"

#include <cairo.h>
#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "bake/atlas.h"
#include "bake/raster.h"
#include "bake/sheet.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr double kArtUnits = 100;
constexpr std::string_view kMark = "flatten";

/// What an object under a flattened one may say of itself.
const std::set<std::string, std::less<>> kObjectKeys = {"name",           "at",  "rotation", "scale", "children",
                                                        "SpriteRenderer", "use", "with"};
const std::set<std::string, std::less<>> kSpriteKeys = {"picture", "size",  "mode",         "flipX",
                                                        "flipY",   "color", "sortingLayer", "order"};
/// Templates within templates, at most so deep.
constexpr int kDeepestUse = 16;

template <class T, auto Release>
using Handle = std::unique_ptr<T, decltype([](T* held) { Release(held); })>;

int LineOf(const YAML::Node& node) { return node.Mark().line + 1; }

/// One sprite, as it is placed under the flattened object.
struct Member {
  std::string picture;
  int line = 0;
  /// Whether it is written in the flattened object's own file, rather than in a template that it uses.
  bool own = true;
  /// From the sprite's own space to the flattened object's, in world units with y up.
  cairo_matrix_t pose{};
  std::optional<std::array<double, 2>> size;
  bool tiled = false;
};

/// What a flattened object is drawn as: its sprites from the back to the front, and what they share.
struct Flat {
  std::string name;
  int line = 0;
  std::vector<Member> members;
  /// As written for its first sprite, which all the others must match: each stays with the one picture.
  std::map<std::string, std::string> shared;
};

/// The arguments of a template as it is used: each parameter's value, as the use gives it or by default, in the
/// terms of the flattened object's own file. The file itself has none, so its own parameters stay as written.
struct Scope {
  std::map<std::string, YAML::Node, std::less<>> arguments;
  bool nested = false;
  /// For a template: its file, how many uses deep it is, and the line of the outermost use in the flattened
  /// object's file.
  std::string file;
  int depth = 0;
  int useLine = 0;
};

/// A fault within a template, which names the template's file and line and stands at the line of its use.
struct NestedFault : Fault {
  using Fault::Fault;
};

/// Does the work, and tells of a fault in a template's text where the template is used.
template <class Work>
auto Within(const Scope& scope, Work work) {
  if (!scope.nested) return work();
  try {
    return work();
  } catch (const NestedFault&) {
    throw;
  } catch (const Fault& fault) {
    throw NestedFault(scope.useLine, fmt::format("{}:{}: {}", scope.file, fault.line, fault.what()));
  }
}

/// A value as written, with what it means where it is written: a template's parameter becomes its argument.
YAML::Node Resolve(const YAML::Node& node, const Scope& scope) {
  if (!scope.nested || !node.IsScalar() || !node.Scalar().starts_with('$')) return node;
  const auto found = scope.arguments.find(std::string_view(node.Scalar()).substr(1));
  if (found == scope.arguments.end()) {
    throw Fault(LineOf(node), fmt::format("there is no parameter '{}'", node.Scalar().substr(1)));
  }
  return found->second;
}

std::string Text(const YAML::Node& node) {
  if (!node.IsScalar()) throw Fault(LineOf(node), "a single value is wanted here");
  return node.Scalar();
}

double Number(const YAML::Node& node) {
  try {
    return node.as<double>();
  } catch (const YAML::Exception&) {
    throw Fault(LineOf(node), fmt::format("'{}' is not a number", Text(node)));
  }
}

/// Two numbers, or one for both.
std::array<double, 2> Pair(const YAML::Node& written, const Scope& scope) {
  const YAML::Node node = Resolve(written, scope);
  if (node.IsScalar()) return {Number(node), Number(node)};
  if (!node.IsSequence() || node.size() < 2 || node.size() > 3) throw Fault(LineOf(node), "two numbers are wanted");
  if (node.size() == 3 && Number(Resolve(node[2], scope)) != 0) {
    throw Fault(LineOf(node), "what has a depth of its own cannot be flattened");
  }
  return {Number(Resolve(node[0], scope)), Number(Resolve(node[1], scope))};
}

/// Refuses what a use could change, so that the picture is the same in every one.
void CheckFixed(const YAML::Node& written, const Scope& scope) {
  const YAML::Node node = Resolve(written, scope);
  if (node.IsScalar() && node.Scalar().starts_with('$')) {
    throw Fault(LineOf(written),
                fmt::format("'{}' may differ from one use to the next, so it cannot be flattened", node.Scalar()));
  }
  if (node.IsSequence()) {
    for (const YAML::Node& item : node) CheckFixed(item, scope);
  } else if (node.IsMap()) {
    for (auto item = node.begin(); item != node.end(); ++item) CheckFixed(item->second, scope);
  }
}

/// A value as it stands where it is written.
// A node that cannot be copied in fails the bake, as any other fault of the file does.
struct Value {  // NOLINT(bugprone-exception-escape)
  YAML::Node node;
  const Scope* scope = nullptr;

  YAML::Node Resolved() const { return Resolve(node, *scope); }
};

/// An object as it is built: a template's with what its use changes, or one written out.
struct View {
  int line = 0;
  /// Where it is written: a used template's own, for what the template says.
  const Scope* scope = nullptr;
  std::map<std::string, Value, std::less<>> keys;
  /// A sprite's fields, the template's with those that its use gives.
  std::map<std::string, Value, std::less<>> sprite;
  std::optional<int> spriteLine;
  std::vector<Value> children;
  bool own = true;
};

/// The templates that a flattened object uses, each read once, and those parts of their uses that must outlive them.
class Templates {
 public:
  explicit Templates(fs::path content) : _content(std::move(content)) {}

  /// The template's root object. Throws a `Fault` at `line`.
  const YAML::Node& Root(const std::string& name, int line) {
    auto& root = _roots[name];
    if (root) return *root;
    fs::path file = _content / (name + ".template.yaml");
    if (!fs::is_regular_file(file)) file = _content / "resources" / (name + ".template.yaml");
    if (!fs::is_regular_file(file)) throw Fault(line, fmt::format("there is no template '{}'", name));
    std::string text = ReadText(file);
    _texts += "\n" + text;
    try {
      root = YAML::Load(text);
    } catch (const YAML::ParserException& error) {
      throw Fault(line, fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
    }
    _files[name] = file;
    return *root;
  }

  const fs::path& File(const std::string& name) const { return _files.at(name); }

  /// Keeps the arguments of a use for as long as what was read from it.
  const Scope& Keep(Scope scope) { return *_scopes.emplace_back(std::make_unique<Scope>(std::move(scope))); }

  const std::string& Texts() const { return _texts; }

 private:
  fs::path _content;
  std::map<std::string, std::optional<YAML::Node>> _roots;
  std::map<std::string, fs::path> _files;
  std::vector<std::unique_ptr<Scope>> _scopes;
  std::string _texts;
};

void AddSpriteFields(const YAML::Node& written, const Scope& scope, View& view) {
  view.spriteLine = LineOf(written);
  const YAML::Node text = Resolve(written, scope);
  if (!text.IsMap()) {
    view.sprite["picture"] = {written, &scope};
    return;
  }
  for (auto entry = text.begin(); entry != text.end(); ++entry) {
    const std::string name = Text(entry->first);
    if (!kSpriteKeys.contains(name)) {
      throw Fault(LineOf(entry->first), fmt::format("a sprite with '{}' cannot be flattened", name));
    }
    view.sprite[name] = {entry->second, &scope};
  }
}

View ViewOf(const YAML::Node& object, const Scope& scope, Templates& templates, bool isTemplate = false);

/// What a use of a template builds: the template's object, with the keys of the use in place of its own, and the
/// children of the use after its own.
View UsedView(const YAML::Node& object, const Scope& scope, Templates& templates) {
  const YAML::Node used = object["use"];
  CheckFixed(used, scope);
  const std::string name = Text(Resolve(used, scope));
  if (scope.depth >= kDeepestUse) throw Fault(LineOf(used), fmt::format("'{}' uses itself", name));
  const YAML::Node& root = templates.Root(name, LineOf(used));
  Scope arguments{.nested = true,
                  .file = templates.File(name).string(),
                  .depth = scope.depth + 1,
                  .useLine = scope.nested ? scope.useLine : LineOf(used)};
  const YAML::Node with = object["with"];
  if (with && !with.IsMap()) throw Fault(LineOf(with), "'with' is a map of arguments");
  Within(arguments, [&] {
    for (auto parameter = root["parameters"].begin(); parameter != root["parameters"].end(); ++parameter) {
      arguments.arguments[Text(parameter->first)] = parameter->second;
    }
  });
  for (auto argument = with.begin(); with && argument != with.end(); ++argument) {
    const std::string key = Text(argument->first);
    if (!arguments.arguments.contains(key)) {
      throw Fault(LineOf(argument->first), fmt::format("'{}' has no parameter '{}'", name, key));
    }
    arguments.arguments[key] = Resolve(argument->second, scope);
  }
  const Scope& inside = templates.Keep(std::move(arguments));
  View view = Within(inside, [&] { return ViewOf(root, inside, templates, true); });
  view.own = false;
  view.line = LineOf(object);
  return view;
}

/// Reads an object below a flattened one, and refuses, where it is written, anything in it that may move or change.
View ViewOf(const YAML::Node& object, const Scope& scope, Templates& templates, bool isTemplate) {
  if (!object.IsMap()) throw Fault(LineOf(object), "an object is a map");
  View view = object["use"] ? UsedView(object, scope, templates)
                            : View{.line = LineOf(object), .scope = &scope, .own = !scope.nested};
  for (auto entry = object.begin(); entry != object.end(); ++entry) {
    const std::string name = Text(entry->first);
    if (!kObjectKeys.contains(name) && !(isTemplate && name == "parameters")) {
      throw Fault(LineOf(entry->first),
                  fmt::format("an object with '{}' cannot be flattened: it may move or change", name));
    }
    if (name == "use" || name == "with" || name == "parameters") continue;
    if (name == "SpriteRenderer") {
      AddSpriteFields(entry->second, scope, view);
    } else if (name == "children") {
      for (const YAML::Node& child : entry->second) view.children.push_back({child, &scope});
    } else {
      view.keys[name] = {entry->second, &scope};
    }
  }
  return view;
}

cairo_matrix_t PoseOf(const View& object) {
  const auto read = [&](std::string_view key) -> std::optional<Value> {
    const auto found = object.keys.find(key);
    if (found == object.keys.end() || !found->second.Resolved() || found->second.Resolved().IsNull()) return {};
    return found->second;
  };
  const std::optional<Value> atValue = read("at");
  const std::optional<Value> scaleValue = read("scale");
  const std::optional<Value> rotationValue = read("rotation");
  const auto at = atValue ? Pair(atValue->node, *atValue->scope) : std::array{0.0, 0.0};
  const auto scale = scaleValue ? Pair(scaleValue->node, *scaleValue->scope) : std::array{1.0, 1.0};
  const double radians = rotationValue ? Number(rotationValue->Resolved()) * M_PI / 180 : 0;
  const double cos = std::cos(radians);
  const double sin = std::sin(radians);
  cairo_matrix_t pose;
  cairo_matrix_init(&pose, cos * scale[0], sin * scale[0], -sin * scale[1], cos * scale[1], at[0], at[1]);
  return pose;
}

void AddSprite(const View& view, const cairo_matrix_t& pose, Flat& flat) {
  Member member{
      .line = view.own && view.spriteLine ? *view.spriteLine : view.scope->useLine, .own = view.own, .pose = pose};
  const auto field = [&](std::string_view key) -> std::optional<Value> {
    const auto found = view.sprite.find(key);
    if (found == view.sprite.end() || !found->second.Resolved() || found->second.Resolved().IsNull()) return {};
    return found->second;
  };
  const auto picture = field("picture");
  if (!picture) throw Fault(member.line, "a flattened sprite needs a picture");
  for (const auto& [key, value] : view.sprite) {
    if (key != "color") CheckFixed(value.node, *value.scope);
  }
  member.picture = Text(picture->Resolved());
  if (const auto size = field("size")) member.size = Pair(size->node, *size->scope);
  if (const auto mode = field("mode")) {
    const std::string text = Text(mode->Resolved());
    if (text != "stretched" && text != "tiled") {
      throw Fault(LineOf(mode->Resolved()), fmt::format("a {} sprite cannot be flattened", text));
    }
    member.tiled = text == "tiled";
  }
  for (const char* flip : {"flipX", "flipY"}) {
    const auto flipped = field(flip);
    if (!flipped || !flipped->Resolved().as<bool>(false)) continue;
    const bool x = flip == std::string_view("flipX");
    cairo_matrix_t mirror;
    cairo_matrix_init_scale(&mirror, x ? -1 : 1, x ? 1 : -1);
    cairo_matrix_multiply(&member.pose, &mirror, &member.pose);
  }
  std::map<std::string, std::string> shared = {{"color", ""}, {"sortingLayer", ""}, {"order", ""}};
  for (auto& [key, value] : shared) {
    if (const auto given = field(key)) value = Text(given->Resolved());
  }
  // A tint that lets some of what is behind show through cannot be laid over the flattened picture instead.
  const std::string& color = shared["color"];
  if (color.starts_with('#') && color.size() == 9 && !color.ends_with("ff")) {
    const auto given = field("color");
    throw Fault(given ? LineOf(given->Resolved()) : member.line,
                "a sprite that lets what is behind it show through cannot be flattened");
  }
  if (flat.members.empty()) {
    flat.shared = shared;
  } else if (shared != flat.shared) {
    throw Fault(member.line, "all that is flattened together must share one color, sortingLayer and order");
  }
  flat.members.push_back(std::move(member));
}

void AddObject(const View& view, const cairo_matrix_t& pose, Flat& flat, Templates& templates) {
  if (view.spriteLine) Within(*view.scope, [&] { AddSprite(view, pose, flat); });
  for (const Value& child : view.children) {
    Within(*child.scope, [&] {
      const View childView = ViewOf(child.node, *child.scope, templates);
      cairo_matrix_t childPose = PoseOf(childView);
      cairo_matrix_multiply(&childPose, &childPose, &pose);
      AddObject(childView, childPose, flat, templates);
    });
  }
}

Flat ReadFlat(const YAML::Node& object, Templates& templates) {
  const YAML::Node name = object["name"];
  if (!name) throw Fault(LineOf(object), "a flattened object needs a name, which its picture takes");
  Flat flat{.name = Text(name), .line = LineOf(object)};
  if (flat.name.find_first_of("/\\\"") != std::string::npos) {
    throw Fault(LineOf(name), "the name of a flattened object cannot hold a slash or a quote");
  }
  // The object itself keeps its place, and the picture is drawn there.
  for (auto entry = object.begin(); entry != object.end(); ++entry) {
    const std::string key = Text(entry->first);
    if (key == kMark || key == "parameters") continue;
    if (key == "use") throw Fault(LineOf(entry->first), "what uses a template cannot itself be flattened");
    if (!kObjectKeys.contains(key)) {
      throw Fault(LineOf(entry->first),
                  fmt::format("an object with '{}' cannot be flattened: it may move or change", key));
    }
  }
  static const Scope own;
  View view{.line = flat.line, .scope = &own};
  if (const YAML::Node sprite = object["SpriteRenderer"]) AddSpriteFields(sprite, own, view);
  if (view.spriteLine) AddSprite(view, cairo_matrix_t{1, 0, 0, 1, 0, 0}, flat);
  for (const YAML::Node& child : object["children"]) {
    const View childView = ViewOf(child, own, templates);
    AddObject(childView, PoseOf(childView), flat, templates);
  }
  if (flat.members.empty()) throw Fault(flat.line, "there is nothing to flatten");
  // The game takes the picture's tint and place in the order from the first sprite that the file itself writes.
  const bool shares = std::ranges::any_of(flat.shared, [](const auto& each) { return !each.second.empty(); });
  if (shares && std::ranges::none_of(flat.members, &Member::own)) {
    throw Fault(flat.line,
                "what is flattened gives a color, sortingLayer or order only in templates that it uses; "
                "give a sprite of its own one too");
  }
  return flat;
}

void FindFlats(const YAML::Node& object, std::vector<Flat>& flats, Templates& templates) {
  if (!object.IsMap()) return;
  if (const YAML::Node mark = object[std::string(kMark)]) {
    if (!mark.IsScalar() || (mark.Scalar() != "true" && mark.Scalar() != "false")) {
      throw Fault(LineOf(mark), "flatten is true or false");
    }
    if (mark.Scalar() == "true") {
      flats.push_back(ReadFlat(object, templates));
      if (std::ranges::count(flats, flats.back().name, &Flat::name) > 1) {
        throw Fault(flats.back().line, fmt::format("two flattened objects are named '{}'", flats.back().name));
      }
      return;
    }
  }
  for (const YAML::Node& child : object["children"]) FindFlats(child, flats, templates);
}

std::vector<Flat> ReadFlats(const std::string& text, Templates& templates) {
  YAML::Node root;
  try {
    root = YAML::Load(text);
  } catch (const YAML::ParserException& error) {
    throw Fault(error.mark.line + 1, error.msg);
  }
  std::vector<Flat> flats;
  if (const YAML::Node objects = root["objects"]) {
    for (const YAML::Node& object : objects) FindFlats(object, flats, templates);
  } else {
    FindFlats(root, flats, templates);
  }
  return flats;
}

/// The sheets that the pictures come from, each read once.
class Library {
 public:
  explicit Library(fs::path content) : _content(std::move(content)) {}

  /// The sheet and drawing of a picture, which may be one that a sheet borrows. Throws a `Fault` at `line`.
  std::pair<const Sheet*, const Drawing*> Find(const std::string& picture, int line) {
    const size_t slash = picture.rfind('/');
    const Sheet* sheet = slash == std::string::npos ? nullptr : SheetNamed(picture.substr(0, slash), line);
    const std::string id = picture.substr(slash + 1);
    if (sheet) {
      if (const auto found = std::ranges::find(sheet->Drawings(), id, &Drawing::id); found != sheet->Drawings().end())
        return {sheet, &*found};
      for (const std::string& borrowed : sheet->Borrowed()) {
        if (borrowed.substr(borrowed.rfind('/') + 1) == id) return Find(borrowed, line);
      }
    }
    throw Fault(line, fmt::format("there is no picture '{}' to flatten", picture));
  }

  /// All the text that was read, so that a change to any of it bakes again.
  const std::string& Texts() const { return _texts; }

 private:
  const Sheet* SheetNamed(const std::string& name, int line) {
    auto& sheet = _sheets[name];
    if (sheet) return sheet.get();
    const fs::path file = _content / (name + ".svg");
    if (!fs::is_regular_file(file)) return nullptr;
    std::string text = ReadText(file);
    _texts += "\n" + text;
    try {
      sheet = std::make_unique<Sheet>(std::move(text));
    } catch (const Fault& fault) {
      throw Fault(line, fmt::format("{}:{}: {}", file.string(), fault.line, fault.what()));
    }
    return sheet.get();
  }

  fs::path _content;
  std::map<std::string, std::unique_ptr<Sheet>> _sheets;
  std::string _texts;
};

struct Extent {
  double left = INFINITY;
  double bottom = INFINITY;
  double right = -INFINITY;
  double top = -INFINITY;

  void Add(double x, double y) {
    left = std::min(left, x);
    right = std::max(right, x);
    bottom = std::min(bottom, y);
    top = std::max(top, y);
  }
};

/// A member's picture as baked, and where its sprite's rectangle lies in its own space.
struct Placed {
  const Member* member = nullptr;
  Raster raster;
  Extent rect;
  /// From the picture's pixels to the sprite's own space.
  cairo_matrix_t toSprite{};
};

Placed Place(const Member& member, Library& library, double density) {
  const auto [sheet, drawing] = library.Find(member.picture, member.line);
  Placed placed{.member = &member, .raster = Rasterize(*sheet, *drawing, density)};
  const Box& box = placed.raster.box;
  // The picture's own rectangle, in world units with y up, about its pivot.
  const Extent bounds{box.x / kArtUnits, -(box.y + box.height) / kArtUnits, (box.x + box.width) / kArtUnits,
                      -box.y / kArtUnits};
  const double width = bounds.right - bounds.left;
  const double height = bounds.top - bounds.bottom;
  Extent& rect = placed.rect;
  if (member.size) {
    const double pivotX = -bounds.left / width;
    const double pivotY = -bounds.bottom / height;
    rect = {-pivotX * (*member.size)[0], -pivotY * (*member.size)[1], (1 - pivotX) * (*member.size)[0],
            (1 - pivotY) * (*member.size)[1]};
  } else {
    rect = bounds;
  }
  // Pixels to the picture's rectangle, and that to one tile from the rectangle's bottom left, or to the rectangle.
  const Bitmap& bitmap = placed.raster.bitmap;
  cairo_matrix_t pixels;
  cairo_matrix_init(&pixels, width / bitmap.Width(), 0, 0, -height / bitmap.Height(), bounds.left, bounds.top);
  cairo_matrix_t stretch;
  if (member.tiled) {
    cairo_matrix_init_translate(&stretch, rect.left - bounds.left, rect.bottom - bounds.bottom);
  } else {
    cairo_matrix_init(&stretch, (rect.right - rect.left) / width, 0, 0, (rect.top - rect.bottom) / height,
                      rect.left - bounds.left * (rect.right - rect.left) / width,
                      rect.bottom - bounds.bottom * (rect.top - rect.bottom) / height);
  }
  cairo_matrix_multiply(&placed.toSprite, &pixels, &stretch);
  return placed;
}

bool IsOpaque(const Bitmap& bitmap, const Area& area) {
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      if (bitmap.At(x, y) >> 24 != 0xff) return false;
    }
  }
  return true;
}

/// Marks the picture opaque when it is. Sprites seldom end on the pixel grid, so the rows and columns where they end
/// are part clear; where all within them is opaque, they take the colour next to them, so that the picture can be
/// drawn without blending. Its edge then moves out by less than a pixel.
void MakeOpaque(Raster& raster) {
  Bitmap& bitmap = raster.bitmap;
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  if (width < 3 || height < 3 || !IsOpaque(bitmap, {1, 1, width - 2, height - 2})) return;
  for (int x = 1; x < width - 1; ++x) {
    bitmap.At(x, 0) = bitmap.At(x, 1);
    bitmap.At(x, height - 1) = bitmap.At(x, height - 2);
  }
  for (int y = 0; y < height; ++y) {
    bitmap.At(0, y) = bitmap.At(1, y);
    bitmap.At(width - 1, y) = bitmap.At(width - 2, y);
  }
  raster.drawing.opaque = true;
}

/// Lays the sprites over each other as the game would draw them, each picture sampled from its baked pixels.
Raster Compose(const Flat& flat, Library& library, double density) {
  std::vector<Placed> placed;
  Extent all;
  for (const Member& member : flat.members) {
    placed.push_back(Place(member, library, density));
    const Extent& rect = placed.back().rect;
    for (const auto& [x, y] : {std::pair{rect.left, rect.bottom},
                               {rect.right, rect.bottom},
                               {rect.right, rect.top},
                               {rect.left, rect.top}}) {
      double px = x;
      double py = y;
      cairo_matrix_transform_point(&member.pose, &px, &py);
      all.Add(px, py);
    }
  }
  // The pixel grid goes through the object's origin, which is the picture's pivot.
  const double pixelsPerUnit = kArtUnits * density;
  const double left = std::floor(all.left * pixelsPerUnit + 1e-6);
  const double top = std::ceil(all.top * pixelsPerUnit - 1e-6);
  const int width = static_cast<int>(std::ceil(all.right * pixelsPerUnit - 1e-6) - left);
  const int height = static_cast<int>(top - std::floor(all.bottom * pixelsPerUnit + 1e-6));
  const int limit = kMaxPageSide - 2 * kPadding;
  if (width > limit || height > limit || width <= 0 || height <= 0) {
    throw Fault(flat.line,
                fmt::format("'{}' would be {} by {} pixels; flatten less of it together", flat.name, width, height));
  }

  Raster raster{.drawing = {.id = flat.name, .line = flat.line},
                .bitmap = Bitmap(width, height),
                .box = {left / density, -top / density, width / density, height / density}};
  const Handle<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&raster.bitmap.At(0, 0)),
                                          CAIRO_FORMAT_ARGB32, width, height, width * sizeof(uint32_t)));
  const Handle<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
  cairo_matrix_t toCanvas;
  cairo_matrix_init(&toCanvas, pixelsPerUnit, 0, 0, -pixelsPerUnit, -left, top);

  for (Placed& each : placed) {
    Bitmap& pixels = each.raster.bitmap;
    const Handle<cairo_surface_t, cairo_surface_destroy> picture(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&pixels.At(0, 0)), CAIRO_FORMAT_ARGB32,
                                            pixels.Width(), pixels.Height(), pixels.Width() * sizeof(uint32_t)));
    const Handle<cairo_pattern_t, cairo_pattern_destroy> pattern(cairo_pattern_create_for_surface(picture.get()));
    cairo_matrix_t toScreen;  // from the sprite's own space to the canvas
    cairo_matrix_multiply(&toScreen, &each.member->pose, &toCanvas);
    cairo_matrix_t fromPixels;
    cairo_matrix_multiply(&fromPixels, &each.toSprite, &toScreen);
    cairo_matrix_invert(&fromPixels);
    cairo_pattern_set_matrix(pattern.get(), &fromPixels);
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(pattern.get(), each.member->tiled ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);

    cairo_set_matrix(canvas.get(), &toScreen);
    const Extent& rect = each.rect;
    cairo_rectangle(canvas.get(), rect.left, rect.bottom, rect.right - rect.left, rect.top - rect.bottom);
    cairo_identity_matrix(canvas.get());
    cairo_set_source(canvas.get(), pattern.get());
    cairo_fill(canvas.get());
  }
  cairo_surface_flush(surface.get());

  MakeOpaque(raster);
  raster.drawing.box = raster.box;
  return raster;
}

std::vector<fs::path> BakeAt(double density, const std::vector<Flat>& flats, Library& library, const std::string& stamp,
                             const fs::path& index) {
  if (auto files = UpToDateFiles(index, stamp); !files.empty()) return files;
  std::vector<Raster> rasters;
  rasters.reserve(flats.size());
  for (const Flat& flat : flats) rasters.push_back(Compose(flat, library, density));
  return WriteAtlas(index, stamp, rasters);
}

}  // namespace

bool Flattens(const std::string& text) { return text.find(fmt::format("{}: true", kMark)) != std::string::npos; }

std::vector<fs::path> BakeFlat(const fs::path& source, const fs::path& index, const fs::path& content) {
  const std::string text = ReadText(source);
  Templates templates(content);
  const std::vector<Flat> flats = ReadFlats(text, templates);
  if (flats.empty()) return {};
  Library library(content);
  for (const Flat& flat : flats) {
    for (const Member& member : flat.members) library.Find(member.picture, member.line);
  }
  const std::string stamp = StampOf(text + templates.Texts() + library.Texts());
  std::vector<fs::path> files = BakeAt(kFullDensity, flats, library, stamp, index);
  std::ranges::copy(BakeAt(kSmallDensity, flats, library, stamp, fs::path(index).replace_extension("small.atlas")),
                    std::back_inserter(files));
  return files;
}

}  // namespace bake
