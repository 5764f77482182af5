#include "game/flow/kiosk/ticket_kiosk.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "game/flow/story/movie_controller.h"
#include "game/kit/ambience/visitor.h"
#include "game/kit/mini_game/tutorial_script.h"

namespace StartVideo {

using namespace engine;
using Game::TutorialScript;
using QEL::AudioController;

namespace {

constexpr float kWideShot = 7.5f;
constexpr float kDeskShot = 5;
constexpr float kWheelShot = 3;
/// The camera looks this far to the wheel's left, where the girl stands.
constexpr float kBesideWheel = 2;
constexpr float kFlightSeconds = 3;
constexpr float kWaitAtCar = 0.5f;
constexpr float kWaitAfterFade = 2;

constexpr float kHintSeconds = 2;
constexpr float kHintRestSeconds = 5;
constexpr int kHintOrder = 1000;

constexpr int kInterfaceLayer = 5;
constexpr float kToyGrowth = 4.3f;
constexpr float kToySeconds = 1;
constexpr float kToyDepth = 1;

constexpr char kJump[] = "cutSc_room_Jump";
constexpr char kCheer[] = "ep-vk-29";

}  // namespace

void TicketKiosk::Describe(Fields& fields) {
  fields.Required("family", s3);
  fields.Required("sorting", s3_SortingOrderSetter);
  fields.Required("start", m_Scene3_StartPosition);
  fields.Required("desk", Scene3_PlayDeskPosition);
  fields.Required("nearPark", Scene3_NearParkPosition);
  fields.Required("cameraPosition", _kioskCameraPosition);
  fields.Optional("arrivalView", _arrivalView);
  fields.Required("inside", _insidePosition);
  fields.Optional("crowd", _crowd);
  fields.Required("cashier", m_CashierSkeletonAnimation);
  fields.Required("cashierHand", m_CashierHandSkeletonAnimation);
  fields.Required("money", m_MoneyScene3);
  fields.Required("tickets", m_TicketsScene3);
  fields.Required("counter", m_TopTicketPanel);
  fields.Required("roulette", m_Roulette);
  fields.Required("shop", m_Shop);
}

void TicketKiosk::Validate() const {
  for (const Actor& actor : s3.All()) actor->RequireClips({kWalk, kRun, kStand, kJump});
  ValidateDesk();
}

void TicketKiosk::Awake() {
  s3.FatherSkeleton->SetAnimation(0, kStand, false);
  s3.FatherSkeleton->OnEvent().Add({this, &TicketKiosk::OnEventFather});
  s3.FatherSkeleton->OnComplete().Add({this, &TicketKiosk::OnCompleteFather});
  m_CashierHandSkeletonAnimation->OnEvent().Add({this, &TicketKiosk::OnEventCashier});
  m_CashierHandSkeletonAnimation->OnComplete().Add({this, &TicketKiosk::OnCompleteCashier});
}

void TicketKiosk::Mirror(Actor actor) {
  Object& object = actor->GetObject();
  object.SetLocalScale(object.LocalScale() * Vec2(-1, 1));
}

Tween TicketKiosk::InStep(Actor walker, const Tween& move) {
  const auto matchStride = [walker, last = std::make_shared<Vec2>(walker->GetObject().Position())] {
    const Vec2 now = walker->GetObject().Position();
    const float covered = glm::distance(now, std::exchange(*last, now));
    if (Time::Delta() > 0) Game::Ambience::MatchStride(*walker, covered / Time::Delta());
  };
  return move.OnUpdate({walker, matchStride});
}

void TicketKiosk::Scene3_Start() {
  Scene3_Init();
  Scene3_MoveCamera(kWaitAtCar, kFlightSeconds, {this, &TicketKiosk::Begin});
}

void TicketKiosk::Scene3_Config() {
  Scene3_Init();
  Begin();
  const Ref<Camera> camera = MovieController::Instance()->MainCamera();
  camera->SetSize(kWideShot);
  if (_arrivalView) camera->GetObject().SetPosition(_arrivalView->Position());
  Scene3_MoveCamera(kWaitAfterFade, kFlightSeconds);
}

void TicketKiosk::Scene3_Init() {
  MovieController::Instance()->HideSkip();
  Game::DataScript::Instance()->mapAfterCutScene = true;
  const auto family = s3.All();
  for (size_t i = 0; i < family.size(); ++i) family[i]->GetObject().SetPosition(m_Scene3_StartPosition[i]->Position());
  Loop(m_CashierSkeletonAnimation, kCashierIdle);
}

void TicketKiosk::Scene3_MoveCamera(float delay, float seconds, Action onArrival) {
  const auto fly = [this, seconds, onArrival = std::move(onArrival)] {
    const Ref<MovieController> director = MovieController::Instance();
    MoveTo(director->MainCamera()->GetObject(), _kioskCameraPosition->Position(), seconds)
        .SetEase(Ease::InOutCubic)
        .OnComplete(onArrival);
    for (const Ref<Camera>& camera : {director->GUICamera(), director->MainCamera()}) {
      if (camera) SizeTo(camera, kDeskShot, seconds).SetEase(Ease::InOutCubic);
    }
  };
  DelayedCall(delay, {this, fly}, Clock::Real);
}

void TicketKiosk::Begin() {
  MovieController::Instance()->ViewScene(SubScene::Kiosk);
  if (_crowd) _crowd->SetActive(true);
  StartRoutine(Scene3_Action());
}

void TicketKiosk::Scene3_Roulette(float cameraSeconds) {
  const Ref<Camera> camera = MovieController::Instance()->MainCamera();
  const auto invite = [this] {
    m_Roulette->Activate();
    StartRoutine(Roulette());
  };
  Time::SetScale(1);
  m_TopTicketPanel->GetObject().SetActive(true);
  MoveTo(camera->GetObject(), m_Roulette->GetObject().Position() - Vec2(kBesideWheel, 0), cameraSeconds)
      .SetEase(Ease::InOutQuad);
  SizeTo(camera, kWheelShot, cameraSeconds).SetEase(Ease::InOutQuad).OnComplete({this, invite});
}

Routine TicketKiosk::Roulette() {
  while (m_Roulette->isActive()) {
    if (const auto finger = TutorialScript::Instance())
      finger->Tap(m_Roulette->GetObject().Position(), kHintOrder, 0, "UI");
    co_await Seconds(kHintSeconds);
    TutorialScript::HideInstance();
    co_await Seconds(kHintRestSeconds);
    if (m_Roulette->isActive()) AudioController::PlaySound("n-50");
  }
}

void TicketKiosk::Scene3_WinItem(Ref<Object> item) {
  item->SetLayer(kInterfaceLayer);
  if (const Ref<Object> image = item->Find("image")) image->SetLayer(kInterfaceLayer);
  StartRoutine(NameToy());
  StartRoutine(ShowToy(item));
}

// The girl's cheer comes first, so that the narrator is heard whole.
Routine TicketKiosk::NameToy() {
  co_await Seconds(AudioController::GetSoundLength(kCheer));
  MovieController::Instance()->Say(Random().Pick(m_Gifts));
}

Routine TicketKiosk::ShowToy(Ref<Object> item) {
  const float size = item->LocalScale().x;
  item->SetParent(m_Shop);
  ScaleTo(item, size * kToyGrowth, kToySeconds);
  item->Child(0)->Child(0)->SetActive(true);  // the shine behind it

  const Vec2 middle = MovieController::Instance()->MainCamera()->GetObject().Position();
  co_await MoveTo(item, Vec3(middle, kToyDepth), kToySeconds);
  co_await ScaleTo(item, 0.f, kToySeconds).SetEase(Ease::InBack);
  item->SetActive(false);
}

void TicketKiosk::ReactionOnWin() {
  LoopAtRandomFrame(s3.NomboSkeleton, kJump);
  AudioController::PlaySound(kCheer);
}

}  // namespace StartVideo
