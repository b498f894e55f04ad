// Copying objects with their children and components, and destroying them at the end of the frame.
#include <memory>

#include "CoreTestParts.h"
#include "engine/core/Log.h"

namespace coretest {
namespace {

using Lines = std::vector<std::string>;
using InstantiateTest = EngineTest;
using DestroyTest = EngineTest;

// The implicit copy constructor carries both fields over, which is what Instantiate needs in order
// to duplicate a component with its state.
class Counter : public eng::Component<Counter> {
  public:
    explicit Counter(int v = 0) : value(v) {}
    void Awake() override { ++awakes; }
    int value;
    // Copied along with value. A copy rebuilt from scratch would show 1 after waking, while one
    // copied from a woken original shows 2.
    int awakes = 0;
};

// Holds something that cannot be copied, so it cannot be copied either.
class Unique : public eng::Component<Unique> {
  public:
    // A unique_ptr member deletes the implicit copy constructor of the whole class.
    std::unique_ptr<int> payload = std::make_unique<int>(1);
};

// Builds Holder > Apple > (Stem, Leaf) with one non-default setting of each kind, so that a field
// dropped by the copy shows up as a default value.
TEST_F(InstantiateTest, CopiesTheSubtreeWithComponentState) {
    eng::GameObject& holder = Make("Holder");
    eng::GameObject& food = Make("Apple", &holder);
    food.tag = "Food";
    food.layer = 3;
    food.transform.localPosition = {1, 2, 3};
    food.transform.SetLocalEulerAngles({0, 45, 0});
    food.transform.localScale = {2, 2, 2};
    Counter& original = food.AddComponent<Counter>(7);
    // Disabled after it has already woken, so the original's Awake, OnEnable and OnDisable go into
    // the journal here, before it is cleared.
    food.AddComponent<Recorder>(&journal, "apple", false).SetEnabled(false);
    eng::GameObject& stem = Make("Stem", &food);
    stem.AddComponent<Counter>(9);
    eng::GameObject& leaf = Make("Leaf", &food);
    leaf.SetActive(false);
    // From here on the journal holds only what the copy causes.
    journal.Clear();

    eng::GameObject& copy = scene.Instantiate(food);
    EXPECT_NE(&copy, &food);
    EXPECT_EQ(copy.name, "Apple");
    EXPECT_EQ(copy.tag, "Food");
    EXPECT_EQ(copy.layer, 3);
    EXPECT_EQ(copy.GetParent(), &holder);  // beside the original by default
    EXPECT_EQ(copy.transform.localPosition, food.transform.localPosition);
    EXPECT_EQ(copy.transform.localScale, food.transform.localScale);
    // q and -q are the same rotation, so the dot product of two equal unit quaternions may be 1 or
    // -1. The absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(copy.transform.localRotation, food.transform.localRotation)),
                1.0f, 1e-6f);

    Counter* copied = copy.GetComponent<Counter>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, &original);
    EXPECT_EQ(copied->value, 7);
    EXPECT_EQ(copied->awakes, 2);  // the copied count, plus the copy's own Awake
    EXPECT_EQ(&copied->gameObject(), &copy);
    EXPECT_FALSE(copy.GetComponent<Recorder>()->enabled());  // a disabled component stays so
    EXPECT_EQ(journal.lines, (Lines{"apple.Awake"}));        // ...and gets no OnEnable

    // Inactive children are copied too: Stem and Leaf make two.
    ASSERT_EQ(copy.children().size(), 2u);
    EXPECT_EQ(copy.FindChild("Stem")->GetComponent<Counter>()->value, 9);
    EXPECT_EQ(copy.FindChild("Stem")->GetComponent<Counter>()->awakes, 2);
    EXPECT_FALSE(copy.FindChild("Leaf")->activeSelf());

    // Changing the copy leaves the original alone.
    copied->value = 1;
    EXPECT_EQ(original.value, 7);
    EXPECT_EQ(original.awakes, 1);
    // Apple and its copy. The copies of Stem and Leaf hang under the copied Apple and don't count
    // here.
    EXPECT_EQ(holder.children().size(), 2u);
}

// The prefab is itself a live, woken object, so its own Awake and OnEnable have to be cleared
// before the copy's hooks can be judged.
TEST_F(InstantiateTest, CopyUnderAGivenParentAndIntoAnInactiveOne) {
    eng::GameObject& prefab = Make("Coin");
    prefab.AddComponent<Recorder>(&journal, "coin", false);
    eng::GameObject& off = Make("Off");
    off.SetActive(false);
    journal.Clear();

    // An explicit parent replaces the default of placing the copy beside the original. The copy's
    // own active flag stays on, and only the parent holds it inactive.
    eng::GameObject& copy = scene.Instantiate(prefab, &off);
    EXPECT_EQ(copy.GetParent(), &off);
    EXPECT_FALSE(copy.activeInHierarchy());
    EXPECT_TRUE(journal.lines.empty());  // woken only when it becomes active
    // Activating the parent wakes the waiting copy inside this call, with no frame needed.
    off.SetActive(true);
    EXPECT_EQ(journal.lines, (Lines{"coin.Awake", "coin.OnEnable"}));
}

// Having started is not part of the copied state: the ball has had its Start, yet its copy still
// gets one of its own.
TEST_F(InstantiateTest, CopiedComponentsStartInTheNextFrame) {
    eng::GameObject& prefab = Make("Ball");
    prefab.AddComponent<Recorder>(&journal, "ball");
    // Uses up the ball's Start, so that the only Start in the last frame is the copy's.
    engine.Step(0.02);
    // The label changes only after Instantiate has returned, so the copy's waking hooks were still
    // written as "ball". The clear below removes them.
    scene.Instantiate(prefab).GetComponent<Recorder>()->SetLabel("copy");
    journal.Clear();
    engine.Step(0.02);
    // Each hook goes through all components, in the order they were made, before the next hook
    // begins.
    EXPECT_EQ(journal.lines,
              (Lines{"copy.Start", "ball.FixedUpdate", "copy.FixedUpdate", "ball.Update",
                     "copy.Update", "ball.LateUpdate", "copy.LateUpdate"}));
}

// One component that can't be copied doesn't stop the copy: the object and its other components
// still come through.
TEST_F(InstantiateTest, ComponentThatCannotBeCopiedIsLeftOutWithALogLine) {
    eng::LogCapture log;
    eng::GameObject& o = Make("Box");
    o.AddComponent<Unique>();
    o.AddComponent<Counter>(4);
    eng::GameObject& copy = scene.Instantiate(o);
    EXPECT_EQ(copy.GetComponent<Unique>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Counter>()->value, 4);
    EXPECT_TRUE(log.Contains("cannot be copied"));
}

// Destroys a target during its Update and then checks the target within the same frame.
class Wrecker : public eng::Component<Wrecker> {
  public:
    // Acts once. Both flags are read after Destroy and before the reference is cleared, and the
    // cleared reference makes later frames return at the top.
    void Update() override {
        if (!target) return;
        scene().Destroy(target.get());
        seenAfterDestroy = static_cast<bool>(target);
        markedAfterDestroy = target->IsDestroyed();
        target = {};
    }
    // Tests false when unset and also once its object has been removed, so it can be held across
    // frames where a raw pointer would dangle.
    eng::ObjectRef target;
    bool seenAfterDestroy = false;
    bool markedAfterDestroy = false;
};

// The Wrecker is made first, so its Update comes before the box's. The box still gets its own
// Update and LateUpdate after being marked, and is torn down only after them.
TEST_F(DestroyTest, ObjectStaysUntilTheEndOfTheFrame) {
    Wrecker& w = Make("Wrecker").AddComponent<Wrecker>();
    eng::GameObject& box = Make("Box");
    box.AddComponent<Recorder>(&journal, "box");
    eng::GameObject& lid = Make("Lid", &box);
    lid.AddComponent<Recorder>(&journal, "lid", false);
    eng::ObjectRef boxRef(&box), lidRef(&lid);
    // The Wrecker has no target yet. This frame gets the box's Start out of the way.
    engine.Step(0.02);
    journal.Clear();

    w.target = &box;
    engine.Step(0.02);
    EXPECT_TRUE(w.seenAfterDestroy);    // still reachable in the destroying frame
    EXPECT_TRUE(w.markedAfterDestroy);  // and marked as on its way out
    // Teardown goes from parent to child, and each component gets OnDisable and OnDestroy together
    // before the next one's turn.
    EXPECT_EQ(journal.lines,
              (Lines{"box.FixedUpdate", "box.Update", "box.LateUpdate", "box.OnDisable",
                     "box.OnDestroy", "lid.OnDisable", "lid.OnDestroy"}));
    EXPECT_FALSE(boxRef);
    // The lid was never passed to Destroy; it goes because its parent does.
    EXPECT_EQ(lidRef.get(), nullptr);
    EXPECT_TRUE(boxRef == nullptr);
    // Only the Wrecker's own object is left.
    EXPECT_EQ(scene.Objects().size(), 1u);
    EXPECT_EQ(scene.Find("Box"), nullptr);
}

// Two views differ between the mark and the end of the frame: Find, FindWithTag and Objects() hide
// the marked box, while ObjectCount() still includes it.
TEST_F(DestroyTest, LookupsSkipAnObjectOnItsWayOut) {
    eng::GameObject& box = Make("Box");
    box.tag = "Crate";
    scene.Destroy(&box);
    EXPECT_TRUE(box.IsDestroyed());
    EXPECT_EQ(scene.Find("Box"), nullptr);
    EXPECT_EQ(scene.FindWithTag("Crate"), nullptr);
    EXPECT_TRUE(scene.Objects().empty());
    EXPECT_EQ(scene.ObjectCount(), 1u);  // removed only when the frame ends
    engine.Step(0.02);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

// With frames of 0.02 s, four make 0.08 s, short of the 0.1 s delay. Ten paused frames add
// nothing, and one more reaches 0.1 s.
TEST_F(DestroyTest, DestroyWithDelayWaitsScaledSeconds) {
    eng::GameObject& o = Make("Bubble");
    o.AddComponent<Recorder>(&journal, "bubble", false);
    eng::ObjectRef ref(&o);
    scene.Destroy(&o, 0.1);
    Frames(4);
    EXPECT_TRUE(ref);
    // A delayed destroy doesn't mark the object until the delay is over.
    EXPECT_FALSE(ref->IsDestroyed());
    engine.time().timeScale = 0.0;
    Frames(10);  // paused: the clock of the delay stops
    EXPECT_TRUE(ref);
    engine.time().timeScale = 1.0;
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal.Count("bubble.OnDestroy"), 1);
}

TEST_F(DestroyTest, DestroyingAChildDetachesItFromItsParent) {
    eng::GameObject& parent = Make("Parent");
    eng::GameObject& a = Make("A", &parent);
    Make("B", &parent);
    scene.Destroy(&a);
    // The child list still holds A until the frame ends, although FindChild already skips it. Code
    // that walks children() can therefore meet marked objects.
    EXPECT_EQ(parent.children().size(), 2u);
    EXPECT_EQ(parent.FindChild("A"), nullptr);
    engine.Step(0.02);
    ASSERT_EQ(parent.children().size(), 1u);
    EXPECT_EQ(parent.children()[0]->name, "B");
}

// The child is reachable twice, by its own mark and through its parent, and the parent is marked
// twice. OnDestroy must still run once for each.
TEST_F(DestroyTest, ChildAndParentDestroyedInOneFrameAreDestroyedOnce) {
    eng::GameObject& parent = Make("Parent");
    parent.AddComponent<Recorder>(&journal, "parent", false);
    eng::GameObject& child = Make("Child", &parent);
    child.AddComponent<Recorder>(&journal, "child", false);
    scene.Destroy(&child);
    scene.Destroy(&parent);
    scene.Destroy(&parent);
    engine.Step(0.02);
    EXPECT_EQ(journal.Count("parent.OnDestroy"), 1);
    EXPECT_EQ(journal.Count("child.OnDestroy"), 1);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

// The journal is not cleared, so it shows the whole life of the object. OnDisable and OnDestroy
// have run by the time the call returns, without any Step.
TEST_F(DestroyTest, DestroyImmediateRemovesAtOnce) {
    eng::GameObject& o = Make("Ghost");
    o.AddComponent<Recorder>(&journal, "ghost", false);
    eng::ObjectRef ref(&o);
    scene.DestroyImmediate(&o);
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal.lines,
              (Lines{"ghost.Awake", "ghost.OnEnable", "ghost.OnDisable", "ghost.OnDestroy"}));
    EXPECT_TRUE(scene.Objects().empty());
}

// Keeps a sequence and a repeated call running until it goes.
class Busy : public eng::Component<Busy> {
  public:
    // Invoke and InvokeRepeating take a string, so the method has to be registered under that name
    // first.
    Busy() { Expose("Tock", &Busy::Tock); }
    void Tock() { ++tocks; }
    // Never finishes by itself: it suspends for 0.04 s over and over, so only the removal of its
    // component can end it.
    eng::Sequence Wait() {
        for (;;)
            co_await eng::WaitSeconds(0.04);
    }
    int tocks = 0;
};

TEST_F(DestroyTest, ManyObjectsGoInOneFrameWithTheirSequencesAndCalls) {
    eng::GameObject& shelf = Make("Shelf");
    // This Busy starts no sequence and no call, so the counts below come from the 300 items alone.
    Make("Keep", &shelf).AddComponent<Busy>();
    // The raw pointers stay valid through the Destroy loop because removal waits for the end of
    // the frame. They dangle after the next frame.
    std::vector<eng::GameObject*> items;
    for (int i = 0; i < 300; ++i) {
        eng::GameObject& o = Make("Item", &shelf);
        Busy& b = o.AddComponent<Busy>();
        b.StartSequence(b.Wait());
        b.InvokeRepeating("Tock", 0.0, 0.02);
        items.push_back(&o);
    }
    Frames(2);
    EXPECT_EQ(engine.sequences().Size(), 300u);
    for (eng::GameObject* o : items)
        scene.Destroy(o);
    Frames(1);
    EXPECT_EQ(engine.sequences().Size(), 0u);
    EXPECT_EQ(engine.invoker().Size(), 0u);
    ASSERT_EQ(shelf.children().size(), 1u);
    EXPECT_EQ(shelf.children()[0]->name, "Keep");
    // The shelf and Keep.
    EXPECT_EQ(scene.ObjectCount(), 2u);
    // The Busy on Keep. The 300 others must have left the list of behaviours along with their
    // objects.
    EXPECT_EQ(engine.scene().behaviours().size(), 1u);
    Frames(3);  // nothing left points at the removed components
}

}  // namespace
}  // namespace coretest
