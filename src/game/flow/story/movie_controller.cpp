/*
 * Directs the story from its opening to the departure for dress-up. Start picks the opening from
 * DataScript, ViewScene switches between sub-scenes, and Config runs a step behind a fade.
 * SkipVideo and LoadNextScene share one way out, guarded by _isLeaving, which also silences steps
 * still waiting in a fade. What must outlast one controller is kept in Memory.
 */
#include "game/flow/story/movie_controller.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "framework/scenes/scene_loader.h"
#include "game/flow/data_script.h"
#include "game/flow/kiosk/ticket_kiosk.h"
#include "game/kit/mini_game/tutorial_script.h"

namespace StartVideo {

using namespace engine;
using namespace QEL;
using Game::DataScript;

namespace {

constexpr float kHandOverSeconds = 0.25f;
constexpr int kFullTickets = 10;
constexpr int kNumberedEffects = 30;

// The morning and the two home talks match neither this test nor the next, so ViewScene turns the
// backdrop and both skies off for them.
bool IsWayThere(SubScene scene) { return scene == SubScene::Drive || scene == SubScene::Kiosk; }

bool IsWayHome(SubScene scene) { return scene == SubScene::ParkExit || scene == SubScene::DriveBack; }

}  // namespace

MovieController::Memory& MovieController::Remembered() { return Global<Memory>(); }

Ref<MovieController> MovieController::Instance() { return Remembered().Instance; }

bool MovieController::IsFastCutScene() { return Remembered()._isFastCutScene; }

void MovieController::Describe(Fields& fields) {
  fields.Required("mainCamera", m_MainCamera);
  fields.Optional("guiCamera", m_GUICamera);
  fields.Required("scenes", m_Scenes);
  fields.Required("backdrop", _scene_2_3_4_6);
  fields.Required("daySky", _daySky);
  fields.Required("eveningSky", _eveningSky);
  fields.Required("skip", m_Skip);
  fields.Required("kiosk", _kiosk);
  fields.Required("ball", m_BallScene1_5);

  fields.Required("s1", s1);
  fields.Required("scene1Start", m_Scene1_StartPosition);
  fields.Required("fatherFinish", m_FatherFinishPosition);

  fields.Required("s2", s2);
  fields.Required("scene2Car", m_CarSkeletonScene2);
  fields.Required("scene2View", _s2_CarCameraView);
  fields.Required("scene2ViewNear", _s2_CarCameraViewNear);
  fields.Required("scene2ViewFar", _s2_CarCameraViewFar);

  fields.Required("s4", s4);
  fields.Required("scene4Car", m_CarSkeletonScene4);
  fields.Required("scene4View", _s4_CarCameraView);

  fields.Required("s5", s5);
  fields.Required("scene5Start", m_Scene5_StartPosition);
  fields.Required("s5_2", s5_2);

  fields.Required("s6", s6);
  fields.Required("scene6Start", m_Scene6_StartPosition);
  fields.Required("scene6Goal", m_Scene6_MovePosition);

  fields.Action("SkipVideo", this, &MovieController::SkipVideo);
}

void MovieController::Validate() const {
  ValidateHome();
  ValidateRoad();
}

void MovieController::Awake() {
  Memory& memory = Remembered();
  if (!memory.Instance) memory.Instance = this;
  // A run that opens on the way home has had no morning to measure.
  if (memory._startCameraSize == 0) memory._startCameraSize = m_MainCamera->Size();
}

void MovieController::Start() {
  const Ref<DataScript> data = DataScript::Instance();
  data->ChangeBackgroundMusic();
  // The flag is cleared below once it has been read, so a later visit that doesn't pass through
  // the menu opens with the walk out of the park.
  if (data->isMenu) {
    Scene1_Config();
  } else {
    Scene6_Config();
  }
  data->isMenu = false;
  TopUpTickets();
}

void MovieController::TopUpTickets() {
  const Ref<DataScript> data = DataScript::Instance();
  // Gold is only topped up: 4 tickets gain 6, while 13 stay 13. Silver is set to 10 whatever it
  // was. The counter is updated last, so that it shows the new amounts.
  if (data->goldTicketsCount < kFullTickets) data->AddGoldTickets(kFullTickets - data->goldTicketsCount);
  data->silverTicketsCount = kFullTickets;
  data->StartGame();
  _kiosk->Counter()->UpdateValues(data->goldTicketsCount, data->silverTicketsCount);
}

void MovieController::ViewScene(SubScene shown) {
  // The index is the SubScene value, so the order of m_Scenes must follow the enum. Empty entries
  // are passed over.
  for (size_t i = 0; i < m_Scenes.size(); ++i) {
    if (m_Scenes[i]) m_Scenes[i]->SetActive(static_cast<SubScene>(i) == shown);
  }
  _scene_2_3_4_6->SetActive(IsWayThere(shown) || IsWayHome(shown));
  _daySky->SetActive(IsWayThere(shown));
  _eveningSky->SetActive(IsWayHome(shown));
  // The drive leads only to the kiosk, and every visit ends there, so what came before either is never shown again:
  // letting it go frees its pictures' memory.
  if (shown != SubScene::Drive && shown != SubScene::Kiosk) return;
  // Routines that this controller started earlier end here, so one that tells the new sub-scene
  // has to be started after this call.
  StopAllRoutines();  // each told a sub-scene before, and the kiosk's routines carry its own run
  for (size_t i = 0; i < m_Scenes.size(); ++i) {
    const auto scene = static_cast<SubScene>(i);
    // Showing the drive spares the kiosk, which comes next; showing the kiosk then destroys the
    // drive too.
    if (m_Scenes[i] && scene != shown && scene != SubScene::Kiosk) Destroy(m_Scenes[i]);
  }
}

void MovieController::Config(Action step) {
  const auto unlessSkipped = [this, step = std::move(step)] {
    // Tested when the step runs, not when it is queued, because a skip can arrive during the fade
    // and the step would then show a sub-scene on the way out.
    if (!_isLeaving) step();
  };
  SceneLoader::SimulateTransition({this, unlessSkipped}, true, kHandOverSeconds);
}

PlayingSound MovieController::Say(std::string line, float volume) {
  // The name is kept for SkipVideo, which stops the line by it; it stays empty until something has
  // been said.
  audio = std::move(line);
  return AudioController::PlaySound(audio, StreamGroup::FX, volume);
}

void MovieController::Init(const Markers& markers) {
  const auto family = s1.All();
  // Markers and actors pair up by index. Local positions are copied, so a marker's parent has to
  // share the frame of its actor's parent.
  for (size_t i = 0; i < family.size(); ++i) family[i]->GetObject().SetLocalPosition(markers[i]->LocalPosition());
  s1.MotherSkeleton->GetObject().SetLocalRotation(0);
}

void MovieController::PutBallAway() {
  if (!m_BallScene1_5) return;  // gone with the morning
  // Killed first, so that no tween goes on moving a hidden ball.
  Tweens::Of(m_BallScene1_5).Kill();
  m_BallScene1_5->SetActive(false);
}

void MovieController::Scene3_Start() { _kiosk->Scene3_Start(); }

void MovieController::Scene3_Config() { Config({_kiosk, &TicketKiosk::Scene3_Config}); }

void MovieController::SkipVideo() {
  if (_isLeaving) return;
  Remembered()._isFastCutScene = true;
  PutBallAway();
  HideSkip();
  Tweens::All().Kill();
  // This has to come before LoadNextScene, which starts the routine that leaves; stopping routines
  // afterwards would end that one too and the scene would never change.
  StopAllRoutines();
  if (!audio.empty()) AudioController::StopSound(audio);
  // Covers fx-0 to fx-29, whether or not each is playing.
  for (int i = 0; i < kNumberedEffects; ++i) AudioController::StopSound(fmt::format("fx-{}", i));
  LoadNextScene();
}

void MovieController::LoadNextScene() {
  // Only the first call gets through, so a skip and the story's own end can't both start a
  // departure.
  if (std::exchange(_isLeaving, true)) return;
  // Brings time back to normal speed, so that no altered scale is carried into dress-up.
  Time::SetScale(1);
  DataScript::Instance()->m_isNewMap = false;
  Game::TutorialScript::HideInstance();
  StartRoutine(LeaveForDressUp());
}

Routine MovieController::LeaveForDressUp() {
  // The fade between two sub-scenes would swallow the request.
  while (SceneManagement::SceneLoaderBase::IsLoadingLevel()) co_await NextFrame();
  SceneLoader::SwitchToScene(Scenes::DressUp);
}

}  // namespace StartVideo
