/*
 * Checks how scene and template files become objects: fields, references, actions, template
 * arguments, copies and error messages. Tub describes many kinds of optional field and Spoon one
 * that must be given; a template written before each test combines the two, with references both
 * ways between parent and child. The tests load text, look at the resulting components and raise
 * the action list to see whom it reaches.
 */
#include "support/app_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

enum class Flavour { Plain, Mint };

struct Tub : Component {
  Flavour flavour = Flavour::Plain;
  Color tint;
  Ref<Object> lid;
  std::vector<Ref<Tub>> neighbours;
  Asset<Template> spare;
  ActionList<int> onScoop;
  std::vector<int> calls;
  int scoops = 1;

  void Describe(Fields& fields) override {
    // A component given a bare value instead of a map takes it as its first field, so flavour must
    // stay first: "Tub: sour" is reported as a bad Flavour.
    fields.Optional("flavour", flavour);
    fields.Optional("tint", tint);
    fields.Optional("lid", lid);
    fields.Optional("neighbours", neighbours);
    fields.Optional("spare", spare);
    fields.Optional("onScoop", onScoop);
    fields.Optional("scoops", scoops);
    fields.Action("Count", this, &Tub::Count);
  }
  void Validate() const override {
    if (scoops < 0) throw std::invalid_argument("too few scoops");
  }
  void Count(int number) { calls.push_back(number); }
};

struct Spoon : Component {
  Ref<Tub> tub;
  void Describe(Fields& fields) override { fields.Required("tub", tub); }
};

class SceneFile : public test::AppTest {
  void Configure(AppOptions&, Registry& registry) override { registry.Components<Tub, Spoon>(); }
  void SetUp() override {
    AppTest::SetUp();
    // Within the template, Lid and Tub mean the objects of the same use, however many uses a scene
    // has.
    WriteContent("stand/tub.template.yaml", R"(
parameters: {tint: "#ffffff", scooped: }
name: Tub
Tub: {tint: $tint, lid: Lid, onScoop: [$scooped, Lid.SetActive(false)], scoops: 3}
children:
  - {name: Lid, Spoon: Tub}
)");
  }
};

TEST_F(SceneFile, EachUseOfATemplateHasItsOwnInsidesAndReadsArgumentsWhereTheyWereWritten) {
  OpenScene(R"(
  - {use: stand/tub, name: Pink, at: [1, 2], with: {tint: "#ff0000", scooped: Mint.Count}, Tub: {neighbours: Mint}}
  - {use: stand/tub, name: Mint, layer: 5, Tub: {flavour: mint, enabled: false}})");
  const auto pink = Named("Pink")->Get<Tub>();
  const auto mint = Named("Mint")->Get<Tub>();

  EXPECT_EQ(pink->tint, Color::Hex(0xff0000));
  EXPECT_EQ(pink->scoops, 3);
  EXPECT_THAT(pink->neighbours, ElementsAre(mint));
  EXPECT_EQ(mint->flavour, Flavour::Mint);
  EXPECT_FALSE(mint->IsEnabled());
  EXPECT_EQ(mint->lid, Named("Mint/Lid"));
  // The layer given to the use reaches its children as well.
  EXPECT_EQ(mint->lid->Layer(), 5);
  EXPECT_EQ(mint->lid->Get<Spoon>()->tub, mint);
  EXPECT_EQ(pink->lid->Position(), Vec2(1, 2));

  // Mint.Count came in as an argument, so Mint is looked up in the scene that wrote it, not inside
  // the template. It names no number of its own and therefore passes on the raised 7.
  pink->onScoop.Raise(7);
  EXPECT_THAT(mint->calls, ElementsAre(7));
  EXPECT_FALSE(pink->lid->IsActiveSelf());
  EXPECT_TRUE(mint->lid->IsActiveSelf());
}

TEST_F(SceneFile, ACopyPointsWithinItselfAndKeepsItsOuterReferences) {
  OpenScene(R"(
  - {use: stand/tub, name: Pink, with: {scooped: Other.Count(4)}, Tub: {neighbours: [Other, .], spare: stand/tub}}
  - {name: Other, Tub: })");
  const auto pink = Named("Pink")->Get<Tub>();
  const auto other = Named("Other")->Get<Tub>();
  // Changed after loading, so a 9 in the copy, not the template's 3, shows that the live state is
  // copied.
  pink->scoops = 9;

  const Ref<Tub> copy = Instantiate(pink, {.parent = Named("Other"), .position = Vec2(3, 4)});
  EXPECT_EQ(copy->scoops, 9);
  EXPECT_EQ(copy->GetObject().Position(), Vec2(3, 4));
  // The dot meant Pink itself, so in the copy it means the copy; Other lies outside and stays.
  EXPECT_THAT(copy->neighbours, ElementsAre(other, copy));
  // Count(4) has its number fixed in the file, so the raised 0 is not passed on.
  copy->onScoop.Raise(0);
  EXPECT_THAT(other->calls, ElementsAre(4));
  EXPECT_FALSE(copy->lid->IsActiveSelf());
  EXPECT_TRUE(pink->lid->IsActiveSelf());

  const Ref<Object> spare = Instantiate(pink->spare);
  EXPECT_TRUE(spare->Get<Tub>()->IsActiveAndEnabled());
  EXPECT_EQ(spare->Get<Tub>()->lid, spare->Child(0));
}

TEST_F(SceneFile, AFaultNamesItsFileAndLineAndLeavesTheOpenSceneAlone) {
  // These two templates refer to themselves, one as a child and one through a field; both must end
  // in an error, not in endless loading.
  WriteContent("loop.template.yaml", "children: [{use: loop}]");
  WriteContent("holder.template.yaml", "Tub: {spare: holder}");
  OpenScene("[{name: Survivor}]", "Good");
  const std::pair<const char*, const char*> cases[] = {
      {"{Tub: {colour: red}}", "Bad.scene.yaml:3: unknown field 'colour'"},
      {"{Tub: {scoops: many}}", "Bad.scene.yaml:3: expected a whole number"},
      {"{Tub: {scoops: -1}}", "Bad.scene.yaml:3: too few scoops"},
      {"{Tub: sour}", "Bad.scene.yaml:3: 'sour' is none of: Plain, Mint"},
      {"{Tub: {lid: Nobody}}", "Bad.scene.yaml:3: there is no object 'Nobody'"},
      {"{Tub: {lid: A}, children: [{name: A}, {name: A}]}", "Bad.scene.yaml:3: 'A' may mean"},
      {"{Tub: {onScoop: First.Melt}}", "Bad.scene.yaml:3: 'First' has no action 'Melt'"},
      {"{Tub: {onScoop: First.SetActive}}", "Bad.scene.yaml:3: 'SetActive' needs an argument"},
      {"{Tub: {spare: nothing}}", "Bad.scene.yaml:3: there is no Template named 'nothing'"},
      {"{Spoon: First}", "Bad.scene.yaml:3: 'First' has no Tub"},
      {"{Spoon: }", "Bad.scene.yaml:3: the field 'tub' is missing"},
      {"{Fork: }", "Bad.scene.yaml:3: no component 'Fork'"},
      {"{position: [1, 2]}", "Bad.scene.yaml:3: unknown key 'position'"},
      {"{name: A, name: B}", "Bad.scene.yaml:3: 'name' is given twice"},
      {"{layer: 40}", "Bad.scene.yaml:3: a layer is 0 to 31"},
      {"{at: [1, 2}", "Bad.scene.yaml:3:"},
      {"&self [*self]", "Bad.scene.yaml:3: nested or repeated too much"},
      {"{use: ../stand/tub}", "Bad.scene.yaml:3: there is no template"},
      {"{use: stand/tub, with: {size: 2}}", "Bad.scene.yaml:3: there is no parameter 'size'"},
      {"{use: loop}", "loop.template.yaml:1: 'loop' uses itself"},
      {"{Tub: {spare: holder}}", "holder.template.yaml:1: 'holder' holds itself"},
  };
  for (const auto& [object, error] : cases) {
    OpenScene(std::string("\n  - name: First\n  - ") + object, "Bad");
    EXPECT_TRUE(TookError(error)) << object;
    // Survivor is opened once, before the loop, so it has to outlast every case.
    EXPECT_TRUE(Stage::Find("Survivor")) << object;
  }
}

}  // namespace
