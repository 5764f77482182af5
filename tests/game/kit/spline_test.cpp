/*
 * Checks points sampled from three kinds of spline, and a mesh laid along one, against values
 * worked out by hand. Most tests describe objects in scene text, step once so that followers and
 * meshes catch up, and read the results back by object name.
 */
#include "game/game_test.h"
#include "game/kit/splines/shape_spline.h"
#include "game/kit/splines/spline_mesh.h"

namespace {

using namespace engine;
using namespace Game;
using test::IsNear;
using testing::ElementsAre;

using KitSplines = test::GameTest;

TEST_F(KitSplines, ABezierSplineSharesItsLengthEquallyAmongItsCurvesAndHoldsItsEnds) {
  OpenScene(R"(
  - name: Path
    at: [0, 10]
    Game.CubicBezierSpline: {controlPoints: [[0, 0], [1, 0], [2, 0], [3, 0], [3, 8], [5, 8], [5, 0]]}
  - {name: Stub, Game.CubicBezierSpline: {controlPoints: [[1, 1], [2, 2]]}}
  - {name: Rider, Game.MoveAlongCurve: {path: Path, position: 0.25}})");
  Step();
  const auto path = Named("Path")->Get<CubicBezierSpline>();
  // Seven control points make two curves sharing (3, 0), so 0.75 is the middle of the second: x =
  // (3 + 3*3 + 3*5 + 5) / 8 = 4, y = (3*8 + 3*8) / 8 = 6. Values outside 0 to 1 are held to the
  // ends.
  const std::pair<float, Vec2> cases[] = {{-1, {0, 0}}, {0.5f, {3, 0}}, {0.75f, {4, 6}}, {1, {5, 0}}, {1e30f, {5, 0}}};
  for (const auto& [t, point] : cases) EXPECT_THAT(path->GetPointInCurve(t), IsNear(point)) << t;
  // Sampled points are local, but a rider stands in the world: (1.5, 0) plus the path's own (0,
  // 10).
  EXPECT_THAT(Named("Rider")->Position(), IsNear(Vec2(1.5f, 10)));
  EXPECT_THAT(path->PerpendicularOfPoint(0.25f), IsNear(Vec2(0, -0.6f)));
  EXPECT_EQ(path->GetDrawingPoints().size(), 61u);
  EXPECT_THAT(path->GetDrawingPoints().back(), IsNear(Vec2(5, 10)));
  for (const auto& [asked, given] : {std::pair{100, 100u}, {20, 21u}, {0, 0u}}) {
    EXPECT_EQ(path->GetWorldPoints(asked).size(), given);
  }

  const auto stub = Named("Stub")->Get<CubicBezierSpline>();
  // Two points are too few for a cubic, which yields zero and an empty list instead of a failure.
  EXPECT_EQ(stub->GetPointInCurve(0.5f), Vec2(0));
  EXPECT_THAT(stub->GetWorldPoints(5), testing::IsEmpty());
}

TEST_F(KitSplines, ACatmullRomCurveJoinsItsInnerPoints) {
  const auto at = [](float t) { return CatmullRomSpline().GetPointInCurve(t, {0, 0}, {1, 2}, {3, 2}, {4, 0}); };
  EXPECT_THAT((std::vector{at(0), at(0.5f), at(1)}), ElementsAre(Vec2(1, 2), Vec2(2, 2.25f), Vec2(3, 2)));
}

TEST_F(KitSplines, ARibbonRepeatsItsPictureAlongTheSpline) {
  OpenScene(R"(
  - name: Ribbon
    MeshRenderer:
    Game.CubicBezierSpline: {controlPoints: [[0, 0], [4, 0], [8, 0], [12, 0]]}
    Game.SplineMesh: {path: ., lineWidth: 1, divisionsPerCurve: 4, uvTiling: 2})");
  Step();
  const Mesh& mesh = Named("Ribbon")->Get<MeshRenderer>()->GetMesh();
  ASSERT_EQ(mesh.triangles.size(), 24u);
  EXPECT_THAT(mesh.vertices[6], IsNear(Vec2(3, 1)));
  EXPECT_THAT(mesh.vertices[8], IsNear(Vec2(6, -1)));
  // Two repeats over four divisions: u is 0.5 at x = 3, reaches 1 at x = 6, and starts again from
  // 0.
  EXPECT_THAT((std::vector{mesh.uvs[6], mesh.uvs[8], mesh.uvs[12]}),
              ElementsAre(Vec2(0.5f, 1), Vec2(1, 0), Vec2(0, 1)));
}

TEST_F(KitSplines, AShapePassesThroughEveryKnotAndFallsIntoStraightPieces) {
  OpenScene("[{name: Corner, Game.U2D.ShapeSpline: {points: [{at: [0, 0]}, {at: [4, 0]}, {at: [4, 4]}]}}]");
  const U2D::ShapeSpline& corner = *Named("Corner")->Get<U2D::ShapeSpline>();
  const std::pair<float, Vec2> cases[] = {{0, {0, 0}}, {0.25f, {2, 0}}, {0.5f, {4, 0}}, {1, {4, 4}}, {1.2f, {4, 4}}};
  for (const auto& [progress, point] : cases) EXPECT_EQ(U2D::SplineEx::GetPoint(corner, progress), point) << progress;
  // Read in pairs, these are the two ends of each piece, so the corner (4, 0) appears twice.
  EXPECT_THAT(U2D::SplineEx::FindSegments(corner, 4), ElementsAre(Vec2(0, 0), Vec2(4, 0), Vec2(4, 0), Vec2(4, 2)));
}

}  // namespace
