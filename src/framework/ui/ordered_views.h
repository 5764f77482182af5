#pragma once

#include "engine/core/ref.h"

namespace QEL {

/// A pop-up, a banner or a link that must give way to the pop-ups above it. It is also an `engine::Owner`.
class IOrderedView {
 public:
  /// Tells it to show or to hide itself.
  virtual void OnVisibilityChanged(bool visible) = 0;

 protected:
  ~IOrderedView() = default;
};

/// Stacks views by an order. Only those of the highest order are visible, and none under a full-screen ad.
/// A view that fails when it is told is dropped, and so is one that has ended without leaving.
namespace OrderedViewsManager {

/// Adds the view, or moves it. Order 0 means above all others.
void AddView(engine::Ref<IOrderedView> view, int order = 0);
/// The view itself is told nothing: its owner hides it.
void RemoveView(engine::Ref<IOrderedView> view);

/// Hides every view, or lets the top ones be seen again.
void SetVisibility(bool visible);
/// Whether some view can be seen.
bool IsVisibilityAny();
/// The order that is above all others.
int GetNextOrder();
/// Tells each view whose visibility has changed. With `simple`, only the top group and the one below it.
void Refresh(bool simple = false);

}  // namespace OrderedViewsManager
}  // namespace QEL
