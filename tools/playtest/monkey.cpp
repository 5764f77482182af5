#include "engine/device/screen.h"
#include "engine/input/feed.h"
#include "framework/scenes/scene_loader_base.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kFingers = 3;
constexpr float kLongestOuting = 3;

/// Paws at the screen with several fingers at once, each at its own pace.
class Ape : public Owner {
 public:
  explicit Ape(uint64_t seed) : _whim(RandomSource(seed).Fork()) {
    for (FingerId finger = 0; finger < kFingers; ++finger) StartRoutine(this, Paw(finger));
    StartRoutine(this, Meddle());
    if (!App::Options().scene.empty()) StartRoutine(this, KeepComingBack(App::Options().scene));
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
      const Vec2 from = Anywhere();
      const bool drags = _whim.Range(0, 4) == 0;
      const Vec2 to = drags ? Anywhere() : from;
      const int frames = _whim.Range(0, drags ? 60 : 8);
      Feed::Press(finger, from);
      for (int frame = 1; frame <= frames; ++frame) {
        co_await NextFrame();
        Feed::Move(finger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
      }
      Feed::Release(finger);
    }
  }

  Routine Meddle() {
    for (;;) {
      co_await RealSeconds(_whim.Range(5.f, 50.f));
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

  /// The monkey soon finds the way out of any scene; one that was asked for by name gets it back.
  static Routine KeepComingBack(std::string scene) {
    for (;;) {
      co_await Until([&] { return Stage::ActiveScene() != scene; });
      co_await RealSeconds(kLongestOuting);
      co_await Until(IsSettled);
      // The game may have gone back there by itself meanwhile, and may be on its way out again.
      if (Stage::ActiveScene() == scene) continue;
      QEL::SceneManagement::SceneLoaderBase::SwitchToScene(scene);
      co_await Until(IsSettled);
    }
  }

  RandomSource _whim;
};

}  // namespace

bool Monkey(const Settings& settings, float seconds) {
  Settings next = settings;
  // The monkey may quit the game; it then starts again, with other whims.
  for (float left = seconds; left > 0; ++next.app.seed) {
    Session session(next);
    session.BootIntoScene();
    const Ape ape(next.app.seed);
    const float start = Time::Now(Clock::Real);
    session.Play(left);
    left = App::IsQuitting() ? left - (Time::Now(Clock::Real) - start) : 0;
    if (!session.Finish()) return false;
  }
  fmt::print("The game survived {:.0f} s.\n", seconds);
  return true;
}

}  // namespace playtest
