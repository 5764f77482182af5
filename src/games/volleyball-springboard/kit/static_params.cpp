/*
 * Looks objects up by name or by tap, moves, turns, scales and fades them in routines, and hands
 * over to other scenes. The animating routines take one step a frame, scaled by the frame's delta,
 * and test their references again after each wait, because an object may be gone by then. A Lerp
 * step covers a share of the remaining gap and so shrinks near the target, which is why the moves
 * end within a small distance and not on equality.
 */
#include "games/volleyball-springboard/kit/static_params.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/enum_names.h"
#include "engine/core/stable_sort.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/scenes/scene_loader.h"
#include "game/flow/data_script.h"

namespace TwinKit {

using namespace engine;

namespace {

constexpr float kArrived = 0.005f;
constexpr float kHome = 0.05f;
constexpr float kFadeAlphaPerSecond = 220;

float Delta() { return Time::Delta(); }

/// Moves in x and y alone, and puts the object at depth 0.
void Place(Object& object, Vec2 point) {
  object.SetPosition(point);
  object.SetDepth(0);
}

// The tolerance grows with the values: up to 1 it is 0.00001, at 360 it is 0.0036.
bool IsNear(float a, float b) { return std::abs(a - b) <= 1e-5f * std::max({1.0f, std::abs(a), std::abs(b)}); }

}  // namespace

Ref<Object> StaticParamsCommon::FindNamed(std::string_view name) {
  // The stage's answer counts only if its name is exactly the one asked for; otherwise Helpers is
  // asked.
  if (auto active = Stage::Find(name); active && active->Name() == name) return active;
  return Helpers::Find(name);
}

bool StaticParamsCommon::InputMethod(std::string_view nameForCompare) {
  const auto found = InputMethod();
  return found && found->Name() == nameForCompare;
}

Ref<Object> StaticParamsCommon::InputMethod() {
  if (!Pointer::WentDown()) return nullptr;
  const auto camera = Camera::Main();
  if (!camera) return nullptr;
  const auto collider = Physics::At(camera->ScreenToWorld(Pointer::Position()));
  return collider ? Ref<Object>(collider->GetObject()) : nullptr;
}

Routine StaticParamsCommon::AutoFade(std::string scene, bool /*isNeedAds*/) {
  co_await EndOfFrame();
  const auto target = ParseEnum<QEL::Scenes>(scene);
  if (!target) {
    Log::Warning("There is no scene '{}' to fade to", scene);
    co_return;
  }
  // A request made while a level is loading is dropped, not queued.
  if (!QEL::SceneManagement::SceneLoaderBase::IsLoadingLevel()) QEL::SceneLoader::SwitchToScene(*target);
}

Routine StaticParamsCommon::AutoFade() {
  const auto fade = Helpers::Find("AutoFade");
  const auto image = fade ? fade->Get<Image>() : nullptr;
  if (!image) {
    Log::Warning("There is no image 'AutoFade' to fade");
    co_return;
  }
  fade->SetActive(true);
  float alpha = 255;
  // Counts alpha from 255 down to 0 and divides it for the image. At 220 a second the fade takes
  // about 1.16 seconds.
  while (image && alpha > 0) {
    image->SetAlpha(alpha / 255);
    co_await NextFrame();
    alpha = std::max(0.0f, alpha - kFadeAlphaPerSecond * Delta());
  }
  if (fade) fade->SetActive(false);
}

Ref<Object> StaticParamsCommon::CreateFadeCanvas() {
  auto object = Object::Create("CanvasFade");
  const auto canvas = object->Add<Canvas>();
  canvas->SetSortingLayer("UI");
  canvas->SetOrder(10000);
  return object;
}

Routine StaticParamsCommon::MoveToCorrectPlace(Ref<Object> from, Ref<Object> to, float speed) {
  while (from && to && glm::distance(from->Position(), to->Position()) > kArrived) {
    // At speed 5 and a frame of 0.02 seconds the share is 0.1, so a gap of 1 shrinks to 0.9, then
    // 0.81.
    Place(*from, Lerp(from->Position(), to->Position(), speed * Delta()));
    co_await EndOfFrame();
  }
}

Routine StaticParamsCommon::MoveToCorrectPlaceTowards(Ref<Object> from, Ref<Object> to, float speed) {
  while (from && to && glm::distance(from->Position(), to->Position()) > kArrived) {
    // Covers a fixed length for the time passed, so 3 units at speed 2 take 1.5 seconds if the
    // target stands still.
    Place(*from, MoveTowards(from->Position(), to->Position(), speed * Delta()));
    co_await EndOfFrame();
  }
}

Routine StaticParamsCommon::MoveToCorrectPlace(Ref<Object> from, Vec2 point, float speed) {
  while (from && glm::distance(from->Position(), point) > kArrived) {
    Place(*from, Lerp(from->Position(), point, speed * Delta()));
    co_await EndOfFrame();
  }
}

Routine StaticParamsCommon::MoveBack(Ref<DragGame_Child> item) {
  if (!item) co_return;
  item->placed = false;
  item->busyBack = true;
  while (item) {
    Object& object = item->GetObject();
    Place(object, Lerp(object.Position(), item->defaultPosition, kEase * Delta()));
    // Tested after the step, so even an item that is already home is placed once. The looser limit
    // of 0.05 ends the slow tail of the Lerp early.
    if (glm::distance(object.Position(), item->defaultPosition) <= kHome) break;
    co_await EndOfFrame();
  }
  if (!item) co_return;
  // busyBack stays set for the whole way and is cleared only here, before the item's own renderer
  // goes back to order 1; renderers of its children keep theirs.
  item->busyBack = false;
  if (const auto own = item->Get<Renderer>()) own->SetOrder(1);
}

Routine StaticParamsCommon::Rotate(Ref<Object> from, Ref<Object> to) {
  while (from && to && !IsNear(from->Rotation(), to->Rotation())) {
    // The shortest way round, as a spherical blend of two turns in the plane takes it.
    const float gap = std::remainder(to->Rotation() - from->Rotation(), 360.0f);
    // From 350 to 10 the gap is 20, not -340. Within a thousandth of a degree the target's own
    // value is taken, because 370 and 10 are the same turn but would not pass as near in the
    // loop's test.
    from->SetRotation(std::abs(gap) < 1e-3f ? to->Rotation() : from->Rotation() + gap * Delta());
    co_await EndOfFrame();
  }
}

Routine StaticParamsCommon::Scale(Ref<Object> from, Ref<Object> to) {
  while (from && to) {
    from->SetLocalScale(Lerp(from->LocalScale(), to->LocalScale(), Delta()));
    co_await EndOfFrame();
  }
}

Routine StaticParamsCommon::Scale(Ref<Object> from, float x, float y, float /*z*/, float speed) {
  while (from && !IsNear(from->LocalScale().x, x)) {
    const Vec2 next = Lerp(from->LocalScale(), Vec2(x, y), speed * Delta());
    // The loop's test is tighter than this limit for small scales, so the last bit is jumped. Only
    // x decides when to stop, and y takes its exact value in the same step.
    from->SetLocalScale(std::abs(next.x - x) < 1e-4f ? Vec2(x, y) : next);
    co_await EndOfFrame();
  }
}

void StaticParamsCommon::SetLayer(Ref<Object> object, std::string_view layer) {
  if (!object) return;
  for (const auto& each : object->GetAllInChildren<Renderer>(Search::All)) each->SetSortingLayer(layer);
}

void StaticParamsCommon::SetOrderInLayer(Ref<Object> object, int n) {
  if (!object) return;
  // Adding keeps the renderers' sequence: with n 10, orders 1 and 3 become 11 and 13.
  for (const auto& each : object->GetAllInChildren<Renderer>(Search::All)) each->SetOrder(each->Order() + n);
}

Routine StaticParamsCommon::LerpColor(Ref<Object> go, int colorTarget_a, float speed) {
  if (!go) co_return;
  std::vector<Ref<Renderer>> renderers = go->GetAllInChildren<Renderer>(Search::All);
  if (renderers.empty()) {
    Log::Warning("'{}' has nothing to fade", go->Name());
    co_return;
  }
  // The first renderer's alpha stands for all of them, so the others take over its value at the
  // first step.
  float alpha = renderers.front()->GetColor().a;
  const auto target = static_cast<float>(colorTarget_a);
  while (alpha != target) {
    alpha = MoveTowards(alpha, target, speed * Delta());
    for (const auto& each : renderers) {
      if (each) each->SetAlpha(alpha);
    }
    co_await NextFrame();
  }
}

// Gives each number a random key and sorts by it: keys 70, 5 and 31 for 0, 1 and 2 yield 1, 2, 0.
// A max of 0 or less yields an empty list.
std::vector<int> StaticParamsCommon::GenerateRandomMas(int max) {
  std::vector<std::pair<int, int>> keyed;
  // A negative max would turn into a huge unsigned size here.
  keyed.reserve(std::max(max, 0));
  for (int i = 0; i < max; ++i) keyed.emplace_back(Random().Range(0, std::numeric_limits<int>::max()), i);
  StableSort(keyed, [](const auto& each) { return each.first; });
  std::vector<int> order;
  order.reserve(keyed.size());
  for (const auto& [key, value] : keyed) order.push_back(value);
  return order;
}

void StaticParamsCommon::ShowPhoto(const std::string& currentSceneName, const std::string& nextScene) {
  if (const auto photo = Helpers::Find("Foto")) {
    photo->SetActive(true);
    if (const auto animator = photo->Get<Animator>()) animator->Play("Foto");
  } else {
    Log::Warning("There is no 'Foto' to flash");
  }
  Game::DataScript::sIsReturnPhotoNeed() = true;
  Game::DataScript::sScenePhotoName() = currentSceneName;
  // Two marks are stored, even when there was no "Foto" to show: for the scenes "A" and then "B"
  // the keys are "B" and "A_passed".
  Preferences::SetInt(nextScene, 1);
  Preferences::SetInt(currentSceneName + "_passed", 1);
}

void StaticParamsCommon::ToMap() {
  if (!QEL::SceneManagement::SceneLoaderBase::IsLoadingLevel()) QEL::SceneLoader::SwitchToScene(QEL::Scenes::Map);
}

Ref<Object> StaticParamsCommon::MakeFireworks() {
  const auto fireworks = Resources::Find<Template>("EffectsFireworks");
  if (!fireworks) Log::Warning("There are no fireworks to launch");
  return fireworks ? Instantiate(fireworks, {.active = false}) : nullptr;
}

void StaticParamsCommon::LaunchFireworks(const Ref<Object>& fireworks) {
  const auto camera = Camera::Main();
  if (!fireworks || !camera) return;
  // Put in the middle of the view before it is switched on, so that nothing starts at the old
  // place.
  fireworks->SetPosition(camera->ViewportToWorld({0.5f, 0.5f}));
  fireworks->SetActive(true);
}

}  // namespace TwinKit
