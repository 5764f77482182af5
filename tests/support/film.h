#pragma once

#include <functional>
#include <string>

#include "engine/core/color.h"

namespace test {

/// The bytes of a Theora file of 60 by 44 pixels at ten frames a second: `WriteContent("intro.ogv", Film(...))`.
/// `paint` is given the frame's number and a place as fractions from the bottom left.
std::string Film(int frames, const std::function<engine::Color(int frame, float x, float y)>& paint);

}  // namespace test
