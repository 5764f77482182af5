/*
 * Looks up a camera size by the screen's shape, whose enum value is the index into the table.
 * Config applies the entry on waking, while GetOrthographicSize only reports one, and the two
 * treat unlisted shapes differently.
 */
#include "game/kit/camera/camera_size_script.h"

#include "engine/core/log.h"

namespace Game {

using namespace engine;

namespace {

constexpr size_t kFullTable = 6;
constexpr float kLooseTolerance = 0.04f;

constexpr size_t EntryOf(Resolution shape) { return static_cast<size_t>(shape); }

}  // namespace

void ResolutionSettings::Describe(Fields& fields) {
  fields.Required("orthographicSize", orthographicSize);
  fields.Optional("resolution", resolution);
}

void CameraSizeScript::Describe(Fields& fields) { fields.Optional("resolutionSetting", _resolutionSetting); }

void CameraSizeScript::Awake() {
  if (Get<Camera>() && _resolutionSetting.size() <= kFullTable) {
    Config();
  } else {
    Log::Error("m_ResolutionSetting.Length в CameraSizeScript НЕ может быть больше 6");
  }
}

void CameraSizeScript::Config() {
  const std::optional<Resolution> shape = ScreenShape();
  // For an unlisted shape only a full table is used; a shorter one leaves the camera alone.
  if (!shape && _resolutionSetting.size() < kFullTable) return;
  const size_t entry = EntryOf(shape.value_or(Resolution::_20x9));
  if (entry < _resolutionSetting.size()) Get<Camera>()->SetSize(_resolutionSetting[entry].orthographicSize);
}

float CameraSizeScript::GetOrthographicSize() const {
  // An aspect of 2.02 matches no shape within 0.01, but lies within 0.04 of 37:18 (2.056).
  const Resolution nearest = IsScreen(Resolution::_37x18, kLooseTolerance) ? Resolution::_37x18 : Resolution::_20x9;
  const size_t entry = EntryOf(ScreenShape().value_or(nearest));
  return entry < _resolutionSetting.size() ? _resolutionSetting[entry].orthographicSize : Get<Camera>()->Size();
}

}  // namespace Game
