#pragma once

#include <string>

#include "engine/services/service.h"

namespace engine {

/// Hands a link to the browser or the store. Call it through `OpenLink`.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void Open(const std::string& /*url*/) {}
};

/// Opens a web or store link. Links may come from outside, so any other kind, which could start a program or
/// show a local file, is refused with a warning. Answers whether it was handed on.
bool OpenLink(const std::string& url);

}  // namespace engine
