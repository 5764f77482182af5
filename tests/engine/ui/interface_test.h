#pragma once

#include "engine/ui/rect_transform.h"
#include "support/app_test.h"

namespace test {

MATCHER_P4(Spans, left, bottom, right, top, "") {
  *result_listener << fmt::format("which spans {} {} {} {}", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
  return glm::distance(arg.min, engine::Vec2(left, bottom)) < 0.05f &&
         glm::distance(arg.max, engine::Vec2(right, top)) < 0.05f;
}

/// A test on a screen of 1000 by 1000, where a unit of the usual canvas is a pixel.
class InterfaceTest : public AppTest {
 protected:
  void Configure(engine::AppOptions& options, engine::Registry&) override { options.size = {1000, 1000}; }

  /// Opens a scene whose one canvas has these children, one a line.
  void OpenCanvas(const std::vector<std::string>& children) {
    std::string text = "\n- name: Canvas\n  Canvas:\n  children:\n";
    for (const std::string& child : children) text += "    - " + child + "\n";
    OpenScene(text);
  }

  template <class T>
  static engine::Ref<T> The(std::string_view name) {
    return Named(name)->Get<T>();
  }
  static engine::Rect ScreenRect(std::string_view name) { return The<engine::RectTransform>(name)->ScreenRect(); }
  static engine::Vec2 Middle(std::string_view name) { return ScreenRect(name).Centre(); }
};

}  // namespace test
