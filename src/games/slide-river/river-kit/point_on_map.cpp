/*
 * Keeps the progress of the map in the preferences, one number for each stage: no key means
 * locked, 0 open but without stars, 1 to 3 the best stars so far. A finished stage writes its
 * stars and opens the next, and each button reads its own number as it wakes and chooses how to
 * look. The static selected stage joins the two sides: a click sets it before the scene changes,
 * the result can be stored under it, and the button that matches it reveals its stars one by one.
 * While it is above 0 further clicks do nothing, so it must be cleared before another choice.
 */
#include "games/slide-river/river-kit/point_on_map.h"

#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "framework/scenes/scene_loader.h"

namespace DownhillAlongTheRiver {

using namespace engine;

namespace {

constexpr float kSelfStart = 10;
constexpr float kStarGrowth = 3;
constexpr float kStarSpin = 180;
constexpr float kStarSeconds = 1;
constexpr float kBetweenStars = 0.5f;
const Color kLocked{0.8f, 0.8f, 0.8f, 1};

bool IsOnMap(int levelOrder) { return levelOrder >= 1 && levelOrder <= PointOnMap::maxLevelOrder; }

}  // namespace

int PointOnMap::selectedLevel = -1;

void PointOnMap::Describe(Fields& fields) {
  fields.Required("levelOrder", levelOrder);
  fields.Required("startScene", startScene);
  fields.Required("starsContainer", starsContainer);
  fields.Required("stars", stars);
  fields.Optional("lightTouchParticle", lightTouchParticle);
}

void PointOnMap::UnlockLevel(int levelOrder) {
  if (!IsOnMap(levelOrder)) throw std::out_of_range(fmt::format("Cant unlock level {}", levelOrder));
  // Writes only where there is no key, so finishing a stage again does not put the next one's
  // stars back to 0.
  if (!Preferences::HasKey(PointKey(levelOrder))) Preferences::SetInt(PointKey(levelOrder), 0);
}

void PointOnMap::SetLevelDone(int levelOrder, int starsAmount) {
  if (!IsOnMap(levelOrder)) {
    Log::Error("Cant set done level {} Try start on GameMap.", levelOrder);
    return;
  }
  if (starsAmount < 1 || starsAmount > 3) throw std::out_of_range("Stars can be only 1-3");
  // The last stage has no next one: `UnlockLevel(15)` would throw before the stars below are
  // stored.
  if (levelOrder != maxLevelOrder) UnlockLevel(levelOrder + 1);
  // With 2 stored, a result of 1 changes nothing and a result of 3 replaces it.
  if (Preferences::GetInt(PointKey(levelOrder), 0) < starsAmount)
    Preferences::SetInt(PointKey(levelOrder), starsAmount);
  Preferences::Save();
}

void PointOnMap::Awake() {
  _button = Get<Button>();
  int count = Preferences::GetInt(PointKey(levelOrder), -1);
  // Nothing comes before the first stage to open it, so its own button does so on the first visit.
  if (count < 0 && levelOrder == 1) {
    UnlockLevel(1);
    count = 0;
  }
  if (count < 0) {
    if (const auto graphic = Get<Graphic>()) graphic->SetColor(kLocked);
    return;
  }
  if (_button) _button->OnClick().Add({this, &PointOnMap::OnClick});
  starsContainer->SetActive(true);
  // A stored count beyond the button's stars shows them all.
  count = std::min(count, static_cast<int>(stars.size()));
  if (count == 0) {
    if (lightTouchParticle) lightTouchParticle->Play();
    // If a stage has been chosen by the time this call comes, `OnClick` returns without a second
    // scene change.
    CallAfter(kSelfStart, {this, &PointOnMap::OnClick});
  } else if (levelOrder == selectedLevel) {
    StartRoutine(RevealStars(count));
  } else {
    ShowStarsAtOnce(count);
  }
}

Routine PointOnMap::RevealStars(int count) {
  co_await EndOfFrame();
  for (int index = 0; index < count; ++index) {
    const Ref<Object> star = stars[index];
    const Vec2 scale = star->LocalScale();
    const float rotation = star->LocalRotation();
    star->SetActive(true);
    // Each star jumps to three times its size and half a turn away, then tweens back to the values
    // read above. A star takes 1 second and the next starts after 0.5, so two overlap.
    star->SetLocalScale(scale * kStarGrowth);
    ScaleTo(star, scale, kStarSeconds).SetEase(Ease::InElastic);
    star->SetLocalRotation(rotation + kStarSpin);
    LocalRotateTo(star, rotation, kStarSeconds);
    co_await Seconds(kBetweenStars);
  }
}

void PointOnMap::ShowStarsAtOnce(int count) {
  for (int index = 0; index < count; ++index) stars[index]->SetActive(true);
}

void PointOnMap::OnClick() {
  if (selectedLevel > 0) return;
  selectedLevel = levelOrder;
  QEL::SceneLoader::SwitchToScene(startScene, -1);
}

void PointOnMap::TestUnlock() {
  if (lightTouchParticle) lightTouchParticle->Stop();
  CancelCalls({this, &PointOnMap::OnClick});
  // An active container marks a button that is already open; going on would add the click listener
  // twice.
  if (starsContainer->IsActiveSelf()) return;
  if (_button) _button->OnClick().Add({this, &PointOnMap::OnClick});
  starsContainer->SetActive(true);
  if (const auto graphic = Get<Graphic>()) graphic->SetColor(Color{1, 1, 1, 1});
}

}  // namespace DownhillAlongTheRiver
