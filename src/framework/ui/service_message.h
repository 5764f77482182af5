#pragma once

#include "engine/ui/text.h"
#include "framework/core/agent_object.h"

namespace QEL {

/// One line of text over everything else, made from the template "ServiceMessage" and used again and again.
/// Without the template, nothing is shown.
class ServiceMessage final : public AgentObject<ServiceMessage> {
 public:
  /// Shows the message for so many game seconds, or with 0 until it is hidden.
  static engine::Ref<ServiceMessage> Show(std::string message, float duration);
  /// Hides it now, or after so many game seconds.
  static void Hide(float delay = 0);

  void Describe(engine::Fields& fields) override { fields.Required("message", _message); }

  /// Moves it to that place of the screen.
  ServiceMessage& SetPosition(engine::Anchor anchor);
  /// Aligns the words within it.
  ServiceMessage& SetAlligment(engine::Anchor anchor);
  ServiceMessage& SetMessage(std::string text);
  void HideDelay(float delay);
  void HideMessage();

 private:
  bool IsEmptyTemplate() const { return !_message; }

  engine::Ref<engine::Text> _message;
  engine::RoutineHandle _pendingHide;
};

}  // namespace QEL
