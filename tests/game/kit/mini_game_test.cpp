/*
 * Plays the frame around a mini game: narration, countdown, pointing finger, stars, praise and the
 * way out. Two small controllers stand in for a real game and count how often they are started or
 * asked to leave. The scene is booted from the gallery or from prefabs, time is played forward,
 * and taps or keys drive it. Panel, finger and coins are reached through static instances, which
 * must belong to the current scene. Other tests measure what the end panel costs to draw.
 */
#include "engine/core/frame_profile.h"
#include "engine/core/global.h"
#include "engine/render/display.h"
#include "engine/render/glyph_atlas.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_controller.h"
#include "game/game_test.h"
#include "game/kit/mini_game/coin_visualizer.h"
#include "game/kit/mini_game/controller_base.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/star_controller.h"
#include "game/kit/mini_game/tutorial_script.h"

namespace Game {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::StartsWith;

/// Narrates, counts down and points at the ball, whose tap wins.
struct BallGame : ControllerBase {
  int starts = 0;

  void Open(std::string narration, Ref<Object> timer) {
    m_StartAudio = std::move(narration);
    m_timerGO = timer;
    // Hands over what comes next as callbacks: CountDown runs when the narration is over, and
    // Begin when the timer is.
    StartAudioDialog({this, &BallGame::CountDown});
  }
  void CountDown() { StartRoutine(Timer(3, {this, &BallGame::Begin})); }
  void Begin() {
    ++starts;
    // A scene may come without a finger, so the instance is checked first.
    if (const auto finger = TutorialScript::Instance()) finger->MovingTap(GetObject());
  }
};

/// Counts how often it is asked to leave.
struct Leaver : ControllerBase {
  int exits = 0;

  void Exit() override {
    ++exits;
    // Counting comes before the switch, so a second request shows up in the count even when the
    // scene is already changing.
    QEL::SceneManagement::SceneLoaderBase::SwitchToScene("Map");
  }
};

class MiniGame : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    registry.Components<BallGame, Leaver>();
  }
  void SetUp() override {
    GameTest::SetUp();
    // Leaving switches to "Map", so an empty scene of that name has to exist.
    WriteContent("Map.scene.yaml", "objects: []");
  }

  static bool IsShown(std::string_view path) { return Named(path)->IsActiveInHierarchy(); }
  static std::string FingerClip() { return Named("TutorialFinger")->Get<SkeletonAnimation>()->AnimationName(); }
  static Vec2 FingerPlace() { return Named("TutorialFinger")->Position(); }
};

TEST_F(MiniGame, GoesFromNarrationThroughCountdownAndFingerToTheStarsAndOut) {
  BootInto("ShellGallery");
  const auto game = Named("Ball")->Add<BallGame>();
  game->Open("n-praise-3", Named("Timer"));
  Play(QEL::AudioController::GetSoundLength("n-praise-3"));
  EXPECT_FALSE(IsShown("Timer"));
  // The countdown appears within 0.6 seconds of the narration's end. Each of its four texts then
  // lasts 1 second, so these checks fall partway into each one and the game begins after the
  // fourth.
  Play(0.6f);
  for (const char* count : {"3", "2", "1", "Start"}) {
    EXPECT_TRUE(IsShown("Timer"));
    EXPECT_EQ(Named("Timer")->Get<Text>()->GetText(), count);
    EXPECT_EQ(game->starts, 0);
    Play(1);
  }
  EXPECT_EQ(game->starts, 1);
  EXPECT_FALSE(IsShown("Timer"));
  EXPECT_TRUE(IsShown("TutorialFinger"));
  EXPECT_THAT(sounds, testing::IsSupersetOf({"n-praise-3", "n-count-3", "n-count-1", "n-count-start"}));

  // Forgets the sounds of the opening, because the list is compared in full below.
  sounds.clear();
  TapOn("Ball");
  FinishController::Instance()->Stars3();
  // The stars come one after another: after 1.2 seconds the left one is full size and the right
  // one hasn't begun.
  Play(1.2f);
  EXPECT_FALSE(IsShown("TutorialFinger"));
  EXPECT_EQ(Named("Left/Star")->LocalScale(), Vec2(1));
  EXPECT_EQ(Named("Right/Star")->LocalScale(), Vec2(0));
  TapOn("Gift");
  TapOn("Boat");
  Play(3.6f);
  EXPECT_FALSE(IsShown("Timer")) << "a tap went through the panel";
  // The praise varies, so it is matched by the start of its name.
  EXPECT_THAT(sounds, ElementsAre("tadam6", "StarsSound", "StarsSound", "StarsSound", StartsWith("uv-vk-")));
  EXPECT_TRUE(Named("Continue")->Get<AutoScaleScript>()->IsEnabled());

  TapOn("Continue");
  EXPECT_TRUE(Arrives("Map"));
  EXPECT_FALSE(FinishController::Instance());
  EXPECT_FALSE(TutorialScript::Instance());
}

TEST_F(MiniGame, TheWordsOfPraiseAreMadeReadyWhileTheStarsCome) {
  BootWith("[{use: kit/mini-game-shell}]");
  // Fitting them to their box was done as the scene loaded: once the game is over, no frame lays out text.
  FrameProfile::Listen(true);
  // Drops what loading recorded, so that layouts are counted from here on.
  FrameProfile::Take();
  int layouts = 0;
  const auto countLayouts = [&] {
    for (const FrameProfile::Entry& entry : FrameProfile::Take())
      layouts += entry.name == "text layout" ? entry.count : 0;
  };
  FinishController::Instance()->Stars3();
  // Drawn as they spring in and once they rest, they render no letter of their own: a frame of it took milliseconds.
  // A worker makes them while the stars come, each frame drawn as in the game.
  int64_t before = 0;
  // Ends with the frame in which the text first has a size. The count is taken before each step,
  // so it holds the renderings made before that frame, and any made in it would be noticed. The
  // 600 frames are a limit in case the text never comes.
  for (int frame = 0; frame < 600 && Named("FinishText")->LocalScale() == Vec2(0); ++frame) {
    before = Global<GlyphAtlas>().Renderings();
    Step();
    Display::Measure();
    countLayouts();
  }
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    Display::Measure();
    countLayouts();
  }
  FrameProfile::Listen(false);
  // Without this the counts below would also hold if the text had never appeared.
  EXPECT_EQ(Named("FinishText")->LocalScale(), Vec2(1));
  EXPECT_EQ(Global<GlyphAtlas>().Renderings(), before);
  EXPECT_EQ(layouts, 0);
}

TEST_F(MiniGame, AStarThatRestsOverItsHollowLeavesTheHollowUndrawn) {
  BootInto("ShellGallery");
  FinishController::Instance()->Stars3();
  Play(5);
  const Pixels won = Display::Capture();
  // Must be read before the second capture, whose figures replace these.
  const float drawn = Display::LastStats().screens;
  for (const char* place : {"Left", "Middle", "Right"}) {
    ASSERT_FALSE(Named(place)->Get<Image>()->IsEnabled()) << place;
    Named(place)->Get<Image>()->SetEnabled(true);
  }
  const Pixels hollows = Display::Capture();
  // Only the soft fringe of the stars' outlines, where the hollows darkened them a shade, is not the same.
  int changed = 0;
  for (size_t i = 0; i < won.rgba.size(); i += Pixels::kChannels) {
    // Compares red, green and blue but not alpha. A pixel counts once, however many channels
    // differ by more than 8.
    for (size_t c = i; c < i + 3; ++c) {
      if (std::abs(won.rgba[c] - hollows.rgba[c]) > 8) {
        ++changed;
        break;
      }
    }
  }
  // At most half a percent of the picture may change; of 1920 by 1080 pixels that is 10368.
  EXPECT_LT(changed, won.width * won.height / 200);
  EXPECT_LT(drawn, Display::LastStats().screens - 0.04f);
}

TEST_F(MiniGame, ManyFingersAndEscapeLeaveOnce) {
  BootWith("[{use: kit/mini-game-shell, with: {exit: Game.Dialog}}, {name: Game, Game.Leaver: }]");
  const auto game = Named("Game")->Get<Leaver>();
  FinishController::Instance()->Stars3();
  Play(4);
  // Both buttons are held before either is let go, so two presses are under way at once. Escape
  // and a further tap follow, and still Exit runs once.
  Press(Named("Home")->Position(), 0);
  Press(Named("Continue")->Position(), 1);
  Release(0);
  Release(1);
  Strike(Key::Escape);
  TapOn("Home");
  EXPECT_EQ(game->exits, 1);
  EXPECT_TRUE(Arrives("Map"));
}

TEST_F(MiniGame, EscapeDuringTheNarrationEndsTheGameSilently) {
  BootInto("ShellGallery");
  Named("Ball")->Add<BallGame>()->Open("n-praise-3", Named("Timer"));
  Strike(Key::Escape);
  EXPECT_TRUE(Arrives("Map"));
  // Longer than the four seconds of a countdown, so one that had outlived its scene would be
  // heard.
  Play(6);
  EXPECT_THAT(sounds, testing::Not(testing::Contains("n-count-start")));
}

TEST_F(MiniGame, StartsAndEndsWithoutVoiceTimerOrFinger) {
  BootWith("[{name: Game}]");
  const auto game = Named("Game")->Add<BallGame>();
  // The line has no sound and there is no timer object, yet after the error the game still counts
  // its four seconds and begins.
  game->Open("no-such-line", nullptr);
  EXPECT_TRUE(TookError("no-such-line"));
  Play(4.3f);
  EXPECT_EQ(game->starts, 1);
  game->Dialog();
  game->Exit();
  EXPECT_TRUE(Arrives("Map"));
}

TEST_F(MiniGame, EachGestureOfTheFingerReplacesTheLast) {
  BootWith("[{use: kit/tutorial-finger}, {name: Fish}]");
  TutorialScript& finger = *TutorialScript::Instance();
  finger.MovingTap(Named("Fish"));
  // The fish moves after the call, and the finger still heads for 5, being halfway at 2.5. So it
  // goes by where the fish is now, not where it was when asked.
  Named("Fish")->SetPosition({5, 0});
  Play(0.25f);
  EXPECT_NEAR(FingerPlace().x, 2.5f, 0.2f);

  // The last two arguments are an offset: from (0, 1) the finger goes up 3 and lifts at (0, 4),
  // then starts over from y 1.
  finger.TapMoveAndUp({0, 1}, 0, 3);
  ASSERT_TRUE(PlayUntil([] { return FingerClip() == "Tap_Up"; }, 3));
  EXPECT_EQ(FingerPlace(), Vec2(0, 4));
  ASSERT_TRUE(PlayUntil([] { return FingerClip() == "Tap_Down_Idle"; }, 3));
  EXPECT_NEAR(FingerPlace().y, 1, 0.1f);

  // Only the first pass sets out to the left.
  finger.TapAndMove({0, 0}, -2, 0);
  for (const float side : {-1.f, 1.f}) {
    // Waits for the press that opens a pass, then for the finger to be more than 1 away, where its
    // side is clear.
    ASSERT_TRUE(PlayUntil([] { return FingerClip() == "Tap_Down"; }, 5));
    ASSERT_TRUE(PlayUntil([] { return std::abs(FingerPlace().x) > 1; }, 2));
    EXPECT_GT(FingerPlace().x * side, 0);
  }

  finger.Tap({7, 7});
  // Long enough for a loop of the earlier gesture to drag the finger away if it were still
  // running.
  Play(6);
  EXPECT_EQ(FingerPlace(), Vec2(7, 7));
  finger.TapAndMove({0, 0}, 2, 0);
  Play(2);
  finger.Hide();
  // A gesture that survived Hide would bring the finger back in this time.
  Play(6);
  EXPECT_FALSE(IsShown("TutorialFinger"));
}

TEST_F(MiniGame, AHandfulOfCoinsLandsAndIsGone) {
  BootWith("[{use: kit/till-coins}]");
  const auto coins = CoinVisualizer::Instance();
  std::string events;
  coins->OnEndShow().Add({coins, [&] { events += "c"; }});
  coins->OnEndAllShow().Add({coins, [&] { events += "!"; }});
  coins->StartRoutine(coins->ShowInFlight(8, {-3, 0}, {3, 0}));
  Play(2);
  // Asked for 8, it sends five coins: one "c" for each, and "!" once after the last.
  EXPECT_EQ(events, "ccccc!");
  EXPECT_THAT(sounds, testing::Contains("coin"));
  EXPECT_TRUE(Stage::FindAll<SpriteRenderer>().empty());
}

TEST_F(MiniGame, EachSceneHasItsOwnFingerPanelAndCoins) {
  for (const char* scene : {"First", "Second"}) {
    // Two sets of coins are present, and the first one stays the instance. The second round shows
    // that nothing is kept from the scene before.
    OpenScene("[{use: kit/mini-game-shell}, {use: kit/till-coins}, {use: kit/till-coins, name: Spare}]", scene);
    Step();
    EXPECT_EQ(TutorialScript::Instance(), Named("Tutorial")->Get<TutorialScript>());
    EXPECT_EQ(FinishController::Instance(), Named("Finish")->Get<FinishController>());
    EXPECT_EQ(CoinVisualizer::Instance(), Named("TillCoins")->Get<CoinVisualizer>());
  }
}

TEST_F(MiniGame, AStarStartsOffItsPlaceAndFlashesBriefly) {
  OpenScene("[{use: kit/star-pickup, at: [3, 3]}]");
  Step();
  // Taken without sign, as the star may start off to either side: between 0.05 and 0.3 across and
  // 0.05 to 0.2 up or down.
  const Vec2 shift = glm::abs(Named("Star")->Position() - Vec2(3, 3));
  EXPECT_NEAR(shift.x, 0.175f, 0.125f);
  EXPECT_NEAR(shift.y, 0.125f, 0.075f);
  Named("Star")->Get<StarController>()->Flesh();
  Play(0.4f);
  EXPECT_TRUE(IsShown("Flesh"));
  Play(0.2f);
  EXPECT_FALSE(IsShown("Flesh"));
}

}  // namespace
}  // namespace Game
