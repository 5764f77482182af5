/*
 * Dresses one character: a picked piece goes into its slot on the skeleton, is stored in
 * preferences under the character and slot, and is greeted with a sparkle. A reaction clip and a
 * joyful line join in, but not again until two seconds have gone by. When the visit ends,
 * SetDefaultDress fills in the parts that were never touched.
 */
#include "game/flow/dress_up/dress_up_character.h"

#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/next_frame_call.h"

namespace Game {

using namespace engine;
using namespace QEL;
using Part = Clothing::Part;
using Loader = CharacterAppearenceLoader;

namespace {

constexpr float kSecondsBetweenReactions = 2;
constexpr std::array kParts = {Part::head, Part::body, Part::legs};
// In the order of Clothing::Part, by which SlotOf indexes it.
constexpr std::array kSlots = {Loader::HEAD_SLOT, Loader::BODY_SLOT, Loader::LEGS_SLOT};

size_t IndexOf(Part part) { return static_cast<size_t>(part); }
std::string_view SlotOf(Part part) { return kSlots.at(IndexOf(part)); }

}  // namespace

void DressUpCharacter::BodyPart::Describe(Fields& fields) {
  fields.Required("defaultDress", defaultDress);
  fields.Required("reaction", reaction);
  fields.Required("effectPoint", effectPoint);
}

void DressUpCharacter::Describe(Fields& fields) {
  fields.Required("character", _character);
  fields.Required("dressUpEffect", _dressUpEffect);
  fields.Required("head", _parts[IndexOf(Part::head)]);
  fields.Required("body", _parts[IndexOf(Part::body)]);
  fields.Required("legs", _parts[IndexOf(Part::legs)]);
  fields.Optional("idle", _idle);
  fields.Optional("joySounds", _joySounds);
}

// Throws at the first thing missing from the rig or the fields, so that ChangeDress and React can
// use the clips and sounds without checking them.
void DressUpCharacter::Validate() const {
  const Ref<SkeletonAnimation> skeleton = Get<SkeletonAnimation>();
  if (!skeleton) throw std::runtime_error("there is no skeleton on this object to dress");
  if (_joySounds.empty()) throw std::runtime_error("joySounds is empty");
  for (const Part part : kParts) {
    const BodyPart& own = _parts[IndexOf(part)];
    skeleton->RequireClips({_idle, own.reaction});
    if (!CanWear(part, own.defaultDress)) throw std::runtime_error("the skin has no " + own.defaultDress);
  }
}

// Also ends a reaction that was cut short when somebody else took the stage.
void DressUpCharacter::OnEnable() { Get<SkeletonAnimation>()->SetAnimation(0, _idle, true); }

bool DressUpCharacter::CanWear(Part part, const std::string& attachmentName) const {
  return Get<SkeletonAnimation>()->HasAttachment(SlotOf(part), attachmentName);
}

void DressUpCharacter::ChangeDress(Part part, const std::string& attachmentName) {
  BodyPart& own = _parts.at(IndexOf(part));
  // Keeps SetDefaultDress from storing the default over this choice.
  own.isChanged = true;
  Loader::Wear(*Get<SkeletonAnimation>(), SlotOf(part), attachmentName);
  SaveAttachment(part, attachmentName);
  Sparkle(*own.effectPoint);
  // The piece is worn and sparkles on every pick, and only the reaction is held back: picks at 0,
  // 1 and 2.5 seconds give reactions at 0 and 2.5.
  if (_canReact) React(own.reaction);
}

void DressUpCharacter::SetDefaultDress() {
  for (const Part part : kParts) {
    const BodyPart& own = _parts[IndexOf(part)];
    // This only stores the default; the skeleton is not touched.
    if (!own.isChanged) SaveAttachment(part, own.defaultDress);
  }
}

void DressUpCharacter::SaveAttachment(Part part, const std::string& attachmentName) const {
  Preferences::SetString(Loader::StoredKey(_character, SlotOf(part)), attachmentName);
  NextFrameCall::SavePrefs();
}

void DressUpCharacter::Sparkle(const Object& point) {
  // One particle system serves all three parts, so it is moved and scaled to the part's point
  // before it plays.
  _dressUpEffect->GetObject().SetPosition(point.Position());
  _dressUpEffect->GetObject().SetLocalScale(point.LocalScale());
  _dressUpEffect->Play();
  AudioController::PlaySound("sparkle");
}

void DressUpCharacter::React(const std::string& reaction) {
  _canReact = false;
  // Not a routine, which would be lost if the character left the stage meanwhile.
  DelayedCall(kSecondsBetweenReactions, {this, [this] { _canReact = true; }});

  const Ref<SkeletonAnimation> skeleton = Get<SkeletonAnimation>();
  skeleton->SetAnimation(0, reaction, false);
  // Queued behind the reaction, which does not loop, so the character returns to its idle clip by
  // itself.
  skeleton->AddAnimation(0, _idle, true);
  AudioController::PlaySound(Random().Pick(_joySounds));
}

}  // namespace Game
