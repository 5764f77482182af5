/*
 * Pins down when component hooks, routines, frame phases and scene changes run relative to each
 * other. A probe component writes its hooks to one global journal and may run an action from
 * inside them; the tests act on the scene, step the app and compare the journal with the expected
 * order. Taking the journal empties it, so several tests take it once beforehand to drop the
 * entries of the setup. Awake can run at once, inside the call that causes it, whereas Start and
 * destruction wait for a step.
 */
#include <future>
#include <thread>

#include "engine/core/threads.h"
#include "support/app_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string>& Journal() { return Global<std::vector<std::string>>(); }
std::vector<std::string> TakeJournal() { return std::exchange(Journal(), {}); }

/// Writes down its hooks, and runs whatever a test has hung on one.
struct Probe : Component {
  std::map<std::string, std::function<void()>> on;
  bool notesUpdates = false;

  // The entry is written before the action runs, so hooks set off by the action come after it, and
  // an action that throws still leaves its entry.
  void Note(const std::string& hook, bool written = true) {
    if (written) Journal().push_back(GetObject().Name() + "." + hook);
    if (on.contains(hook)) on[hook]();
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("Fixed", notesUpdates); }
  void Update() override { Note("Update", notesUpdates); }
  void LateUpdate() override { Note("Late", notesUpdates); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
};

class Hooks : public test::AppTest {
 protected:
  void Configure(AppOptions&, Registry& registry) override {
    registry.Components<Probe>();
    for (const Phase phase : EnumValues<Phase>()) {
      // The flag is read as each phase runs, not on registration, so a test can switch the notes
      // on late.
      registry.OnPhase(phase, [this, phase] {
        if (_notesPhases) Journal().push_back(EnumName(phase));
      });
    }
    registry.OnStartUp(StartUp::BeforeFirstScene, [] { Journal().emplace_back("before"); });
    registry.OnStartUp(StartUp::AfterFirstScene, [] { Journal().emplace_back("after"); });
  }

  static Ref<Probe> ProbeOf(std::string_view name) { return Named(name)->Get<Probe>(); }

  bool _notesPhases = false;
};

TEST_F(Hooks, AllWakeBeforeAnyStartsAndTheInactiveWait) {
  WriteContent("Boot.scene.yaml", R"(objects:
  - {name: A, Probe: , children: [{name: Hidden, active: false, Probe: }]}
  - {name: Off, Probe: {enabled: false}})");
  ASSERT_TRUE(GetApp().Start("Boot"));
  Step();
  // Hidden is inactive and gets no hook at all; Off is merely disabled, so it wakes but is neither
  // enabled nor started.
  EXPECT_THAT(TakeJournal(), ElementsAre("before", "A.Awake", "Off.Awake", "A.Enable", "after", "A.Start"));

  Named("Hidden")->SetActive(true);
  // Hidden goes off again before the step, so its Start stays due. Once it leaves its inactive
  // parent it is enabled a second time, without another Awake, and then starts.
  Named("A")->SetActive(false);
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("Hidden.Awake", "Hidden.Enable", "A.Disable", "Hidden.Disable"));
  EXPECT_TRUE(Named("Hidden")->IsActiveSelf());

  Named("Hidden")->SetParent(nullptr);
  ProbeOf("Off")->SetEnabled(true);
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("Hidden.Enable", "Off.Enable", "Hidden.Start", "Off.Start"));
}

// The note is taken by value because the coroutine outlives the call; a reference to a temporary
// string would dangle after the wait.
Routine NoteAfter(Wait wait, std::string note) {
  co_await wait;
  Journal().push_back(note);
}

TEST_F(Hooks, AFrameHasOneOrder) {
  OpenScene("[{name: A, Probe: }, {name: Doomed, Probe: }]");
  Step();
  // New wakes right here, an entry that is dropped below, and leaves its Start to the step. Its
  // updates stay unwritten, as its notesUpdates is off.
  Object::Create("New")->Add<Probe>();
  ProbeOf("A")->notesUpdates = _notesPhases = true;
  Destroy(Named("Doomed"));
  StartRoutine(kForever, NoteAfter(EndOfFrame(), "end of frame"));
  StartRoutine(kForever, NoteAfter(NextFrame(), "routine"));
  StartRoutine(kForever, NoteAfter(FixedStep(), "fixed routine"));
  // Joining makes sure the call is queued before the step begins.
  std::thread([] { CallOnMainThread([] { Journal().emplace_back("queued"); }); }).join();
  TakeJournal();
  Step();
  EXPECT_THAT(TakeJournal(),
              ElementsAre("Sound", "queued", "Input", "A.Fixed", "Physics", "fixed routine", "AfterPhysics",
                          "New.Start", "A.Update", "routine", "Tweens", "Animation", "A.Late", "Layout", "Drawing",
                          "end of frame", "Doomed.Disable", "Doomed.Destroy"));
}

TEST_F(Hooks, ReferencesHoldToTheEndOfTheFrameAndNeverComeBack) {
  OpenScene("[{name: A, Probe: , children: [{name: B, Probe: }]}]");
  const Ref<Object> a = Named("A");
  const Ref<Probe> b = ProbeOf("B");
  Destroy(a);
  Destroy(a);
  Destroy(b);
  EXPECT_TRUE(a && b);
  Step();
  // New objects may take over the freed places; the old references must still read as empty.
  for (int i = 0; i < 10; ++i) Object::Create("Successor")->Add<Probe>();
  EXPECT_FALSE(a || b);
  EXPECT_THROW(b->IsEnabled(), EmptyReference);
}

TEST_F(Hooks, HooksMayDestroyCreateAndMoveWhileThingsEnd) {
  OpenScene("[{name: A, Probe: , children: [{name: Child, Probe: }]}, {name: B, Probe: }, {name: C, Probe: }]");
  Step();
  const Ref<Object> a = Named("A");
  Ref<Object> late;
  // The destruction takes effect at the end of the same frame, where the other two actions run.
  // Child has left A but still ends with it; C, moved under A meanwhile, ends too, and B,
  // destroyed during the clean-up, follows in the same step. Late never wakes.
  ProbeOf("A")->on["Update"] = [&] { Destroy(a); };
  ProbeOf("A")->on["Disable"] = [&] { Named("Child")->SetParent(nullptr); };
  ProbeOf("A")->on["Destroy"] = [&] {
    Destroy(Named("B"));
    Named("C")->SetParent(a);
    late = Object::Create("Late", a);
    late->Add<Probe>();
  };
  TakeJournal();
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("A.Disable", "Child.Disable", "A.Destroy", "C.Disable", "Child.Destroy",
                                         "C.Destroy", "B.Disable", "B.Destroy"));
  EXPECT_FALSE(late);
  EXPECT_THAT(Stage::TopObjects(), IsEmpty());
}

TEST_F(Hooks, AFailingHookIsLoggedAndTheOthersStillRun) {
  OpenScene("[{name: A, Probe: }, {name: B, Probe: }]");
  // OpenScene has woken the probes but not started them, so an action set now is in time for
  // Start.
  ProbeOf("A")->on["Start"] = [] { Ref<Object>()->SetActive(true); };
  TakeJournal();
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("A.Start", "B.Start"));
  EXPECT_TRUE(TookError("Probe.Start on 'A' failed: an empty reference was used"));
}

TEST_F(Hooks, AnErrorInsideHooksNamesEachHookItIsIn) {
  OpenScene("[{name: A, Probe: }]");
  std::vector<std::string> traces;
  const LogListener listener(LogListener::TracedFunction([&](LogLevel level, std::string_view, std::string_view trace) {
    if (level == LogLevel::Error) traces.emplace_back(trace);
  }));
  ProbeOf("A")->on["Start"] = [] {
    const auto inner = Object::Create("Inner");
    // Inactive first, so that Awake waits for its action and then runs inside A's Start, nesting
    // one hook in the other.
    inner->SetActive(false);
    inner->Add<Probe>()->on["Awake"] = [] { Log::Error("the water is cold"); };
    inner->SetActive(true);
  };
  Step();
  // Logged outside the hooks, so its trace must no longer name them.
  Log::Error("the towel is wet");
  EXPECT_TRUE(TookError("the water is cold"));
  EXPECT_TRUE(TookError("the towel is wet"));
  ASSERT_EQ(traces.size(), 2u);
  EXPECT_THAT(traces[0], testing::StartsWith("Probe.Awake on 'Inner'\nProbe.Start on 'A'\n"));
  EXPECT_THAT(traces[1], testing::Not(testing::HasSubstr("Probe")));
}

TEST_F(Hooks, AHeldSceneWaitsAndTheOldOneEndsBeforeItWakes) {
  // A hidden old scene ends as soon as the new one is built, so that its pictures are freed; a visible one stays.
  for (const bool hidden : {false, true}) {
    OpenScene("[{name: Old, Probe: }, {name: Lasting, Probe: }]");
    Named("Lasting")->KeepAcrossScenes();
    WriteContent("Next.scene.yaml", "objects: [{name: New, Probe: }]");
    Step();
    TakeJournal();

    const SceneOperation load = Stage::Load("Next");
    load.HoldActivation(true);
    if (hidden) load.CloseOthersOnceBuilt();
    Step(10);
    EXPECT_EQ(load.Progress(), SceneOperation::kReady);
    const std::vector<std::string> oldEnds = {"Old.Disable", "Old.Destroy"};
    EXPECT_EQ(TakeJournal(), hidden ? oldEnds : std::vector<std::string>());

    load.HoldActivation(false);
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(Stage::ActiveScene(), "Next");
    // What ended while the load was held must not end twice; a visible old scene ends now, before
    // New wakes.
    std::vector<std::string> rest = hidden ? std::vector<std::string>() : oldEnds;
    rest.insert(rest.end(), {"New.Awake", "New.Enable", "New.Start"});
    EXPECT_EQ(TakeJournal(), rest) << "hidden: " << hidden;
    EXPECT_TRUE(Stage::Find("Lasting"));
    // Lasting outlives its scene, so it would otherwise still be there in the second round.
    Destroy(Named("Lasting"));
    Step();
    TakeJournal();
  }
}

TEST_F(Hooks, AHiddenSceneChangeIsNotHeldUpByOtherWork) {
  // Such as the pictures of the curtain that hides the change: they go on beside the build and the wake.
  OpenScene("[{name: Old}]");
  WriteContent("Next.scene.yaml", "objects: [{name: New, Probe: }]");
  std::promise<void> release;
  // The work blocks until it is released; the 5 s limit keeps a step that waits for it from
  // hanging forever.
  const std::future<void> other =
      RunInBackground([done = release.get_future()] { done.wait_for(std::chrono::seconds(5)); });
  const SceneOperation load = Stage::Load("Next");
  load.CloseOthersOnceBuilt();
  Step(2);
  EXPECT_EQ(Stage::ActiveScene(), "Next");
  // The other work is still unfinished, which proves that the scene change did not wait for it.
  EXPECT_EQ(other.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  release.set_value();
}

TEST_F(Hooks, AnAddedSceneLeavesTheOthersOpenEvenWhenTheyAreHidden) {
  OpenScene("[{name: Base}]");
  WriteContent("Extra.scene.yaml", "objects: [{name: Guest}]");
  Stage::Load("Extra", LoadMode::Additive).CloseOthersOnceBuilt();
  Step(3);
  EXPECT_TRUE(Stage::Find("Base"));
  EXPECT_TRUE(Stage::Find("Guest"));
}

TEST_F(Hooks, AnAddedSceneComesAndGoesAlone) {
  OpenScene("[{name: Base, tag: Ground}]");
  WriteContent("Extra.scene.yaml", "objects: [{name: Guest, tag: Ground}]");
  Stage::Load("Extra", LoadMode::Additive);
  Step(3);
  EXPECT_EQ(Stage::ActiveScene(), "Test");
  EXPECT_THAT(Stage::FindAllWithTag("Ground"), ElementsAre(Named("Base"), Named("Guest")));

  Stage::Unload("Extra");
  Step();
  EXPECT_THAT(Stage::TopObjects(), ElementsAre(Named("Base")));

  // An unknown name fails at once, without a step.
  EXPECT_TRUE(Stage::Load("Nowhere").HasFailed());
  EXPECT_TRUE(TookError("there is no scene named 'Nowhere'"));
}

}  // namespace
