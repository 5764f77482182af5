/*
 * Decides when arrangers run. Changes merely set one shared flag, and `Settle` turns it into
 * rounds of arranging. `Update` compares canvases, rectangles and child lists with what was last
 * seen, and settles after all of them, so that their changes are met together.
 */
#include "engine/ui/layout_system.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

/// Widths flow down and heights back up, so nested layouts need a few rounds. The limit ends two that contradict.
constexpr int kMostRounds = 8;

}  // namespace

void Arranger::OnEnable() {
  Global<LayoutSystem>()._arrangers.Add(this);
  Invalidate();
}

void Arranger::OnDisable() { Global<LayoutSystem>()._arrangers.Remove(this); }

void Arranger::Invalidate() const { Global<LayoutSystem>()._stale = true; }

void LayoutSystem::Add(Canvas& canvas) { _canvases.Add(canvas); }

void LayoutSystem::Remove(Canvas& canvas) { _canvases.Remove(canvas); }

void LayoutSystem::Add(RectTransform& rect) {
  _rects.Add(rect);
  Invalidate(rect.GetObject());
}

void LayoutSystem::Remove(RectTransform& rect) {
  _rects.Remove(rect);
  Invalidate(rect.GetObject());
}

void LayoutSystem::Invalidate(const Object& element) {
  const Ref<Object> parent = element.Parent();
  // Only an arranger on the element or on its parent makes a change of the element matter here.
  _stale = _stale || element.Get<Arranger>() || (parent && parent->Get<Arranger>());
}

void LayoutSystem::Rearrange() {
  // While this is set, a call to `Settle` from within an arranger does nothing, so rounds never
  // nest.
  _settling = true;
  // The flag is cleared before the round, so an arranger that changes something can set it again
  // and get another round.
  for (int round = 0; round < kMostRounds && std::exchange(_stale, false); ++round) {
    _arrangers.ForEach([](Arranger& arranger) { Guarded("A layout", [&] { arranger.Arrange(); }); });
  }
  // A request left after the last round is dropped; otherwise layouts that contradict each other
  // would start again at every settling.
  _stale = false;
  _settling = false;
}

void LayoutSystem::NoticeChildren(Arranger& arranger) {
  const Object& object = arranger.GetObject();
  if (std::ssize(arranger._arrangedChildren) != object.ChildCount()) _stale = true;
  arranger._arrangedChildren.resize(object.ChildCount());
  for (int i = 0; i < object.ChildCount(); ++i) {
    const OwnerId child = object.Child(i).Id();
    // Children are compared by position, so swapping two counts as a change even though their
    // number is the same.
    if (std::exchange(arranger._arrangedChildren[i], child) != child) _stale = true;
  }
}

void LayoutSystem::Update() {
  _canvases.ForEach([](Canvas& canvas) { canvas.Refit(); });
  _rects.ForEach([](RectTransform& rect) {
    const Object& object = rect.GetObject();
    if (object.Parent().Id() != rect._parentId || object.LocalPosition() != rect._placedAt) rect.Refresh();
  });
  _arrangers.ForEach([this](Arranger& arranger) { NoticeChildren(arranger); });
  Settle();
}

}  // namespace engine
