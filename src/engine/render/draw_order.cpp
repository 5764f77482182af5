/*
 * Turns the running renderers of the scenes into a back-to-front order and fills a draw list from
 * it, reusing what it can of the last frame. Gather has to come before Draw: Look and Keep list
 * what is found in hierarchy order, LayOut nests it into groups, and Resort sorts each list by its
 * current keys. The rank that Resort writes into `_found` passes through Keep into the next look,
 * where it seeds the sort. Draw walks the sorted lists and carries over the rectangles that hid
 * earlier cameras' pictures.
 */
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

constexpr size_t kNone = SIZE_MAX;

void DrawOne(Renderer& renderer, DrawList& list) {
  // Clips that the renderer pushes and leaves behind must not reach the next one. Counting first
  // spares the caller's own: entered with 2 and left with 4, two are popped and a mask's clip
  // stays.
  const size_t clips = list.ClipCount();
  list.SetBasePaint(renderer.GetPaint());
  list.SetSource(&renderer);
  const ProfileSection section("draw", typeid(renderer));
  Guarded("Drawing", [&] { renderer.Draw(list); });
  while (list.ClipCount() > clips) list.PopClip();
}

// Shared edges count as inside, so a rectangle contains itself.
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
  // For 100 entries this allows 864 places moved in all, which keeps the insertion sort from
  // growing quadratic.
  const size_t enough = 8 * entries.size() + 64;
  for (size_t i = 1; i < entries.size(); ++i) {
    if (!before(entries[i], entries[i - 1])) continue;
    Entry moving = std::move(entries[i]);
    size_t j = i;
    for (; j > 0 && before(moving, entries[j - 1]); --j) entries[j] = std::move(entries[j - 1]);
    entries[j] = std::move(moving);
    moves += i - j;
    // Tested only once the moving entry is back in its slot, so the full sort never meets a
    // moved-from entry.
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
  const bool fresh = _gathered != changes;
  if (fresh) {
    // The last look must survive until this one ends, as Before and Keep read from it; swapping
    // also reuses the memory.
    std::swap(_looked, _lookedBefore);
    std::swap(_found, _foundBefore);
    _looked.clear();
    _found.clear();
    size_t next = 0;
    for (const Ref<Object>& top : Stage::TopObjects()) {
      if (top->IsActiveSelf()) Look(*top, false, Before(*top, next, _lookedBefore.size()));
    }
    LayOut();
    _gathered = changes;
  }
  Resort(_world, fresh);
  // Copied afresh each time, so that equal orders fall back on the hierarchy and not on how the
  // last frame left them.
  _screen = _screenFound;
  StableSort(_screen, &Renderer::Order);
}

void DrawOrder::Look(const Object& object, bool taken, size_t before) {
  // Nothing on or below an object that has not changed since the last look can have changed, but what is above it
  // may draw it now.
  if (before != kNone && _gathered && object.LastChange() <= *_gathered && _lookedBefore[before].taken == taken) {
    Keep(before);
    return;
  }
  // An index and not a reference, because the looks at the children below may make `_looked`
  // reallocate.
  const size_t at = _looked.size();
  // Stores `taken` as the parent passed it, before this object's own renderers change it, since
  // the next look compares it with what the parent passes then.
  _looked.push_back({.object = &object, .from = _found.size(), .taken = taken});
  // One buffer serves every level of the recursion; that works because its last use comes before
  // the first child is looked at.
  _own.clear();
  object.ForEach<Sorted>([&](Sorted& each) { _own.push_back(&each); });
  const auto drawsThoseBelow = [](Sorted* each) {
    const auto* renderer = dynamic_cast<Renderer*>(each);
    return renderer && renderer->DrawsThoseBelow();
  };
  taken = taken || std::ranges::any_of(_own, drawsThoseBelow);
  // Groups go in ahead of renderers, so that LayOut puts an object's own renderers inside its own
  // group.
  for (Sorted* each : _own) {
    auto* renderer = dynamic_cast<Renderer*>(each);
    if (!each->IsActiveAndEnabled() || (taken && !(renderer && renderer->SortsByItself()))) continue;
    if (auto* group = dynamic_cast<SortingGroup*>(each)) _found.push_back({.group = group});
  }
  for (Sorted* each : _own) {
    auto* renderer = dynamic_cast<Renderer*>(each);
    if (renderer && renderer->IsActiveAndEnabled() && (!taken || renderer->SortsByItself())) {
      _found.push_back({.renderer = renderer});
    }
  }
  _looked[at].to = _found.size();

  // The list runs parent first, so the first child follows directly. For a newcomer both bounds
  // are `kNone`, and Before gives up at once for everything below it.
  size_t next = before == kNone ? kNone : before + 1;
  const size_t end = before == kNone ? kNone : _lookedBefore[before].end;
  for (int i = 0; i < object.ChildCount(); ++i) {
    const Object& child = *object.Child(i);
    if (child.IsActiveSelf()) Look(child, taken, Before(child, next, end));
  }
  _looked[at].end = _looked.size();
}

void DrawOrder::Keep(size_t before) {
  const Looked& first = _lookedBefore[before];
  // Found items lie in the same order as the objects, so the last object below ends the whole
  // span, even if it has none itself.
  const Looked& last = _lookedBefore[first.end - 1];
  const size_t looked = _looked.size();
  const size_t found = _found.size();
  for (size_t i = before; i < first.end; ++i) {
    Looked kept = _lookedBefore[i];
    // Shifts indices from the old lists to the new: a block that began at 5 and ended at 9, now
    // appended at 3, ends at 7.
    kept.end = kept.end - before + looked;
    kept.from = kept.from - first.from + found;
    kept.to = kept.to - first.from + found;
    _looked.push_back(kept);
  }
  _found.insert(_found.end(), _foundBefore.begin() + static_cast<ptrdiff_t>(first.from),
                _foundBefore.begin() + static_cast<ptrdiff_t>(last.to));
}

size_t DrawOrder::Before(const Object& object, size_t& next, size_t end) const {
  // Mostly the object is the next one beside it, or that one has gone; a newcomer is looked for only a few steps on.
  constexpr int kSteps = 4;
  size_t at = next;
  // Stepping by `end` jumps over whole subtrees, from sibling to sibling. If A, B, C became A, C,
  // then C is found on the second step; a miss leaves `next` where it was.
  for (int step = 0; at < end && step < kSteps; ++step, at = _lookedBefore[at].end) {
    if (_lookedBefore[at].object == &object) {
      next = _lookedBefore[at].end;
      return at;
    }
  }
  return kNone;
}

void DrawOrder::LayOut() {
  _world.clear();
  _screenFound.clear();
  // The lists that the objects being laid out add to, each until the end of the object that opened it.
  struct Open {
    std::vector<Entry>* entries;
    size_t end;
  };
  // The pointers into `members` stay valid because an outer list gets no new entry while a list
  // inside it is open. The bottom one ends with `_looked` and is never popped.
  std::vector<Open> open{{&_world, _looked.size()}};
  for (size_t i = 0; i < _looked.size(); ++i) {
    while (open.back().end <= i) open.pop_back();
    const Looked& looked = _looked[i];
    std::vector<Entry>* entries = open.back().entries;
    for (size_t at = looked.from; at < looked.to; ++at) {
      const Found& found = _found[at];
      if (found.group) {
        entries->push_back({.place = entries->size(), .group = found.group, .found = at});
        // What follows on this object goes inside the group, so a second group on it nests in the
        // first.
        entries = &entries->back().members;
      } else if (found.renderer->IsOnScreen()) {
        _screenFound.push_back(found.renderer);
      } else {
        entries->push_back({.place = entries->size(), .renderer = found.renderer, .found = at});
      }
    }
    if (entries != open.back().entries) open.push_back({entries, looked.end});
  }
}

void DrawOrder::Resort(std::vector<Entry>& entries, bool fresh) {
  for (Entry& entry : entries) {
    const Sorted& sorted = entry.renderer ? static_cast<const Sorted&>(*entry.renderer) : *entry.group;
    entry.layer = sorted.GetSortingLayer();
    entry.order = sorted.Order();
    entry.depth = ObjectOf(entry).Depth();
    if (entry.group) Resort(entry.members, fresh);
  }
  if (fresh) StartFromLastOrder(entries);
  SortByKey(entries);
  // Ranks count within one list only, so members of different groups can share a rank.
  for (size_t i = 0; i < entries.size(); ++i) _found[entries[i].found].rank = i;
}

void DrawOrder::StartFromLastOrder(std::vector<Entry>& entries) {
  // Those that were sorted before come as they were, and the newcomers are merged in among them by their keys; the
  // sort then has only what moved since to put right.
  const size_t most = 8 * entries.size() + 64;
  // The bound keeps `_ranked` small and turns away `kNew`, for which `rank + 1` would wrap to 0.
  size_t ranks = 0;
  for (const Entry& entry : entries) {
    const size_t rank = _found[entry.found].rank;
    if (rank < most) ranks = std::max(ranks, rank + 1);
  }
  _ranked.assign(ranks, kNone);
  _newcomers.clear();
  for (size_t i = 0; i < entries.size(); ++i) {
    const size_t rank = _found[entries[i].found].rank;
    // Entries that came from different lists may claim one rank; the first keeps it. Ranks 2, new,
    // 0, 2 give `_ranked` as 2, none, 0 and newcomers 1 and 3.
    if (rank < ranks && _ranked[rank] == kNone) {
      _ranked[rank] = i;
    } else {
      _newcomers.push_back(i);
    }
  }
  std::erase(_ranked, kNone);
  const auto before = [&](size_t a, size_t b) { return entries[a].Key() < entries[b].Key(); };
  std::ranges::sort(_newcomers, before);
  _arranged.clear();
  std::ranges::merge(_ranked, _newcomers, std::back_inserter(_arranged), before);
  // Each index occurs once, so ascending means that nothing has to move.
  if (std::ranges::is_sorted(_arranged)) return;
  std::vector<Entry> arranged;
  arranged.reserve(entries.size());
  for (const size_t i : _arranged) arranged.push_back(std::move(entries[i]));
  entries = std::move(arranged);
}

void DrawOrder::Draw(DrawList& list) {
  const bool skip = !_hiddenLater.empty();
  DrawPasses(list, skip);
  // Has to follow the first pass directly, as it judges by the `_skipped` and `_passStarts` that
  // pass left. Drawing again resets both.
  if (skip && !StillHidden(list)) {
    const ProfileSection section("drawing again what is no longer covered");
    DrawPasses(list, false);
  }
  FindCovers(list, _hiddenLater);
  // With no cover left, an empty outer list lets the next frame draw without the check.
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
    // Pushed before drawing, so that `_passStarts.size() - 1` is this camera's index while its
    // entries are drawn.
    _passStarts.push_back(list.CoversMade());
    list.SetView(camera->ToScreen());
    // A camera beyond last frame's count has no covers on record and is drawn in full.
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
      // One cover must hold the whole rectangle; two that hide it only together do not count.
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
  // Two cameras give three starts: the first picture is hidden by covers from the second start on,
  // the second by the screen's alone.
  for (size_t pass = 0; pass < into.size(); ++pass) list.CoversFrom(_passStarts[pass + 1], into[pass]);
}

bool DrawOrder::StillHidden(const DrawList& list) {
  if (_clearedLater) return true;
  FindCovers(list, _hiddenNow);
  // True when nothing was left out, which spares the second drawing.
  return std::ranges::all_of(_skipped, [&](const std::pair<size_t, Rect>& skipped) {
    const size_t pass = skipped.first;
    const Rect& pixels = skipped.second;
    return pass < _hiddenNow.size() &&
           std::ranges::any_of(_hiddenNow[pass], [&](const Rect& cover) { return Contains(cover, pixels); });
  });
}

}  // namespace engine
