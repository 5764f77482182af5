#pragma once

#include <functional>
#include <memory>

#include "engine/app.h"
#include "engine/core/global.h"

// The seams to all that is outside the game. Each is a small class whose own methods are its null back end: they do
// nothing and answer the same on every machine. A real or a fake back end overrides them.

namespace engine {

/// A registry entry that offers a back end for the seam `T`. The last one registered that makes something wins.
template <class T>
struct BackEnd {
  std::function<std::shared_ptr<T>()> make;
};

namespace detail {

template <class T>
struct ChosenBackEnd {
  std::shared_ptr<T> backEnd;
};

template <class T>
std::shared_ptr<T> MakeBackEnd() {
  const auto& offers = App::GetRegistry().All<BackEnd<T>>();
  for (auto offer = offers.rbegin(); offer != offers.rend(); ++offer) {
    if (auto backEnd = offer->make()) return backEnd;
  }
  return std::make_shared<T>();
}

}  // namespace detail

/// The app's back end for a seam, made on first use: `Service<Clipboard>().SetText(log)`.
template <class T>
T& Service() {
  auto& backEnd = Global<detail::ChosenBackEnd<T>>().backEnd;
  if (!backEnd) backEnd = detail::MakeBackEnd<T>();
  return *backEnd;
}

/// Puts a new `Fake` behind the seam `T` for the rest of this app, and answers it.
template <class T, class Fake, class... Args>
Fake& ReplaceService(Args&&... args) {
  const auto fake = std::make_shared<Fake>(std::forward<Args>(args)...);
  Global<detail::ChosenBackEnd<T>>().backEnd = fake;
  return *fake;
}

/// Offers a back end to live apps only, so that headless runs leave the machine alone.
template <class T, class Real>
BackEnd<T> WhenLive() {
  return {[] { return App::Options().mode == RunMode::Live ? std::make_shared<Real>() : nullptr; }};
}

}  // namespace engine
