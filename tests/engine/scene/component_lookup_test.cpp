/*
 * Checks that looking up components by type follows the order of adding, sees through base classes
 * and interfaces, and keeps up as components come and go. The types form a small family: one
 * derives from another, and one also has a base that is no component. Each test builds a bare
 * object in an empty scene and questions it.
 */
#include "support/app_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct Float : Component {};
struct Ring : Float {};
struct Flag : Component {};
struct Splashes {
  virtual ~Splashes() = default;
};
// Splashes is not a Component, so finding a Hose by it means reaching its second base, whose
// address may differ from the Component's.
struct Hose : Component, Splashes {};

/// Runs what a test hangs on its waking.
struct Waker : Component {
  std::function<void(Waker&)> onAwake;
  void Awake() override {
    if (onAwake) onAwake(*this);
  }
};

class ComponentLookup : public test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    OpenScene("[]");
  }
};

template <class T>
std::vector<const void*> Addresses(const std::vector<Ref<T>>& found) {
  // The addresses lose their type here, so an expected pointer must already have been cast to T*.
  std::vector<const void*> addresses;
  for (const auto& each : found) addresses.push_back(each.Get());
  return addresses;
}

TEST_F(ComponentLookup, FindsTheFirstInOrderThroughBasesAndInterfacesEveryTimeItIsAsked) {
  const auto object = Object::Create("Pool");
  const auto flag = object->Add<Flag>();
  const auto ring = object->Add<Ring>();
  const auto plain = object->Add<Float>();
  const auto hose = object->Add<Hose>();

  // The second round catches an answer that the first one left behind wrongly.
  for (int ask = 0; ask < 2; ++ask) {
    EXPECT_EQ(object->Get<Float>().Get(), static_cast<Float*>(ring.Get()));
    EXPECT_EQ(object->Get<Ring>(), ring);
    EXPECT_EQ(object->Get<Splashes>().Get(), static_cast<Splashes*>(hose.Get()));
    EXPECT_EQ(object->Get<Component>().Get(), static_cast<Component*>(flag.Get()));
    EXPECT_THAT(Addresses(object->GetAll<Float>()), ElementsAre(static_cast<Float*>(ring.Get()), plain.Get()));
    std::vector<Float*> visited;
    object->ForEach<Float>([&](Float& each) { visited.push_back(&each); });
    EXPECT_THAT(visited, ElementsAre(static_cast<Float*>(ring.Get()), plain.Get()));
    EXPECT_FALSE(object->Get<Waker>());
  }
}

TEST_F(ComponentLookup, AnswersAnewWhenComponentsComeAndGo) {
  const auto object = Object::Create("Pool");
  EXPECT_FALSE(object->Get<Float>());
  EXPECT_THAT(object->GetAll<Float>(), IsEmpty());

  const auto plain = object->Add<Float>();
  EXPECT_EQ(object->Get<Float>(), plain);
  const auto ring = object->Add<Ring>();
  EXPECT_THAT(Addresses(object->GetAll<Float>()), ElementsAre(plain.Get(), static_cast<Float*>(ring.Get())));

  Destroy(plain);
  EXPECT_EQ(object->Get<Float>(), plain) << "it stays until the frame's end";
  Step();
  EXPECT_EQ(object->Get<Float>().Get(), static_cast<Float*>(ring.Get()));
  EXPECT_THAT(object->GetAll<Float>(), testing::SizeIs(1));

  // Destroying the object ends its components too, which empties the reference to the ring.
  Destroy(object);
  Step();
  EXPECT_FALSE(ring);
}

TEST_F(ComponentLookup, WhatAHookAddsIsFoundInThatHook) {
  const auto object = Object::Create("Pool");
  object->SetActive(false);
  Ref<Flag> before;
  Ref<Flag> added;
  Ref<Flag> after;
  // The object is inactive, so Awake holds off until the action is in place and SetActive(true)
  // runs it.
  object->Add<Waker>()->onAwake = [&](Waker& waker) {
    before = waker.Get<Flag>();
    added = waker.GetObject().Add<Flag>();
    // The first Get found nothing; that miss must not stand once a Flag has been added.
    after = waker.Get<Flag>();
  };
  object->SetActive(true);
  EXPECT_FALSE(before);
  ASSERT_TRUE(added);
  EXPECT_EQ(after, added);
  EXPECT_EQ(object->GetInChildren<Flag>(), added);
}

}  // namespace
