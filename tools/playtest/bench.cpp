#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <span>

#include "app/options.h"
#include "engine/core/frame_profile.h"
#include "engine/render/display.h"
#include "framework/scenes/service_fade.h"
#include "playtest/autopilot.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

using namespace engine;

constexpr std::string_view kRow = "{:<32} {:>8} {:>9} {:>7} {:>10} {:>6} {:>9} {:>9} {:>9}\n";
/// The software driver is slow, so only some frames are really drawn; the rest are measured without it.
constexpr int kFramesPerDrawing = 30;
constexpr float kLongestLoad = 30;

template <class Work>
float Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The milliseconds that this thread has spent ready to run while the system gave its cores to other work. A frame's
/// own time is its time on the clock less what this grew by meanwhile, so that a machine busy with other work, which
/// takes the core from a frame for tens of milliseconds at a time, measures the same as a quiet one. Without the
/// system's scheduling figures it stays at zero.
float WaitedForCore() {
  static const int file = open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
  std::array<char, 96> text{};
  if (file < 0 || pread(file, text.data(), text.size() - 1, 0) <= 0) return 0;
  // "on-core nanoseconds, waiting nanoseconds, time slices"
  const char* waiting = std::strchr(text.data(), ' ');
  return waiting ? static_cast<float>(std::strtoull(waiting, nullptr, 10) / 1e6) : 0;
}

/// The milliseconds that the work takes on the clock, less those that it waited for a core.
template <class Work>
float OwnMilliseconds(Work work) {
  const float waited = WaitedForCore();
  const float milliseconds = Milliseconds(work);
  return std::max(0.f, milliseconds - (WaitedForCore() - waited));
}

float Percentile(std::vector<float> values, float fraction) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[static_cast<size_t>(fraction * static_cast<float>(values.size() - 1))];
}

float PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<float>(usage.ru_maxrss) / 1024;
}

/// A scene as the bench opens it: by name, as `--scene` does, or the way a child comes to it, from a scene whose
/// player leads there. Some scenes play otherwise by the way they are entered.
struct WayIn {
  std::string scene;
  std::string from;  ///< the scene played first, or empty
  std::string_view title;

  std::string Row() const { return from.empty() ? scene : fmt::format("{} {}", scene, title); }
};

/// The scenes that a child meets otherwise than `--scene` opens them, each with the way in. The story opened by
/// name tells the way home; from the menu's button it tells the morning and the drive.
const std::vector<WayIn>& OtherWaysIn() {
  static const std::vector<WayIn> ways = {{"StartVideo", "MainMenu", "from the menu"}};
  return ways;
}

/// The settings that boot straight into the first scene of the way.
Settings Starting(const Settings& settings, const WayIn& way) {
  Settings own = settings;
  own.app.scene = way.from.empty() ? way.scene : way.from;
  return own;
}

/// Plays the scene that the way starts from, if any, until its player leads on.
void FollowWay(Session& session, const WayIn& way) {
  if (way.from.empty()) return;
  if (!session.PlayUntil([&] { return IsSettled() && Stage::ActiveScene() == way.from; }, kLongestLoad) ||
      !session.PlayUntil([] { return !IsSettled(); }, kLongestLoad)) {
    Log::Error("{} never led on to {}", way.from, way.scene);
  }
}

/// Boots, and answers the time from the picture of the scene before, the boot scene or the way's first, to the wanted
/// scene's first, less the plain drawing.
float LoadMilliseconds(Session& session, const WayIn& way) {
  session.Boot();
  FollowWay(session, way);
  Display::Draw();
  const float loading = Milliseconds([&] {
    if (!session.PlayUntil([&] { return Stage::ActiveScene() == way.scene; }, kLongestLoad))
      Log::Error("{} never opened", way.scene);
    Display::Draw();
  });
  return std::max(0.f, loading - Milliseconds(Display::Draw));
}

/// The seconds that a game minute takes with no drawing. Only the scene's own frames count: those that load the next
/// scene, or lay the curtain over this one, are that scene's load.
float UndrawnMinute(const Settings& settings, const WayIn& way, float seconds) {
  Session session(Starting(settings, way));
  const Autopilot autopilot;
  session.BootIntoScene();
  FollowWay(session, way);
  if (!session.PlayUntil([&] { return IsSettled() && Stage::ActiveScene() == way.scene; }, kLongestLoad)) return 0;
  float spent = 0;
  int frames = 0;
  for (const Deadline end(seconds, Clock::Real); !end.HasPassed() && Stage::ActiveScene() == way.scene;) {
    const float step = OwnMilliseconds([&] { session.Step(); });
    if (!IsSettled()) continue;
    spent += step;
    ++frames;
  }
  return spent / 1000 * 60 / (std::max(1, frames) * Session::kFrame);
}

/// At most so many of a call's renderers are named, the largest first.
constexpr size_t kNamedParts = 6;

struct WorstFrame {
  float second = 0;
  DrawStats stats;
  DrawBreakdown breakdown;
};

/// So many of the slowest frames are told, each with so many of its sections, the costliest first.
constexpr size_t kProfiledFrames = 6;
constexpr size_t kNamedSections = 8;
/// The driver's work that takes less than this, in milliseconds, goes unsaid.
constexpr float kLeastTold = 0.005f;

struct ProfiledFrame {
  float second = 0;
  float milliseconds = 0;
  bool drawn = false;
  std::vector<FrameProfile::Entry> sections;
};

/// Adds up where the time of the given frames went, the most first, as milliseconds a frame.
std::vector<FrameProfile::Entry> Averaged(std::span<const ProfiledFrame> frames) {
  std::map<std::pair<std::string, bool>, FrameProfile::Entry> sums;
  for (const ProfiledFrame& frame : frames) {
    for (const FrameProfile::Entry& entry : frame.sections) {
      FrameProfile::Entry& sum = sums[{entry.name, entry.aside}];
      sum.name = entry.name;
      sum.aside = entry.aside;
      sum.milliseconds += entry.milliseconds / static_cast<float>(frames.size());
      sum.count += entry.count;
    }
  }
  std::vector<FrameProfile::Entry> averaged;
  averaged.reserve(sums.size());
  for (auto& [name, sum] : sums) averaged.push_back(std::move(sum));
  std::ranges::sort(averaged, std::greater{}, &FrameProfile::Entry::milliseconds);
  return averaged;
}

std::string Told(const std::vector<FrameProfile::Entry>& sections, float milliseconds) {
  float told = 0;
  float all = 0;
  size_t named = 0;
  std::string text;
  std::string aside;
  for (const FrameProfile::Entry& entry : sections) {
    const std::string figure = fmt::format("{} {:.2f}{}", entry.name, entry.milliseconds,
                                           entry.count > 1 ? fmt::format(" ×{}", entry.count) : "");
    if (entry.aside) {
      if (entry.milliseconds >= kLeastTold) aside += (aside.empty() ? "" : ", ") + figure;
      continue;
    }
    all += entry.milliseconds;
    if (named++ >= kNamedSections) continue;
    text += (text.empty() ? "" : ", ") + figure;
    told += entry.milliseconds;
  }
  if (named > kNamedSections) text += fmt::format(", the rest {:.2f}", all - told);
  text += fmt::format("; outside any section {:.2f}", std::max(0.f, milliseconds - all));
  return aside.empty() ? text : text + "; the driver's, left out: " + aside;
}

/// Tells where the time of an average frame went, on average that of the slowest hundredth, which makes the 99th
/// percentile, and that of the slowest frames. A drawn frame also tells the driver's own work, such as uploads,
/// which its figure leaves out.
void PrintProfiledFrames(std::vector<ProfiledFrame> frames) {
  if (frames.empty()) return;
  float mean = 0;
  for (const ProfiledFrame& frame : frames) mean += frame.milliseconds / static_cast<float>(frames.size());
  fmt::print("  an average frame ({:.2f} ms): {}\n", mean, Told(Averaged(frames), mean));
  std::ranges::sort(frames, std::greater{}, &ProfiledFrame::milliseconds);
  const std::span<const ProfiledFrame> hundredth(frames.data(), std::max<size_t>(1, frames.size() / 100));
  float milliseconds = 0;
  for (const ProfiledFrame& frame : hundredth)
    milliseconds += frame.milliseconds / static_cast<float>(hundredth.size());
  fmt::print("  the slowest hundredth ({} frames, {:.2f} ms on average): {}\n", hundredth.size(), milliseconds,
             Told(Averaged(hundredth), milliseconds));
  fmt::print("  the slowest frames:\n");
  for (size_t i = 0; i < frames.size() && i < kProfiledFrames; ++i) {
    const ProfiledFrame& frame = frames[i];
    fmt::print("  {:>6.2f} s {:>5.2f} ms{}: {}\n", frame.second, frame.milliseconds, frame.drawn ? " drawn" : "",
               Told(frame.sections, frame.milliseconds));
  }
}

void PrintBreakdown(std::string_view title, const WorstFrame& frame) {
  fmt::print("  {}, {:.1f} s in: {} calls, {:.2f} screens\n", title, frame.second, frame.stats.drawCalls,
             frame.stats.screens);
  int number = 0;
  for (const DrawBreakdown::Call& call : frame.breakdown.calls) {
    std::string parts;
    for (size_t i = 0; i < call.parts.size() && i < kNamedParts; ++i) {
      parts += fmt::format("{}{} {:.3f}", i > 0 ? ", " : "", call.parts[i].object, call.parts[i].screens);
    }
    if (call.parts.size() > kNamedParts) parts += fmt::format(" and {} more", call.parts.size() - kNamedParts);
    fmt::print("  {:>4} {:<34} {:<7} {:>6.3f}  {}\n", ++number, call.page.empty() ? "(colour)" : call.page,
               call.opaque ? "opaque" : "", call.screens, parts);
  }
}

bool BenchScene(const Settings& settings, const WayIn& way, float seconds, bool breakdown) {
  const std::string& scene = way.scene;
  Session session(Starting(settings, way));
  const Autopilot autopilot;
  const float load = LoadMilliseconds(session, way);
  session.PlayUntil(IsSettled, kLongestLoad);

  std::vector<float> frames;
  std::vector<float> driver;
  DrawStats worst;
  WorstFrame mostCalls;
  WorstFrame mostPixels;
  std::vector<ProfiledFrame> profiled;
  Display::RecordBreakdown(breakdown);
  FrameProfile::Listen(breakdown);
  // A scene change's own frames are the next scene's load, and its curtain is no part of this scene's picture.
  for (const Deadline end(seconds, Clock::Real); !end.HasPassed() && Stage::ActiveScene() == scene;) {
    const float logic = OwnMilliseconds([&] { session.Step(); });
    if (!IsSettled() || QEL::ServiceFade::Alpha() > 0) {
      FrameProfile::Take();
      continue;
    }
    const bool draws = frames.size() % kFramesPerDrawing == 0;
    const float waited = WaitedForCore();
    const DrawStats stats = draws ? Display::Draw() : Display::Measure();
    if (draws) driver.push_back(stats.driverMilliseconds);
    // The wait for a core is shared out between the submission and the driver's own work by their times.
    const float drawing = stats.submitMilliseconds + stats.driverMilliseconds;
    const float submitWaited = drawing > 0 ? (WaitedForCore() - waited) * stats.submitMilliseconds / drawing : 0;
    frames.push_back(logic + std::max(0.f, stats.submitMilliseconds - submitWaited));
    const float second = static_cast<float>(frames.size()) * Session::kFrame;
    if (breakdown) profiled.push_back({second, frames.back(), draws, FrameProfile::Take()});
    if (breakdown && stats.drawCalls > worst.drawCalls) mostCalls = {second, stats, Display::LastBreakdown()};
    if (breakdown && stats.screens > worst.screens) mostPixels = {second, stats, Display::LastBreakdown()};
    worst.drawCalls = std::max(worst.drawCalls, stats.drawCalls);
    worst.screens = std::max(worst.screens, stats.screens);
  }
  FrameProfile::Listen(false);
  const float peak = PeakMebibytes();
  const bool passed = session.Finish();

  const auto figure = [](float value, int decimals) { return fmt::format("{:.{}f}", value, decimals); };
  fmt::print(kRow, way.Row(), figure(load, 0), figure(Percentile(frames, 0.5f), 2),
             figure(Percentile(frames, 0.99f), 2), figure(Percentile(driver, 0.5f), 1), worst.drawCalls,
             figure(worst.screens, 2), figure(peak, 0), figure(UndrawnMinute(settings, way, seconds), 2));
  if (breakdown) {
    PrintBreakdown("the most calls", mostCalls);
    if (mostPixels.second != mostCalls.second) PrintBreakdown("the most pixels", mostPixels);
    PrintProfiledFrames(std::move(profiled));
  }
  return passed;
}

/// Runs the work in a process of its own, so that its peak of memory is its own.
bool InOwnProcess(const std::function<bool()>& work) {
  std::fflush(stdout);
  const pid_t process = fork();
  if (process == 0) {
    bool passed = false;
    Guarded("Measuring", [&] { passed = work(); });
    std::fflush(stdout);
    _exit(passed ? 0 : 1);
  }
  int status = 0;
  return process > 0 && waitpid(process, &status, 0) == process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Every scene, or the one asked for, each by name and then by each other way that a child comes to it.
std::vector<WayIn> WaysToMeasure(const Settings& settings) {
  const Session session(settings);
  const std::vector<std::string> all = Stage::SceneNames();
  if (!settings.app.scene.empty()) app::RequireScene(settings.app.scene);
  std::vector<WayIn> ways;
  for (const std::string& scene : all) {
    if (!settings.app.scene.empty() && scene != settings.app.scene) continue;
    ways.push_back({scene, {}, {}});
    for (const WayIn& way : OtherWaysIn()) {
      if (way.scene == scene && std::ranges::find(all, way.from) != all.end()) ways.push_back(way);
    }
  }
  return ways;
}

}  // namespace

bool Bench(const Settings& settings, float seconds, bool breakdown) {
  const std::vector<WayIn> ways = WaysToMeasure(settings);
  fmt::print(kRow, "scene", "load ms", "frame ms", "99th", "driver ms", "calls", "overdraw", "peak MiB", "minute s");
  bool passed = true;
  for (const WayIn& way : ways) {
    passed = InOwnProcess([&] { return BenchScene(settings, way, seconds, breakdown); }) && passed;
  }
  return passed;
}

}  // namespace playtest
