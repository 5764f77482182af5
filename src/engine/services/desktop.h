#pragma once

#include "engine/services/clipboard.h"
#include "engine/services/link_opener.h"

// The back ends that a desktop has.

namespace engine {

class DesktopLinkOpener final : public LinkOpener {
 public:
  void Open(const std::string& url) override;
};

class DesktopClipboard final : public Clipboard {
 public:
  std::string Text() const override;
  void SetText(const std::string& text) override;
};

}  // namespace engine
