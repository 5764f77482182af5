#pragma once

#include "engine/engine.h"
#include "framework/ui/ordered_views.h"

namespace QEL {

/// Makes its object an ordered view: it is switched off while a higher one is shown, and on again afterwards.
class OrderedSceneObject final : public engine::Component, public IOrderedView {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnVisibilityChanged(bool visible) override;

  int _order = 0;
  engine::ActionList<> _onShown;
  engine::ActionList<> _onHide;
  /// It is switching its own object, which is no reason to join or leave the stack.
  bool _ignoreNext = false;
};

}  // namespace QEL
