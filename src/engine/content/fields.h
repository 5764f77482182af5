#pragma once

#include <any>
#include <array>
#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/content/data.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/owner.h"

// A type can be a field when it has a `Codec` with
//
//     static void Read(const Data& data, T& value);
//     static void Copy(const T& from, T& to, const Counterparts& counterparts);   // only if it holds references
//
// Here are those for numbers, texts, vectors, colours, enumerations, containers and records with a `Describe`.
// References, assets and action lists bring their own.

namespace engine {

/// While objects are copied: the copy of each original object and component.
using Counterparts = std::unordered_map<const Owner*, Owner*>;

/// Copies a field, so that references into what is being copied point into the copy.
template <class T>
void CopyField(const T& from, T& to, const Counterparts& counterparts) {
  if constexpr (requires { Codec<T>::Copy(from, to, counterparts); }) {
    Codec<T>::Copy(from, to, counterparts);
  } else {
    to = from;
  }
}

/// What a component or record lets content set and call. It is declared once, in `Describe`, and serves for loading,
/// checking and copying alike.
class Fields {
 public:
  /// A method that content may call by name. It has no parameter or one.
  struct NamedAction {
    std::string_view name;
    const std::type_info* parameter = nullptr;
    std::function<void(const std::any&)> call;
    std::any (*readArgument)(const Data&) = nullptr;
    void (*remapArgument)(std::any&, const Counterparts&) = nullptr;
  };

  /// The fields of anything that has a `Describe`.
  template <class T>
  static Fields Of(T& described) {
    Fields fields;
    described.Describe(fields);
    return fields;
  }

  /// A field that content must give. The first field declared may also be given alone, without its name.
  template <class T>
  void Required(std::string_view name, T& value) {
    _fields.push_back({name, true, &value, &ReadAs<T>, &CopyAs<T>});
  }

  /// A field that keeps its value when content does not give one.
  template <class T>
  void Optional(std::string_view name, T& value) {
    _fields.push_back({name, false, &value, &ReadAs<T>, &CopyAs<T>});
  }

  /// A method that action lists and animation events may call.
  template <class T, class Method>
    requires std::invocable<Method, T*>
  void Action(std::string_view name, T* self, Method method) {
    _actions.push_back({.name = name, .call = [self, method](const std::any&) { std::invoke(method, self); }});
  }

  /// The same with a parameter, of any type that a field can have.
  template <class T, class Result, class Class, class Parameter>
  void Action(std::string_view name, T* self, Result (Class::*method)(Parameter)) {
    using Plain = std::remove_cvref_t<Parameter>;
    using Value = std::conditional_t<std::same_as<Plain, std::string_view>, std::string, Plain>;
    _actions.push_back({name, &typeid(Value),
                        [self, method](const std::any& value) { (self->*method)(std::any_cast<const Value&>(value)); },
                        [](const Data& data) { return std::any(data.As<Value>()); },
                        [](std::any& value, const Counterparts& counterparts) {
                          CopyField(std::any_cast<Value>(value), std::any_cast<Value&>(value), counterparts);
                        }});
  }

  /// Sets the fields from maps of which the later ones win. An unknown or missing field is a `ContentError`.
  void Read(std::span<const Data> layers) const;
  /// Takes every field's value from another instance of the same type.
  void CopyFrom(const Fields& original, const Counterparts& counterparts) const;
  /// The action of that name, or null.
  const NamedAction* FindAction(std::string_view name) const;
  /// The field of that name if it is a `T`, or null.
  template <class T>
  T* FindField(std::string_view name) const {
    for (const Field& field : _fields) {
      if (field.name == name && field.read == &ReadAs<T>) return static_cast<T*>(field.value);
    }
    return nullptr;
  }

 private:
  struct Field {
    std::string_view name;
    bool required;
    void* value;
    void (*read)(const Data&, void*);
    void (*copy)(const void*, void*, const Counterparts&);
  };

  template <class T>
  static void ReadAs(const Data& data, void* value) {
    Codec<T>::Read(data, *static_cast<T*>(value));
  }
  template <class T>
  static void CopyAs(const void* from, void* to, const Counterparts& counterparts) {
    CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), counterparts);
  }

  size_t IndexOf(const Data& key) const;

  std::vector<Field> _fields;
  std::vector<NamedAction> _actions;
};

/// A record that declares its fields.
template <class T>
concept Described = requires(T record, Fields& fields) { record.Describe(fields); };

namespace detail {

void ReadPlain(const Data& data, bool& value);
void ReadPlain(const Data& data, int& value);
void ReadPlain(const Data& data, unsigned& value);
void ReadPlain(const Data& data, int64_t& value);
void ReadPlain(const Data& data, float& value);
void ReadPlain(const Data& data, std::string& value);
void ReadPlain(const Data& data, Vec2& value);   // [x, y], or one number for both
void ReadPlain(const Data& data, Vec3& value);   // [x, y] or [x, y, z]
void ReadPlain(const Data& data, Rect& value);   // [left, bottom, right, top]
void ReadPlain(const Data& data, Color& value);  // "#rrggbb" or "#rrggbbaa"

[[noreturn]] void FailAsNoneOf(const Data& data, std::span<const std::string_view> names);
/// The items of a list that must have so many.
std::vector<Data> CountedItems(const Data& data, size_t least, size_t most);

}  // namespace detail

template <class T>
  requires requires(const Data& data, T& value) { detail::ReadPlain(data, value); }
struct Codec<T> {
  static void Read(const Data& data, T& value) { detail::ReadPlain(data, value); }
};

template <class E>
  requires std::is_enum_v<E>
struct Codec<E> {
  static void Read(const Data& data, E& value) {
    const auto parsed = ParseEnum<E>(data.Text());
    if (!parsed) detail::FailAsNoneOf(data, detail::kEnumeratorNames<E>);
    value = *parsed;
  }
};

template <Described T>
struct Codec<T> {
  static void Read(const Data& data, T& record) { Fields::Of(record).Read({&data, 1}); }
  static void Copy(const T& from, T& to, const Counterparts& counterparts) {
    // Describing only takes the fields' addresses; the original is not changed.
    Fields::Of(to).CopyFrom(Fields::Of(const_cast<T&>(from)), counterparts);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Data& data, std::optional<T>& value) { value = data.As<T>(); }
  static void Copy(const std::optional<T>& from, std::optional<T>& to, const Counterparts& counterparts) {
    to = from ? std::optional<T>(T{}) : std::nullopt;
    if (from) CopyField(*from, *to, counterparts);
  }
};

/// A list; a single item may stand without brackets.
template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Data& data, std::vector<T>& items) {
    items.clear();
    for (const Data& item : data.OneOrMany()) items.push_back(item.As<T>());
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, const Counterparts& counterparts) {
    to.clear();
    for (const T& item : from) {
      T copy{};
      CopyField(item, copy, counterparts);
      to.push_back(std::move(copy));
    }
  }
};

/// A list of exactly `N` items.
template <class T, size_t N>
struct Codec<std::array<T, N>> {
  static void Read(const Data& data, std::array<T, N>& items) {
    const std::vector<Data> given = detail::CountedItems(data, N, N);
    for (size_t i = 0; i < N; ++i) Codec<T>::Read(given[i], items[i]);
  }
  static void Copy(const std::array<T, N>& from, std::array<T, N>& to, const Counterparts& counterparts) {
    for (size_t i = 0; i < N; ++i) CopyField(from[i], to[i], counterparts);
  }
};

template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
  using Map = std::map<Key, T, Less>;

  static void Read(const Data& data, Map& map) {
    map.clear();
    for (const Data::Entry& entry : data.Entries()) Codec<T>::Read(entry.value, map[entry.key.As<Key>()]);
  }
  static void Copy(const Map& from, Map& to, const Counterparts& counterparts) {
    to.clear();
    for (const auto& [key, value] : from) CopyField(value, to[key], counterparts);
  }
};

}  // namespace engine
