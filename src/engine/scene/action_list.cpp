/*
 * Turns wired text into a call on an object or component. `Read` resolves the target and checks
 * the action and its argument, `Remapped` points a copy at the copied target, and `Call` looks the
 * action up by name each time. Only the name is kept, so a component must go on declaring the same
 * actions.
 */
#include "engine/scene/action_list.h"

namespace engine {
namespace {

Fields ActionsOf(Owner& target) {
  if (auto* component = dynamic_cast<Component*>(&target)) return Fields::Of(*component);
  Fields fields;
  // Relies on every `Owner` that is not a `Component` being an `Object`.
  auto* object = static_cast<Object*>(&target);
  fields.Action("SetActive", object, &Object::SetActive);
  fields.Action("Destroy", object, [](Object* doomed) { Destroy(doomed); });
  return fields;
}

/// The object itself, or the first of its components that has the action.
Ref<Owner> TargetOf(Object& object, std::string_view action) {
  // The object's own actions win over a component's action of the same name.
  if (ActionsOf(object).FindAction(action)) return object;
  for (const Ref<Component>& component : object.GetAll<Component>()) {
    if (ActionsOf(*component).FindAction(action)) return component;
  }
  return nullptr;
}

}  // namespace

BoundAction BoundAction::Read(const Data& text, const std::type_info* passed) {
  const std::string_view whole = text.Text();
  const size_t bracket = whole.find('(');
  const bool hasArgument = bracket != std::string_view::npos;
  const std::string_view call = whole.substr(0, bracket);
  // Only the part before the bracket is searched, so a dot in an argument such as 0.5 does no
  // harm. "Panel.SetActive(false)" splits into "Panel", "SetActive" and "false".
  const size_t dot = call.rfind('.');
  if (dot == std::string_view::npos || (hasArgument && !whole.ends_with(')'))) {
    text.Fail("expected Object.Action or Object.Action(argument)");
  }

  BoundAction bound;
  bound._name = call.substr(dot + 1);
  Object& object = detail::ResolveObject(text.WithText(dot == 0 ? "." : call.substr(0, dot)));
  bound._target = TargetOf(object, bound._name);
  if (!bound._target) text.Fail(fmt::format("'{}' has no action '{}'", object.Path(), bound._name));

  // Held in a local because `action` refers into it.
  const Fields fields = ActionsOf(*bound._target);
  const Fields::NamedAction& action = *fields.FindAction(bound._name);
  // Empty brackets count as an argument too, so an action without a parameter refuses them.
  if (hasArgument) {
    if (!action.parameter) text.Fail("'" + bound._name + "' takes no argument");
    bound._argument = action.readArgument(text.WithText(whole.substr(bracket + 1, whole.size() - bracket - 2)));
  } else if (action.parameter && !(passed && *passed == *action.parameter)) {
    text.Fail("'" + bound._name + "' needs an argument");
  }
  return bound;
}

BoundAction BoundAction::Remapped(const Counterparts& counterparts) const {
  BoundAction copy = *this;
  CopyField(_target, copy._target, counterparts);
  if (_target && _argument.has_value())
    ActionsOf(*_target).FindAction(_name)->remapArgument(copy._argument, counterparts);
  return copy;
}

void BoundAction::Call(const std::any& passed) const {
  // An argument written in the content takes precedence over the value that the list passes.
  if (_target) ActionsOf(*_target).FindAction(_name)->call(_argument.has_value() ? _argument : passed);
}

}  // namespace engine
