#pragma once

#include <string>

#include "engine/services/service.h"

namespace engine {

/// The device's clipboard. The null back end keeps the text to itself.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string Text() const { return _text; }
  virtual void SetText(const std::string& text) { _text = text; }

 private:
  std::string _text;
};

}  // namespace engine
