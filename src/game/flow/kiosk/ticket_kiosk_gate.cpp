// The walk from the wheel through the park's gate.

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "game/flow/kiosk/ticket_kiosk.h"
#include "game/flow/map/mini_games_menu_manager.h"
#include "game/flow/story/movie_controller.h"

namespace StartVideo {

using namespace engine;

namespace {

// The zoom-out to this size ends after 2 seconds while the pan goes on to 6, still before the boy
// is inside and CloseIn takes over the size.
constexpr float kWalkShot = 6;
constexpr float kZoomOutSeconds = 2;
constexpr Vec2 kGateView{0, 0};
constexpr float kPanSeconds = 6;
constexpr float kLastShot = 3;
constexpr float kCloseInSeconds = 1;
/// How much smaller they look beyond the gate.
constexpr float kInsideScale = 0.8f;

}  // namespace

/// How one of the family gets into the park.
struct TicketKiosk::Way {
  Member member;
  const char* clip;
  float secondsToGate;
  float secondsThrough;
  Vec2 offset{0};  ///< from the place inside
};

void TicketKiosk::Scene3_MoveToPark() {
  constexpr Way kWays[] = {
      {Father, kWalk, 6.5f, 3, {kFatherOffset, 0}},
      {Boy, kRun, 4, 2.5f, {1, -0.1f}},
      {Mother, kWalk, 7, 2.5f},
      {Girl, kWalk, 5, 2},
  };
  Game::MiniGamesMenuManager::launchAfterCutScene() = true;
  for (const Way& way : kWays) {
    s3_SortingOrderSetter->AddSortingGroup(s3.All()[way.member]->Get<SortingGroup>());
    StartRoutine(WalkIn(way));
  }

  const Ref<Camera> camera = MovieController::Instance()->MainCamera();
  SizeTo(camera, kWalkShot, kZoomOutSeconds);
  MoveTo(camera->GetObject(), kGateView, kPanSeconds);
}

// The way is taken by value, because the table it comes from is gone while the routine still runs.
Routine TicketKiosk::WalkIn(Way way) {
  const Actor walker = s3.All()[way.member];
  const Ref<Object> object = walker->GetObject();
  const Vec2 gate = Scene3_NearParkPosition[way.member]->LocalPosition();

  LoopAtRandomFrame(walker, way.clip);
  // Height eases out while the sideways move stays even, so the path bends and the walker nears
  // the gate's height early. Both last equally long, so waiting for one is enough.
  LocalMoveYTo(object, gate.y, way.secondsToGate).SetEase(Ease::OutCubic);
  const Tween toGate = LocalMoveXTo(object, gate.x, way.secondsToGate).SetEase(Ease::Linear);
  co_await (way.member == Boy ? toGate : InStep(walker, toGate));

  ScaleTo(object, object->LocalScale() * kInsideScale, way.secondsThrough).SetEase(Ease::Linear);
  co_await LocalMoveTo(object, _insidePosition->LocalPosition() + way.offset, way.secondsThrough).SetEase(Ease::Linear);
  Loop(walker, kStand);
  // Only the boy goes on to CloseIn, so the next scene is loaded once.
  if (way.member == Boy) co_await CloseIn();
}

/// The boy is in first, and looks back for the others.
Routine TicketKiosk::CloseIn() {
  const Ref<MovieController> director = MovieController::Instance();
  Mirror(s3.OrvikSkeleton);
  m_TopTicketPanel->GetObject().SetActive(false);
  co_await SizeTo(director->MainCamera(), kLastShot, kCloseInSeconds).SetEase(Ease::Linear);
  director->LoadNextScene();
}

}  // namespace StartVideo
