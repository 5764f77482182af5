/*
 * Runs a small state machine on each of two layers and plays the clips of their states through one
 * shared player. `Advance` drives a frame: it starts the machine if needed, takes at most one
 * transition per layer, moves the player on, poses the objects and then delivers the events that
 * were passed. Every change of state goes through `Enter`, which keeps the player and the state
 * names in step. Calls from outside may come before the first frame, so those that depend on the
 * present state start the machine themselves.
 */
#include "engine/animation/animator.h"

#include "engine/core/roster.h"

namespace engine {
namespace {

/// The name of the clip and state that the field `loop` makes.
constexpr std::string_view kLoop = "loop";

}  // namespace

void Codec<OwnChannels>::Read(const Data& data, OwnChannels& channels) {
  // The channels become an ordinary clip whose one target is ".", so the rest of the animator
  // needs no special case for playing them.
  const auto clip = std::make_shared<Clip>(Clip{.name = std::string(kLoop), .loop = true});
  clip->ReadChannels(Channel::Subject::Object, data.WithText("."), data);
  channels.clip = clip;
}

void Animator::Describe(Fields& fields) {
  fields.Optional("clips", _ownClips);
  fields.Optional("loop", _loop);
  _layers[0].Describe(fields);
  fields.Optional("second", _layers[1]);
  fields.Optional("parameters", _startParameters);
  fields.Optional("startTime", _startTime);
  fields.Optional("speed", _speed);
  fields.Optional("fade", _fade);
  fields.Optional("clock", _clock);
  fields.Optional("skeleton", _skeleton);
  fields.Action("SetTrigger", this, &Animator::SetTrigger);
  fields.Action("SetSpeed", this, &Animator::SetSpeed);
}

void Animator::Validate() const {
  // A throwaway poser does the binding, which leaves the animator's own untouched by validation.
  ObjectPoser trial;
  if (_loop.clip) trial.Bind(GetObject(), _loop.clip);
  if (!_ownClips.files.empty()) {
    for (const Asset<Clip>& clip : Clips().OwnClips()) trial.Bind(GetObject(), clip);
  }
  for (int layer = 0; layer < kLayerCount; ++layer) {
    std::vector<Data> targets = _layers[layer].any.Targets();
    for (const AnimatorState& state : _layers[layer].states.all) {
      RequireStates({state.name}, layer);
      if (!state.then.empty()) RequireStates({state.then}, layer);
      std::ranges::copy(state.when.Targets(), std::back_inserter(targets));
    }
    for (const Data& target : targets) target.Blame([&] { RequireStates({target.Text()}, layer); });
    if (const std::string start = StartState(layer); !start.empty()) RequireStates({start}, layer);
  }
}

void Animator::RequireStates(const std::vector<std::string>& states, int layer) const {
  for (const std::string& state : states) ClipNamed(StateNamed(state, layer).clip);
}

void Animator::RequireParameters(const std::vector<std::string>& parameters) const {
  for (const std::string& name : parameters) {
    // A state's name is accepted too, because `SetTrigger` fades to a state when no transition
    // mentions the name.
    if (!Mentions(name) && !HasState(name)) throw std::runtime_error(fmt::format("no transition asks for '{}'", name));
  }
}

void Animator::Awake() { Global<Roster<Animator>>().Add(this); }

void Animator::OnDisable() {
  // Switching off the component alone leaves its object active, and then everything is kept. Only
  // a deactivated object makes the next use start over, with the parameters back at their start
  // values.
  if (GetObject().IsActiveInHierarchy()) return;
  _started = false;
  _parameters.reset();
}

Ref<SkeletonAnimation> Animator::DrivenSkeleton() const { return _skeleton ? _skeleton : Get<SkeletonAnimation>(); }

const ClipLibrary& Animator::Clips() const {
  // Built on first use and then kept, so the skeleton found at that moment decides which clips are
  // known from then on.
  if (!_clips) {
    const Ref<SkeletonAnimation> skeleton = DrivenSkeleton();
    _clips = skeleton ? skeleton->Clips().With(_ownClips) : std::make_shared<ClipLibrary>(nullptr, _ownClips);
  }
  return *_clips;
}

Asset<Clip> Animator::ClipNamed(std::string_view name) const {
  if (name == kNone) return nullptr;
  if (name == kLoop && _loop.clip) return _loop.clip;
  const auto changed = _changedClips.find(name);
  return changed == _changedClips.end() ? Clips().Get(name) : changed->second;
}

void Animator::AddEvent(std::string_view clip, float time, std::string event) {
  const Asset<Clip> old = ClipNamed(clip);
  if (!old) return;
  // Works on a copy, as the clip may be shared with other animators. The copy has to be bound and
  // swapped into the player as well, or a clip that is already playing would go on without the
  // event.
  const auto changed = std::make_shared<Clip>(*old);
  // A time outside the clip moves to its nearer end: 5 in a clip of 2 seconds becomes 2.
  changed->AddEvent({std::clamp(time, 0.f, changed->Length()), std::move(event)});
  _poser.Bind(GetObject(), changed);
  _player->Replace(old, changed);
  _changedClips[std::string(clip)] = changed;
}

bool Animator::HasState(std::string_view state, int layer) const {
  return _layers.at(layer).states.Find(state) || HasClip(state) || (state == kLoop && _loop.clip);
}

AnimatorState Animator::StateNamed(std::string_view name, int layer) const {
  // A written state wins over a clip of the same name. With no state written for it, a clip "Run"
  // yields a state "Run" that plays "Run" with default settings.
  if (const AnimatorState* written = _layers.at(layer).states.Find(name)) return *written;
  if (name != kNone && !HasState(name, layer)) throw std::runtime_error(fmt::format("there is no state '{}'", name));
  return {std::string(name), std::string(name)};
}

std::string Animator::StartState(int index) const {
  const AnimatorLayer& layer = _layers[index];
  if (!layer.start.empty()) return layer.start;
  if (!layer.states.all.empty()) return layer.states.all.front().name;
  // The second layer stays empty unless its own data names or lists a state; the fallbacks below
  // serve the first layer alone.
  if (index > 0) return "";
  if (_loop.clip) return std::string(kLoop);
  const auto names = _ownClips.files.empty() ? std::vector<std::string>() : _ownClips.files.front()->ClipNames();
  return names.empty() ? "" : names.front();
}

void Animator::StartOnce() {
  // The flag is set before the work, so a call that comes back here during the start returns at
  // once.
  if (std::exchange(_started, true)) return;
  if (const Ref<SkeletonAnimation> skeleton = DrivenSkeleton()) skeleton->DriveWith(_player);
  _player->ClearAll();
  _states = {};
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (const std::string start = StartState(layer); !start.empty()) _startTime.ApplyTo(*Enter(start, layer, 0));
  }
}

Ref<TrackEntry> Animator::Enter(std::string_view name, int layer, std::optional<float> fade) {
  // A copy, so `name` may be a view of the very entry in `_states` that is overwritten below.
  const AnimatorState state = StateNamed(name, layer);
  const Asset<Clip> clip = ClipNamed(state.clip);
  if (clip) _poser.Bind(GetObject(), clip);
  // The state's own setting wins over the clip's, and a state without a clip does not loop.
  const bool loop = state.loop.value_or(clip && clip->loop);
  // The caller's fade comes first, then the state's, then the animator's. `Play` passes 0 and so
  // cuts, while a transition passes nothing and gets the written fade.
  const Ref<TrackEntry> entry = _player->Set(layer, clip, loop, fade.value_or(state.fade.value_or(_fade)));
  entry->SetTimeScale(state.speed);
  _states[layer] = state.name;
  return entry;
}

Ref<TrackEntry> Animator::Play(std::string_view state, int layer, std::optional<float> from) {
  // `IsIn` starts the machine when needed, so it has to run before the player is asked for its
  // current entry.
  const Ref<TrackEntry> present = IsIn(state, layer) ? _player->Current(layer) : nullptr;
  if (present && present->IsLooping() && !from) return present;
  const Ref<TrackEntry> entry = Enter(state, layer, 0);
  // `from` is a fraction: 0.5 in an entry of 2 seconds starts at 1 second.
  entry->SetTrackTime(from.value_or(0) * entry->Length());
  return entry;
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
  const bool present = IsIn(state, layer);
  const Ref<TrackEntry> entry = _player->Current(layer);
  // A state that played once to its end is entered again, though its name is still the present
  // one.
  if (!present || !entry || (entry->IsComplete() && !entry->IsLooping())) Enter(state, layer, seconds);
}

const std::string& Animator::StateName(int layer) {
  StartOnce();
  return _states.at(layer);
}

// A layer without a state has no entry to ask, hence the test of the name first.
float Animator::StateLength(int layer) { return StateName(layer).empty() ? 0 : _player->Current(layer)->Length(); }

float Animator::NormalizedTime(int layer) {
  const float length = StateLength(layer);
  // After 5 seconds of a 2 second loop this is 2.5. An empty state or one without length gives 0
  // and avoids the division.
  return length > 0 ? _player->Current(layer)->TrackTime() / length : 0;
}

bool Animator::Mentions(std::string_view name) const { return _layers[0].Mentions(name) || _layers[1].Mentions(name); }

AnimatorParameters& Animator::Parameters() {
  // The start values are copied on first use, so they remain as written for the next start.
  return _parameters ? *_parameters : _parameters.emplace(_startParameters);
}

void Animator::SetTrigger(std::string_view name) {
  if (Mentions(name)) {
    Parameters().byName[std::string(name)] = {.value = 1, .isTrigger = true};
  } else if (HasState(name)) {
    // Without this, the first `Advance` would still start the machine and replace the state
    // entered here.
    StartOnce();
    Enter(name, 0, std::nullopt);
  } else {
    Log::Warning("The animator of '{}' has no trigger '{}'", GetObject().Path(), name);
  }
}

// Replaces the whole parameter, so a trigger of that name turns into a plain value that
// transitions no longer use up.
void Animator::SetFloat(std::string_view name, float value) { Parameters().byName[std::string(name)] = {value}; }

float Animator::GetFloat(std::string_view name) const {
  return (_parameters ? *_parameters : _startParameters).ValueOf(name);
}

void Animator::TakeTransition(int layer) {
  const std::string& present = _states[layer];
  const AnimatorState* state = _layers[layer].states.Find(present);
  // Ways open in every state are tried before the state's own. `then` comes last and waits for the
  // clip to be complete, so a condition that holds can cut the clip short.
  const Data* target = _layers[layer].any.Take(Parameters(), present);
  if (!target && state) target = state->when.Take(Parameters(), present);
  if (target) {
    Enter(target->Text(), layer, std::nullopt);
  } else if (state && !state->then.empty() && _player->Current(layer)->IsComplete()) {
    Enter(state->then, layer, std::nullopt);
  }
}

void Animator::Advance() {
  StartOnce();
  for (int layer = 0; layer < kLayerCount; ++layer) TakeTransition(layer);
  // Transitions were taken before this step, so a clip that completes here is followed by its
  // `then` state in the next call. The notices are collected first and delivered after posing, so
  // actions meet the objects in their new pose.
  const std::vector<ClipNotice> notices = _player->Advance(Time::Delta(_clock) * _speed);
  if (_poser.IsUsed()) _poser.Show(GetObject(), *_player);
  for (const ClipNotice& notice : notices) {
    if (notice.kind != ClipNotice::Kind::Event) continue;
    CallActions(notice.name);
    _onEvent.Raise(notice.name);
  }
}

void Animator::CallActions(std::string_view event) const {
  // "Say(n-7)" gives the name "Say" and, below, the argument "n-7": 8 characters less the 3 of the
  // name and the 2 brackets. Without a closing bracket the whole text is the name.
  const std::string_view name = event.substr(0, event.ends_with(')') ? event.find('(') : event.size());
  for (const Ref<Component>& component : GetObject().GetAll<Component>()) {
    const Fields fields = Fields::Of(*component);
    const Fields::NamedAction* action = fields.FindAction(name);
    // Brackets and parameter must agree: "Say" does not call an action that takes an argument, nor
    // "JumpEnd(1)" one that takes none.
    if (!action || (action->parameter != nullptr) != (name != event)) continue;
    Guarded("An animation event", [&] {
      if (!action->parameter) return action->call({});
      const std::string_view argument = event.substr(name.size() + 1, event.size() - name.size() - 2);
      action->call(action->readArgument(Data::Parse("event", std::string(event)).WithText(argument)));
    });
  }
}

}  // namespace engine
