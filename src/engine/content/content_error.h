#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A fault in a content file. Its text begins with the file and, where there is one, the line.
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string_view file, int line, std::string_view problem)
      : ContentError(std::string(file) + ":" + std::to_string(line), problem) {}
  ContentError(std::string_view file, std::string_view problem)
      : std::runtime_error(std::string(file) + ": " + std::string(problem)) {}
};

}  // namespace engine
