#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton_animation.h"

namespace ResqueTower {

/// The girl on the tower. She idles, and it is her arm that throws the child's rings.
class ZaffiScript final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Acts out a throw, and goes back to idling.
  void Throw();

 private:
  void Validate() const override;
  void Start() override;
  void PlayIdle();

  engine::Ref<engine::SkeletonAnimation> m_SkeletonAnimation;
  std::vector<std::string> m_Animations{"MapIdle1", "MapIdle2", "MapIdle3", "MapIdle4"};
};

}  // namespace ResqueTower
