/*
 * Keeps one store for the whole run in a global slot and serves the scenes their tickets, tunes,
 * lines of praise and win fireworks from it. Awake runs Initialize, which claims the slot and
 * reads the simple counts from preferences; Start then looks at the chest's timer, loads the
 * unlocked items and fills the purse. A later copy finds the slot taken and leaves it alone, but
 * still goes through Start. Values changed through the setters are written to preferences in the
 * same call.
 */
#include "game/flow/data_script.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "framework/scenes/scene_loader.h"
#include "game/kit/characters/choice.h"

namespace Game {

using namespace engine;
using namespace QEL;

namespace {

constexpr std::string_view kRateMeCountKey = "CountShowRateMe";
constexpr std::string_view kMapCameraKey = "MapCameraPositionX";

constexpr int kFullPurse = 10;
constexpr int kTicketsOfADay = 3;
constexpr int kGreatestStoredCount = 1'000'000;
constexpr float kSlowestTimeScale = 0.25f;

struct PublishedStore {
  // Empty until the first Initialize. The two photo fields lie beside it and not in the component,
  // so they can be used with no store published.
  Ref<DataScript> instance;
  bool isReturnPhotoNeed = false;
  std::string scenePhotoName;
};

/// A stored count, held to what is safe to add to and to index with.
int StoredCount(std::string_view key) { return std::clamp(Preferences::GetInt(key), 0, kGreatestStoredCount); }

}  // namespace

Ref<DataScript> DataScript::Instance() { return Global<PublishedStore>().instance; }

Ref<DataScript> DataScript::Ensure() {
  // Instantiate's result is not used: waking the new component runs Initialize, which fills the
  // slot that the next line reads.
  if (!Instance()) Instantiate(Resources::Load<Template>("DataScript"));
  return Instance();
}

bool& DataScript::sIsReturnPhotoNeed() { return Global<PublishedStore>().isReturnPhotoNeed; }
std::string& DataScript::sScenePhotoName() { return Global<PublishedStore>().scenePhotoName; }

void DataScript::Describe(Fields& fields) {
  fields.Required("lockedItems", _allLockedItems);
  fields.Required("premiumItems", _allPremiumItems);
  fields.Required("goldenTicket", m_GoldenTicket);
  fields.Required("silverTicket", m_SilverTicket);
  fields.Required("winEffects", m_WinEffects);
  fields.Required("music", _backroundMusicList);
  fields.Optional("timerForChangeMusic", _timerForChangeMusic);
  fields.Required("goodSounds", _goodSounds);
  fields.Required("badSounds", _badSounds);
}

void DataScript::Initialize() {
  // A second copy stops here, so it is neither published nor kept across scenes.
  if (Instance()) return;
  Global<PublishedStore>().instance = this;
  GetObject().KeepAcrossScenes();

  m_isNewMap = true;
  goldTicketsCount = 0;
  allTicketsCount = 0;
  roulCount = StoredCount(ROUL_COUNT);
  m_CountShowRateMe = StoredCount(kRateMeCountKey);
  const float cameraX = Preferences::GetFloat(kMapCameraKey);
  // A stored NaN or infinity would spoil any camera position worked out from it, so it counts as
  // 0.
  m_MapCameraPositionX = std::isfinite(cameraX) ? cameraX : 0;
}

// The spare store of a later visit to the menu starts too, and so looks at the chest's timer again.
void DataScript::Start() {
  CountDate();
  LoadItemsData();
  goldTicketsCount = StoredCount(STORED_GOLD_TICKETS);
  // Tops up only a purse that holds less than a day's tickets: 0 becomes 3 and 2 becomes 5, while
  // 3 stays 3.
  if (goldTicketsCount < kTicketsOfADay) goldTicketsCount += kTicketsOfADay;
}

// T is the testers' slow motion.
void DataScript::Update() {
  // Only the published store listens; a spare one alive in the same frame would halve the scale a
  // second time.
  if (Instance() != this || !Input::WentDown(Key::T)) return;
  const float slower = Time::Scale() / 2;
  // Successive presses give 0.5, then 0.25; the next would be 0.125, below the slowest, so it
  // returns to 1.
  Time::SetScale(slower < kSlowestTimeScale ? 1 : slower);
}

// The count is set and not added to, so several gifts in a row still leave 10.
void DataScript::AddGoldTickets(int /*value*/) { goldTicketsCount = kFullPurse; }

void DataScript::StartGame() {
  // The flag is left as it is, so a repeated call on the same new day gives 3 again and not 6.
  if (m_isNewMap) allTicketsCount = kTicketsOfADay;
}

void DataScript::SetCountShowRateMe(int count) {
  m_CountShowRateMe = count;
  Save(kRateMeCountKey, count);
}

void DataScript::SetMapCameraPositionX(float x) {
  Save(kMapCameraKey, x);
  m_MapCameraPositionX = x;
}

void DataScript::Save(std::string_view data, int value) {
  Preferences::SetInt(data, value);
  Preferences::Save();
}

void DataScript::Save(std::string_view data, float value) {
  Preferences::SetFloat(data, value);
  Preferences::Save();
}

std::string DataScript::GetRandomGoodSound() { return _lastGoodSound = RandomNameExcept(_goodSounds, _lastGoodSound); }

std::string DataScript::GetRandomBadSound() { return _lastBadSound = RandomNameExcept(_badSounds, _lastBadSound); }

void DataScript::ChangeBackgroundMusic() {
  // An empty _lastMusic means that nothing has played yet, so the first tune need not wait. After
  // that, with the default of 30, a call 30 seconds after the last change is still refused and one
  // at 31 seconds is not.
  const bool hasJustBegun = !_lastMusic.empty() && Time::Now() - _timeLastChangeBackgroundMusic <= _timerForChangeMusic;
  if (hasJustBegun || _backroundMusicList.empty()) return;
  _lastMusic = RandomNameExcept(_backroundMusicList, _lastMusic);
  _timeLastChangeBackgroundMusic = Time::Now();
  AudioController::PlayMusic(_lastMusic);
}

void DataScript::PlayWinAction(Scenes targetScene, float timeAction) {
  if (const auto camera = Camera::Main()) m_WinEffects->SetPosition(camera->View().Centre());
  m_WinEffects->SetActive(true);
  AudioController::PlaySound("fireworks");

  // The store outlives the scene; a child who has left it meanwhile is not dragged somewhere else.
  const auto moveOn = [this, targetScene, scene = Stage::ActiveScene()] {
    // The fireworks go out in any case; only the switch of scene depends on where the child is
    // now.
    m_WinEffects->SetActive(false);
    const bool hasLeft = Stage::ActiveScene() != scene || SceneManagement::SceneLoaderBase::IsLoadingLevel();
    if (!hasLeft) SceneLoader::SwitchToScene(targetScene);
  };
  DelayedCall(timeAction, {this, moveOn}, Clock::Real);
}

float DataScript::GetTimeAnimation(Ref<SkeletonAnimation> skeleton, std::string_view animationName) {
  return skeleton->HasClip(animationName) ? skeleton->ClipLength(animationName) : 0;
}

float DataScript::GetTimeEvent(Ref<SkeletonAnimation> skeleton, std::string_view eventName) {
  return skeleton->EventTime(eventName).value_or(0);
}

}  // namespace Game
