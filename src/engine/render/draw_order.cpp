#include "engine/render/draw_order.h"

#include "engine/core/frame_profile.h"
#include "engine/core/global.h"
#include "engine/core/stable_sort.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

void DrawOne(Renderer& renderer, DrawList& list) {
  const size_t clips = list.ClipCount();
  list.SetBasePaint(renderer.GetPaint());
  list.SetSource(&renderer);
  const ProfileSection section("draw", typeid(renderer));
  Guarded("Drawing", [&] { renderer.Draw(list); });
  while (list.ClipCount() > clips) list.PopClip();
}

bool Contains(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

const Object& ObjectOf(const auto& entry) {
  return entry.renderer ? entry.renderer->GetObject() : entry.group->GetObject();
}

/// Sorts by the entries' keys, which differ from each other. Last frame's order is nearly this frame's, so each
/// moves only a few places; where many move far, as when they are newly found, it sorts them as a heap of any order.
template <class Entry>
void SortByKey(std::vector<Entry>& entries) {
  const auto before = [](const Entry& a, const Entry& b) { return a.Key() < b.Key(); };
  size_t moves = 0;
  const size_t enough = 8 * entries.size() + 64;
  for (size_t i = 1; i < entries.size(); ++i) {
    if (!before(entries[i], entries[i - 1])) continue;
    Entry moving = std::move(entries[i]);
    size_t j = i;
    for (; j > 0 && before(moving, entries[j - 1]); --j) entries[j] = std::move(entries[j - 1]);
    entries[j] = std::move(moving);
    moves += i - j;
    if (moves > enough) {
      std::ranges::sort(entries, before);
      return;
    }
  }
}

}  // namespace

void DrawOrder::Gather() {
  const ProfileSection section("gathering renderers");
  const uint64_t changes = Global<Lifecycle>().Changes();
  if (_gathered != changes) {
    _world.clear();
    _screenFound.clear();
    for (const Ref<Object>& top : Stage::TopObjects()) Gather(*top, false, _world);
    _gathered = changes;
  }
  Resort(_world);
  _screen = _screenFound;
  StableSort(_screen, &Renderer::Order);
}

void DrawOrder::Gather(const Object& object, bool taken, std::vector<Entry>& into) {
  if (!object.IsActiveSelf()) return;
  _own.clear();
  object.ForEach<Sorted>([&](Sorted& each) { _own.push_back(&each); });
  const auto drawsThoseBelow = [](Sorted* each) {
    const auto* renderer = dynamic_cast<Renderer*>(each);
    return renderer && renderer->DrawsThoseBelow();
  };
  taken = taken || std::ranges::any_of(_own, drawsThoseBelow);
  std::erase_if(_own, [taken](Sorted* each) {
    const auto* renderer = dynamic_cast<Renderer*>(each);
    return !each->IsActiveAndEnabled() || (taken && !(renderer && renderer->SortsByItself()));
  });

  std::vector<Entry>* entries = &into;
  for (Sorted* each : _own) {
    if (auto* group = dynamic_cast<SortingGroup*>(each)) {
      entries->push_back({.place = entries->size(), .group = group});
      entries = &entries->back().members;
    }
  }
  for (Sorted* each : _own) {
    auto* renderer = dynamic_cast<Renderer*>(each);
    if (renderer && renderer->IsOnScreen()) {
      _screenFound.push_back(renderer);
    } else if (renderer) {
      entries->push_back({.place = entries->size(), .renderer = renderer});
    }
  }
  for (int i = 0; i < object.ChildCount(); ++i) Gather(*object.Child(i), taken, *entries);
}

void DrawOrder::Resort(std::vector<Entry>& entries) {
  for (Entry& entry : entries) {
    const Sorted& sorted = entry.renderer ? static_cast<const Sorted&>(*entry.renderer) : *entry.group;
    entry.layer = sorted.GetSortingLayer();
    entry.order = sorted.Order();
    entry.depth = ObjectOf(entry).Depth();
    if (entry.group) Resort(entry.members);
  }
  SortByKey(entries);
}

void DrawOrder::Draw(DrawList& list) {
  const bool skip = !_hiddenLater.empty();
  DrawPasses(list, skip);
  if (skip && !StillHidden(list)) {
    const ProfileSection section("drawing again what is no longer covered");
    DrawPasses(list, false);
  }
  FindCovers(list, _hiddenLater);
  if (std::ranges::all_of(_hiddenLater, &std::vector<Rect>::empty)) _hiddenLater.clear();
}

void DrawOrder::DrawPasses(DrawList& list, bool skip) {
  list.Begin(Screen::Size());
  _passStarts.clear();
  _skipped.clear();
  _clearedLater = false;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->Background().a > 0) {
      list.Clear(camera->Background());
      _clearedLater = _clearedLater || !_passStarts.empty();
    }
    const size_t pass = _passStarts.size();
    _passStarts.push_back(list.CoversMade());
    list.SetView(camera->ToScreen());
    Draw(_world, *camera, camera->View(), list, skip && pass < _hiddenLater.size() ? &_hiddenLater[pass] : nullptr);
  }
  _passStarts.push_back(list.CoversMade());
  list.SetView({});
  for (Renderer* renderer : _screen) DrawOne(*renderer, list);
  const ProfileSection section("hiding what is covered");
  list.HideCovered();
}

void DrawOrder::Draw(const std::vector<Entry>& entries, const Camera& camera, const Rect& view, DrawList& list,
                     const std::vector<Rect>* hidden) {
  for (const Entry& entry : entries) {
    if (entry.group) {
      const auto* mask = dynamic_cast<const SpriteMask*>(entry.group);
      if (mask) list.PushClip(mask->GetObject().ToWorld(), mask->Outline());
      Draw(entry.members, camera, view, list, hidden);
      if (mask) list.PopClip();
      continue;
    }
    if (!entry.renderer->IsShownBy(camera)) continue;
    const Rect bounds = entry.renderer->Bounds();
    if (!bounds.Overlaps(view)) continue;
    if (hidden && !hidden->empty()) {
      const Rect pixels = list.PixelsOf(bounds);
      if (std::ranges::any_of(*hidden, [&](const Rect& cover) { return Contains(cover, pixels); })) {
        _skipped.emplace_back(_passStarts.size() - 1, pixels);
        continue;
      }
    }
    DrawOne(*entry.renderer, list);
  }
}

void DrawOrder::FindCovers(const DrawList& list, std::vector<std::vector<Rect>>& into) const {
  into.clear();
  // A camera that clears what came before leaves nothing of the earlier pictures to hide.
  if (_clearedLater || _passStarts.empty()) return;
  into.resize(_passStarts.size() - 1);
  for (size_t pass = 0; pass < into.size(); ++pass) list.CoversFrom(_passStarts[pass + 1], into[pass]);
}

bool DrawOrder::StillHidden(const DrawList& list) {
  if (_clearedLater) return true;
  FindCovers(list, _hiddenNow);
  return std::ranges::all_of(_skipped, [&](const std::pair<size_t, Rect>& skipped) {
    const auto& [pass, pixels] = skipped;
    return pass < _hiddenNow.size() &&
           std::ranges::any_of(_hiddenNow[pass], [&](const Rect& cover) { return Contains(cover, pixels); });
  });
}

}  // namespace engine
