/*
 * Checks a pool that reuses hidden copies of a prefab, and a clamped value that tells its
 * listeners about changes.
 */
#include "game/kit/pools/pool.h"

#include "game/kit/observable_value.h"
#include "support/app_test.h"

namespace {

using namespace engine;
using namespace Game::Scripts;

class KitPools : public test::AppTest {
  void Configure(AppOptions&, Registry& registry) override { registry.Components<Pool>(); }
};

TEST_F(KitPools, APoolHandsOutItsFirstHiddenCopyAndGrowsWhenAllAreShown) {
  WriteContent("scoop.template.yaml", "tag: Scoop");
  OpenScene("[{name: Pool, Game.Scripts.Pool: {prefab: scoop, poolSize: 2}}]");
  Step();
  const auto pool = Named("Pool")->Get<Pool>();
  const Ref<Object> first = pool->GetObject();
  // Asking doesn't reserve or show the copy, so until the caller activates it the same one comes
  // again.
  EXPECT_EQ(pool->GetObject(), first);

  // The pool holds 2, so the third request finds both shown and must make a new copy.
  for (int i = 0; i < 3; ++i) pool->GetObject()->SetActive(true);
  EXPECT_EQ(Stage::FindAllWithTag("Scoop").size(), 3u);

  pool->ReturnAll();
  EXPECT_FALSE(Stage::FindWithTag("Scoop"));
  EXPECT_EQ(pool->GetObject(), first);
}

TEST_F(KitPools, AClampedValueTellsOnlyOfRealChanges) {
  Observable::FloatClamped01ObservableValue value(1.5f);
  std::vector<float> heard;
  value.OnChanged().Add({kForever, [&](float now) { heard.push_back(now); }});
  // The value starts at 1, clamped from 1.5. So 2 changes nothing, -3 becomes 0 and is told, 0 is
  // no change, and 0.5 is told.
  for (const float each : {2.f, -3.f, 0.f, 0.5f}) value.SetValue(each);
  EXPECT_THAT(heard, testing::ElementsAre(0, 0.5f));
}

}  // namespace
