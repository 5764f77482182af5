#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "framework/scenes/scenes.h"

namespace Game {

/// The game's one data store: tickets, the chest's clothes and its timer, what the scenes tell each other, and the
/// pools of tunes and praise. It is the template "DataScript"; the first to wake lasts for the whole run.
class DataScript final : public engine::Component {
 public:
  static constexpr std::string_view STORED_GOLD_TICKETS = "purchasedTickets";
  static constexpr std::string_view SAVED_DATE = "SaveDate";
  static constexpr std::string_view DAYS_PASED = "DaysPased";
  static constexpr std::string_view ITEMS_DATA = "UnlockedItems";
  static constexpr std::string_view ROUL_COUNT = "RoulCount";
  /// The days between two premium items.
  static constexpr int DAYS_COUNT = 2;
  /// The mini-games on the map, which are numbered from 1.
  static constexpr int COUNT_LEVELS = 16;
  // The family's relative heights. The skins already have them.
  static constexpr float FATHER_SCALE = 1;
  static constexpr float MOTHER_SCALE = 0.889f;
  static constexpr float NOMBO_SCALE = 0.713f;
  static constexpr float ORVIK_SCALE = 0.529f;

  /// The published store. The main menu makes it, and so does a start with `--scene`.
  static engine::Ref<DataScript> Instance();
  /// The published store, made from its template if there is none yet.
  static engine::Ref<DataScript> Ensure();
  /// Whether a game has left to take a photo, and the scene to come back to.
  static bool& sIsReturnPhotoNeed();
  static std::string& sScenePhotoName();

  void Describe(engine::Fields& fields) override;
  /// Publishes this store, unless there is one already.
  void Initialize();

  // Tickets. The park never runs out of them: any gift fills the gold counter, and paying takes nothing.

  void AddGoldTickets(int value);
  void SubtractGoldTickets(int /*value*/) {}
  void SubtractSilverTickets(int /*value*/) {}
  int GetAllTicketsCount() const { return goldTicketsCount + silverTicketsCount; }
  int CountAllTicket() const { return GetAllTicketsCount(); }
  int CountGoldTicket() const { return goldTicketsCount; }
  const engine::Asset<engine::Picture>& GoldenTicket() const { return m_GoldenTicket; }
  const engine::Asset<engine::Picture>& SilverTicket() const { return m_SilverTicket; }

  // The day

  /// On a new day, sets the day's tickets.
  void StartGame();
  void PlayAllMiniGame() { m_isNewMap = false; }
  bool IsNewMap() const { return m_isNewMap; }
  void SetIsNewMap(bool isNew) { m_isNewMap = isNew; }
  float Minigame9Progress() const { return m_Minigame9Progress; }
  void SetMinigame9Progress(float progress) { m_Minigame9Progress = progress; }

  // Stored values. Setting one saves at once.

  int CountShowRateMe() const { return m_CountShowRateMe; }
  void SetCountShowRateMe(int count);
  float MapCameraPositionX() const { return m_MapCameraPositionX; }
  void SetMapCameraPositionX(float x);
  static void Save(std::string_view data, int value);
  static void Save(std::string_view data, float value);

  // The chest

  /// Makes a premium item due on the first run, and when two days have passed since the last one.
  static void CountDate();
  /// Whether a premium item is due.
  static bool IsDaysPased();
  static void SetDateAvaleable(bool isAvaliable);
  /// Stores the start of the timer, in ticks of 100 ns since the year 1.
  static void SaveDate(int64_t newDate);
  static void SaveCurrentDate();

  void LoadItemsData();
  void SaveItemsData() const;
  bool CheckUnlockItems(std::string_view item) const;
  /// An item that is in neither pool is an error.
  void UnlockItem(const std::string& item);
  /// Every piece of both pools, as the developer menu's "Unlock progress" asks.
  void UnlockAllItems();
  /// Unlocks a premium item if one is due and else an ordinary one, and answers its name.
  std::string DropRandomItem();
  /// A pool that is used up falls back on the other. With both used up, the answer is an item that is owned already.
  std::string DropPremiumItem();
  std::string DropLockedItem();

  // Sounds

  /// The name of a line of praise, never the same twice in a row.
  std::string GetRandomGoodSound();
  /// The same for a line of comfort.
  std::string GetRandomBadSound();
  /// Starts another tune, unless the present one has only just begun.
  void ChangeBackgroundMusic();

  /// Shows fireworks for so many real seconds, then switches to the scene.
  void PlayWinAction(QEL::Scenes targetScene, float timeAction);

  /// The clip's length; 0 when there is no such clip.
  static float GetTimeAnimation(engine::Ref<engine::SkeletonAnimation> skeleton, std::string_view animationName);
  /// When the event comes in the first clip that has it; 0 when none has. It may read every clip of the rig.
  static float GetTimeEvent(engine::Ref<engine::SkeletonAnimation> skeleton, std::string_view eventName);

  // What the scenes leave for each other. All but the gold and the spins start afresh with each run.

  int goldTicketsCount = 0;
  int silverTicketsCount = 0;
  int allTicketsCount = 0;
  int roulCount = 0;                   ///< spins of the prize wheel
  bool m_isNewMap = true;              ///< a new day has begun
  bool isMenu = false;                 ///< the story was entered from the menu
  bool mapAfterCutScene = false;       ///< the child has come straight from the kiosk
  bool dressingHint = false;           ///< the tour of dress-up has been shown
  float m_Minigame9Progress = 0;       ///< how far the surfer had come before the break
  engine::Ref<Component> currentDrop;  ///< the falling thing that a hint points at

  // Whether each game has given its hint.
  bool isCafeTutorial = false;
  bool isFishingTutorial = false;
  bool isResqueTowerTutorial = false;
  bool isRollerCoasterTutorial = false;
  bool isSandBoxTutorial = false;
  bool isWaterGunTutorial = false;

 private:
  using Names = std::vector<std::string>;

  void Awake() override { Initialize(); }
  void Start() override;
  void Update() override;

  std::string Drop(const Names& pool, const Names& fallback);

  Names _allLockedItems;
  Names _allPremiumItems;
  Names _unlockedItems;
  engine::Asset<engine::Picture> m_GoldenTicket;
  engine::Asset<engine::Picture> m_SilverTicket;
  engine::Ref<engine::Object> m_WinEffects;

  Names _backroundMusicList;
  Names _goodSounds;
  Names _badSounds;
  float _timerForChangeMusic = 30;
  float _timeLastChangeBackgroundMusic = 0;
  std::string _lastMusic;
  std::string _lastGoodSound;
  std::string _lastBadSound;

  int m_CountShowRateMe = 0;
  float m_MapCameraPositionX = 0;
};

}  // namespace Game
