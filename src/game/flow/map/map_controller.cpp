/*
 * Runs the map from arrival to departure and takes payment for the games. NextScene turns a game's
 * number into a scene and a kind of ticket, ProcessSceneLoading pays and sends the ticket flying,
 * and its landing calls LoadScene. GoHome is the other way out, also taken by CheckTickets when no
 * ticket is left. The strip's single press decides between them: icons take it before they call
 * NextScene, GoHome takes it itself.
 */
#include "game/flow/map/map_controller.h"

#include "engine/engine.h"
#include "framework/audio/audio_controller.h"
#include "framework/scenes/scene_loader.h"
#include "game/flow/map/games.h"
#include "game/flow/map/mini_games_menu_manager.h"
#include "game/kit/helpers/published.h"

using namespace engine;
using QEL::Scenes;

namespace Game::Map {
namespace {

constexpr float kTicketCheckDelay = 0.5f;

}  // namespace

Ref<MapController> MapController::Instance() { return Game::Published<MapController>::Instance(); }

void MapController::Describe(Fields& fields) {
  fields.Required("silvercTicketsCounter", silvercTicketsCounter);
  fields.Required("goldTicketsCounter", goldTicketsCounter);
  fields.Required("silverTicket", _silverTicket);
  fields.Required("goldenTicket", _goldenTicket);
  fields.Required("guiCamera", m_GUICamera);
  fields.Action("GoHome", this, &MapController::GoHome);
}

void MapController::Awake() { Game::Published<MapController>::Publish(this); }

void MapController::Start() {
  const Ref<DataScript> store = DataScript::Ensure();
  store->ChangeBackgroundMusic();
  store->SetMinigame9Progress(0);
  Time::SetScale(1);
  store->StartGame();
  UICounterUpdater();
  QEL::AudioController::PlaySound("fx-10", QEL::StreamGroup::FX, 1, true);
  StartRoutine(CheckTickets());
}

Routine MapController::CheckTickets() {
  co_await Seconds(kTicketCheckDelay);
  if (DataScript::Instance()->GetAllTicketsCount() > 0) co_return;
  // GoHome does nothing during a load, so without this wait the child would stay on the map with
  // no tickets.
  co_await Until([] { return !QEL::SceneManagement::SceneLoaderBase::IsLoadingLevel(); });
  GoHome();
}

void MapController::UICounterUpdater() {
  const Ref<DataScript> store = DataScript::Instance();
  silvercTicketsCounter->SetText(std::to_string(store->silverTicketsCount));
  goldTicketsCounter->SetText(std::to_string(store->goldTicketsCount));
}

void MapController::NextScene(Ref<Object> icon, int value) {
  if (icon) _btnPos = icon->Position();
  // Number 4 gives CafeScene for a gold ticket; a number that is no game starts nothing.
  if (IsGame(value)) ProcessSceneLoading(SceneOfGame(value), IsGoldGame(value));
}

void MapController::ProcessSceneLoading(Scenes scene, bool isGoldenTicket) {
  const Ref<DataScript> store = DataScript::Instance();
  // Game 3 costs silver, but gold once the silver is at 0. Game 4 costs gold however much silver
  // there is.
  const bool inGold = isGoldenTicket || store->silverTicketsCount <= 0;
  if (inGold) {
    store->SubtractGoldTickets(1);
  } else {
    store->SubtractSilverTickets(1);
  }
  UICounterUpdater();

  const Ref<Ticket> ticket = inGold ? _goldenTicket : _silverTicket;
  ticket->GetObject().SetActive(true);
  // The scene is captured by value, as the callback runs long after this call has returned.
  ticket->Show(m_GUICamera->GetObject().Position(), _btnPos, {this, [this, scene] { LoadScene(scene); }});
}

void MapController::LoadScene(Scenes scene) {
  if (QEL::SceneManagement::SceneLoaderBase::IsLoadingLevel()) return;  // the map was left while the ticket flew
  if (const auto store = DataScript::Instance()) store->SetMapCameraPositionX(Camera::Main()->GetObject().Position().x);
  QEL::SceneLoader::SwitchToScene(scene);
}

void MapController::GoHome() {
  // The curtain may still be lifting from the way here.
  if (QEL::SceneManagement::SceneLoaderBase::IsLoadingLevel()) return;
  // Asked only after the loading check: a tap under the curtain would otherwise use up the visit's
  // one press and lock the strip.
  if (!MiniGamesMenuManager::Instance()->TakePress()) return;
  // With 0 the strip next opens on the first game.
  MiniGamesMenuManager::lastGameIndex() = 0;
  QEL::SceneLoader::SwitchToScene(Scenes::StartVideo);
}

}  // namespace Game::Map
