/*
 * Builds the developer menu over several frames behind a loading shade, then serves its buttons
 * until it is closed. `Build` sorts the registered extensions first, since `AttachExtensions`
 * walks that list for the later steps. A running height carries the layout downwards from the
 * information text to the control lines and then to the free blocks, and the content is resized
 * after each part. Closing notifies the extensions and loads the scene that the window was given.
 */
#include "framework/devmenu/hidden_window.h"

#include <fmt/format.h>

#include "engine/app.h"
#include "engine/core/routine.h"
#include "engine/core/stable_sort.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/debug.h"
#include "framework/devmenu/hidden_information.h"
#include "framework/devmenu/test_helper.h"
#include "framework/store/const_settings.h"
#include "framework/store/in_app_review.h"
#include "framework/ui/service_container.h"

namespace QEL::Utility {

using namespace engine;
using Kind = HiddenMenuExtension::Kind;

namespace {

constexpr Color kBackground{0, 0.208f, 0.208f, 1};
constexpr Color kLoadingShade{0.6f, 0.6f, 0.6f, 0.7f};
constexpr Color kLoadingBar{0.3f, 1, 0.3f, 1};
constexpr Color kInfoColor = kWhite;
constexpr float kInfoLineHeight = 30;
constexpr float kInfoFontSize = 30;
constexpr int kLandscapeRow = 7;
constexpr int kPortraitRow = 4;

std::string KindName(Kind kind) { return EnumName(kind); }

}  // namespace

HiddenWindow::HiddenWindow(std::string backToSceneName)
    : CanvasConstructor("HiddenWindow", &CreateSimpleCanvas()->GetObject()),
      _backToSceneName(std::move(backToSceneName)) {}

std::shared_ptr<HiddenWindow> HiddenWindow::Open(std::string backToSceneName) {
  auto window = std::make_shared<HiddenWindow>(std::move(backToSceneName));
  // The shared pointer is a parameter and not a capture: parameters live in the coroutine's frame,
  // while a capture would die with the temporary lambda. It keeps the window alive while `Build`
  // is suspended.
  StartRoutine(window->BaseObject(),
               [](std::shared_ptr<HiddenWindow> self) -> Routine { co_await self->Build(); }(window));
  return window;
}

// Calls the extensions of one kind in list order and returns how many finished without throwing. A
// failure is reported and the next one still gets its turn. An empty `method` also ends up here,
// as calling an empty `std::function` throws.
int HiddenWindow::AttachExtensions(Kind kind, const std::function<void(const HiddenMenuExtension&)>& call) {
  int attached = 0;
  for (const HiddenMenuExtension& extension : _extensions) {
    if (extension.type != kind) continue;
    try {
      call(extension);
      ++attached;
    } catch (...) {
      const std::string target =
          extension.name.empty() ? fmt::format("an extension of priority {}", extension.priority) : extension.name;
      Debug::Exception(QELDebug::Game,
                       fmt::format("Hidden menu attach {} extension failed. Target: {}", KindName(kind), target));
    }
  }
  return attached;
}

Routine HiddenWindow::Build() {
  co_await NextFrame();
  const Ref<Object> base = BaseObject();
  base->Add<Image>()->SetColor(kBackground);
  const Vec2 screen = Screen::Size();
  const Rect safe = Device::SafeArea();
  const float canvasHeight = base->Get<RectTransform>()->Size().y;
  // Converts the top inset from screen to canvas units: an inset of 100 on a screen 2160 high,
  // with a canvas of 1080, becomes 50, and the content starts at 55.
  _safeAreaTopOffset = canvasHeight * (safe.min.y / screen.y);
  float height = _safeAreaTopOffset + 5;

  _main = AddRectView(base, height, rightScrollOffset);
  // The view keeps to the safe area horizontally but spans the full height. For a safe area from
  // 100 to 1900 on a width of 2000 the anchors are 0.05 and 0.95.
  _main.view->SetAnchors({{safe.min.x / screen.x, 0}, {safe.max.x / screen.x, 1}});
  _main.view->SetSizeDelta({0, 0});
  _main.view->SetAnchoredPosition({0, 0});
  _loading = AddObject("Loading", base, {.anchors = Anchors::Fill()});
  _loading->Add<Image>()->SetColor(kLoadingShade);
  _loadProgressRect = AddObject("Progress", _loading,
                                {.anchors = {{0, 0.5f}, {0.1f, 0.5f}}, .sizeDelta = {0, singleControllLineHeight}})
                          ->Get<RectTransform>();
  _loadProgressRect->GetObject().Add<Image>()->SetColor(kLoadingBar);

  co_await NextFrame();
  _extensions = App::GetRegistry().All<HiddenMenuExtension>();
  // The negated priority puts the highest first, and the stable sort leaves equal priorities in
  // the registry's order.
  StableSort(_extensions, [](const HiddenMenuExtension& extension) { return -extension.priority; });
  Progress(0.4f);

  co_await NextFrame();
  const std::string info = BuildInfo();
  // Newlines separate lines, so two of them mean three lines and a text 90 high. `BuildInfo` drops
  // a final newline, which would count as one line more.
  const int lines = static_cast<int>(std::ranges::count(info, '\n')) + 1;
  const Ref<Text> text = AddText(&_main.content->GetObject(), {.anchors = {{0, 1}, {1, 1}},
                                                               .position = {0, -height},
                                                               .sizeDelta = {0, kInfoLineHeight * lines},
                                                               .pivot = {0.5f, 1}});
  text->SetText(info);
  TextStyle style = text->Style();
  style.color = kInfoColor;
  style.size = kInfoFontSize;
  style.outline = 0.1f;
  text->SetStyle(style);
  height += kInfoLineHeight * static_cast<float>(lines);
  ResizeContent(height);
  Progress(0.5f);

  co_await NextFrame();
  // This returns the height of its own group, hence the addition; a block below returns the new
  // total, hence the assignment there.
  height += CreateControllLines(height);
  ResizeContent(height);
  Progress(0.7f);

  co_await NextFrame();
  AttachExtensions(Kind::GUIBlock, [&](const HiddenMenuExtension& extension) {
    // A block that throws never reaches the assignment, so the next one starts from the last good
    // height.
    if (extension.block) height = extension.block(&_main.content->GetObject(), height);
  });
  ResizeContent(height);
  Destroy(_loading);
}

std::string HiddenWindow::BuildInfo() {
  const Hardware hardware = Device::GetHardware();
  std::string info = fmt::format("{}: <b>{}\n{}</b> Prototype: <b>{}</b>\nCore: {}x{}hz {} RAM: {} GPU: {}\n",
                                 Device::AppIdentifier(), Device::AppVersion(), "Nombo engine", ConstSettings::version,
                                 hardware.processorCount, hardware.processorMegahertz, hardware.operatingSystem,
                                 hardware.memoryMegabytes, hardware.graphicsMegabytes);
  // The extensions share one string, so text appended before a failure stays in it.
  AttachExtensions(Kind::BuildInfo, [&](const HiddenMenuExtension& extension) {
    if (extension.info) extension.info(info);
  });
  if (info.ends_with('\n')) info.pop_back();
  return info;
}

float HiddenWindow::CreateControllLines(float contentHeight) {
  const Ref<Object> group = AddVertical(&_main.content->GetObject());
  // The "Close" button's copy keeps the window alive once the building routine has ended.
  const auto self = shared_from_this();
  Ref<Object> row = AddHorizontal(group);
  AddButton(row, "Rate app", &OpenRateAppURL);
  AddToggle(row, "Test Helper", static_cast<bool>(ServiceContainer::Host()->Get<TestHelper>()),
            [](ChangeToggle&, bool on) { ToggleTestHelper(on); });
  AddButton(row, "Clear data", [] { Preferences::DeleteAll(); });
  AddButton(row, "Close", {kForever, [self] { self->CloseWindow(); }})->GetObject().SetName("Close");
  float height = singleControllLineHeight;

  const Vec2 screen = Screen::Size();
  const int perRow = screen.y < screen.x ? kLandscapeRow : kPortraitRow;
  // Starting with a full row makes the first extension open a new one, and without extensions no
  // empty row appears. In landscape, eight extensions take two rows.
  int inRow = perRow;
  AttachExtensions(Kind::Utility, [&](const HiddenMenuExtension& extension) {
    if (inRow == perRow) {
      row = AddHorizontal(group);
      height += singleControllLineHeight;
      inRow = 0;
    }
    extension.method(row);
    // Not reached when the extension throws, so a failed one uses up no place in the row.
    ++inRow;
  });

  // Counted before the call, so subscribers that come or go during it do not change the result.
  // One line of height is reserved for each.
  const int subscribers = HiddenInformation::OnCreateGUI().Count();
  if (Debug::Guard(QELDebug::Game, "Hidden menu on create GUI",
                   [&] { HiddenInformation::OnCreateGUI().Invoke(group); })) {
    height += singleControllLineHeight * static_cast<float>(subscribers);
  }
  height += singleControllLineHeight *
            static_cast<float>(AttachExtensions(Kind::GUILine, [&](const HiddenMenuExtension& e) { e.method(group); }));

  // Anchored to the content's top edge, where y grows upwards; the negative position puts the
  // group below what is already there.
  const Ref<RectTransform> rect = group->Get<RectTransform>();
  rect->SetAnchors({{0, 1}, {1, 1}});
  rect->SetPivot({0.5f, 1});
  rect->SetAnchoredPosition({0, -contentHeight});
  rect->SetSizeDelta({0, height});
  return height;
}

// The share is the bar's right anchor, so 0.4 fills two fifths of the shade's width.
void HiddenWindow::Progress(float share) {
  if (_loadProgressRect) _loadProgressRect->SetAnchors({{0, 0.5f}, {share, 0.5f}});
}

void HiddenWindow::ResizeContent(float height) {
  // The width shrinks by the scroll offset and the content moves left by half of it, which leaves
  // the room on the right.
  _main.content->SetSizeDelta({-rightScrollOffset, height});
  _main.content->SetAnchoredPosition({-rightScrollOffset / 2, 0});
}

void HiddenWindow::OpenRateAppURL() { InAppReview::Launch(nullptr); }

void HiddenWindow::ToggleTestHelper(bool enabled) {
  const Ref<TestHelper> present = ServiceContainer::Host()->Get<TestHelper>();
  // Testing for a present helper keeps a repeated switch-on from adding a second one.
  if (enabled && !present) ServiceContainer::AddComponent<TestHelper>();
  if (!enabled && present) Destroy(Ref<Component>(present));
}

void HiddenWindow::CloseWindow() {
  // Runs before the scene is loaded, while the menu still stands. A callback that throws does not
  // prevent the return.
  AttachExtensions(Kind::OnClosed, [](const HiddenMenuExtension& extension) {
    if (extension.closed) extension.closed();
  });
  Stage::Load(_backToSceneName);
}

}  // namespace QEL::Utility
