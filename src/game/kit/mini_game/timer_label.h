#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Game {

/// Brings the countdown's label to life for a child who cannot read: each new count pops up, ticks and is said aloud.
class TimerLabel final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  /// Has the letters of the counts that it is about to show made ahead, as each pops up, so that none costs a frame.
  void Expect(std::vector<std::string> counts);

 private:
  void Validate() const override;
  void OnEnable() override { _announced.clear(); }
  void LateUpdate() override;

  std::map<std::string, std::string> _voices;  ///< the line for each text
  bool _voiced = true;
  std::string _announced;
};

}  // namespace Game
