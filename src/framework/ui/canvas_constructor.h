#pragma once

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace QEL {

/// Builds plain grey interface in code, for tools such as the developer menu.
class CanvasConstructor {
 public:
  using Parent = engine::Ref<engine::Object>;

  /// Where a rectangle lies in its parent.
  struct Place {
    engine::Anchors anchors;
    engine::Vec2 position{0};
    engine::Vec2 sizeDelta{0};
    engine::Vec2 pivot{0.5f};
  };

  /// The look of a toggle: a flag that is green on the left, or red on the right.
  class ChangeToggle final : public engine::Component {
   public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Toggle> toggle;
    engine::Event<ChangeToggle&, bool> OnChangeEvent;

    void OnChange(bool isOn);
  };

  /// A scrolling view, and the rectangle in it that takes the rows.
  struct RectView {
    engine::Ref<engine::RectTransform> view;
    engine::Ref<engine::RectTransform> content;
  };

  /// Makes a container that fills the canvas; without one, the service canvas.
  explicit CanvasConstructor(std::string nameObj, Parent canvas = nullptr);
  engine::Ref<engine::Object> BaseObject() const { return _baseObject; }

  /// A canvas on which all of its reference size is always seen.
  static engine::Ref<engine::Canvas> CreateCanvas(std::string nameObj, engine::CanvasMode mode, int sortingOrder = 0);
  /// An overlay of 700 by 700 units, under the game's own.
  static engine::Ref<engine::Canvas> CreateSimpleCanvas();

  static engine::Ref<engine::Object> AddObject(std::string name, Parent parent);
  static engine::Ref<engine::Object> AddObject(std::string name, Parent parent, const Place& place);
  /// Black, centred words that shrink to fit.
  static engine::Ref<engine::Text> AddText(Parent parent, const Place& place);
  static engine::Ref<engine::Text> AddText(Parent parent, engine::Anchors anchors, float height);
  /// A line across the parent, `positionY` below its top.
  static engine::Ref<engine::Text> AddText(std::string label, Parent parent, float height, float positionY);
  /// A row whose items share it equally: across the parent below its top, or where the parent's layout puts it.
  static engine::Ref<engine::Object> AddHorizontal(Parent parent, float height, float positionY);
  static engine::Ref<engine::Object> AddHorizontal(Parent parent);
  static engine::Ref<engine::Object> AddVertical(Parent parent);
  static engine::Ref<engine::Button> AddButton(Parent parent, std::string label, engine::Action onClick);
  /// `onChange` is not called for the first state.
  static engine::Ref<engine::Toggle> AddToggle(Parent parent, std::string label, bool isOn,
                                               engine::Callback<ChangeToggle&, bool> onChange);
  static engine::Ref<engine::InputField> AddInputField(Parent parent);
  /// A vertical scroll view, with a bar `barWidth` wide at its right edge while the content overhangs it.
  static RectView AddRectView(Parent parent, float contentHeight, float barWidth = 25);

 private:
  engine::Ref<engine::Object> _baseObject;
};

}  // namespace QEL
