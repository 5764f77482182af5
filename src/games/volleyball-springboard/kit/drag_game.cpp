/*
 * Eases a dragged object between sizes and lifts its renderers above the rest while it is carried.
 * `SetState` only picks a target scale, and `Update` moves towards it frame by frame. `Start` has
 * to run first, since it records the position, scale, orders and layer names that the two
 * `ReturnDefault` methods and the default state go back to.
 */
#include "games/volleyball-springboard/kit/drag_game.h"

#include "engine/core/time.h"
#include "games/volleyball-springboard/kit/static_params.h"

namespace TwinKit {

using namespace engine;

namespace {

constexpr float kGrowth = 2;

}  // namespace

void DragGame_Child::Describe(Fields& fields) {
  fields.Optional("number", number);
  fields.Optional("dragOrderInLayer", dragOrderInLayer);
  fields.Optional("isNeedChangeSortingLayer", isNeedChangeSortingLayer);
  fields.Optional("dragSortingLayerName", dragSortingLayerName);
  fields.Optional("isNeedChangeSize", isNeedChangeSize);
  fields.Optional("size_Drag", size_Drag);
  fields.Optional("size_End", size_End);
  fields.Optional("isNeedChangeRotate", isNeedChangeRotate);
}

void DragGame_Child::Start() {
  defaultPosition = GetObject().Position();
  size_Default = GetObject().LocalScale().x;
  // Inactive children are recorded too, but a renderer added later is neither lifted nor put back.
  for (const auto& each : GetObject().GetAllInChildren<Renderer>(Search::All))
    list_orderParams.push_back({each->Order(), each, std::string(each->GetSortingLayer().Name())});
  // Without this, `Update` would ease towards the field's initial 1 until the first `SetState`.
  if (isNeedChangeSize) size_CurrentTarget = size_Default;
}

void DragGame_Child::Update() {
  if (!isNeedChangeSize) return;
  // Each frame closes a share of the gap that is left: a frame of 0.02 s takes 0.04 of it, so from
  // 1 towards 2 the first step gives 1.04. The clamp keeps a frame longer than half a second from
  // overshooting.
  const float x = Lerp(GetObject().LocalScale().x, size_CurrentTarget, Clamp01(kGrowth * Time::Delta()));
  GetObject().SetLocalScale(x);
}

void DragGame_Child::SetState(DragGame_Child_State state) {
  currentState = state;
  switch (state) {
    case DragGame_Child_State::defaultState:
    case DragGame_Child_State::dropWrong:
      size_CurrentTarget = size_Default;
      break;
    case DragGame_Child_State::dropCorrect:
      size_CurrentTarget = size_End;
      break;
    case DragGame_Child_State::drag:
      size_CurrentTarget = size_Drag;
      break;
  }
}

void DragGame_Child::DropCorret(Ref<Object> parent) {
  SetState(DragGame_Child_State::dropCorrect);
  if (isNeedChangeRotate) StartRoutine(StaticParamsCommon::Rotate(GetObject(), parent));
}

void DragGame_Child::SetTemp__OrderInLayer() {
  for (const auto& each : list_orderParams) {
    // Adding to the present order keeps the parts stacked among themselves: with 100, orders 3 and
    // 5 become 103 and 105. A second call before the return adds again.
    if (each.currentSprite) each.currentSprite->SetOrder(each.currentSprite->Order() + dragOrderInLayer);
  }
}

void DragGame_Child::ReturnDefault__OrderInLayer() {
  for (const auto& each : list_orderParams) {
    if (each.currentSprite) each.currentSprite->SetOrder(each.defaultOrderInLayer);
  }
}

void DragGame_Child::SetTemp__SortingLayer() {
  if (!isNeedChangeSortingLayer) return;
  for (const auto& each : list_orderParams) {
    if (each.currentSprite) each.currentSprite->SetSortingLayer(dragSortingLayerName);
  }
}

void DragGame_Child::ReturnDefault__SortingLayer() {
  if (!isNeedChangeSortingLayer) return;
  for (const auto& each : list_orderParams) {
    if (each.currentSprite) each.currentSprite->SetSortingLayer(each.defaultSortingLayerName);
  }
}

}  // namespace TwinKit
