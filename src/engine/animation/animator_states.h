#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/fields.h"

namespace engine {

/// An animator's triggers, flags and numbers. One that was never set is 0, or false.
struct AnimatorParameters {
  struct Parameter {
    float value = 0;
    bool isTrigger = false;
  };

  std::map<std::string, Parameter, std::less<>> byName;

  float ValueOf(std::string_view name) const;
};

/// The ways out of a state. As a field, it maps conditions to states: `{Jump: Leap, not IsRun and Speed < 0.1: Idle}`.
class Transitions {
 public:
  /// The state behind the first way that is open, whose triggers are then used up; else null. Flags and numbers alone
  /// never lead to the `present` state.
  const Data* Take(AnimatorParameters& parameters, std::string_view present) const;
  bool Mentions(std::string_view parameter) const;
  std::vector<Data> Targets() const;

 private:
  friend struct Codec<Transitions>;

  struct Test {
    enum class Kind { Set, Unset, Above, Below, Equal };

    std::string parameter;
    Kind kind = Kind::Set;
    float limit = 0;

    static Test Read(const Data& text);
    bool Holds(const AnimatorParameters& parameters) const;
  };

  struct Way {
    std::vector<Test> tests;
    Data target;
  };

  std::vector<Way> _ways;
};

/// What an animator plays for a while, and how it leaves.
struct AnimatorState {
  std::string name;
  std::string clip;  ///< its own name unless given
  std::optional<bool> loop;
  float speed = 1;
  std::optional<float> fade;  ///< the seconds over which it is entered
  Transitions when;
  std::string then;  ///< follows when the clip ends

  void Describe(Fields& fields);
};

/// A `states` field: a map from names to states, in the order written.
struct AnimatorStates {
  std::vector<AnimatorState> all;

  const AnimatorState* Find(std::string_view name) const;
};

/// One state machine. An animator has one, or a second that plays over the first.
struct AnimatorLayer {
  AnimatorStates states;
  Transitions any;    ///< open in every state
  std::string start;  ///< the first state written unless given

  void Describe(Fields& fields);
  bool Mentions(std::string_view parameter) const;
};

template <>
struct Codec<AnimatorParameters> {
  static void Read(const Data& data, AnimatorParameters& parameters);
};

template <>
struct Codec<Transitions> {
  static void Read(const Data& data, Transitions& transitions);
};

template <>
struct Codec<AnimatorStates> {
  static void Read(const Data& data, AnimatorStates& states);
};

}  // namespace engine
