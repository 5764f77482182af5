/*
 * Plays the family's walk up to the river and leads into the water crossing. The base class turns
 * scene actions into animator flags, by each member's place in one list. The derived scene sets
 * everyone walking in Awake, starts the water sound and a repeating timer for logs in Start, and
 * then waits for the scene to call StartDialog. That runs the father's line, his jump and the
 * change of scene as one routine, while logs keep coming.
 */
#include "games/slide-river/water-crossing/cutscene.h"

#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "games/slide-river/river-kit/canvas_manager.h"
#include "games/slide-river/river-kit/player_age.h"
#include "games/slide-river/river-kit/scene_components.h"
#include "games/slide-river/water-crossing/waterfall.h"

namespace WaterCrossing {

using namespace engine;
using QEL::AudioController;
using QEL::AudioControllerBase;

namespace {

constexpr float kBetweenSettingOff = 0.05f;
constexpr float kBetweenStopping = 0.125f;

constexpr std::string_view kFatherLine = "ma_dv-16";
constexpr float kAfterTheLine = 0.5f;

}  // namespace

// The family

void CutsceneCore::Describe(Fields& fields) {
  fields.Required("family", family);
  fields.Action("NomboWalk", this, &CutsceneCore::NomboWalk);
  fields.Action("OrvikWalk", this, &CutsceneCore::OrvikWalk);
  fields.Action("MamaWalk", this, &CutsceneCore::MamaWalk);
  fields.Action("PapaWalk", this, &CutsceneCore::PapaWalk);
  fields.Action("NomboStopWalk", this, &CutsceneCore::NomboStopWalk);
  fields.Action("OrvikStopWalk", this, &CutsceneCore::OrvikStopWalk);
  fields.Action("MamaStopWalk", this, &CutsceneCore::MamaStopWalk);
  fields.Action("PapaStopWalk", this, &CutsceneCore::PapaStopWalk);
  fields.Action("SetTalkNombo", this, &CutsceneCore::SetTalkNombo);
  fields.Action("SetTalkOrvik", this, &CutsceneCore::SetTalkOrvik);
  fields.Action("SetTalkMama", this, &CutsceneCore::SetTalkMama);
  fields.Action("SetTalkPapa", this, &CutsceneCore::SetTalkPapa);
  fields.Action("WalkAll", this, &CutsceneCore::WalkAll);
  fields.Action("StopAll", this, &CutsceneCore::StopAll);
}

void CutsceneCore::Validate() const {
  // The named accessors use fixed places 0 to 3, so the list must hold exactly four. Their order
  // is not checked here.
  if (family.size() != 4) throw std::runtime_error("'family' needs the girl, the boy, the mother and the father");
  for (const Ref<Animator>& member : family) member->RequireParameters({"IsRun", "IsTalk"});
}

void CutsceneCore::SetWalk(int familyId, bool isWalk) { family.at(familyId)->SetBool("IsRun", isWalk); }

void CutsceneCore::SetTalk(int familyId, bool isTalk) { family.at(familyId)->SetBool("IsTalk", isTalk); }

void CutsceneCore::WalkAll() { StartRoutine(SetWalkInTurn(true, kBetweenSettingOff)); }

void CutsceneCore::StopAll() { StartRoutine(SetWalkInTurn(false, kBetweenStopping)); }

// Starts or stops the members in list order. Setting off happens at 0, 0.05, 0.1 and 0.15 seconds,
// stopping at 0, 0.125, 0.25 and 0.375.
Routine CutsceneCore::SetWalkInTurn(bool isWalk, float between) {
  for (int member = 0; member < static_cast<int>(family.size()); ++member) {
    SetWalk(member, isWalk);
    co_await Seconds(between);
  }
}

// The way in

void MG4CutsceneStart::Describe(Fields& fields) {
  CutsceneCore::Describe(fields);
  fields.Required("endJumpPos", endJumpPos);
  fields.Required("waterLine", waterLine);
  fields.Required("woodTemplate", woodTemplate);
  fields.Required("woodSprites", woodSprites);
  fields.Required("mainAmimator", mainAmimator);
  fields.Action("StartDialog", this, &MG4CutsceneStart::StartDialog);
  fields.Action("InitNewWood", this, &MG4CutsceneStart::InitNewWood);
}

void MG4CutsceneStart::Validate() const {
  // The base check must come first: papaAnim() reads place 3, which exists only once the size is
  // known to be four.
  CutsceneCore::Validate();
  papaAnim()->RequireParameters({"ClumsyJump"});
  mainAmimator->RequireParameters({"StartGame"});
  if (!waterLine.IsComplete()) throw std::runtime_error("'waterLine' needs four points");
  if (woodSprites.empty()) throw std::runtime_error("'woodSprites' needs a picture of a log");
  if (!woodTemplate->Original().Get<WoodOnWaterMg4>()) throw std::runtime_error("'woodTemplate' needs a log");
}

void MG4CutsceneStart::Awake() { WalkAll(); }

void MG4CutsceneStart::Start() {
  AudioController::PlaySound("WaterLoop", AudioController::FX, 0.2f, true);
  if (const auto canvas = CanvasManager::Instance()) canvas->SetSkipScene(QEL::Scenes::WaterCrossing);
  // The first log comes after half a second, later ones every 7 seconds for players of five and
  // over, or every 10.5 for younger ones.
  CallEvery(kFirstLog, PlayerAge::Is5plus() ? kLogEveryFivePlus : kLogEvery, {this, &MG4CutsceneStart::InitNewWood});
}

void MG4CutsceneStart::InitNewWood() {
  if (woodSprites.empty()) {
    Log::Error("The water crossing's way in has no log to send down the stream");
    return;
  }
  const auto log = Instantiate(woodTemplate)->Get<WoodOnWaterMg4>();
  // The log keeps a pointer to waterLine, which lives in this component. Passing this as keeper
  // makes the log go when the component does, so the pointer is not used afterwards.
  log->Activate(waterLine, Random().Pick(woodSprites), this);
}

void MG4CutsceneStart::StartDialog() {
  // The father speaks and jumps once, however often the scene asks.
  if (_isDialogStarted) return;
  _isDialogStarted = true;
  StartRoutine(DialogAction());
}

Routine MG4CutsceneStart::DialogAction() {
  // The phrase gets SetTalkPapa as its callback, so the talking flag follows the audio; the
  // routine goes on only when the phrase is over.
  co_await AudioControllerBase::Play(kFatherLine).StartPhrase({this, &CutsceneCore::SetTalkPapa});
  co_await Seconds(kAfterTheLine);

  papaAnim()->SetTrigger("ClumsyJump");
  // The leap is not awaited, so the wait below runs alongside it. Its 0.7 seconds of take-off and
  // 0.8 of flight leave about 2.5 of the 4 seconds after the landing.
  Waterfall::Leap(&papaAnim()->GetObject(), endJumpPos->Position(), this);
  mainAmimator->SetTrigger("StartGame");
  co_await Seconds(kBeforeTheGame);

  // Unless the skip button got there first.
  DownhillAlongTheRiver::GoOn(QEL::Scenes::WaterCrossing);
}

}  // namespace WaterCrossing
