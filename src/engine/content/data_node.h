#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/data.h"

namespace engine {

/// One value of a parsed file. Internal to the reading of data.
struct Data::Node {
  enum class Kind { Nothing, Text, List, Map };

  Kind kind = Kind::Nothing;
  int line = 0;
  std::shared_ptr<const std::string> file;
  std::string text;
  std::vector<Node> parts;  ///< a list's items, or a map's keys and values in turn
};

}  // namespace engine
