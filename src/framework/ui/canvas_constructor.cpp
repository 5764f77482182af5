/*
 * Builds plain interface pieces in code: canvases, texts, rows, buttons, toggles, input fields and
 * scrolling views. Nearly all of them pass through AddObject, which creates a rect under a parent
 * and applies a Place, and the small helpers then add paint, layout or a caption to the object.
 * Rows and columns stretch what they hold, so pieces made without a Place begin at a default size
 * and are meant to be sized by their parent's layout.
 */
#include "framework/ui/canvas_constructor.h"

#include "engine/ui/layout.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/service_container.h"

namespace QEL {

using namespace engine;

namespace {

constexpr Color kButtonColor = Color::Hex(0xbec8c8);
constexpr Color kOnColor = Color::Hex(0x96dca0);
constexpr Color kOffColor = Color::Hex(0xd7a0a0);
constexpr Color kViewColor{0.8f, 0.8f, 0.8f, 0.3f};
constexpr Color kBarColor{1, 1, 1, 0.7f};
constexpr Color kBarHandleColor{0.63f, 1, 0.63f, 1};
constexpr Color kTextColor = Color::Hex(0x000000);
constexpr float kLargestText = 40;
constexpr float kRowSpacing = 10;
constexpr float kRowMargin = 5;
// Far below zero, so the simple canvas sorts beneath those with ordinary orders.
constexpr int kSimpleCanvasOrder = -500;
constexpr Vec2 kSimpleCanvasSize{700, 700};
constexpr Vec2 kNewObjectSize{100, 100};

// A strip as wide as its parent, hung from the parent's top edge. Both anchors lie on that edge
// and the pivot is the strip's own top, so positionY counts downwards: height 50 at 120 covers 120
// to 170 below the top.
CanvasConstructor::Place LineAtTop(float height, float positionY) {
  return {.anchors = {{0, 1}, {1, 1}}, .position = {0, -positionY}, .sizeDelta = {0, height}, .pivot = {0.5f, 1}};
}

// Gives back the object it was handed, so that painting can wrap the call that creates it.
Ref<Object> Painted(Ref<Object> object, Color color) {
  object->Add<Image>()->SetColor(color);
  return object;
}

Ref<Object> MadeRow(Ref<Object> object) {
  const Ref<RowLayout> layout = object->Add<RowLayout>();
  layout->SetSpacing(kRowSpacing);
  layout->SetPadding(Margins::All(kRowMargin));
  layout->SetStretch(LineLayout::Stretch::Both);
  return object;
}

Ref<Text> AddCaption(Ref<Object> parent, std::string caption) {
  // Anchored to all four sides with no extra height, the caption follows the size of its parent.
  const Ref<Text> text = CanvasConstructor::AddText(parent, Anchors::Fill(), 0);
  text->SetText(std::move(caption));
  return text;
}

}  // namespace

void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
  // The flag covers the left half when on and the right half when off: on a toggle 200 wide, 0 to
  // 100 or 100 to 200. Moving the anchors and not the position keeps this true at any width.
  background->GetRect().SetAnchors(isOn ? Anchors{{0, 0}, {0.5f, 1}} : Anchors{{0.5f, 0}, {1, 1}});
  background->SetColor(isOn ? kOnColor : kOffColor);
  // Raised last, so listeners find the flag already moved and coloured.
  OnChangeEvent.Raise(*this, isOn);
}

CanvasConstructor::CanvasConstructor(std::string nameObj, Parent canvas)
    : _baseObject(AddObject(std::move(nameObj), canvas ? canvas : ServiceContainer::Canvas(), {Anchors::Fill()})) {}

Ref<Canvas> CanvasConstructor::CreateCanvas(std::string nameObj, CanvasMode mode, int sortingOrder) {
  // The null parent makes the canvas a root object.
  const Ref<Canvas> canvas = RectTransform::Create(std::move(nameObj), nullptr)->GetObject().Add<Canvas>(mode);
  canvas->SetScaling(CanvasScaling::Expand);
  canvas->SetOrder(sortingOrder);
  return canvas;
}

Ref<Canvas> CanvasConstructor::CreateSimpleCanvas() {
  const Ref<Canvas> canvas = CreateCanvas("SimpleCanvas", CanvasMode::Overlay, kSimpleCanvasOrder);
  // Sets the scaling a second time, now with a reference size, in place of what CreateCanvas
  // chose.
  canvas->SetScaling(CanvasScaling::Expand, kSimpleCanvasSize);
  return canvas;
}

Ref<Object> CanvasConstructor::AddObject(std::string name, Parent parent) {
  return AddObject(std::move(name), parent, {.sizeDelta = kNewObjectSize});
}

Ref<Object> CanvasConstructor::AddObject(std::string name, Parent parent, const Place& place) {
  // The anchors are given at creation and the pivot before the rest, because the anchored position
  // and the size difference only have a meaning relative to them.
  const Ref<RectTransform> rect = RectTransform::Create(std::move(name), parent, place.anchors);
  rect->SetPivot(place.pivot);
  rect->SetAnchoredPosition(place.position);
  rect->SetSizeDelta(place.sizeDelta);
  return rect->GetObject();
}

Ref<Text> CanvasConstructor::AddText(Parent parent, const Place& place) {
  const Ref<Text> text = AddObject("Text", parent, place)->Add<Text>();
  // With bestFit the size acts as the upper limit, so short labels do not grow past it in a tall
  // box.
  text->SetStyle({.size = kLargestText, .color = kTextColor, .bestFit = true});
  return text;
}

Ref<Text> CanvasConstructor::AddText(Parent parent, Anchors anchors, float height) {
  return AddText(parent, {.anchors = anchors, .sizeDelta = {0, height}});
}

Ref<Text> CanvasConstructor::AddText(std::string label, Parent parent, float height, float positionY) {
  const Ref<Text> text = AddText(parent, LineAtTop(height, positionY));
  text->SetText(std::move(label));
  return text;
}

Ref<Object> CanvasConstructor::AddHorizontal(Parent parent, float height, float positionY) {
  return MadeRow(AddObject("Horizontal", parent, LineAtTop(height, positionY)));
}

Ref<Object> CanvasConstructor::AddHorizontal(Parent parent) { return MadeRow(AddObject("Horizontal", parent)); }

Ref<Object> CanvasConstructor::AddVertical(Parent parent) {
  const Ref<Object> column = AddObject("Vertical", parent);
  column->Add<ColumnLayout>()->SetStretch(LineLayout::Stretch::Both);
  return column;
}

Ref<Button> CanvasConstructor::AddButton(Parent parent, std::string label, Action onClick) {
  const Ref<Object> object = Painted(AddObject("Button", parent), kButtonColor);
  AddCaption(object, std::move(label));
  const Ref<Button> button = object->Add<Button>();
  button->SetHitPadding({});  // its neighbours are too close for any
  button->OnClick().Add(std::move(onClick));
  return button;
}

Ref<Toggle> CanvasConstructor::AddToggle(Parent parent, std::string label, bool isOn,
                                         Callback<ChangeToggle&, bool> onChange) {
  const Ref<Object> object = Painted(AddObject("Toggle", parent), kButtonColor);
  const Ref<ChangeToggle> look = object->Add<ChangeToggle>();
  look->background = AddObject("Flag", object, {})->Add<Image>();
  look->label = AddCaption(object, std::move(label));
  look->toggle = object->Add<Toggle>();
  look->toggle->SetHitPadding({});
  look->toggle->SetTargetGraphic(look->background);
  // Set silently and before the listener is added, so the starting value does not count as a
  // change by the user.
  look->toggle->SetOnSilently(isOn);
  look->toggle->OnValueChanged().Add({look, &ChangeToggle::OnChange});
  // Called by hand because the silent set raised nothing, and the flag still needs its side and
  // colour. The caller's onChange is added only afterwards, so it hears later changes but not this
  // first one.
  look->OnChange(isOn);
  look->OnChangeEvent.Add(std::move(onChange));
  return look->toggle;
}

Ref<InputField> CanvasConstructor::AddInputField(Parent parent) {
  const Ref<Object> object = Painted(AddObject("InputField", parent), kWhite);
  const Ref<Text> text = AddCaption(object, "");
  TextStyle plain = text->Style();
  // Rich text is turned off so that tags typed by the user stay visible as characters and do not
  // style the text. The style is copied and set back to keep its size and colour.
  plain.rich = false;
  text->SetStyle(plain);
  return object->Add<InputField>(text);
}

CanvasConstructor::RectView CanvasConstructor::AddRectView(Parent parent, float contentHeight, float barWidth) {
  const Ref<Object> view = AddObject("RectView", parent, {.sizeDelta = kNewObjectSize, .pivot = {0.5f, 1}});
  // The content hangs from the top of the view with a height of its own. At 400 in a view 100
  // high, 300 of it lies outside.
  const Ref<RectTransform> content = AddObject("Content", view, LineAtTop(contentHeight, 0))->Get<RectTransform>();
  // The mask cuts off whatever part of the content reaches beyond the view.
  Painted(view, kViewColor)->Add<RectMask>();
  const Ref<ScrollView> scroll = view->Add<ScrollView>(content, ScrollView::Direction::Vertical);
  const Ref<Object> bar = Painted(
      AddObject("Scrollbar", view, {.anchors = {{1, 0}, {1, 1}}, .sizeDelta = {barWidth, 0}, .pivot = {1, 0.5f}}),
      kBarColor);
  const Ref<Object> handle = Painted(AddObject("Handle", bar, {.anchors = Anchors::Fill()}), kBarHandleColor);
  scroll->SetBar(bar->Get<RectTransform>(), handle->Get<RectTransform>());
  // Switched off only after the scroll view has been given both bar and handle, so it starts out
  // hidden.
  bar->SetActive(false);
  // The caller gets the outer rect to place and the content rect to fill; rows added to the view
  // itself would not scroll.
  return {view->Get<RectTransform>(), content};
}

}  // namespace QEL
