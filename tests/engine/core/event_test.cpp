#include "support/app_test.h"

namespace {

using namespace engine;

struct Counter : Owner {
  int total = 0;
  void Add(int amount) { total += amount; }
  void Bump() { ++total; }
};

using Events = test::AppTest;

TEST_F(Events, AListenerIsRemovedByOwnerAndMethod) {
  Counter first;
  Counter second;
  Event<int> event;
  event.Add({&first, &Counter::Add});
  event.Add({&first, &Counter::Bump});
  event.Add({&second, &Counter::Add});
  event.Remove({&first, &Counter::Add});
  event.Raise(10);
  EXPECT_EQ(first.total, 1);
  EXPECT_EQ(second.total, 10);
}

TEST_F(Events, AnythingMayChangeWhileOneIsRaised) {
  auto event = std::make_unique<Event<>>();
  auto ended = std::make_unique<Counter>();
  Counter removed;
  Counter added;
  Counter last;
  event->Add({kForever, [&] {
                ended.reset();
                event->Remove({&removed, &Counter::Bump});
                event->Add({&added, &Counter::Bump});
                event.reset();
                throw std::runtime_error("spilt");
              }});
  event->Add({ended.get(), [] { ADD_FAILURE() << "called after its owner's end"; }});
  event->Add({&removed, &Counter::Bump});
  event->Add({&last, &Counter::Bump});
  event->Raise();
  EXPECT_EQ(removed.total + added.total, 0);
  EXPECT_EQ(last.total, 1);
  EXPECT_TRUE(TookError("spilt"));
}

TEST_F(Events, AFailingListenerIsLoggedUnderTheGivenNameAndTheRestAreCalled) {
  Counter after;
  Event<> event;
  event.Add({kForever, [] { throw std::runtime_error("broken"); }});
  event.Add({&after, &Counter::Bump});
  event.RaiseAs("The door's bell");
  EXPECT_TRUE(TookError("The door's bell failed: broken"));
  EXPECT_EQ(after.total, 1);
}

}  // namespace
