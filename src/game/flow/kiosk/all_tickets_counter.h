#pragma once

#include "engine/ui/text.h"

namespace StartVideo {

/// The two labels that count the gold and the silver tickets.
class AllTicketsCounter final : public engine::Component {
 public:
  /// The counter that started last; may be empty.
  static engine::Ref<AllTicketsCounter> instance();

  void Describe(engine::Fields& fields) override;
  void UpdateValues(int gld, int slvr);

 private:
  void Start() override;

  engine::Ref<engine::Text> goldCount;
  engine::Ref<engine::Text> silverCount;
};

}  // namespace StartVideo
