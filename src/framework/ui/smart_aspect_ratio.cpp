/*
 * Compares the screen's proportions with the authored ones and, where they differ, looks for the
 * first rule in _aspects that the screen is wide enough for. SizeForAspect then works out the
 * camera's new size from that rule's type. Without a fitting rule, or with type 0, the size stays.
 */
#include "framework/ui/smart_aspect_ratio.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"

namespace QEL {

using namespace engine;

namespace {

constexpr float kSameAspect = 1e-6f;

}  // namespace

void SmartAspectRatio::Aspect::Describe(Fields& fields) {
  fields.Required("x", x);
  fields.Required("y", y);
  fields.Optional("type", type);
}

void SmartAspectRatio::Describe(Fields& fields) {
  fields.Optional("aspects", _aspects);
  fields.Optional("defaultAspectX", _defaultAspectX);
  fields.Optional("defaultAspectY", _defaultAspectY);
}

float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
  // The divisor runs from the default aspect at fraction 0 to the actual one at 2. A size of 5
  // made for 16:9 and seen at 4:3 stays 5 with 0, becomes 5.71 with 1 and 6.67 with 2.
  return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction / 2) + aspect);
}

void SmartAspectRatio::Validate() const {
  if (!Get<Camera>()) throw std::runtime_error("it needs a Camera on its object");
  if (_defaultAspectX <= 0 || _defaultAspectY <= 0 ||
      std::ranges::any_of(_aspects, [](const Aspect& each) { return each.x <= 0 || each.y <= 0; })) {
    throw std::runtime_error("the sides of an aspect must be positive");
  }
}

void SmartAspectRatio::Awake() {
  const Vec2 screen = Screen::Size();
  const Vec2 authored(_defaultAspectX, _defaultAspectY);
  const float aspect = std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
  const float defaultAspect = screen.y < screen.x ? authored.x / authored.y : authored.y / authored.x;
  if (std::abs(aspect - defaultAspect) < kSameAspect * std::max(aspect, defaultAspect)) return;

  // In whole hundredths, so that a screen a few pixels off still finds its rule.
  const auto hundredths = static_cast<int>(std::nearbyint(aspect * 100));
  // A 1366 by 768 screen gives 178, which misses 18:9 at 200 and takes 16:9, whose whole-number
  // division gives 177.
  const auto rule =
      std::ranges::find_if(_aspects, [&](const Aspect& each) { return hundredths >= each.x * 100 / each.y; });
  if (rule != _aspects.end() && rule->type != 0) {
    const Ref<Camera> camera = Get<Camera>();
    camera->SetSize(SizeForAspect(camera->Size(), camera->Aspect(), rule->type, defaultAspect));
  }
  Destroy(this);
}

}  // namespace QEL
