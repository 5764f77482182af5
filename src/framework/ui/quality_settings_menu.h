#pragma once

#include "engine/ui/text.h"
#include "framework/ui/pointer_click.h"

namespace QEL {

/// Two buttons that step through the quality levels. The choice is stored at once, and takes effect when it closes.
class QualitySettingsMenu : public engine::Component {
 public:
  static constexpr std::string_view settingLevelPref = "QualitySettingsLevel";

  void Describe(engine::Fields& fields) override;

  /// A level that does not exist means the nearest that does.
  void SetLevel(int level);
  void IncreaseLevel() { SetLevel(_targetLevel + 1); }
  void DecreseLevel() { SetLevel(_targetLevel - 1); }

  /// How much of the bar a level fills, from 0 to 1. The only level fills all of it.
  static float FillOf(int level, int highest);

 protected:
  virtual std::string GetLevelName(int level) const;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Text> _levelName;
  engine::Ref<engine::RectTransform> _fillProgress;
  engine::Ref<PointerClickHandler> _increaseLevel;
  engine::Ref<PointerClickHandler> _decreaseLevel;
  int _targetLevel = 0;
};

}  // namespace QEL
