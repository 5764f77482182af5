/*
 * Checks that a DrawOrder kept from one Gather to the next looks again at few renderers, yet draws
 * in the same order as one made anew. The first test measures the work through the counter that
 * Counted raises while the order gathers. The second makes random changes to a hierarchy and
 * compares the sources that Drawn collects from both orders.
 */
#include "engine/render/draw_order.h"

#include <random>

#include "engine/render/sprite_renderer.h"
#include "support/app_test.h"

namespace engine {
namespace {

/// Draws nothing, and counts each time that the drawing order looks at its object: it then asks whether the renderer
/// draws those below it.
class Counted final : public Renderer {
 public:
  // Shared by all instances and kept between tests, so it has to be zeroed before each
  // measurement.
  static inline int looks = 0;

  Rect Bounds() const override { return Rect::Around(GetObject().Position(), Vec2(1)); }
  void Draw(DrawList& /*list*/) override {}
  bool DrawsThoseBelow() const override {
    ++looks;
    return false;
  }
};

class DrawOrderTest : public test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    OpenScene("\n  - {name: Camera, Camera: {size: 5}}");
    Step();
    Counted::looks = 0;
  }

  /// Who drew each triangle, in the order drawn.
  static std::vector<const void*> Drawn(DrawOrder& order) {
    DrawList list;
    // Must be on before anything is drawn, or the batches would hold no sources to compare. The
    // pointers serve only as identities.
    list.RecordSources(true);
    order.Gather();
    order.Draw(list);
    std::vector<const void*> sources;
    // Joined across batches, so that only the order of the triangles matters and not where one
    // batch ends.
    for (const DrawList::Batch& batch : list.Batches())
      sources.insert(sources.end(), batch.sources.begin(), batch.sources.end());
    list.End();
    return sources;
  }
};

TEST_F(DrawOrderTest, LooksAgainOnlyAtWhatChanged) {
  const Ref<Object> row = Object::Create("Row");
  for (int i = 0; i < 50; ++i) Object::Create(fmt::format("Post{}", i), row)->Add<Counted>();
  DrawOrder order;
  order.Gather();
  EXPECT_EQ(Counted::looks, 50);

  // Each step acts on what the earlier ones left, so they can't be reordered freely. By the last
  // step Post30 has moved under Post31 and Post3 to the end, which makes Child(40) Post42.
  const std::vector<std::pair<std::function<void()>, int>> steps = {
      {[] {}, 0},
      {[&] { row->Child(7)->SetActive(false); }, 0},
      {[&] { row->Child(7)->SetActive(true); }, 1},
      {[&] { row->Child(20)->Add<Counted>(); }, 2},
      {[&] { row->Child(30)->SetParent(row->Child(31)); }, 2},
      {[&] { row->Child(3)->SetAsLastSibling(); }, 1},
      {[&] { row->Child(40)->Get<Counted>()->SetEnabled(false); }, 1},
  };
  for (size_t step = 0; step < steps.size(); ++step) {
    Counted::looks = 0;
    steps[step].first();
    order.Gather();
    EXPECT_EQ(Counted::looks, steps[step].second) << "step " << step;
  }
}

TEST_F(DrawOrderTest, DrawsAfterEachChangeAsAFreshLookWould) {
  // Many equals, so that the order within the hierarchy decides most of it.
  std::mt19937 random(11);
  // Gives 0 to count - 1, so count must be at least 1. The fixed seed repeats the same changes on
  // each run, which lets a failing step be reached again.
  const auto below = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
  const Asset<Picture> square = Picture::Find("drawing/shapes/white");
  std::vector<Ref<Object>> objects;
  // Needs a filled list; the loop that adds the first things tests for an empty one before it
  // picks.
  const auto pick = [&] { return objects[static_cast<size_t>(below(static_cast<int>(objects.size())))]; };
  const auto add = [&](Ref<Object> parent) {
    const Ref<Object> object = Object::Create(fmt::format("Thing{}", objects.size()), parent);
    object->SetLocalPosition({static_cast<float>(below(5)) - 2, static_cast<float>(below(5)) - 2});
    object->SetLocalDepth(static_cast<float>(below(3) == 0));
    const Ref<SpriteRenderer> renderer = object->Add<SpriteRenderer>(square);
    renderer->SetColor({1, 1, 1, 0.5f});  // none covers another, for a fresh look knows nothing of last frame's covers
    renderer->SetOrder(below(2));
    if (below(8) == 0) object->Add<SortingGroup>();
    objects.push_back(object);
  };
  for (int i = 0; i < 40; ++i) add(objects.empty() || below(4) == 0 ? nullptr : pick());

  const std::vector<std::function<void()>> changes = {
      [&] { pick()->SetActive(below(2) == 0); },
      [&] { pick()->Get<SpriteRenderer>()->SetEnabled(below(2) == 0); },
      [&] { pick()->Get<SpriteRenderer>()->SetOrder(below(3)); },
      [&] {
        // The new parent may lie below the object that moves. Such a move is skipped, as it would
        // close the hierarchy into a loop.
        const Ref<Object> moving = pick();
        const Ref<Object> parent = below(5) == 0 ? nullptr : pick();
        if (!parent || !parent->IsWithin(*moving)) moving->SetParent(parent);
      },
      [&] { pick()->SetSiblingIndex(below(4)); },
      [&] { add(below(3) == 0 ? nullptr : pick()); },
      [&] {
        const Ref<Object> object = pick();
        if (const Ref<SortingGroup> group = object->Get<SortingGroup>()) {
          Destroy(group);
        } else {
          object->Add<SortingGroup>();
        }
      },
      [&] {
        if (objects.size() > 20) Destroy(pick());
      },
  };
  DrawOrder kept;
  for (int step = 0; step < 400; ++step) {
    changes[static_cast<size_t>(below(static_cast<int>(changes.size())))]();
    Step();
    // Destroyed objects leave null Refs behind. They are dropped before the next change, which
    // calls straight through whatever pick returns.
    std::erase_if(objects, [](const Ref<Object>& object) { return !object; });
    // Made anew at each step, so it has nothing remembered that could be stale, while the kept one
    // carries its state through all 400.
    DrawOrder fresh;
    ASSERT_EQ(Drawn(kept), Drawn(fresh)) << "step " << step;
  }
}

}  // namespace
}  // namespace engine
