/*
 * Runs the springboard contest from the first line to the final cheer. Awake gathers the family
 * and props by name, and Start sets the drawing order, dresses the jumpers and launches Process.
 * That routine lets the four jump one after another, ranks them by points behind a fade, and ends
 * with the podium, confetti and the finish. Meanwhile Update handles swipes and LateUpdate keeps
 * the camera on the current jumper, both depending on state that changes as the game goes on.
 */
#include "games/volleyball-springboard/springboard/scene10.h"

#include <algorithm>

#include "engine/core/stable_sort.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "framework/scenes/scene_loader.h"
#include "game/kit/helpers/skeleton_utils.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/volleyball-springboard/springboard/entity.h"

namespace JumpingFromSpringboard {

using namespace engine;

namespace {

constexpr float kFirstPause = 1.2f;
constexpr float kPodiumPause = 1;
constexpr float kAfterCheering = 2;
constexpr float kConfettiGap = 0.5f;
constexpr int kBalloons = 15;
constexpr int kFewestPoints = 10;
constexpr int kMostPoints = 19;
constexpr char kWaterName[] = "WaterSurface";
constexpr char kLowerWaterName[] = "WaterSurface_Lower";
constexpr char kIntroLine[] = "vk-66";
constexpr char kNextJumperLine[] = "vk-71";
constexpr char kPodiumLine[] = "vk-62";
constexpr char kPointsLine[] = "vk-72";
/// Under the water the camera sinks from above the diver to just below it over this depth, so that the deepest dive
/// shows the pool's floor beneath it rather than only the water above.
constexpr float kCameraUnderWaterOffset = -1.2f;
constexpr float kCameraSinkDepth = 8;

struct Published {
  Ref<Scene10> instance;
};

}  // namespace

void TrickDescription::Describe(Fields& fields) {
  fields.Optional("trickPoints", trickPoints);
  fields.Required("trickName", trickName);
  fields.Optional("id", id);
}

// Holds nothing until a Scene10 has gone through Awake, so callers must not ask earlier.
Ref<Scene10> Scene10::Instance() { return Global<Published>().instance; }

// The optional button and the confetti bursts are tested before use. Required ones such as
// _fadeImage, m_Pedistal and _balloonsController are used directly, so making one of them optional
// would also call for a null check.
void Scene10::Describe(Fields& fields) {
  fields.Required("fadeImage", _fadeImage);
  fields.Optional("fadeTime", _fadeTime);
  fields.Optional("cameraOffset", _cameraOffset);
  fields.Required("waterSurface", _waterSurface);
  fields.Required("hidePosition", _hidePosition);
  fields.Required("showPosition", _showPosition);
  fields.Required("textPosition", _textPosition);
  fields.Required("balloonsController", _balloonsController);
  fields.Optional("confetti", _confetti);
  fields.Required("jumpFlyUpAnimations", _jumpFlyUpAnimations);
  fields.Required("jumpFlyDownAnimations", _jumpFlyDownAnimations);
  fields.Required("textPoints", TextPoints);
  fields.Required("tramplin", animTramplin);
  fields.Optional("buttonPauseTutorial", ButtonPauseTutorial);
  fields.Required("info", _info);
  fields.Required("infoPanel", _infoPanel);
  fields.Required("scorePanel", _scorePanel);
  fields.Optional("tricks", list_Tricks);
  fields.Optional("splashes", list_Splashes);
  fields.Optional("flySpeed", flySpeed);
  fields.Required("pedistal", m_Pedistal);
  fields.Optional("jumpAnimations", m_JumpAnimations);
}

void Scene10::Validate() const {
  if (flySpeed <= 0) throw std::runtime_error("'flySpeed' must be above 0, or nobody would rise");
  animTramplin->RequireClips({"JumpStart", "Idle"});
}

void Scene10::Awake() {
  Global<Published>().instance = this;
  isTutorialNeed = true;
  // The lookups depend on the exact object names in the scene. A jumper that is not found is
  // caught later by HasFamily, before Process uses any of them.
  zafiController = Helpers::Find<PlayerController>("Zafi");
  orvikController = Helpers::Find<PlayerController>("Orvik");
  mamaController = Helpers::Find<PlayerController>("Nombo_mama");
  papaController = Helpers::Find<PlayerController>("Nombo_papa");
  trSplashPoint = Helpers::Find("SplashPoint");
  trPointDive = Helpers::Find("PointDive");
  goSourceText = Resources::Find<Template>("Scene10/TextPoints");
  animTaskRaw = Helpers::Find<Animator>("TaskRaw");
  // The draw replaces whatever trickPoints held before, so the worth of a trick differs from one
  // game to the next.
  for (auto& trick : list_Tricks)
    trick.trickPoints = static_cast<float>(Random().Range(kFewestPoints, kMostPoints + 1));
}

void Scene10::Start() {
  // The water in front of the divers, and the lower surface behind everything.
  for (const auto& water : Helpers::FindAll(kWaterName)) {
    const auto renderer = water->Get<Renderer>();
    if (!renderer) continue;
    // The jumpers get orders from 20 to 80 below, so 100 covers them all and 1 lies behind them
    // all.
    renderer->SetOrder(water->Name() == kLowerWaterName ? 1 : 100);
  }
  controlIsHard = Preferences::GetInt("controlIsHard") == 0;
  StartRoutine(Process());

  StaticParams::SetOrderInLayer("Nombo_mama", 80);
  StaticParams::SetOrderInLayer("Nombo_papa", 20);
  StaticParams::SetOrderInLayer("Zafi", 60);
  StaticParams::SetOrderInLayer("Orvik", 40);
  for (const auto& text : Stage::FindAll<WorldText>()) text->SetSortingLayer("UI");

  if (ButtonPauseTutorial) ButtonPauseTutorial->OnClick().Add({this, &Scene10::OnTutorialButton});

  // Only the body slot is loaded; head, hands and legs stay as they are. A jumper without an
  // EntityPlayer is passed over.
  for (const auto& player : {papaController, zafiController, mamaController, orvikController}) {
    if (const auto outfit = player ? player->Get<EntityPlayer>() : nullptr)
      outfit->LoadPlayerEntity(true, false, false, false);
  }
}

void Scene10::OnDisable() {
  if (ButtonPauseTutorial) ButtonPauseTutorial->OnClick().Clear();
}

// The camera is moved only while someone runs, rises or falls. In the other states it stays where
// it was put, which Process relies on for the podium view.
void Scene10::LateUpdate() {
  const bool follows = currentGameType == Scene10_GameType::run || currentGameType == Scene10_GameType::up ||
                       currentGameType == Scene10_GameType::down;
  if (!follows || !currentCharacter) return;
  const Vec2 jumper = currentCharacter->GetObject().Position();
  float offset = _cameraOffset;
  if (_waterSurface) {
    const float depth = _waterSurface->Position().y - jumper.y;
    // With a _cameraOffset of 2, a depth of 4 is halfway and gives 0.4; from a depth of 8 on, the
    // offset stays at -1.2.
    if (depth > 0) offset = Lerp(_cameraOffset, kCameraUnderWaterOffset, std::min(1.0f, depth / kCameraSinkDepth));
  }
  GetObject().SetPosition({jumper.x, jumper.y + offset});
}

void Scene10::Update() {
  // With swipes off, tricks are not watched either.
  if (!bIsSwipeEnabled) return;
  ReadSwipe();
  WatchTrick();
}

bool Scene10::HasFamily() const { return zafiController && orvikController && mamaController && papaController; }

std::vector<Ref<PlayerController>> Scene10::Family() const {
  return {zafiController, orvikController, mamaController, papaController};
}

void Scene10::Pose(const Ref<PlayerController>& player, std::string_view clip) {
  // Starting at a random frame keeps jumpers with looped poses from moving in step.
  if (player && player->animPlayer) Mordavian::Utils::SetAnimationAtRandomFrame(*player->animPlayer, 0, clip, true);
}

// The first poll starts the clip and the last one, which returns false, clears the talk state, so
// the loop must run to its end. The text is taken by value because the routine outlives the call
// that made it.
Routine Scene10::GirlSays(std::string clip) {
  while (zafiController && zafiController->TalkDelayed(clip, true)) co_await NextFrame();
}

// Does not wait, so the line plays on while the next jump begins.
void Scene10::GirlStarts(std::string_view clip) {
  if (zafiController) zafiController->TalkDelayed(clip);
}

Routine Scene10::Process() {
  // Everything below uses the four controllers unchecked. Without them the game still reports its
  // finish, so the player is not left waiting.
  if (!HasFamily()) {
    Log::Warning("The springboard needs all four of the family; the game is skipped");
    if (const auto finish = Game::FinishController::Instance()) finish->Stars3();
    co_return;
  }
  Pose(zafiController, "Idle_Pupil_2");
  Pose(mamaController, "Idle5");
  Pose(papaController, "Idle_Pupil_1");
  Pose(orvikController, "Idle4");
  co_await Seconds(kFirstPause);
  co_await GirlSays(kIntroLine);

  isTutorialNeed = true;
  co_await JumpGame(mamaController);
  ShowCharacter(*mamaController, 1.55f);
  GirlStarts(kNextJumperLine);
  co_await JumpGame(papaController);
  ShowCharacter(*papaController, 0);
  GirlStarts(kNextJumperLine);
  co_await JumpGame(orvikController);
  ShowCharacter(*orvikController, 0);
  GirlStarts(kNextJumperLine);
  co_await JumpGame(zafiController);

  // The fade runs while the line is spoken, and both must be over before the podium is set up, so
  // that nobody is seen jumping into place.
  const Tween fade = FadeTo(_fadeImage, 1, _fadeTime);
  _fadeImage->GetObject().SetActive(true);
  co_await GirlSays(kPodiumLine);
  co_await fade;

  // A move still under way could pull a jumper off the place given to it below.
  _tweenMoveCharacter.Kill();
  m_Pedistal->SetActive(true);
  std::vector<Ref<PlayerController>> ranked = Stage::FindAll<PlayerController>();
  // The minus puts the highest score first, and equal scores keep the order in which they were
  // found: 30, 45, 30 becomes 45 and then the two 30s.
  StableSort(ranked, [](const auto& each) { return -each->points; });
  // Indexed by rank, not by jumper: the winner gets none, the second right, the third and fourth
  // left.
  const WalkDirection facings[] = {WalkDirection::none, WalkDirection::right, WalkDirection::left, WalkDirection::left};
  for (size_t i = 0; i < std::min<size_t>(4, ranked.size()); ++i) {
    // Places are numbered from 1, so the winner at index 0 stands on PedistalPos_1. A missing
    // place leaves that jumper where it was, and the others keep their ranks.
    const auto place = Helpers::Find(fmt::format("PedistalPos_{}", i + 1));
    if (!place) {
      Log::Warning("The podium has no place {}", i + 1);
      continue;
    }
    ranked[i]->GetObject().SetPosition(place->Position());
    ranked[i]->SetDirection(facings[i]);
  }
  if (const auto view = Helpers::Find("Pos_Cam")) GetObject().SetPosition(view->Position());
  co_await Seconds(kPodiumPause);

  Pose(zafiController, "Idle5");
  Pose(mamaController, "Idle_Pupil_1");
  Pose(papaController, "Idle_Pupil_2");
  Pose(orvikController, "idle_2");
  // It is not awaited, so the scores below are filled in while the picture clears.
  FadeTo(_fadeImage, 0, _fadeTime);
  for (size_t i = 0; i < std::min<size_t>(4, ranked.size()); ++i) {
    const auto text = Helpers::Find<WorldText>(fmt::format("TextPoints_{}", i + 1));
    if (!text) continue;
    text->GetObject().SetActive(true);
    // The fraction is cut off for display only; the ranking used the full value.
    text->SetText(fmt::format("{}", static_cast<int>(ranked[i]->points)));
    text->SetOrder(10);
  }
  co_await GirlSays(kPointsLine);

  const Ref<PlayerController> winner = ranked.empty() ? nullptr : ranked.front();
  if (winner) co_await GirlSays(GetPhraseWinnerName(*winner));

  _balloonsController->Show(kBalloons);
  if (winner && winner->animPlayer) winner->animPlayer->SetAnimation(0, "Happy", true);
  // The others start to cheer only after the last burst and its gap, so the winner has this time
  // alone.
  co_await ShowConfetti();

  // Starts at 1 because the winner is already cheering. The routines are not awaited and run side
  // by side.
  for (size_t i = 1; i < ranked.size(); ++i) StartRoutine(JoyEffect(ranked[i]));
  co_await Seconds(kAfterCheering);
  if (const auto finish = Game::FinishController::Instance()) finish->Stars3();
}

// The offset shifts x alone: 1.55 sets a jumper beside _showPosition, and 0 right on it.
void Scene10::ShowCharacter(PlayerController& player, float offsetX) {
  player.GetObject().SetPosition(_showPosition->Position() + Vec2(offsetX, 0));
  player.SetDirection(WalkDirection::left);
  if (player.animPlayer) Mordavian::Utils::SetAnimationAtRandomFrame(*player.animPlayer, 0, "applause", true);
}

std::string Scene10::GetPhraseWinnerName(const PlayerController& player) const {
  switch (player.playerType) {
    case PlayerType::zAfi:
      return "vk-77";
    case PlayerType::orvik:
      return "vk-76";
    case PlayerType::mama:
      return "vk-75";
    case PlayerType::pApa:
      return "vk-74";
    default:
      return "";
  }
}

Routine Scene10::JoyEffect(Ref<PlayerController> player) {
  co_await Seconds(Random().Range(0.01f, 0.15f));
  // Checked after the wait, since the jumper may have gone in the meantime.
  if (!player || !player->animPlayer) co_return;
  const bool grownUp = player->playerType == PlayerType::mama || player->playerType == PlayerType::pApa;
  Mordavian::Utils::SetAnimationAtRandomFrame(*player->animPlayer, 0, grownUp ? "IceCreamHappy" : "Happy", true);
}

Routine Scene10::ShowConfetti() {
  for (const auto& burst : _confetti) {
    if (burst) burst->Play();
    // The gap follows an empty entry and the last burst as well, so three entries take 1.5
    // seconds.
    co_await Seconds(kConfettiGap);
  }
}

}  // namespace JumpingFromSpringboard
