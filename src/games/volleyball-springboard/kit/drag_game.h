#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace TwinKit {

enum class DragGame_Child_State { defaultState, dropCorrect, drag, dropWrong };

/// Something that a finger may carry to a `DragGame_Parent`: it grows while carried and shrinks where it lands, and is
/// lifted over the rest while it moves. The kit's routines take it home (`StaticParams::MoveBack`).
class DragGame_Child : public engine::Component {
 public:
  struct OrdersLayerParams {
    int defaultOrderInLayer = 0;
    engine::Ref<engine::Renderer> currentSprite;
    std::string defaultSortingLayerName;
  };

  void Describe(engine::Fields& fields) override;

  void SetState(DragGame_Child_State state);
  DragGame_Child_State State() const { return currentState; }
  /// Lands on the target, turning to its angle when it should.
  void DropCorret(engine::Ref<engine::Object> parent);
  void SetTemp__OrderInLayer();
  void ReturnDefault__OrderInLayer();
  void SetTemp__SortingLayer();
  void ReturnDefault__SortingLayer();

  engine::Vec2 defaultPosition{0};
  bool placed = false;
  bool busyBack = false;
  int number = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  DragGame_Child_State currentState = DragGame_Child_State::defaultState;
  std::vector<OrdersLayerParams> list_orderParams;
  int dragOrderInLayer = 100;
  bool isNeedChangeSortingLayer = false;
  std::string dragSortingLayerName;
  bool isNeedChangeSize = false;
  float size_Default = 1;
  float size_CurrentTarget = 1;
  float size_Drag = 1;
  float size_End = 1;
  bool isNeedChangeRotate = false;
};

/// Where a `DragGame_Child` may land.
class DragGame_Parent : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Optional("number", number); }
  int number = 0;
};

}  // namespace TwinKit
