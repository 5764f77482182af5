/*
 * Holds small independent parts of the beach scene: two ways of choosing a language, screen
 * fitting, and moving scenery. Both language parts remember their choice in Preferences and share
 * one global state, in separate fields that do not affect each other. The scenery runs itself:
 * C_Boat and C_Krab start a tween whose completion starts the next. The crab's chain is broken by
 * f_KrabGol and taken up again in EndAnim.
 */
#include "games/volleyball-springboard/volleyball/beach.h"

#include "engine/core/enum_names.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "framework/core/debug.h"

namespace Volleyball {

using namespace engine;

namespace {

constexpr float kWaveGap = 0.3f;
constexpr int kFewestCrossing = 16;
constexpr int kMostCrossing = 23;
constexpr Vec2 kCrabX{-6, -3};
constexpr Vec2 kCrabY{-3.5f, -2.3f};
constexpr float kCrabWalk = 2;
constexpr int kCheers = 4;

struct LanguageState {
  Local local = Local::none;
  Event<Local> onChange;
  std::string lang;
};

LanguageState& Language() { return Global<LanguageState>(); }

}  // namespace

// The choice falls from memory to Preferences to the device. The first call goes through Set, so
// it also stores the choice and raises onChange.
Local Localization::Get() {
  if (Language().local != Local::none) return Language().local;
  const auto stored = ParseEnum<Local>(Preferences::GetString(Key, "none"));
  const Local local = stored && *stored != Local::none ? *stored : GetLanguage();
  Set(local);
  return Language().local;
}

void Localization::Set(Local local) {
  if (local == Local::none || local == Language().local) return;
  // Memory and Preferences are updated before the event, so a handler that calls Get already sees
  // the new language.
  Language().local = local;
  Preferences::SetString(Key, EnumName(local));
  Language().onChange.Raise(local);
}

Local Localization::GetLanguage() {
  const auto code = Device::Language();
  if (code == "ru" || code == "be" || code == "uk") return Local::RUS;
  if (code == "fr") return Local::FRA;
  if (code == "pt") return Local::PORT;
  if (code == "es") return Local::ISP;
  return Local::ENG;
}

Event<Local>& Localization::OnLocalizationChange() { return Language().onChange; }

std::string& C_SoundController::Lang() { return Language().lang; }

void C_SoundController::f_Init() {
  // The device's language is read only on the first start; later starts keep the stored suffix,
  // even if the device has changed its language since.
  if (!Preferences::HasKey("FirstStart")) {
    Lang() = f_LangSufix();
    Preferences::SetInt("FirstStart", 1);
    Preferences::SetString("Lang", Lang());
  } else {
    Lang() = Preferences::GetString("Lang");
  }
}

std::string C_SoundController::f_LangSufix() { return f_ConvertEnumToString(Device::Language()); }

std::string C_SoundController::f_ConvertEnumToString(std::string_view language) {
  if (language == "fr") return "fr";
  if (language == "de") return "de";
  if (language == "pt") return "pt";
  if (language == "ru") return "ru";
  if (language == "es") return "sp";
  return "en";
}

std::string C_SoundController::f_ConvertStringToEnum() {
  const auto& lang = Lang();
  if (lang == "ru") return "ru";
  if (lang == "sp") return "es";
  if (lang == "de") return "de";
  if (lang == "pt") return "pt";
  if (lang == "fr") return "fr";
  return "en";
}

void BaseView::Start() {
  const auto main = Camera::Main();
  if (!main) return;
  const float aspect = main->Aspect();
  if (aspect >= 1.7f) {
    QEL::Debug::Log(QEL::QELDebug::Game, "16:9");
  } else if (aspect >= 1.5f) {
    QEL::Debug::Log(QEL::QELDebug::Game, "3:2");
  } else {
    QEL::Debug::Log(QEL::QELDebug::Game, "4:3");
    if (const auto own = Get<Camera>()) own->SetSize(4.6f);
  }
}

void Border::Describe(Fields& fields) {
  fields.Optional("side", Side);
  fields.Optional("delta", Delta);
}

void Border::Start() {
  const auto camera = Camera::Main();
  if (!camera) return;
  // The opposite edges come from negating the lower left corner, which holds only for a camera
  // centred on the origin. With left = -8 and a distance of 2 to Delta, LeftOffScene gives -10 and
  // RightOffScene 10; without Delta both land on the edge itself.
  const Vec2 corner = camera->ViewportToWorld({0, 0});
  const float left = corner.x;
  const float bottom = corner.y;
  auto& object = GetObject();
  const float d = Delta ? std::abs(object.Position().x - Delta->Position().x) : 0;
  Vec2 at = object.Position();
  switch (Side) {
    case BorderSide::Left:
      at.x = left;
      break;
    case BorderSide::Right:
      at.x = -left;
      break;
    case BorderSide::Center:
      at = {left, bottom};
      break;
    case BorderSide::Top:
      at.y = -bottom;
      break;
    case BorderSide::LeftOffScene:
      at.x = left - d;
      break;
    case BorderSide::RightOffScene:
      at.x = d - left;
      break;
  }
  object.SetPosition(at);
}

void C_WaveActivator::Start() { StartRoutine(Activate()); }

Routine C_WaveActivator::Activate() {
  for (const auto& wave : _waves) {
    co_await Seconds(Random().Range(0.0f, kWaveGap));
    if (wave) wave->SetActive(true);
  }
}

void C_Boat::Describe(Fields& fields) {
  fields.Optional("side", side);
  fields.Optional("minX", minX);
  fields.Optional("maxX", maxX);
}

void C_Boat::Start() { f_Move(); }

void C_Boat::f_Move() {
  const float x = static_cast<float>(side == Side::Right ? maxX : minX);
  const float seconds = static_cast<float>(Random().Range(kFewestCrossing, kMostCrossing + 1));
  // The side must change before f_Move runs again, or the boat would be sent to the end it has
  // just reached. Each crossing draws a new time, so the speed varies.
  LocalMoveXTo(GetObject(), x, seconds).SetEase(Ease::Linear).OnComplete({this, [this] {
                                                                            f_Rotate();
                                                                            side = side == Side::Right ? Side::Left
                                                                                                       : Side::Right;
                                                                            f_Move();
                                                                          }});
}

void C_Boat::f_Rotate() {
  const Vec2 tilt = GetObject().LocalTilt();
  GetObject().SetLocalTilt({tilt.x, tilt.y + 180});
}

void C_Krab::Describe(Fields& fields) {
  fields.Optional("animator", _animator);
  fields.Action("EndAnim", this, &C_Krab::EndAnim);
}

void C_Krab::Validate() const {
  if (_animator) _animator->RequireStates({"gol", "beg"});
}

void C_Krab::Awake() {
  if (!_animator) _animator = Get<Animator>();
}

void C_Krab::Start() { f_KrabMove(); }

// Moves the parent object. Each leg takes 2 seconds whatever its length, so a far target means a
// faster walk, and its completion calls this method again. The old tween is killed first, so there
// is one walk at a time.
void C_Krab::f_KrabMove() {
  const auto holder = GetObject().Parent();
  if (!holder) return;
  const Vec2 target{Random().Range(kCrabX.x, kCrabX.y), Random().Range(kCrabY.x, kCrabY.y)};
  holder->SetLocalRotation(0);
  _walk.Kill();
  _walk = LocalMoveTo(holder, target, kCrabWalk).SetEase(Ease::Linear).OnComplete({this, &C_Krab::f_KrabMove});
}

void C_Krab::f_KrabGol() {
  // Killing the walk keeps its completion from starting the next leg, so the crab stays put while
  // it cheers.
  _walk.Kill();
  if (_animator) _animator->SetTrigger("gol");
}

void C_Krab::EndAnim() {
  // Calls one to three only count up; the fourth sends the crab walking, triggers "beg" and sets
  // the count back to 0 for the next cheer.
  if (++i < kCheers) return;
  f_KrabMove();
  if (_animator) _animator->SetTrigger("beg");
  i = 0;
}

}  // namespace Volleyball
