#pragma once

#include <functional>
#include <string>

#include "engine/content/resources.h"
#include "engine/core/log.h"

namespace engine {

/// A registry entry for `playtest check`: it looks over one kind of content and logs an error for each fault.
struct ContentCheck {
  std::string what;
  std::function<void()> run;
};

/// The check that every asset of a type loads.
template <class T>
ContentCheck CheckThatAllLoad(const std::string& what) {
  return {what, [] {
            for (const std::string& name : Resources::Names<T>("")) {
              Guarded("Loading '" + name + "'", [&] { Resources::Load<T>(name); });
            }
          }};
}

}  // namespace engine
