/*
 * Runs a short opening scene as one coroutine: four characters walk in, one speaks, they cheer and
 * the next scene loads. Awake finds the characters by name before Start loads their outfits and
 * starts Process, which does the rest in order. The references may be empty and are tested again
 * after waits, so a missing character is passed over. JoyEffect runs beside Process, once for each
 * character.
 */
#include "games/volleyball-springboard/springboard/scene9.h"

#include "framework/scenes/scene_loader.h"
#include "games/volleyball-springboard/springboard/entity.h"

namespace JumpingFromSpringboard {

using namespace engine;

namespace {

constexpr float kBeforeWalk = 1.2f;
constexpr float kFarRight = 99;
constexpr float kCheering = 2.5f;
constexpr char kAnnouncement[] = "vk-65";

}  // namespace

void Scene9::Awake() {
  zafiController = Helpers::Find<PlayerController>("Zafi");
  orvikController = Helpers::Find<PlayerController>("Orvik");
  mamaController = Helpers::Find<PlayerController>("Nombo_mama");
  papaController = Helpers::Find<PlayerController>("Nombo_papa");
}

void Scene9::Start() {
  StaticParams::SetOrderInLayer("Nombo_papa", 40);
  StaticParams::SetOrderInLayer("Nombo_mama", 20);
  StaticParams::SetOrderInLayer("Zafi", 40);
  StaticParams::SetOrderInLayer("Orvik", 20);
  for (const auto& player : {papaController, zafiController, mamaController, orvikController}) {
    if (const auto outfit = player ? player->Get<EntityPlayer>() : nullptr)
      outfit->LoadPlayerEntity(true, true, true, true);
  }
  _fireworks = StaticParams::MakeFireworks();
  StartRoutine(Process());
}

bool Scene9::GroupWalkCheck() const {
  for (const auto& each : {zafiController, orvikController, mamaController, papaController}) {
    if (each && each->WalkCheck()) return true;
  }
  return false;
}

Routine Scene9::Process() {
  co_await Seconds(kBeforeWalk);
  if (!zafiController) {
    Log::Warning("The girl is missing; the jumps begin at once");
  } else {
    zafiController->WalkSetWalkAnimType(WalkAnimType::SpecRun);
    zafiController->Walk("ZafiWalkPoint");
    // The other three get a target far out at 99; their walk is ended by the WalkStop calls below,
    // once Zafi has stopped walking.
    for (const auto& each : {mamaController, orvikController, papaController}) {
      if (each) each->Walk(kFarRight);
    }
    if (orvikController) orvikController->WalkSetWalkAnimType(WalkAnimType::SpecRun);
    co_await While([this] { return zafiController && zafiController->WalkCheck(); });

    for (const auto& each : {zafiController, orvikController}) {
      if (each) each->WalkStop(WalkDirection::inverse);
    }
    for (const auto& each : {mamaController, papaController}) {
      if (each) each->WalkStop(WalkDirection::none);
    }
    while (zafiController && zafiController->TalkDelayed(kAnnouncement, true)) co_await NextFrame();

    for (const auto& each : {papaController, zafiController, mamaController, orvikController})
      StartRoutine(JoyEffect(each));
    StaticParams::PushEffectFireworks(_fireworks);
  }
  // Both branches meet here, so without Zafi the scene still lasts 1.2 + 2.5 = 3.7 seconds before
  // it switches.
  co_await Seconds(kCheering);
  // Whoever left for the map meanwhile has the last word.
  if (!QEL::SceneManagement::SceneLoaderBase::IsLoadingLevel())
    QEL::SceneLoader::SwitchToScene(QEL::Scenes::JumpingFromSpringboardGame);
}

// The reference is taken by value, so the coroutine keeps its own copy after the loop that started
// it has ended. A random wait of up to half a second keeps the characters from cheering in step.
Routine Scene9::JoyEffect(Ref<PlayerController> character) {
  co_await Seconds(Random().Range(0.01f, 0.5f));
  if (character && character->animPlayer) character->animPlayer->SetAnimation(0, "Joy", true);
}

}  // namespace JumpingFromSpringboard
