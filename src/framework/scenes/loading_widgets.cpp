/*
 * Subscribes progress widgets to the loader's progress event while they are enabled and turns each
 * reported fraction into a fill amount, a text or an anchor.
 */
#include "framework/scenes/loading_widgets.h"

#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scenes/scene_loader_base.h"

namespace QEL {

using namespace engine;

void LoadingWidget::OnEnable() {
  Reset();
  SceneLoaderBase::OnLoadProgressChange().Add({this, &LoadingWidget::Show});
}

void LoadingWidget::OnDisable() { SceneLoaderBase::OnLoadProgressChange().Remove({this, &LoadingWidget::Show}); }

void LoadingIndicator::Show(float progress) { Get<Image>()->SetFillAmount(progress); }

void LoadingPercent::Reset() { Get<Text>()->SetText(""); }

void LoadingPercent::Show(float progress) {
  std::string text = fmt::format("{:.1f} %", progress * 100);
  // In Russian the decimal sign is a comma, so 0.425 reads "42,5 %".
  if (Device::Language() == "ru") std::ranges::replace(text, '.', ',');
  Get<Text>()->SetText(std::move(text));
}

void LoadingProgressRect::Show(float progress) {
  RectTransform& rect = RectTransform::Of(GetObject());
  // Only the upper anchor moves: at 0.5 it is {0.5, 1}, while the lower one stays put.
  rect.SetAnchors({rect.GetAnchors().min, {progress, 1}});
}

}  // namespace QEL
