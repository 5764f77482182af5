/*
 * Opens a scene that holds objects, pictures, a routine and a tween, closes it, and checks that
 * the global counts return to where they were.
 */
#include "engine/render/texture.h"
#include "engine/tween/running_tween.h"
#include "engine/tween/tweens.h"
#include "support/screen_test.h"

namespace engine {
namespace {

/// What a scene may leave behind it.
struct Holdings {
  // The initialisers read the live counts, so merely constructing a Holdings takes a snapshot of
  // that moment.
  int objects = LiveCounted<Object>::LiveCount();
  int pictures = LiveCounted<Texture>::LiveCount();
  int routines = RunningRoutineCount();
  size_t tweens = RunningTween::All().size();

  bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& held, std::ostream* out) {
  *out << held.objects << " objects, " << held.pictures << " pictures, " << held.routines << " routines, "
       << held.tweens << " tweens";
}

Routine Forever() {
  for (;;) co_await NextFrame();
}

class ClosingTest : public test::ScreenTest {};

TEST_F(ClosingTest, AClosedSceneLeavesNoObjectPictureRoutineOrTweenBehind) {
  OpenScene("[]", "Empty");
  Step();
  const Holdings before;

  Show({"name: Post, SpriteRenderer: drawing/shapes/post",
        "name: Quarters, at: [1, 0], children: [{SpriteRenderer: drawing/shapes/quarters}]"});
  // Neither this routine nor the 100 s tween ends by itself within the test, so closing the scene
  // has to end them.
  StartRoutine(Named("Post"), Forever());
  engine::MoveTo(Named("Quarters"), Vec2(3, 0), 100);
  Step();
  const Holdings open;
  // Without this growth the equality at the end would prove nothing.
  EXPECT_GT(open.objects, before.objects);
  EXPECT_GT(open.pictures, before.pictures);
  EXPECT_GT(open.routines, before.routines);
  EXPECT_GT(open.tweens, before.tweens);

  OpenScene("[]", "Empty");
  Step(2);
  EXPECT_EQ(Holdings(), before);
}

}  // namespace
}  // namespace engine
