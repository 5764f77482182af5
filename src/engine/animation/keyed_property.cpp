/*
 * Binds a channel to something on an object: `Of` chooses by property, and answers a pose value to
 * begin from with a function that carries the change from one value to the next. Moves, turns and
 * scales apply just the difference, so the game's own changes last; the others overwrite. Those
 * take the value found when `Of` runs as their rest, so it belongs before an animation has touched
 * the object. Each function does nothing once its object or component is gone.
 */
#include "engine/animation/keyed_property.h"

#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "engine/render/picture.h"

namespace engine {
namespace {

/// Moves and turns are added to wherever the game has put the object, so that a boat can bob while it is steered.
template <class T>
KeyedProperty Added(Ref<Object> object, T (Object::*get)() const, void (Object::*set)(T), T direction) {
  // From 2 to 5 adds 3, whatever the game did to the object in between; `direction` picks the
  // axis.
  return {{}, [=](const PoseValue& from, const PoseValue& to) {
            if (object) std::invoke(set, *object, std::invoke(get, *object) + direction * (to.number - from.number));
          }};
}

/// A scale multiplies the object's own. A factor of nothing would lose that for good, so it stays just above.
KeyedProperty Scaled(Ref<Object> object, Vec2 axes) {
  const auto factor = [axes](const PoseValue& value) {
    constexpr float kLeast = 1e-4f;
    // Axes of {1, 0} and a value of 2 give the factor (2, 1), which leaves y alone.
    return 1.f - axes + axes * (std::abs(value.number) < kLeast ? kLeast : value.number);
  };
  return {{.number = 1}, [=](const PoseValue& from, const PoseValue& to) {
            // Dividing takes the last factor out again: an own scale of 3, shown as 6 under a
            // factor of 2, becomes 1.5 under 0.5.
            if (object) object->SetLocalScale(object->LocalScale() / factor(from) * factor(to));
          }};
}

KeyedProperty Number(AnyOwner owner, float& field) {
  return {{.number = field}, [owner, &field](const PoseValue&, const PoseValue& to) {
            // `field` lies inside the owner, so the reference is good only while the owner lives.
            if (owner.IsAlive()) field = to.number;
          }};
}

// `type_identity_t` keeps `set` out of the deduction, so `T` comes from `rest` alone and a lambda
// can be passed. While no step holds, `rest` is put back.
template <class T>
KeyedProperty Stepped(AnyOwner owner, T rest, std::type_identity_t<std::function<void(T)>> set) {
  return {{}, [=, set = std::move(set)](const PoseValue&, const PoseValue& to) {
            if (owner.IsAlive()) set(to.step ? to.step->value.As<T>() : rest);
          }};
}

template <class T>
struct FoundField {
  Ref<Component> component;
  T* value = nullptr;
};

template <class T>
FoundField<T> FindField(const std::vector<Ref<Component>>& components, std::string_view name) {
  // The first component with a field of this name and type wins.
  for (const Ref<Component>& component : components) {
    if (T* value = Fields::Of(*component).FindField<T>(name)) return {component, value};
  }
  return {};
}

template <class T>
FoundField<T> RequireField(const Object& object, std::string_view name) {
  const FoundField<T> field = FindField<T>(object.GetAll<Component>(), name);
  if (!field.value) throw std::runtime_error(fmt::format("nothing on '{}' has a {}", object.Name(), name));
  return field;
}

KeyedProperty ColorPart(const Object& object, float Color::* part) {
  const auto color = RequireField<Color>(object, "color");
  return Number(color.component, color.value->*part);
}

KeyedProperty Alpha(const Object& object) {
  // An `alpha` number of a component comes first; without one, this drives the same field as
  // `Opacity`.
  const auto alpha = FindField<float>(object.GetAll<Component>(), "alpha");
  return alpha.value ? Number(alpha.component, *alpha.value) : ColorPart(object, &Color::a);
}

KeyedProperty Order(const Object& object) {
  const auto order = RequireField<int>(object, "order");
  return Stepped(order.component, *order.value, [order](int value) { *order.value = value; });
}

KeyedProperty ShownPicture(const Object& object) {
  const auto picture = RequireField<Asset<Picture>>(object, "picture");
  // Not `Stepped`, since a step may also hold the word for no picture, which must not be looked up
  // as an asset.
  return {{}, [picture, rest = *picture.value](const PoseValue&, const PoseValue& to) {
            if (!picture.component) return;
            *picture.value = !to.step                         ? rest
                             : to.step->value.Text() == kNone ? nullptr
                                                              : to.step->value.As<Asset<Picture>>();
          }};
}

/// "Image.fillAmount", "Emitter.enabled".
KeyedProperty DeclaredField(const Object& object, const Channel& channel) {
  const std::string_view whole = channel.name.Text();
  // Split at the last dot, so `Image.fillAmount` gives `Image` and `fillAmount`, and a type may
  // have dots of its own.
  const std::string_view type = whole.substr(0, whole.rfind('.'));
  const std::string_view name = whole.substr(type.size() + 1);
  std::vector<Ref<Component>> components = object.GetAll<Component>();
  std::erase_if(components, [&](const Ref<Component>& each) { return App::GetRegistry().NameOf(*each) != type; });
  if (components.empty()) throw std::runtime_error(fmt::format("'{}' has no {}", object.Name(), type));

  // Without steps the channel has only its curve, which drives a number; steps set a flag here.
  if (channel.steps.empty()) {
    if (const auto field = FindField<float>(components, name); field.value)
      return Number(field.component, *field.value);
  } else if (const Ref<Component> first = components.front(); name == "enabled") {
    // This goes through the component's setter rather than a field, and switches only the first
    // component of the type.
    return Stepped(first, first->IsEnabled(), [first](bool on) { first->SetEnabled(on); });
  } else if (const auto field = FindField<bool>(components, name); field.value) {
    return Stepped(field.component, *field.value, [field](bool on) { *field.value = on; });
  }
  throw std::runtime_error(fmt::format("{} has no {} '{}'", type, channel.steps.empty() ? "number" : "flag", name));
}

}  // namespace

KeyedProperty KeyedProperty::Of(Object& object, const Channel& channel) {
  switch (channel.property) {
    case Property::X:
      return Added(object, &Object::LocalPosition, &Object::SetLocalPosition, Vec2(1, 0));
    case Property::Y:
      return Added(object, &Object::LocalPosition, &Object::SetLocalPosition, Vec2(0, 1));
    case Property::Depth:
      return Added(object, &Object::LocalDepth, &Object::SetLocalDepth, 1.f);
    case Property::Rotation:
      return Added(object, &Object::LocalRotation, &Object::SetLocalRotation, 1.f);
    case Property::TiltX:
      return Added(object, &Object::LocalTilt, &Object::SetLocalTilt, Vec2(1, 0));
    case Property::TiltY:
      return Added(object, &Object::LocalTilt, &Object::SetLocalTilt, Vec2(0, 1));
    case Property::Scale:
      return Scaled(object, {1, 1});
    case Property::ScaleX:
      return Scaled(object, {1, 0});
    case Property::ScaleY:
      return Scaled(object, {0, 1});
    case Property::Red:
      return ColorPart(object, &Color::r);
    case Property::Green:
      return ColorPart(object, &Color::g);
    case Property::Blue:
      return ColorPart(object, &Color::b);
    case Property::Opacity:
      return ColorPart(object, &Color::a);
    case Property::Alpha:
      return Alpha(object);
    case Property::Order:
      return Order(object);
    case Property::Picture:
      return ShownPicture(object);
    case Property::Field:
      return DeclaredField(object, channel);
    case Property::Active:
      // The bare reference is used only after `Stepped` has found the object alive.
      return Stepped(object, object.IsActiveSelf(), [&object](bool on) { object.SetActive(on); });
    case Property::Attachment:
      break;
  }
  // Of the listed properties only `Attachment` gets here, as the other cases return.
  throw std::runtime_error("only a slot has an attachment");
}

}  // namespace engine
