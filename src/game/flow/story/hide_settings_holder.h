#pragma once

#include "engine/scene/component.h"

namespace StartVideo {

/// Hides its object when a button or an animation calls `Action`.
class HideSettingsHolder final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Action("Action", this, &HideSettingsHolder::Action); }
  void Action() { GetObject().SetActive(false); }
};

}  // namespace StartVideo
