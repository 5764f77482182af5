/*
 * Checks that DarkenBehind multiplies the red, green and blue of corners already in a DrawList and
 * leaves their alpha alone. Darkened fills a list, copies its colours out before the change and
 * returns those from after it. The test pairs the two by index, so both loops must read the
 * batches in the same order.
 */
#include "engine/render/dim.h"

#include <cmath>

#include "support/app_test.h"

namespace engine {
namespace {

class DimTest : public test::AppTest {};

/// The colours of the corners of a triangle whose corners cover many values of each channel, darkened by `factor`.
std::vector<std::array<uint8_t, 4>> Darkened(Color factor, std::vector<std::array<uint8_t, 4>>& before) {
  DrawList list;
  list.Begin(Vec2(100));
  std::vector<Vertex> corners;
  std::vector<int> indices;
  // Red climbs by 1/59 a corner while green falls and blue follows the square: corner 0 is (0, 1,
  // 0), corner 59 is (1, 0, 1).
  for (int i = 0; i < 60; ++i) {
    const float value = static_cast<float>(i) / 59;
    corners.push_back({Vec2(static_cast<float>(i % 3), static_cast<float>(i / 3)), Vec2(0),
                       Color(value, 1 - value, value * value, 1)});
    indices.push_back(i);
  }
  list.Triangles(nullptr, Affine{}, corners, indices, Paint{Color(1, 1, 1, 1)});
  before.clear();
  for (const auto& batch : list.Batches()) {
    for (const auto& point : batch.points) before.push_back(point.color);
  }
  list.DarkenBehind(factor);
  std::vector<std::array<uint8_t, 4>> after;
  for (const auto& batch : list.Batches()) {
    for (const auto& point : batch.points) after.push_back(point.color);
  }
  list.End();
  return after;
}

TEST_F(DimTest, EachCornerIsItsOwnColourTimesTheFactorRoundedWhateverTheFactorWasBefore) {
  // The same factor twice, then others: a factor that changes must not darken by the one before.
  for (const Color factor : {Color(0.5f, 0.25f, 0.8f, 1), Color(0.5f, 0.25f, 0.8f, 1), Color(0.3f, 1, 0, 1),
                             Dim::Factor(Color(0.1f, 0.2f, 0.4f, 0.7f)), Color(2, -1, 0.5f, 1)}) {
    std::vector<std::array<uint8_t, 4>> before;
    const auto after = Darkened(factor, before);
    ASSERT_EQ(after.size(), before.size());
    ASSERT_FALSE(after.empty());
    // A factor beyond the range counts as its nearest end, so (2, -1, 0.5) darkens by (1, 0, 0.5).
    const std::array<float, 3> by{Clamp01(factor.r), Clamp01(factor.g), Clamp01(factor.b)};
    for (size_t corner = 0; corner < after.size(); ++corner) {
      for (size_t channel = 0; channel < 3; ++channel) {
        // Worked out from the stored byte, not the float colour: 255 times 0.5 is 127.5, which
        // lround takes to 128.
        EXPECT_EQ(after[corner][channel], std::lround(before[corner][channel] * by[channel]))
            << "corner " << corner << ", channel " << channel;
      }
      EXPECT_EQ(after[corner][3], before[corner][3]);
    }
  }
}

}  // namespace
}  // namespace engine
