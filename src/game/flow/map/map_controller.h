#pragma once

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "framework/scenes/scenes.h"
#include "game/kit/shows/ticket.h"

namespace Game::Map {

/// The hub between the games. It shows the tickets, and pays one for the game that the child has chosen.
class MapController final : public engine::Component {
 public:
  /// The running map; empty in any other scene.
  static engine::Ref<MapController> Instance();

  void Describe(engine::Fields& fields) override;

  /// Starts the game of that number. Its ticket flies to the icon, or with none to where the last one went.
  void NextScene(engine::Ref<engine::Object> icon, int value);
  /// Pays, in gold if asked to or if the silver has run out, and loads the scene when the ticket has landed.
  void ProcessSceneLoading(QEL::Scenes scene, bool isGoldenTicket);
  void LoadScene(QEL::Scenes scene);
  /// Ends the day in the park, unless a game has been chosen already.
  void GoHome();
  void UICounterUpdater();

 private:
  void Awake() override;
  void Start() override;
  engine::Routine CheckTickets();

  engine::Ref<engine::Text> silvercTicketsCounter;
  engine::Ref<engine::Text> goldTicketsCounter;
  engine::Ref<Ticket> _silverTicket;
  engine::Ref<Ticket> _goldenTicket;
  engine::Ref<engine::Camera> m_GUICamera;
  engine::Vec2 _btnPos{0};
};

}  // namespace Game::Map
