/*
 * Keeps one reusable line of text and at most one pending hide. Show activates it, drops the hide
 * left by the previous message and sets a new one if asked; hiding only deactivates the object, so
 * the next Show can use it again. Without a label, Show and the setters leave the object alone.
 */
#include "framework/ui/service_message.h"

#include "framework/core/delayed_call_handler.h"

namespace QEL {

using namespace engine;

Ref<ServiceMessage> ServiceMessage::Show(std::string message, float duration) {
  CheckUIAgent("ServiceMessage");
  const Ref<ServiceMessage> view = CheckAgent();
  if (view->IsEmptyTemplate()) return view;
  view->GetObject().SetActive(true);
  // Otherwise a message shown one second into an earlier two-second one would vanish after one
  // second.
  view->_pendingHide.Stop();
  if (duration > 0) view->HideDelay(duration);
  return view->SetMessage(std::move(message));
}

void ServiceMessage::Hide(float delay) {
  if (!Instance()) return;
  if (delay > 0) {
    Instance()->HideDelay(delay);
  } else {
    Instance()->HideMessage();
  }
}

ServiceMessage& ServiceMessage::SetPosition(Anchor anchor) {
  if (IsEmptyTemplate()) return *this;
  RectTransform& rect = RectTransform::Of(GetObject());
  // Pivot and anchors share the place, so for the top right it is the box's own top right corner
  // that is positioned from the screen's.
  rect.SetPivot(FractionOf(anchor));
  rect.SetAnchors(Anchors::At(anchor));
  return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(Anchor anchor) {
  if (!IsEmptyTemplate()) _message->SetAlignment(anchor);
  return *this;
}

ServiceMessage& ServiceMessage::SetMessage(std::string text) {
  if (!IsEmptyTemplate()) _message->SetText(std::move(text));
  return *this;
}

void ServiceMessage::HideDelay(float delay) {
  _pendingHide.Stop();
  _pendingHide = DelayedCallHandler::DelayedCallScaled({this, &ServiceMessage::HideMessage}, delay);
}

void ServiceMessage::HideMessage() {
  // An empty one sits on the service host, which must stay on.
  if (!IsEmptyTemplate()) GetObject().SetActive(false);
}

}  // namespace QEL
