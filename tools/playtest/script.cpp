/*
 * Plays a script against a booted game, one line at a time. A line's first word picks the action,
 * and the words after it are read on demand from a shared stream, so the order of reads is the
 * order of the arguments. Gestures run as routines while the session steps frame by frame, and the
 * next line is read only when they are done. A bad line ends the run with an error that names its
 * place.
 */
#include <fmt/format.h>

#include <iostream>
#include <sstream>

#include "app/options.h"
#include "engine/render/display.h"
#include "playtest/child.h"
#include "playtest/commands.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

using namespace engine;

constexpr std::string_view kValidLines =
    "wait S, tap X Y, tap-on OBJECT, press X Y, move X Y, release, key NAME, shot FILE, dump";

void PrintObject(const Object& object) {
  std::vector<std::string> components;
  for (const Ref<Component>& each : object.GetAll<Component>()) components.push_back(App::GetRegistry().NameOf(*each));
  fmt::print("{} [{}]", object.Path(), fmt::join(components, ", "));
  if (const auto rect = OwnScreenRect(object)) {
    // Screen y grows upwards here, so the top left corner is min.x with max.y; flipping it gives
    // the pixels that a script's points use.
    const Vec2 corner = Flipped({rect->min.x, rect->max.y});
    fmt::print(" at {:.0f},{:.0f} size {:.0f}x{:.0f}", corner.x, corner.y, rect->Size().x, rect->Size().y);
  }
  const std::string text = TextOf(object);
  fmt::print("{}\n", text.empty() ? "" : " \"" + text + "\"");
}

void Dump(const std::vector<Ref<Object>>& objects) {
  for (const Ref<Object>& object : objects) {
    // An inactive object is skipped together with everything below it.
    if (!object->IsActiveSelf()) continue;
    PrintObject(*object);
    Dump(object->Children());
  }
}

/// Carries out a script's lines. Their points are a screenshot's pixels, from the top left.
class Interpreter {
 public:
  explicit Interpreter(Session& session) : _session(session), _child(App::Options().seed) {}

  void Run(const std::string& line) {
    // A new stream drops what the last line left unread. Surplus words are ignored: "tap 10 20 30"
    // taps at 10,20.
    _words = std::istringstream(line);
    std::string verb;
    if (!(_words >> verb) || verb.starts_with('#')) return;

    if (verb == "wait") {
      _session.Play(Number());
    } else if (verb == "tap") {
      Perform(_child.Tap(Point()));
    } else if (verb == "tap-on") {
      Perform(_child.TapOn(NamedObject()));
    } else if (verb == "press") {
      // Press, move and release only change the finger's state, so each is followed by one frame
      // in which the game can see it.
      _child.Press(Point());
      _session.Step();
    } else if (verb == "move") {
      _child.Move(Point());
      _session.Step();
    } else if (verb == "release") {
      _child.Release();
      _session.Step();
    } else if (verb == "key") {
      Perform(_child.Strike(NamedKey()));
    } else if (verb == "shot") {
      Display::Screenshot(Rest());
    } else if (verb == "dump") {
      Dump(Stage::TopObjects());
    } else {
      throw app::UsageError(fmt::format("a line is one of: {}", kValidLines));
    }
  }

 private:
  float Number() {
    float number = 0;
    if (!(_words >> number)) throw app::UsageError("expected a number");
    return number;
  }

  Vec2 Point() {
    const float x = Number();
    // The x must be read before the y, since both come from the same stream.
    return Flipped({x, Number()});
  }

  std::string Rest() {
    std::string rest;
    // Takes the whole remainder of the line, so object paths and file names may contain spaces.
    if (!std::getline(_words >> std::ws, rest)) throw app::UsageError("expected a name");
    return std::string(Trimmed(rest));
  }

  Ref<Object> NamedObject() {
    const std::string path = Rest();
    if (const Ref<Object> object = Stage::Find(path)) return object;
    throw app::UsageError("there is no active object '" + path + "'; 'dump' lists them");
  }

  Key NamedKey() {
    if (const auto key = ParseEnum<Key>(Rest())) return *key;
    std::vector<std::string> names;
    for (const Key key : EnumValues<Key>()) names.push_back(EnumName(key));
    throw app::UsageError(fmt::format("a key is one of: {}", fmt::join(names, ", ")));
  }

  void Perform(Routine gesture) {
    // The routine advances only as the session steps, so this loop both drives the gesture and
    // waits for its end.
    const RoutineHandle performing = StartRoutine(_child, std::move(gesture));
    while (performing.IsRunning()) _session.Step();
  }

  Session& _session;
  Child _child;
  std::istringstream _words;
};

}  // namespace

bool RunScript(const Settings& settings, const std::string& file) {
  std::ifstream opened;
  if (file != "-") opened.open(file);
  std::istream& lines = file == "-" ? std::cin : opened;
  if (!lines) throw app::UsageError("Cannot read " + file);

  Session session(settings);
  session.BootIntoScene();
  // One interpreter serves the whole script, so a finger pressed on one line stays down until a
  // later line releases it.
  Interpreter interpreter(session);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Blank lines and # lines count too, so the number matches the file's own, starting at 1.
    ++number;
    try {
      interpreter.Run(line);
    } catch (const app::UsageError& error) {
      throw app::UsageError(fmt::format("{}:{}: {}", file, number, error.what()));
    }
  }
  return session.Finish();
}

}  // namespace playtest
