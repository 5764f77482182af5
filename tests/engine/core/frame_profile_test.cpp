#include "engine/core/frame_profile.h"

#include <chrono>

#include "support/app_test.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kSpin = 20;

void Spin(int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
  }
}

struct Spinner : Component {
  bool spins = false;

  void Update() override {
    if (!std::exchange(spins, false)) return;
    const ProfileSection section("spinning");
    Spin(kSpin);
  }

  Routine Wait() {
    for (;;) co_await NextFrame();
  }
};

class FrameProfileTest : public test::AppTest {
 protected:
  void Configure(AppOptions& /*options*/, Registry& registry) override { registry.Components<Spinner>(); }

  void SetUp() override {
    AppTest::SetUp();
    OpenScene("[{name: Spinner, Spinner: }]");
    _spinner = Named("Spinner")->Get<Spinner>();
    _spinner->StartRoutine(_spinner->Wait());
    Step();
  }

  void TearDown() override {
    FrameProfile::Listen(false);
    AppTest::TearDown();
  }

  static const FrameProfile::Entry& Find(const std::vector<FrameProfile::Entry>& entries, std::string_view part) {
    const auto found =
        std::ranges::find_if(entries, [&](const auto& entry) { return entry.name.find(part) != std::string::npos; });
    if (found == entries.end()) throw std::runtime_error(fmt::format("no section has '{}'", part));
    return *found;
  }

  Ref<Spinner> _spinner;
};

TEST_F(FrameProfileTest, TellsEachSectionItsOwnTimeByKindAndType) {
  FrameProfile::Listen(true);
  FrameProfile::Take();
  _spinner->spins = true;
  Step();
  const std::vector<FrameProfile::Entry> entries = FrameProfile::Take();

  // The spinning is the nested section's, not the hook's around it.
  const FrameProfile::Entry& spinning = Find(entries, "spinning");
  EXPECT_GE(spinning.milliseconds, kSpin);
  EXPECT_EQ(entries.front().name, spinning.name);
  const FrameProfile::Entry& update = Find(entries, "Update");
  EXPECT_THAT(update.name, HasSubstr("Spinner"));
  EXPECT_LT(update.milliseconds, kSpin);
  EXPECT_EQ(update.count, 1);
  // A routine is told by the type of its owner.
  EXPECT_THAT(Find(entries, "routine").name, HasSubstr("Spinner"));

  // Each frame is counted afresh.
  Step();
  EXPECT_THAT(FrameProfile::Take(), Not(Contains(Field(&FrameProfile::Entry::name, HasSubstr("spinning")))));
}

TEST_F(FrameProfileTest, MarksWorkAsideAndCountsNothingUnheard) {
  FrameProfile::Listen(true);
  FrameProfile::Take();
  {
    const FrameProfile::Aside driver;
    const ProfileSection section("uploading");
  }
  {
    const ProfileSection section("drawing");
  }
  const std::vector<FrameProfile::Entry> entries = FrameProfile::Take();
  EXPECT_TRUE(Find(entries, "uploading").aside);
  EXPECT_FALSE(Find(entries, "drawing").aside);

  FrameProfile::Listen(false);
  _spinner->spins = true;
  Step();
  EXPECT_THAT(FrameProfile::Take(), IsEmpty());
}

}  // namespace
