#pragma once

#include <vector>

#include "engine/physics/touch.h"
#include "games/beach-pool/fishing/fish_controller.h"

namespace Fishing {

/// The pail by the pond. It shows a few more fish swimming in it as the catch grows.
class PailController final : public engine::Component, public engine::TouchListener {
 public:
  /// The pail's fish, in the order that they come.
  static constexpr int kShownFish = 5;

  void Describe(engine::Fields& fields) override;

  /// Empty.
  void Init();
  /// After each fish that lands: a bloop, and at some counts one more fish in the pail.
  void chekViewFish();

 private:
  void Validate() const override;
  void Update() override;
  void OnPointerEnter(const engine::Touch& touch) override;
  void OnPointerLeave(const engine::Touch& touch) override;

  std::vector<engine::Ref<FishController>> listOfFish;
};

}  // namespace Fishing
