// Buying the tickets. Once the father is at the desk, each clip's events and end set off the next.

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/kiosk/ticket_kiosk.h"
#include "game/flow/story/movie_controller.h"

namespace StartVideo {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr float kGirlsHeadStart = 0.7f;
constexpr float kGirlSeconds = 5.5f;
constexpr float kFatherSeconds = 5;
constexpr float kBoySeconds = 3.5f;
constexpr float kMotherSeconds = 4.5f;
constexpr float kAfterLine = 0.1f;
constexpr float kToWheelSeconds = 1;

constexpr int kHandInside = 0;
constexpr int kHandOutside = 12;

// How the tickets come to lie on the desk.
constexpr Vec2 kTicketsTilt{-54, 0};
constexpr float kTicketsRotation = 152.21f;
constexpr float kTicketsScale = 0.2f;
constexpr float kTicketsSeconds = 0.8f;

constexpr char kAsk[] = "cutSc_idle3Talk";
constexpr char kGiveMoney[] = "cutSc_ticket_giveMoney";
constexpr char kTakeTickets[] = "cutSc_ticket_takeTicket";
constexpr char kTakeMoney[] = "TakingMoney2";
constexpr char kGiveTickets[] = "GivingTickets2";

/// The cashier's body has a clip for each clip of her hand.
std::string BodyClip(const std::string& handClip) { return "cassa/" + handClip; }

}  // namespace

void TicketKiosk::ValidateDesk() const {
  s3.FatherSkeleton->RequireClips({kAsk});
  s3.FatherSkeleton->RequireEvents(kGiveMoney, {"giveMoney"});
  s3.FatherSkeleton->RequireEvents(kTakeTickets, {"takeTicket"});
  m_CashierSkeletonAnimation->RequireClips({kCashierIdle, BodyClip(kTakeMoney), BodyClip(kGiveTickets)});
  const Actor hand = m_CashierHandSkeletonAnimation;
  hand->RequireEvents(kTakeMoney, {"TakingMoneyEvent", "TakingMoneyEvent2", "TakingMoneyEvent3"});
  hand->RequireEvents(kGiveTickets, {"GivingTicketsEvent", "GivingTicketsEvent2", "GivingTicketsEvent3"});
}

Routine TicketKiosk::Scene3_Action() {
  StartRoutine(WalkToDesk(Girl, kGirlSeconds));
  co_await Seconds(kGirlsHeadStart);

  const Actor father = s3.FatherSkeleton;
  const Vec2 desk = Scene3_PlayDeskPosition[Father]->Position() + Vec2(kFatherOffset, 0);
  LoopAtRandomFrame(father, kWalk);
  co_await InStep(father, MoveTo(father->GetObject(), desk, kFatherSeconds));

  TurnFather(-2 * kFatherOffset);
  if (!MovieController::IsFastCutScene()) {
    Loop(father, kAsk);
    MovieController::Instance()->Say("dv-11");
    co_await Seconds(AudioController::GetSoundLength("dv-11") + kAfterLine);
  }
  father->SetAnimation(0, kGiveMoney, false);
}

Routine TicketKiosk::WalkToDesk(Member member, float seconds) {
  const Actor walker = s3.All()[member];
  LoopAtRandomFrame(walker, kWalk);
  co_await InStep(walker, MoveTo(walker->GetObject(), Scene3_PlayDeskPosition[member]->Position(), seconds));
  if (member == Girl) Mirror(walker);  // she has run past the desk
  Loop(walker, kStand);
}

void TicketKiosk::TurnFather(float step) {
  s3.FatherSkeleton->GetObject().Translate({step, 0});
  Mirror(s3.FatherSkeleton);
}

void TicketKiosk::OnEventFather(std::string_view event) {
  if (event == "giveMoney") {
    m_MoneyScene3->SetActive(true);
    StartRoutine(WalkToDesk(Boy, kBoySeconds));
    StartRoutine(WalkToDesk(Mother, kMotherSeconds));
  } else if (event == "takeTicket") {
    m_TicketsScene3->SetActive(false);
  }
}

void TicketKiosk::OnCompleteFather(std::string_view clip) {
  if (clip == kGiveMoney) {
    Loop(s3.FatherSkeleton, kStand);
    PlayCashier(kTakeMoney);
    m_CashierHandSkeletonAnimation->SetOrder(kHandInside);
  } else if (clip == kTakeTickets) {
    Loop(s3.FatherSkeleton, kStand);
    TurnFather(2 * kFatherOffset);
    Mirror(s3.NomboSkeleton);
    Scene3_Roulette(kToWheelSeconds);
  }
}

void TicketKiosk::OnEventCashier(std::string_view event) {
  if (event == "TakingMoneyEvent" || event == "GivingTicketsEvent") {
    m_CashierHandSkeletonAnimation->SetOrder(kHandOutside);
  } else if (event == "TakingMoneyEvent2" || event == "GivingTicketsEvent2") {
    m_CashierHandSkeletonAnimation->SetOrder(kHandInside);
  } else if (event == "TakingMoneyEvent3") {
    m_MoneyScene3->SetActive(false);
  } else if (event == "GivingTicketsEvent3") {
    LayTicketsDown();
    Loop(m_CashierSkeletonAnimation, kCashierIdle);
  }
}

void TicketKiosk::OnCompleteCashier(std::string_view clip) {
  if (clip == kTakeMoney) {
    AudioController::PlaySound("fx-15");
    PlayCashier(kGiveTickets);
  } else if (clip == kGiveTickets) {
    AudioController::PlaySound("fx-15");
    s3.FatherSkeleton->SetAnimation(0, kTakeTickets, false);
  }
}

void TicketKiosk::PlayCashier(const std::string& clip) {
  m_CashierSkeletonAnimation->SetAnimation(0, BodyClip(clip), false);
  m_CashierHandSkeletonAnimation->SetAnimation(0, clip, false);
}

void TicketKiosk::LayTicketsDown() {
  m_TicketsScene3->SetActive(true);
  TiltTo(m_TicketsScene3, kTicketsTilt, kTicketsSeconds);
  LocalRotateTo(m_TicketsScene3, kTicketsRotation, kTicketsSeconds);
  ScaleTo(m_TicketsScene3, kTicketsScale, kTicketsSeconds);
}

}  // namespace StartVideo
