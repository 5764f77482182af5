/*
 * Hands a link to the LinkOpener service only if it starts with one of three schemes.
 */
#include "engine/services/link_opener.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/core/trace.h"

namespace engine {

bool OpenLink(const std::string& url) {
  constexpr std::string_view kSchemes[] = {"https://", "http://", "market://"};
  // Only the check uses the lowered copy; the link is passed on with its case intact.
  const std::string lowered = ToLower(url);
  if (std::ranges::none_of(kSchemes, [&](std::string_view scheme) { return lowered.starts_with(scheme); })) {
    Log::Warning("'{}' is not a web or store link, and is not opened", url);
    return false;
  }
  Trace("link", url);
  Service<LinkOpener>().Open(url);
  return true;
}

}  // namespace engine
