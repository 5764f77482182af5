#include <array>

#include "app/options.h"
#include "engine/device/screen.h"
#include "engine/input/feed.h"
#include "framework/scenes/scene_loader_base.h"
#include "playtest/autopilot.h"
#include "playtest/commands.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kFingers = 3;
/// Longer than any answer that a touch sets going after a moment, such as a button that leads on.
constexpr float kStillness = 3;
/// A grown-up who takes the tablet back needs no more than this to find the map.
constexpr float kLongestWayHome = 180;
/// How long a tap on the way home may take to show its answer.
constexpr float kLongestAnswer = 8;
constexpr std::string_view kHub = "Map";
/// A child reaches a game no sooner than this after the app starts, past the splash and the menu: by then the game has
/// set up what it starts a few seconds in, such as the ads of a phone.
constexpr float kSecondsBeforeAGame = 6;
constexpr float kLongestLoad = 30;
/// Scenes that no transition may lead to, which a run asked for by name opens at once: the boot, and the question of a
/// rating that comes only on the way out of a game.
constexpr std::array<std::string_view, 2> kOpenedOnlyByTheGame = {"InitScene", "RateMeScene"};

bool IsOnTheMap() { return IsSettled() && Stage::ActiveScene() == kHub; }

/// Paws at the screen with several fingers at once, each at its own pace.
class Ape : public Owner {
 public:
  /// With a scene, it keeps coming back there.
  Ape(uint64_t seed, std::string scene) : _whim(RandomSource(seed).Fork()) {
    for (FingerId finger = 0; finger < kFingers; ++finger) StartRoutine(this, Paw(finger));
    StartRoutine(this, Meddle());
    if (!scene.empty()) StartRoutine(this, KeepComingBack(std::move(scene)));
  }

 private:
  Vec2 Anywhere() {
    const float x = _whim.Value();
    return Vec2(x, _whim.Value()) * Screen::Size();
  }

  Routine Paw(FingerId finger) {
    // The first finger is busy; the others join in now and then.
    const float longestRest = finger == 0 ? 0.4f : 3;
    for (;;) {
      co_await RealSeconds(_whim.Range(0.f, longestRest));
      co_await Until([this] { return !_resting; });
      const Vec2 from = Anywhere();
      const bool drags = _whim.Range(0, 4) == 0;
      const Vec2 to = drags ? Anywhere() : from;
      const int frames = _whim.Range(0, drags ? 60 : 8);
      Feed::Press(finger, from);
      ++_pressing;
      for (int frame = 1; frame <= frames; ++frame) {
        co_await NextFrame();
        Feed::Move(finger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
      }
      Feed::Release(finger);
      --_pressing;
    }
  }

  Routine Meddle() {
    for (;;) {
      co_await RealSeconds(_whim.Range(5.f, 50.f));
      co_await Until([this] { return !_resting; });
      if (_whim.Range(0, 2) == 0) {
        Feed::KeyDown(Key::Escape);
        Feed::KeyUp(Key::Escape);
      } else {
        App::SetPaused(true);
        co_await RealSeconds(_whim.Range(0.f, 2.f));
        App::SetPaused(false);
      }
    }
  }

  /// The monkey soon finds the way out of any scene, and every way leads to the map; from there, a scene that was
  /// asked for by name is opened again, as a child goes back to a game. First its paws keep still for a while, so that
  /// what its last touches set going has happened: no child sees the game leap from under a button about to lead on.
  Routine KeepComingBack(std::string scene) {
    for (;;) {
      co_await Until(IsOnTheMap);
      _resting = true;
      co_await Until([this] { return _pressing == 0; });
      co_await RealSeconds(kStillness);
      if (IsOnTheMap()) {
        QEL::SceneManagement::SceneLoaderBase::SwitchToScene(scene);
        co_await Until(IsSettled);
      }
      _resting = false;
    }
  }

  RandomSource _whim;
  bool _resting = false;
  int _pressing = 0;
};

/// Goes home by touches: the home button where the scene shows one, and elsewhere what its player would do.
Routine WalkHome(Child& grownUp) {
  for (;;) {
    co_await Until(IsSettled);
    const std::string scene(Stage::ActiveScene());
    if (scene == kHub) co_return;
    if (const Ref<Object> home = Stage::Find("Home"); home && InReach(*home)) {
      co_await grownUp.Think();
      co_await grownUp.TapOn(home);
      const Deadline answer(kLongestAnswer, Clock::Real);
      co_await Until([&] { return Stage::ActiveScene() != scene || answer.HasPassed(); });
    } else if (const Player* player = Autopilot::PlayerOf(scene)) {
      // Such a scene leads on by itself once it is played; its player may need a good while.
      RoutineHandle helping = StartRoutine(grownUp, player->play(grownUp));
      co_await Until([&] { return Stage::ActiveScene() != scene; });
      helping.Stop();
      grownUp.Release();
    } else {
      Log::Error("{} has neither a home button nor a player to find the way on", scene);
      co_return;
    }
  }
}

/// After the monkey, a grown-up takes the tablet and finds the map. Answers whether it came in time.
bool ReturnToMap(Session& session) {
  for (FingerId finger = 0; finger < kFingers; ++finger) Feed::Release(finger);
  App::SetPaused(false);
  Child grownUp(App::Options().seed);
  const RoutineHandle walking = StartRoutine(grownUp, WalkHome(grownUp));
  const std::string from(Stage::ActiveScene());
  if (session.PlayUntil(IsOnTheMap, kLongestWayHome)) return true;
  Log::Error("The map was not reached from {} within {:.0f} s: the way ended in {}", from, kLongestWayHome,
             Stage::ActiveScene());
  return false;
}

}  // namespace

bool Monkey(const Settings& settings, float seconds, bool thenMap) {
  // The game starts as it does on a device, and is taken to the scene asked for once a child could have got there.
  const std::string scene = settings.app.scene;
  const bool opensAtOnce = std::ranges::find(kOpenedOnlyByTheGame, scene) != kOpenedOnlyByTheGame.end();
  Settings next = settings;
  if (!opensAtOnce) next.app.scene.clear();
  // The monkey may quit the game; it then starts again, with other whims.
  for (float left = seconds; left > 0; ++next.app.seed) {
    Session session(next);
    session.BootIntoScene();
    const float start = Time::Now(Clock::Real);
    if (!scene.empty() && !opensAtOnce) {
      app::RequireScene(scene);
      session.Play(std::min(left, kSecondsBeforeAGame));
      QEL::SceneManagement::SceneLoaderBase::SwitchToScene(scene);
      if (!session.PlayUntil([&] { return IsSettled() && Stage::ActiveScene() == scene; }, kLongestLoad)) {
        Log::Error("{} never opened", scene);
      }
    }
    std::optional<Ape> ape(std::in_place, next.app.seed, opensAtOnce ? std::string() : scene);
    session.Play(left - (Time::Now(Clock::Real) - start));
    left = App::IsQuitting() ? left - (Time::Now(Clock::Real) - start) : 0;
    ape.reset();
    if (left <= 0 && thenMap && !App::IsQuitting() && ReturnToMap(session)) {
      fmt::print("The map was reached from where the monkey left off.\n");
    }
    if (!session.Finish()) return false;
  }
  fmt::print("The game survived {:.0f} s.\n", seconds);
  return true;
}

}  // namespace playtest
