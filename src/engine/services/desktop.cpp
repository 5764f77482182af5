/*
 * Passes links and clipboard text to SDL, and logs SDL's error text when opening or copying fails.
 */
#include "engine/services/desktop.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {

void DesktopLinkOpener::Open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

std::string DesktopClipboard::Text() const {
  // SDL allocates the text, so it has to be released with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

void DesktopClipboard::SetText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

}  // namespace engine
