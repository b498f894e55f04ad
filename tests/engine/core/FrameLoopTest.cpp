// The frame loop: the order of one frame, fixed steps from the accumulator, time scale and the
// clocks components read.
#include <memory>

#include "CoreTestParts.h"
#include "engine/core/Subsystem.h"

namespace coretest {
namespace {

using Lines = std::vector<std::string>;
using FrameLoopTest = EngineTest;

// A service that notes each phase it is driven in.
class PhaseService : public eng::Subsystem {
  public:
    // The journal is borrowed, so it has to outlive the engine that owns this service.
    explicit PhaseService(Journal* j) : journal(j) {}
    void BeginFrame(eng::Engine&) override { journal->Add("BeginFrame"); }
    void FixedStep(eng::Engine&, double dt) override {
        // Exact comparison is meant: the step must be the constant itself, and any other value
        // writes a line that no expected list contains.
        journal->Add(dt == eng::Time::kFixedDeltaTime ? "FixedStep" : "FixedStep(bad dt)");
    }
    void AfterUpdate(eng::Engine&) override { journal->Add("AfterUpdate"); }
    void LateFrame(eng::Engine&) override { journal->Add("LateFrame"); }
    void EndFrame(eng::Engine&) override { journal->Add("EndFrame"); }
    void SceneLoaded(eng::Engine&, int n) override {
        journal->Add("SceneLoaded " + std::to_string(n));
    }
    Journal* journal;
};

// Starts a frame-wait and a fixed-step-wait sequence and a delayed call on its first Update,
// then destroys a victim and asks for a scene load on its second.
class Conductor : public eng::Component<Conductor> {
  public:
    // Invoke finds the method by this name, so the text here and in Update must match.
    explicit Conductor(Journal* j) : journal(j) { Expose("Called", &Conductor::Called); }
    void Update() override {
        journal->Add("Update");
        if (++updates == 1) {
            StartSequence(AfterFrame());
            StartSequence(AfterFixed());
            Invoke("Called", 0.02);  // due in the next frame
        } else if (updates == 2) {
            // Destroy only marks the victim: its OnDestroy comes after LateFrame of the same
            // frame. The scene load is likewise only a request, and the build runs after that
            // OnDestroy.
            scene().Destroy(scene().Find("Victim"));
            engine().scenes().LoadScene(7);
        }
    }
    void FixedUpdate() override { journal->Add("FixedUpdate"); }
    void LateUpdate() override { journal->Add("LateUpdate"); }
    void Called() { journal->Add("delayed call"); }
    eng::Sequence AfterFrame() {
        co_await eng::NextFrame();
        journal->Add("frame sequence");
    }
    eng::Sequence AfterFixed() {
        // Fixed steps run before Update, so a wait begun in the first frame's Update ends in the
        // second frame's step, right after FixedUpdate.
        co_await eng::NextFixedStep();
        journal->Add("fixed sequence");
    }
    Journal* journal;
    int updates = 0;
};

class DestroyNote : public eng::Component<DestroyNote> {
  public:
    explicit DestroyNote(Journal* j) : journal(j) {}
    void OnDestroy() override { journal->Add("OnDestroy"); }
    Journal* journal;
};

TEST_F(FrameLoopTest, OneFrameRunsItsPhasesInOrder) {
    engine.AddSubsystem<PhaseService>(&journal);
    engine.scenes().Register(7, [this](eng::Scene&) { journal.Add("build 7"); });
    eng::GameObject& keeper = Make("Conductor");
    keeper.AddComponent<Conductor>(&journal);
    scene.DontDestroyOnLoad(&keeper);
    Make("Victim").AddComponent<DestroyNote>(&journal);

    // The first frame only starts the sequences and the delayed call. Its lines are dropped, so
    // the list below holds the second frame alone, where all of them fall due.
    engine.Step(0.02);
    journal.Clear();
    engine.Step(0.02);
    // Each waiting piece has its own slot: the fixed sequence belongs to the fixed step, while the
    // delayed call and then the frame sequence run between Update and LateUpdate. The old scene's
    // object is destroyed before the new scene is built, and services hear of the load only after
    // the build.
    EXPECT_EQ(journal.lines,
              (Lines{"BeginFrame", "FixedStep", "FixedUpdate", "fixed sequence", "Update",
                     "AfterUpdate", "delayed call", "frame sequence", "LateUpdate", "LateFrame",
                     "OnDestroy", "build 7", "SceneLoaded 7", "EndFrame"}));
}

struct FixedCase {
    double frame;
    int frames;
    int fixedSteps;
};

class FixedSteps : public ::testing::TestWithParam<FixedCase> {};

class FixedCounter : public eng::Component<FixedCounter> {
  public:
    void FixedUpdate() override {
        ++steps;
        // Both hooks read the same deltaTime(), which has to answer differently inside a fixed
        // step and inside Update.
        lastDelta = time().deltaTime();
    }
    void Update() override { updateDelta = time().deltaTime(); }
    int steps = 0;
    double lastDelta = 0, updateDelta = 0;
};

TEST_P(FixedSteps, AccumulatorRunsOneStepPerFiftiethOfASecond) {
    eng::Engine engine;
    FixedCounter& c = engine.scene().CreateObject("C").AddComponent<FixedCounter>();
    for (int i = 0; i < GetParam().frames; ++i)
        engine.Step(GetParam().frame);
    EXPECT_EQ(c.steps, GetParam().fixedSteps);
    EXPECT_EQ(engine.time().fixedStepCount, GetParam().fixedSteps);
    EXPECT_DOUBLE_EQ(c.lastDelta, 0.02);  // deltaTime inside a fixed step is the step
    EXPECT_DOUBLE_EQ(c.updateDelta, std::min(GetParam().frame, 1.0 / 3.0));
}

// Time that does not fill a step stays in the accumulator: nine frames of 0.01 make 0.09 s, which
// is four steps with 0.01 left over. Sixty frames of 1/60 make one second and must give all 50
// steps despite rounding. The hitch of 2.0 is cut to 0.333 s, which holds 16 whole steps.
INSTANTIATE_TEST_SUITE_P(Frames, FixedSteps,
                         ::testing::Values(FixedCase{0.02, 10, 10}, FixedCase{1.0 / 60, 60, 50},
                                           FixedCase{1.0 / 60, 6, 5}, FixedCase{0.05, 4, 10},
                                           FixedCase{0.01, 9, 4},
                                           // a long hitch counts as a third of a second
                                           FixedCase{2.0, 1, 16}));

TEST_F(FrameLoopTest, SixtiethFramesSpreadFixedStepsEvenly) {
    FixedCounter& c = Make("C").AddComponent<FixedCounter>();
    std::vector<int> perFrame;
    for (int i = 0; i < 6; ++i) {
        const int before = c.steps;
        engine.Step(1.0 / 60);
        perFrame.push_back(c.steps - before);
    }
    // The first frame brings 0.0167 s, less than a step. The second makes 0.0333, runs one step
    // and keeps 0.0133; what is kept then shrinks by 0.0033 a frame until the sixth frame reaches
    // exactly 0.02 and uses it up.
    EXPECT_EQ(perFrame, (std::vector<int>{0, 1, 1, 1, 1, 1}));
}

TEST_F(FrameLoopTest, TimeScaleZeroStopsScaledTimeAndFixedStepsOnly) {
    FixedCounter& c = Make("C").AddComponent<FixedCounter>();
    Frames(5);
    const double scaled = engine.time().time;
    engine.time().timeScale = 0.0;
    Frames(10);
    EXPECT_DOUBLE_EQ(engine.time().time, scaled);
    EXPECT_EQ(c.steps, 5);
    // It was 0.02 before the pause, so a zero here shows that Update still ran while time stood
    // still.
    EXPECT_DOUBLE_EQ(c.updateDelta, 0.0);
    EXPECT_NEAR(engine.time().unscaledTime, 0.3, 1e-9);
    EXPECT_DOUBLE_EQ(engine.time().unscaledDeltaTime, 0.02);
    EXPECT_EQ(engine.time().frameCount, 15);

    engine.time().timeScale = 0.5;
    // Four frames at half speed add 0.04 s of scaled time, which is two more steps on top of the
    // five.
    Frames(4);
    EXPECT_NEAR(engine.time().time, scaled + 0.04, 1e-9);
    EXPECT_EQ(c.steps, 7);
}

TEST_F(FrameLoopTest, TimeSinceSceneLoadStartsAtTheLoad) {
    engine.scenes().Register(1, [](eng::Scene&) {});
    Frames(50);
    engine.scenes().LoadScene(1);
    // The load happens late in this step, after its 0.02 s were added to the time, so the count
    // since the load is still zero when the step returns. The total below is 1.0 + 0.02 + 0.5 s
    // over 50 + 1 + 25 frames.
    engine.Step(0.02);
    EXPECT_NEAR(engine.time().timeSinceLevelLoad(), 0.0, 1e-9);
    Frames(25);
    EXPECT_NEAR(engine.time().timeSinceLevelLoad(), 0.5, 1e-9);
    EXPECT_NEAR(engine.time().time, 1.52, 1e-9);
    EXPECT_EQ(engine.time().frameCount, 76);
}

TEST(Engine, CurrentIsTheNewestEngineStillAlive) {
    auto first = std::make_unique<eng::Engine>();
    auto second = std::make_unique<eng::Engine>();
    EXPECT_EQ(eng::Engine::Current(), second.get());
    auto third = std::make_unique<eng::Engine>();
    // The newest engine goes first, so the one before it must become current again.
    third.reset();
    EXPECT_EQ(eng::Engine::Current(), second.get());
    second.reset();  // out of creation order: the first is current again, never a dead one
    EXPECT_EQ(eng::Engine::Current(), first.get());
    first.reset();
    EXPECT_EQ(eng::Engine::Current(), nullptr);
}

// On its first frame adds a second service from inside its own phase.
class Sprouting : public eng::Subsystem {
  public:
    explicit Sprouting(Journal* j) : journal(j) {}
    void BeginFrame(eng::Engine& e) override {
        // Only the first of the eight finds no PhaseService and adds one. The check keeps the
        // others from adding more, which is why the counts in the test are 1.
        if (!e.GetSubsystem<PhaseService>()) e.AddSubsystem<PhaseService>(journal);
    }
    Journal* journal;
};

TEST_F(FrameLoopTest, ServiceAddedDuringAPhaseIsDrivenFromThen) {
    for (int i = 0; i < 8; ++i)
        engine.AddSubsystem<Sprouting>(&journal);  // fills the list: adding one moves it
    // The service joins during BeginFrame and must get the later phases of this same frame. At
    // 0.01 s the frame is too short for a fixed step.
    engine.Step(0.01);
    EXPECT_NE(engine.GetSubsystem<PhaseService>(), nullptr);
    EXPECT_EQ(journal.Count("AfterUpdate"), 1);
    EXPECT_EQ(journal.Count("EndFrame"), 1);
}

class OtherService : public eng::Subsystem {};
// Never added to an engine; it exists only to be asked for while its base type is present.
class DerivedPhaseService : public PhaseService {
  public:
    using PhaseService::PhaseService;
};

TEST_F(FrameLoopTest, ServicesAreFoundByTheirExactTypeAndTheLatestOfATypeWins) {
    EXPECT_EQ(engine.GetSubsystem<PhaseService>(), nullptr);
    auto& first = engine.AddSubsystem<PhaseService>(&journal);
    auto& other = engine.AddSubsystem<OtherService>();
    EXPECT_EQ(engine.GetSubsystem<PhaseService>(), &first);
    EXPECT_EQ(engine.GetSubsystem<OtherService>(), &other);
    // Found by the type it was added as, not by a base or a derived type.
    EXPECT_EQ(engine.GetSubsystem<eng::Subsystem>(), nullptr);
    EXPECT_EQ(engine.GetSubsystem<DerivedPhaseService>(), nullptr);
    // A second service of the same type takes over the lookup but does not replace the first, so
    // both write BeginFrame in the frame below.
    auto& second = engine.AddSubsystem<PhaseService>(&journal);
    EXPECT_EQ(engine.GetSubsystem<PhaseService>(), &second);
    EXPECT_EQ(engine.GetSubsystem<OtherService>(), &other);
    // Both still run.
    Frames(1);
    EXPECT_EQ(journal.Count("BeginFrame"), 2);
}

}  // namespace
}  // namespace coretest
