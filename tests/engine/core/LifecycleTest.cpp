// The component lifecycle: Awake, OnEnable, Start, the per-frame hooks, OnDisable, OnDestroy,
// focus and quit, and the exception boundary around each hook.
#include "CoreTestParts.h"
#include "engine/core/Log.h"
#include "engine/core/Subsystem.h"

namespace coretest {
namespace {

using Lines = std::vector<std::string>;
using LifecycleTest = EngineTest;

// Destroy comes between two frames, and the object still gets the whole second frame before
// OnDisable and OnDestroy. Start appears only in the first.
TEST_F(LifecycleTest, HooksRunInLifecycleOrder) {
    eng::GameObject& o = Make("Pet");
    o.AddComponent<Recorder>(&journal, "pet");
    EXPECT_EQ(journal.lines, (Lines{"pet.Awake", "pet.OnEnable"}));  // at once, outside a build

    engine.Step(0.02);
    scene.Destroy(&o);
    engine.Step(0.02);
    EXPECT_EQ(journal.lines, (Lines{"pet.Awake", "pet.OnEnable", "pet.Start", "pet.FixedUpdate",
                                    "pet.Update", "pet.LateUpdate", "pet.FixedUpdate", "pet.Update",
                                    "pet.LateUpdate", "pet.OnDisable", "pet.OnDestroy"}));
}

// Looks for its siblings and its child in Awake, as managers wire themselves up.
class Seeker : public eng::Component<Seeker> {
  public:
    explicit Seeker(Journal* j) : journal(j) {}
    // Writes down what can be found at the moment of waking. Both answers are "yes" only if the
    // sibling and the child, which the builder adds later, already exist.
    void Awake() override {
        journal->Add(std::string("seeker.Awake sibling=") +
                     (gameObject().GetComponent<Recorder>() ? "yes" : "no") +
                     " child=" + (gameObject().FindChild("Child") ? "yes" : "no"));
    }
    // Not owned: the journal has to outlive the component. The same holds for the other journal
    // pointers here.
    Journal* journal;
};

// Outside a build AddComponent wakes a component at once; inside a builder the waking is put off
// until the whole scene stands, so Awake can rely on objects made later.
TEST_F(LifecycleTest, SceneBuilderObjectsWakeAfterTheBuilderReturns) {
    engine.scenes().Register(3, [this](eng::Scene& s) {
        eng::GameObject& root = s.CreateObject("Root");
        root.AddComponent<Seeker>(&journal);  // its sibling is added after it
        root.AddComponent<Recorder>(&journal, "root", false);
        eng::GameObject& child = s.CreateObject("Child", &root);
        child.AddComponent<Recorder>(&journal, "child", false);
        eng::GameObject& off = s.CreateObject("Off");
        off.AddComponent<Recorder>(&journal, "off", false);
        // Still inactive when the build ends, so its Recorder isn't woken and has no line in the
        // journal.
        off.SetActive(false);
        eng::GameObject& toggled = s.CreateObject("Toggled");
        toggled.AddComponent<Recorder>(&journal, "toggled", false);
        toggled.SetActive(false);
        toggled.SetActive(true);  // switched back on within the build: woken once, afterwards
        journal.Add("built");
    });
    // Builds the scene and wakes its objects before returning, with no Step needed.
    engine.LoadSceneNow(3);
    // Waking follows the order of creation, a parent before its child and components as they were
    // added. Each gets Awake and OnEnable together before the next.
    EXPECT_EQ(journal.lines,
              (Lines{"built", "seeker.Awake sibling=yes child=yes", "root.Awake", "root.OnEnable",
                     "child.Awake", "child.OnEnable", "toggled.Awake", "toggled.OnEnable"}));
    EXPECT_EQ(engine.scenes().ActiveSceneNumber(), 3);
}

// Adds a second component from its own Awake.
class Grower : public eng::Component<Grower> {
  public:
    explicit Grower(Journal* j) : journal(j) {}
    void Awake() override {
        journal->Add("grower.Awake begin");
        // Runs the new component's Awake and OnEnable before it returns, so both lines land
        // between this method's begin and end.
        gameObject().AddComponent<Recorder>(journal, "added", false);
        journal->Add("grower.Awake end");
    }
    void OnEnable() override { journal->Add("grower.OnEnable"); }
    Journal* journal;
};

// The added component is fully enabled before the Grower's own OnEnable, which has to wait until
// the Grower's Awake has returned.
TEST_F(LifecycleTest, ComponentAddedInAwakeWakesWithoutJumpingTheQueue) {
    Make("Host").AddComponent<Grower>(&journal);
    EXPECT_EQ(journal.lines, (Lines{"grower.Awake begin", "added.Awake", "added.OnEnable",
                                    "grower.Awake end", "grower.OnEnable"}));
}

// Waking and starting are separate: the lamp wakes when added, but is disabled before its first
// frame, so its Start stays pending until a frame finds it enabled.
TEST_F(LifecycleTest, SetEnabledTogglesHooksAndStartWaitsForTheFirstEnabledFrame) {
    eng::GameObject& o = Make("Lamp");
    Recorder& r = o.AddComponent<Recorder>(&journal, "lamp");
    r.SetEnabled(false);
    EXPECT_FALSE(r.enabled());
    EXPECT_FALSE(r.isActiveAndEnabled());
    engine.Step(0.02);  // disabled: no Start, no frame hooks
    EXPECT_EQ(journal.lines, (Lines{"lamp.Awake", "lamp.OnEnable", "lamp.OnDisable"}));

    journal.Clear();
    r.SetEnabled(true);
    r.SetEnabled(true);  // no change, no second call
    engine.Step(0.02);
    EXPECT_EQ(journal.lines, (Lines{"lamp.OnEnable", "lamp.Start", "lamp.FixedUpdate",
                                    "lamp.Update", "lamp.LateUpdate"}));
}

// On an inactive object neither hook has run yet. Activation then gives Awake even to a disabled
// component, and enabling it later gives OnEnable without a second Awake.
TEST_F(LifecycleTest, ComponentDisabledBeforeWakingGetsAwakeButNoOnEnable) {
    eng::GameObject& o = Make("Box");
    o.SetActive(false);
    Recorder& r = o.AddComponent<Recorder>(&journal, "box", false);
    r.SetEnabled(false);
    o.SetActive(true);
    EXPECT_EQ(journal.lines, (Lines{"box.Awake"}));
    r.SetEnabled(true);
    EXPECT_EQ(journal.lines, (Lines{"box.Awake", "box.OnEnable"}));
}

// Creates a new object from its first Update.
class Spawner : public eng::Component<Spawner> {
  public:
    explicit Spawner(Journal* j) : journal(j) {}
    void Update() override {
        if (done) return;
        // Set before anything is created, so each Spawner makes only one object.
        done = true;
        scene().CreateObject("Spawned").AddComponent<Recorder>(journal, "spawned");
        journal->Add("spawner.Update end");
    }
    Journal* journal;
    bool done = false;
};

// Awake and OnEnable run inside the Spawner's Update, but the new component gets no LateUpdate in
// that frame. Its frame hooks begin together with Start in the next one.
TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    Make("Spawner").AddComponent<Spawner>(&journal);
    engine.Step(0.01);  // no fixed step in this frame
    EXPECT_EQ(journal.lines, (Lines{"spawned.Awake", "spawned.OnEnable", "spawner.Update end"}));
    journal.Clear();
    // The two frames of 0.01 s add up to one fixed step, so FixedUpdate runs now, after Start.
    engine.Step(0.01);
    EXPECT_EQ(journal.lines, (Lines{"spawned.Start", "spawned.FixedUpdate", "spawned.Update",
                                    "spawned.LateUpdate"}));
}

// The hooks run inside SetFocus itself, with no frame between, and skip a component that is
// disabled or whose object is inactive.
TEST_F(LifecycleTest, FocusReachesActiveEnabledComponentsOnly) {
    Make("On").AddComponent<Recorder>(&journal, "on", false);
    Make("Disabled").AddComponent<Recorder>(&journal, "disabled", false).SetEnabled(false);
    eng::GameObject& inactive = Make("Inactive");
    inactive.AddComponent<Recorder>(&journal, "inactive", false);
    inactive.SetActive(false);
    journal.Clear();

    engine.SetFocus(false);
    EXPECT_FALSE(engine.hasFocus());
    engine.SetFocus(true);
    EXPECT_TRUE(engine.hasFocus());
    EXPECT_EQ(journal.lines, (Lines{"on.FocusLost", "on.FocusGained"}));
}

class ShutdownNote : public eng::Subsystem {
  public:
    explicit ShutdownNote(Journal* j) : journal(j) {}
    void Shutdown(eng::Engine&) override { journal->Add("service.Shutdown"); }
    Journal* journal;
};

// Services stop last, after all objects have had OnDestroy. The inactive b gets neither Quit nor
// another OnDisable, since it had that when it was deactivated, but it was woken and so still gets
// OnDestroy.
TEST_F(LifecycleTest, ShutdownQuitsThenRemovesObjectsThenStopsServicesOnce) {
    engine.AddSubsystem<ShutdownNote>(&journal);
    Make("A").AddComponent<Recorder>(&journal, "a", false);
    eng::GameObject& b = Make("B");
    b.AddComponent<Recorder>(&journal, "b", false);
    b.SetActive(false);
    engine.Step(0.02);
    journal.Clear();

    engine.Shutdown();
    // Adds no lines: a second shutdown does nothing.
    engine.Shutdown();
    EXPECT_EQ(journal.lines,
              (Lines{"a.Quit", "a.OnDisable", "a.OnDestroy", "b.OnDestroy", "service.Shutdown"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
    const auto frames = engine.time().frameCount;
    engine.Step(0.02);  // a shut-down engine runs no more frames
    EXPECT_EQ(engine.time().frameCount, frames);
}

// Throws from Update; counts how often Update was entered.
class Thrower : public eng::Component<Thrower> {
  public:
    void Update() override {
        // Counted before the throw, so a call that fails is still seen.
        ++entered;
        throw std::runtime_error("the bowl is empty");
    }
    int entered = 0;
};

// Bad is made first and throws before Good has its turn, so Good's lines show that the rest of the
// frame goes on.
TEST_F(LifecycleTest, ExceptionInUpdateEndsThatHookOnly) {
    eng::LogCapture log;
    Thrower& bad = Make("Bad").AddComponent<Thrower>();
    Make("Good").AddComponent<Recorder>(&journal, "good");
    Frames(2);
    // Throwing neither disables nor removes the component.
    EXPECT_EQ(bad.entered, 2);  // called again the next frame
    EXPECT_EQ(journal.Count("good.Update"), 2);
    EXPECT_EQ(journal.Count("good.LateUpdate"), 2);
    // One log line for each throw, naming both the hook and the object.
    EXPECT_EQ(log.Count("the bowl is empty"), 2);
    EXPECT_TRUE(log.Contains("Update"));
    EXPECT_TRUE(log.Contains("'Bad'"));
}

}  // namespace
}  // namespace coretest
