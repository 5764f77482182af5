#pragma once

namespace engine {
namespace detail {

template <class T>
inline T* globalInstance = nullptr;

void OnAppEnd(void (*release)());
/// Destroys every global, the latest first.
void ReleaseGlobals();

}  // namespace detail

/// The running app's one `T`, made on first use and destroyed with the app. Main thread only.
///
/// All state that would otherwise be a static variable lives here, so that each test and each replay starts from a
/// clean slate.
template <class T>
T& Global() {
  if (!detail::globalInstance<T>) [[unlikely]] {
    detail::globalInstance<T> = new T();
    detail::OnAppEnd([] {
      delete detail::globalInstance<T>;
      detail::globalInstance<T> = nullptr;
    });
  }
  return *detail::globalInstance<T>;
}

}  // namespace engine
