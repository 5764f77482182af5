#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/flow/kiosk/all_tickets_counter.h"
#include "game/flow/kiosk/roulette_script.h"
#include "game/flow/story/family.h"
#include "game/kit/placing/sorting_order_setter.h"

namespace StartVideo {

/// The story's last sub-scene: the father buys the tickets, the child spins the wheel, and the family walks into the
/// park. `MovieController` begins it, and lends it the cameras and the way out.
class TicketKiosk final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  // For the director.

  /// From the car: the camera flies over, and then the family comes.
  void Scene3_Start();
  /// From home, while the screen is covered: the family comes as the camera closes in.
  void Scene3_Config();
  engine::Ref<AllTicketsCounter> Counter() const { return m_TopTicketPanel; }

  // For the wheel.

  /// Flies the slot with its toy up to the screen.
  void Scene3_WinItem(engine::Ref<engine::Object> item);
  void WinDrexxBox(engine::Ref<DressBox> box) { box->OpenChest(); }
  void ReactionOnWin();
  /// Walks the family through the gate, and leaves for dress-up.
  void Scene3_MoveToPark();

 private:
  /// The order of `Markers`.
  enum Member { Father, Mother, Girl, Boy };
  struct Way;

  static constexpr char kWalk[] = "cutSc_walkCircle";
  static constexpr char kRun[] = "run";
  static constexpr char kStand[] = "cutSc_idle1";
  static constexpr char kCashierIdle[] = "cassa/Idle";
  /// The father stands this far behind his object, about which he is mirrored.
  static constexpr float kFatherOffset = 2.7f;

  static void Mirror(Actor actor);
  /// Keeps the walker's steps in time with the move, however it is eased.
  static engine::Tween InStep(Actor walker, const engine::Tween& move);

  void Validate() const override;
  void Awake() override;

  void Scene3_Init();
  void Scene3_MoveCamera(float delay, float seconds, engine::Action onArrival = {});
  void Begin();
  void Scene3_Roulette(float cameraSeconds);
  engine::Routine Roulette();
  engine::Routine NameToy();
  engine::Routine ShowToy(engine::Ref<engine::Object> item);

  // At the desk: ticket_kiosk_desk.cpp
  void ValidateDesk() const;
  engine::Routine Scene3_Action();
  engine::Routine WalkToDesk(Member member, float seconds);
  void TurnFather(float step);
  void OnEventFather(std::string_view event);
  void OnCompleteFather(std::string_view clip);
  void OnEventCashier(std::string_view event);
  void OnCompleteCashier(std::string_view clip);
  void PlayCashier(const std::string& clip);
  void LayTicketsDown();

  // Into the park: ticket_kiosk_gate.cpp
  engine::Routine WalkIn(Way way);
  engine::Routine CloseIn();

  Family s3;
  engine::Ref<Game::Scripts::SortingOrderSetter> s3_SortingOrderSetter;
  Markers m_Scene3_StartPosition;
  Markers Scene3_PlayDeskPosition;
  Markers Scene3_NearParkPosition;
  engine::Ref<engine::Object> _kioskCameraPosition;
  /// Where the camera first looks when the kiosk is entered through a fade: the family and the booth at once.
  engine::Ref<engine::Object> _arrivalView;
  engine::Ref<engine::Object> _insidePosition;
  /// Visitors on their way into the park, put away until the family comes to the kiosk: the morning's alone, and
  /// they load their looks only then, once the rooms at home have been let go.
  engine::Ref<engine::Object> _crowd;

  Actor m_CashierSkeletonAnimation;
  Actor m_CashierHandSkeletonAnimation;
  engine::Ref<engine::Object> m_MoneyScene3;
  engine::Ref<engine::Object> m_TicketsScene3;
  engine::Ref<AllTicketsCounter> m_TopTicketPanel;

  engine::Ref<RouletteScript> m_Roulette;
  engine::Ref<engine::Object> m_Shop;  ///< holds a toy that was won
  std::vector<std::string> m_Gifts = {"n-52", "n-53", "n-54"};
};

}  // namespace StartVideo
