#include "engine/render/draw_order.h"

#include "engine/core/frame_profile.h"
#include "engine/core/stable_sort.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

bool DrawsThoseBelow(const Ref<Sorted>& sorted) {
  const Ref<Renderer> renderer = sorted.As<Renderer>();
  return renderer && renderer->DrawsThoseBelow();
}

bool SortsByItself(const Ref<Sorted>& sorted) {
  const Ref<Renderer> renderer = sorted.As<Renderer>();
  return renderer && renderer->SortsByItself();
}

void DrawOne(Renderer& renderer, DrawList& list) {
  const size_t clips = list.ClipCount();
  list.SetBasePaint(renderer.GetPaint());
  list.SetSource(&renderer);
  const ProfileSection section("draw", typeid(renderer));
  Guarded("Drawing", [&] { renderer.Draw(list); });
  while (list.ClipCount() > clips) list.PopClip();
}

}  // namespace

void DrawOrder::Gather() {
  const ProfileSection section("gathering renderers");
  _world.clear();
  _screen.clear();
  for (const Ref<Object>& top : Stage::TopObjects()) Gather(*top, false, _world);
  Sort(_world);
  StableSort(_screen, &Renderer::Order);
}

void DrawOrder::Gather(const Object& object, bool taken, std::vector<Entry>& into) {
  if (!object.IsActiveSelf()) return;
  std::vector<Ref<Sorted>> own = object.GetAll<Sorted>();
  taken = taken || std::ranges::any_of(own, DrawsThoseBelow);
  std::erase_if(
      own, [taken](const Ref<Sorted>& each) { return !each->IsActiveAndEnabled() || (taken && !SortsByItself(each)); });

  std::vector<Entry>* entries = &into;
  for (const Ref<Sorted>& each : own) {
    if (auto* group = dynamic_cast<SortingGroup*>(each.Get())) {
      entries->push_back({group->GetSortingLayer(), group->Order(), object.Depth(), nullptr, group});
      entries = &entries->back().members;
    }
  }
  for (const Ref<Sorted>& each : own) {
    auto* renderer = dynamic_cast<Renderer*>(each.Get());
    if (renderer && renderer->IsOnScreen()) {
      _screen.push_back(renderer);
    } else if (renderer) {
      entries->push_back({renderer->GetSortingLayer(), renderer->Order(), object.Depth(), renderer});
    }
  }
  for (int i = 0; i < object.ChildCount(); ++i) Gather(*object.Child(i), taken, *entries);
}

void DrawOrder::Sort(std::vector<Entry>& entries) {
  StableSort(entries, [](const Entry& each) { return std::tuple(each.layer, each.order, -each.depth); });
  for (Entry& entry : entries) {
    if (entry.group) Sort(entry.members);
  }
}

void DrawOrder::Draw(DrawList& list) const {
  list.Begin(Screen::Size());
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->Background().a > 0) list.Clear(camera->Background());
    list.SetView(camera->ToScreen());
    Draw(_world, *camera, camera->View(), list);
  }
  list.SetView({});
  for (Renderer* renderer : _screen) DrawOne(*renderer, list);
  const ProfileSection section("hiding what is covered");
  list.HideCovered();
}

void DrawOrder::Draw(const std::vector<Entry>& entries, const Camera& camera, const Rect& view, DrawList& list) {
  for (const Entry& entry : entries) {
    if (entry.group) {
      const auto* mask = dynamic_cast<const SpriteMask*>(entry.group);
      if (mask) list.PushClip(mask->GetObject().ToWorld(), mask->Outline());
      Draw(entry.members, camera, view, list);
      if (mask) list.PopClip();
    } else if (entry.renderer->IsShownBy(camera) && entry.renderer->Bounds().Overlaps(view)) {
      DrawOne(*entry.renderer, list);
    }
  }
}

}  // namespace engine
