#include "game/kit/camera/camera_size_script.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/device/screen.h"

namespace Game {

using namespace engine;

namespace {

constexpr std::array kAspects{16.f / 9, 16.f / 10, 4.f / 3, 18.f / 9, 20.f / 9, 37.f / 18};
constexpr float kLooseTolerance = 0.04f;

constexpr size_t EntryOf(Resolution shape) { return static_cast<size_t>(shape); }

std::optional<size_t> EntryOfScreen() {
  for (const Resolution shape : EnumValues<Resolution>()) {
    if (IsScreen(shape)) return EntryOf(shape);
  }
  return std::nullopt;
}

}  // namespace

bool IsScreen(Resolution shape, float tolerance) {
  return std::abs(Screen::Aspect() - kAspects.at(EntryOf(shape))) < tolerance;
}

void ResolutionSettings::Describe(Fields& fields) {
  fields.Required("orthographicSize", orthographicSize);
  fields.Optional("resolution", resolution);
}

void CameraSizeScript::Describe(Fields& fields) { fields.Optional("resolutionSetting", _resolutionSetting); }

void CameraSizeScript::Awake() {
  if (Get<Camera>() && _resolutionSetting.size() <= kAspects.size()) {
    Config();
  } else {
    Log::Error("m_ResolutionSetting.Length в CameraSizeScript НЕ может быть больше 6");
  }
}

void CameraSizeScript::Config() {
  std::optional<size_t> entry = EntryOfScreen();
  if (!entry && _resolutionSetting.size() >= kAspects.size()) entry = EntryOf(Resolution::_20x9);
  if (entry && *entry < _resolutionSetting.size()) Get<Camera>()->SetSize(_resolutionSetting[*entry].orthographicSize);
}

float CameraSizeScript::GetOrthographicSize() const {
  const Resolution nearest = IsScreen(Resolution::_37x18, kLooseTolerance) ? Resolution::_37x18 : Resolution::_20x9;
  const size_t entry = EntryOfScreen().value_or(EntryOf(nearest));
  return entry < _resolutionSetting.size() ? _resolutionSetting[entry].orthographicSize : Get<Camera>()->Size();
}

}  // namespace Game
