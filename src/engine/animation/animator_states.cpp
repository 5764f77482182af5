/*
 * Reads an animator's states, conditions and parameters from data, and decides which way out of a
 * state is open. The codecs split each condition into tests once, at load time;
 * `Transitions::Take` then checks those tests against the parameters. Flags, numbers and triggers
 * all share one float by name, and only the trigger mark tells which are used up.
 */
#include "engine/animation/animator_states.h"

#include <algorithm>

namespace engine {

float AnimatorParameters::ValueOf(std::string_view name) const {
  const auto found = byName.find(name);
  return found == byName.end() ? 0 : found->second.value;
}

Transitions::Test Transitions::Test::Read(const Data& text) {
  const std::vector<std::string_view> words = Split(Trimmed(text.Text()), ' ');
  const std::string first(words[0]);
  if (words.size() == 1 && !first.empty()) return {first};
  if (words.size() == 2 && first == "not") return {std::string(words[1]), Kind::Unset};
  for (const auto& [sign, kind] : {std::pair{">", Kind::Above}, {"<", Kind::Below}, {"=", Kind::Equal}}) {
    // "Speed < 0.1" becomes the parameter Speed, the kind `Below` and the limit 0.1. The sign must
    // stand as a word of its own.
    if (words.size() == 3 && words[1] == sign) return {first, kind, text.WithText(words[2]).As<float>()};
  }
  text.Fail("expected NAME, not NAME, NAME > 1, NAME < 1 or NAME = 1, not '" + text.Text() + "'");
}

bool Transitions::Test::Holds(const AnimatorParameters& parameters) const {
  const float value = parameters.ValueOf(parameter);
  switch (kind) {
    case Kind::Set:
      return value != 0;
    case Kind::Unset:
      return value == 0;
    case Kind::Above:
      // The limit itself is outside: "Speed > 1" does not hold at exactly 1.
      return value > limit;
    case Kind::Below:
      return value < limit;
    case Kind::Equal:
      return value == limit;
  }
  return false;
}

const Data* Transitions::Take(AnimatorParameters& parameters, std::string_view present) const {
  for (const Way& way : _ways) {
    // Ways are tried in the order written, and the first that qualifies wins. A trigger is left
    // set while another test of its way fails, so it can still open the way later.
    if (!std::ranges::all_of(way.tests, [&](const Test& test) { return test.Holds(parameters); })) continue;
    bool triggered = false;
    for (const Test& test : way.tests) {
      const auto used = parameters.byName.find(test.parameter);
      if (used == parameters.byName.end() || !used->second.isTrigger) continue;
      parameters.byName.erase(used);
      triggered = true;
    }
    // With IsRun set, `IsRun: Run` is passed over while in Run, since it would otherwise restart
    // the state every frame. A trigger does lead back into the same state.
    if (triggered || way.target.Text() != present) return &way.target;
  }
  return nullptr;
}

bool Transitions::Mentions(std::string_view parameter) const {
  return std::ranges::any_of(
      _ways, [&](const Way& way) { return std::ranges::count(way.tests, parameter, &Test::parameter) > 0; });
}

std::vector<Data> Transitions::Targets() const {
  std::vector<Data> targets;
  targets.reserve(_ways.size());
  for (const Way& way : _ways) targets.push_back(way.target);
  return targets;
}

void AnimatorState::Describe(Fields& fields) {
  fields.Optional("clip", clip);
  fields.Optional("loop", loop);
  fields.Optional("speed", speed);
  fields.Optional("fade", fade);
  fields.Optional("when", when);
  fields.Optional("then", then);
}

const AnimatorState* AnimatorStates::Find(std::string_view name) const {
  const auto found = std::ranges::find(all, name, &AnimatorState::name);
  // The pointer goes into the vector and lasts only until the list changes. Of two states with one
  // name, the first is found.
  return found == all.end() ? nullptr : &*found;
}

void AnimatorLayer::Describe(Fields& fields) {
  fields.Optional("states", states);
  fields.Optional("any", any);
  fields.Optional("start", start);
}

bool AnimatorLayer::Mentions(std::string_view parameter) const {
  return any.Mentions(parameter) ||
         std::ranges::any_of(states.all, [&](const AnimatorState& state) { return state.when.Mentions(parameter); });
}

void Codec<AnimatorParameters>::Read(const Data& data, AnimatorParameters& parameters) {
  for (const auto& [name, value] : data.Entries()) {
    // Flags are stored as 1 or 0, so "IsRun: true" passes the same test as "IsRun: 1".
    const bool isFlag = value.Text() == "true" || value.Text() == "false";
    parameters.byName[name.Text()].value = isFlag ? static_cast<float>(value.As<bool>()) : value.As<float>();
  }
}

void Codec<Transitions>::Read(const Data& data, Transitions& transitions) {
  constexpr std::string_view kAnd = " and ";
  transitions._ways.clear();
  for (const auto& [condition, target] : data.Entries()) {
    Transitions::Way& way = transitions._ways.emplace_back(Transitions::Way{.target = target});
    // "not IsRun and Speed < 0.1" is cut into "not IsRun" and "Speed < 0.1". The last piece has no
    // " and " after it and ends the loop, so a way has at least one test.
    for (std::string_view rest = condition.Text();;) {
      const size_t end = rest.find(kAnd);
      way.tests.push_back(Transitions::Test::Read(condition.WithText(rest.substr(0, end))));
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + kAnd.size());
    }
  }
}

void Codec<AnimatorStates>::Read(const Data& data, AnimatorStates& states) {
  states.all.clear();
  for (const auto& [name, written] : data.Entries()) {
    // The name is filled in as the clip too before the fields are read, so a written `clip`
    // replaces it and a missing one leaves it.
    Codec<AnimatorState>::Read(written, states.all.emplace_back(AnimatorState{name.Text(), name.Text()}));
  }
}

}  // namespace engine
