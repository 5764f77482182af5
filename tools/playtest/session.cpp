/*
 * Runs the game in fixed frames and records what it does. Each step sets the time stamp, advances
 * the app by one frame and then takes a screenshot if one is due. Log lines and trace events both
 * end up in Record, which writes one JSON object per line. Logged errors are counted along the way
 * and decide the result of Finish, after which the app is gone and stepping throws.
 */
#include "playtest/session.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <stdexcept>

#include "app/modules.h"
#include "app/options.h"
#include "engine/render/display.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/service_fade.h"
#include "playtest/sound_records.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float kSecondsBetweenShots = 2;
constexpr float kLongestBoot = 30;

std::string AsJson(const nlohmann::json& value) {
  // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// What an entry's value means: a sound's length in seconds, or the position at which it was stopped.
std::string_view KeyOf(const TraceEntry& entry) {
  if (entry.event == "sound") return "length";
  if (entry.event == "sound stopped") return "at";
  return "value";
}

std::filesystem::path MakeScratchFolder() {
  std::string folder = std::filesystem::temp_directory_path() / "nombo-playtest-XXXXXX";
  // mkdtemp overwrites the X's in place, so the string holds the real folder name afterwards.
  if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot make " + folder);
  return folder;
}

}  // namespace

Session::Session(Settings settings)
    : _settings(std::move(settings)), _listener([this](LogLevel level, std::string_view text) { Hear(level, text); }) {
  // The listener already exists here, before the app is made, so the trace is opened first to
  // catch log lines from the app's start.
  if (!_settings.trace.empty()) {
    _trace.open(_settings.trace, std::ios::app);
    if (!_trace) throw std::runtime_error("Cannot write " + _settings.trace.string());
  }
  if (!_settings.shots.empty()) std::filesystem::create_directories(_settings.shots);
  // The scratch path is set only when no data folder was given, so the destructor never removes a
  // folder the caller chose.
  if (_settings.app.dataFolder.empty()) _settings.app.dataFolder = _scratch = MakeScratchFolder();
  _app.emplace(_settings.app, app::AllModules());
  OnTrace().Add({this, [this](const TraceEntry& entry) { Record(entry); }});
}

Session::~Session() {
  // The app must go before the scratch folder that holds its data. A failed removal is ignored, as
  // a destructor should not throw.
  _app.reset();
  if (std::error_code ignored; !_scratch.empty()) std::filesystem::remove_all(_scratch, ignored);
}

engine::App& Session::Running() {
  if (!_app) throw std::logic_error("The session has finished: its game is gone.");
  return *_app;
}

void Session::Boot() { app::Boot(Running()); }

void Session::BootIntoScene() {
  Boot();
  const std::string& scene = _settings.app.scene;
  Step();  // the boot scene asks for the first one at the end of its first frame
  // With no scene named, any settled scene will do. The wait also fails if the app quits.
  if (!PlayUntil([&] { return IsSettled() && (scene.empty() || Stage::ActiveScene() == scene); }, kLongestBoot)) {
    throw std::runtime_error("The game never reached its first scene.");
  }
}

void Session::Step() {
  // Set before the frame runs, so that entries recorded during it carry the time at its end.
  _now = Time::Now(Clock::Real) + kFrame;
  Running().Frame(kFrame);
  if (!_settings.shots.empty()) TakeDueShot();
}

void Session::Play(float seconds) {
  PlayUntil([] { return false; }, seconds);
}

bool Session::PlayUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the limit: one that already holds takes no step, and one met
  // just as time runs out still counts.
  for (const Deadline limit(seconds, Clock::Real); !condition(); Step()) {
    if (limit.HasPassed() || App::IsQuitting()) return false;
  }
  return true;
}

bool Session::Finish() {
  // Ending the app first lets errors logged while it shuts down count as well.
  _app.reset();
  return _errors == 0;
}

void Session::TakeDueShot() {
  // Shots fall due at 2, 4, 6 seconds and so on: with two taken, (2 + 1) * 2 gives 6.
  const int second = static_cast<int>(static_cast<float>(_shotCount + 1) * kSecondsBetweenShots);
  // Half a frame of tolerance keeps rounding in the summed time from delaying a shot by a frame.
  if (_now + kFrame / 2 < static_cast<float>(second)) return;
  ++_shotCount;
  Display::Screenshot(_settings.shots / fmt::format("{:04}-{}.png", second, Stage::ActiveScene()));
}

void Session::Hear(LogLevel level, std::string_view text) {
  // Counted here because Record returns early when no trace is open.
  if (level == LogLevel::Error) ++_errors;
  Record({"log", text}, ToLower(EnumName(level)));
}

void Session::Record(const TraceEntry& entry, std::string_view level) {
  if (!_trace.is_open()) return;
  std::string line = fmt::format(R"({{"t": {:.2f}, "event": "{}")", _now, entry.event);
  if (!level.empty()) line += fmt::format(R"(, "level": "{}")", level);
  line += R"(, "name": )" + AsJson(entry.name);
  if (entry.event == "sound") {
    if (_soundGroups.empty()) _soundGroups = SoundGroups();
    const auto group = _soundGroups.find(std::string(entry.name));
    line += fmt::format(R"(, "group": "{}")", group == _soundGroups.end() ? "effect" : group->second);
  }
  const bool isSound = entry.event.starts_with("sound");
  std::visit(
      [&]<class T>(const T& value) {
        // A sound's 1.23456 is written as 1.235, and the return keeps the general branch below
        // from adding the key twice.
        if constexpr (std::same_as<T, float>) {
          // a sound's times to the millisecond
          if (isSound) return void(line += fmt::format(R"(, "{}": {})", KeyOf(entry), std::round(value * 1000) / 1000));
        }
        // An entry without a value gets no key at all.
        if constexpr (!std::same_as<T, std::monostate>)
          line += fmt::format(R"(, "{}": )", KeyOf(entry)) + AsJson(value);
      },
      entry.value);
  _trace << line << "}\n";
}

bool IsSettled() { return !QEL::SceneManagement::SceneLoaderBase::IsLoadingLevel() && QEL::ServiceFade::Alpha() == 0; }

}  // namespace playtest
