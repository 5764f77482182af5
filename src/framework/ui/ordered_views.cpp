/*
 * Keeps one list of views, sorted from the highest order down, and tells them when they become
 * visible or hidden. AddView, RemoveView and SetVisibility change the list or the global flag and
 * then call Refresh, which compares what each view was last told with what holds now. A view may
 * call back into them from inside Tell, so the code expects the list to change under it.
 */
#include "framework/ui/ordered_views.h"

#include "engine/engine.h"
#include "framework/analytics/ads_interop.h"
#include "framework/core/catched_exception.h"

namespace QEL::OrderedViewsManager {

using namespace engine;

namespace {

struct ViewNode {
  Ref<IOrderedView> view;
  int order = 0;
  /// What the view was last told.
  bool visible = false;
};

/// Shared, since a view may leave while it is being told.
using Node = std::shared_ptr<ViewNode>;

struct Stack {
  Stack() {
    AdsInterop::OnFullscreenAdVisibilityChanged().Add([](bool adVisible) { SetVisibility(!adVisible); });
  }

  /// From the top down. Of equal orders, the latest comes first.
  std::vector<Node> nodes;
  // Read at the start, since the event brings only later changes; a stack made during an ad begins
  // hidden.
  bool globalVisible = !AdsInterop::IsFullscreenAdVisible();
};

std::vector<Node>& Nodes() { return Global<Stack>().nodes; }

Node NodeOf(const Ref<IOrderedView>& view) {
  const auto found = std::ranges::find(Nodes(), view, &ViewNode::view);
  return found == Nodes().end() ? nullptr : *found;
}

bool IsLost(const Node& node) {
  if (node->view) return false;
  Log::Warning(
      "Ordered Views: The view with order {} was removed from memory before `this.RemoveView()` was called.\n"
      "Please check if you forgot to call `this.RemoveView()` in the view's life cycle.",
      node->order);
  return true;
}

void Tell(const Node& node, bool visible) {
  // Stored before the call: a view that brings about another Refresh from inside it is then not
  // told the same again.
  node->visible = visible;
  if (!CatchedException::Guard("Ordered View", [&] { node->view->OnVisibilityChanged(visible); })) {
    std::erase(Nodes(), node);
  }
}

}  // namespace

void AddView(Ref<IOrderedView> view, int order) {
  if (!view) return Log::Error("Ordered Views: You trying add is NULL");
  if (std::erase_if(Nodes(), IsLost) > 0) Refresh();
  if (const Node present = NodeOf(view)) {
    // Order 0 leaves a view that already shares the top order where it is; with 3 on top, a view
    // of 2 is taken out and comes back as 4.
    if (present->order == (order == 0 ? Nodes().front()->order : order)) return;
    RemoveView(view);
  }

  const auto node = std::make_shared<ViewNode>(ViewNode{view, order == 0 ? GetNextOrder() : order});
  // It goes before its equals: a 3 added to 5, 3, 1 lands between the 5 and the older 3.
  Nodes().insert(std::ranges::find_if(Nodes(), [&](const Node& each) { return each->order <= node->order; }), node);
  const Node top = Nodes().front();
  if (node != top && top->view) {
    const IOrderedView& topView = *top->view;
    Log::Info("Ordered Views: You added new View with low order and call hide.\nYour order: {} < top order: {} of {}",
              node->order, top->order, TypeName(typeid(topView)));
  }
  // A view may be on the screen before it has been told anything.
  if (node != top || !Global<Stack>().globalVisible) Tell(node, false);
  Refresh();
}

void RemoveView(Ref<IOrderedView> view) {
  if (!view) return Log::Error("Ordered Views: You trying remove is NULL view");
  // A view that is not in the stack gives a null node, which matches nothing, so a second removal
  // takes nothing out.
  std::erase(Nodes(), NodeOf(view));
  Refresh();
}

void SetVisibility(bool visible) {
  if (std::exchange(Global<Stack>().globalVisible, visible) != visible) Refresh();
}

bool IsVisibilityAny() { return Global<Stack>().globalVisible && !Nodes().empty(); }

int GetNextOrder() { return Nodes().empty() ? 1 : Nodes().front()->order + 1; }

void Refresh(bool simple) {
  const Stack& stack = Global<Stack>();
  std::optional<int> firstHiddenOrder;
  // Any view may change the stack when it is told, so each is judged against the top of that moment.
  for (const Node& node : std::vector(stack.nodes)) {
    if (std::ranges::count(stack.nodes, node) == 0) continue;
    if (IsLost(node)) {
      std::erase(Nodes(), node);
      continue;
    }
    const bool visible = stack.globalVisible && node->order == stack.nodes.front()->order;
    if (simple && stack.globalVisible && !visible) {
      // With orders 5, 3, 3, 1 the 5 and both 3s are handled, and the 1 ends the loop.
      if (firstHiddenOrder.value_or(node->order) != node->order) return;
      firstHiddenOrder = node->order;
    }
    if (node->visible != visible) Tell(node, visible);
  }
}

}  // namespace QEL::OrderedViewsManager
