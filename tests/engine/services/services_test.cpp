/*
 * Checks how services are chosen and replaced, which links are passed on to the opener, and that
 * null back ends still call back.
 */
#include "engine/device/device.h"
#include "engine/services/ad_network.h"
#include "support/app_test.h"
#include "support/fake_services.h"

namespace {

using namespace engine;

class ServicesTest : public test::AppTest {
  void Configure(AppOptions& /*options*/, Registry& registry) override {
    registry.Add(BackEnd<Machine>{[] {
      auto machine = std::make_shared<test::FakeMachine>();
      machine->language = "RU";
      machine->insets = {.left = 80, .top = 20};
      return machine;
    }});
    // This later offer makes nothing, so the one before it is used.
    registry.Add(BackEnd<Machine>{[] { return nullptr; }});
  }
};

TEST_F(ServicesTest, TheLastOfferThatMakesABackEndWinsUntilItIsReplaced) {
  EXPECT_EQ(Device::Language(), "ru");
  // The insets take 80 off the left and 20 off the top of 1280 by 720; y runs upwards, so the top
  // edge drops to 700.
  EXPECT_EQ(Device::SafeArea(), (Rect{{80, 0}, {1280, 700}}));
  ReplaceService<Machine, test::FakeMachine>().reachability = Reachability::NotReachable;
  EXPECT_FALSE(Device::IsOnline());
}

TEST_F(ServicesTest, OnlyWebAndStoreLinksAreOpened) {
  const LinkOpener& usual = Service<LinkOpener>();
  // typeid of a reference gives the type of the actual object, so this rules out a derived opener.
  EXPECT_EQ(typeid(usual), typeid(LinkOpener)) << "a headless app must open nothing";
  const auto& opener = ReplaceService<LinkOpener, test::FakeLinkOpener>();
  for (const char* url : {"HTTPS://a.example", "file:///etc/passwd", "/bin/sh", "--help", "", "market://details"}) {
    OpenLink(url);
  }
  EXPECT_THAT(opener.opened, testing::ElementsAre("HTTPS://a.example", "market://details"));
}

TEST_F(ServicesTest, NullBackEndsStillAnswerThoseWhoWait) {
  int answers = 0;
  const Owner waiter;
  const auto count = [&] { ++answers; };
  Service<RemoteValues>().FetchAndActivate({waiter, count});
  const auto ads = Service<AdNetwork>().Start({}, {waiter, count});
  ads->Events(AdType::Rewarded).failedToShow.Add({waiter, count});
  ads->Show(AdType::Rewarded);
  // No answer may come from inside the calls themselves; the fetch, the start and the failed show
  // each answer during the step.
  EXPECT_EQ(answers, 0);
  Step();
  EXPECT_EQ(answers, 3);
}

}  // namespace
