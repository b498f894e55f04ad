// Timed sequences: waits of each kind, nesting, starting and stopping by handle and by name,
// the end of a sequence with its object, and exceptions inside a step.
#include "CoreTestParts.h"
#include "engine/core/Log.h"

namespace coretest {
namespace {

using Lines = std::vector<std::string>;
using SequenceTest = EngineTest;

// Sets a flag when the coroutine frame holding it is destroyed.
struct FrameGuard {
    // Points at a flag outside the coroutine frame, which must still exist when the frame is
    // destroyed.
    bool* gone;
    ~FrameGuard() { *gone = true; }
};

// The wait that WaitOnce performs, one enumerator for each awaitable under test.
enum class Wait { Seconds, Unscaled, Frame, Fixed };

// Holds the coroutines under test. A test starts one, steps the engine, and reads the journal or
// the public fields to see how far it got.
class Sequencer : public eng::Component<Sequencer> {
  public:
    // The journal may stay null only for sequences that do not write to it: WaitOnce, Blink and
    // WaitsForFlag.
    explicit Sequencer(Journal* j = nullptr) : journal(j) {
        // Exposed names let StartSequence find a coroutine by string, with or without a string
        // argument.
        ExposeSequence("Blink", &Sequencer::Blink);
        ExposeSequence("Say", &Sequencer::Say);
    }

    // Notes the frame in which one wait of the given kind is over.
    eng::Sequence WaitOnce(Wait kind, double seconds) {
        // The seconds count only for the first two kinds; the frame and fixed waits ignore them.
        switch (kind) {
            case Wait::Seconds:
                co_await eng::WaitSeconds(seconds);
                break;
            case Wait::Unscaled:
                co_await eng::WaitUnscaledSeconds(seconds);
                break;
            case Wait::Frame:
                co_await eng::NextFrame();
                break;
            case Wait::Fixed:
                co_await eng::NextFixedStep();
                break;
        }
        resumedAt = time().frameCount;
    }

    // Counts frames forever; the frame guard shows when the sequence is torn down.
    eng::Sequence Blink() {
        // A local of the coroutine lives across its waits, and the loop never ends, so blinkGone
        // is set only when the frame is destroyed from outside.
        FrameGuard guard{&blinkGone};
        for (;;) {
            // Counted before the wait, so starting already gives 1 and n further frames give n +
            // 1.
            ++blinks;
            co_await eng::NextFrame();
        }
    }
    // The word is taken by value so the coroutine frame owns a copy; a reference to the caller's
    // temporary would dangle after the first wait.
    eng::Sequence Say(std::string word) {
        journal->Add("say " + word);
        co_await eng::NextFrame();
        journal->Add("said " + word);
    }

    eng::Sequence Outer() {
        journal->Add("outer begin");
        // Awaiting a sequence runs it to its own first wait at once and holds this one until it
        // has ended.
        co_await Inner(2);
        journal->Add("outer middle");
        co_await Inner(1);
        journal->Add("outer end");
    }
    eng::Sequence Inner(int frames) {
        journal->Add("inner begin");
        for (int i = 0; i < frames; ++i)
            co_await eng::NextFrame();
        journal->Add("inner end");
    }

    eng::Sequence Failing() {
        journal->Add("failing begin");
        co_await eng::NextFrame();
        // Thrown after a wait, so it surfaces while the engine is resuming the sequence and not in
        // the call that started it.
        throw std::runtime_error("the soap slipped");
    }
    eng::Sequence FailsInside() {
        // The exception passes through this await into the outer sequence, so the next line is not
        // reached.
        co_await Failing();
        journal->Add("after the failed inner sequence");
    }

    eng::Sequence DisablesOwnObject() {
        FrameGuard guard{&selfGone};
        co_await eng::NextFrame();
        // This ends the object's sequences while one of them is running. The step still goes on to
        // its next wait, and only then is the sequence dropped.
        gameObject().SetActive(false);
        journal->Add("still in the step");
        co_await eng::NextFrame();
        journal->Add("must not resume");
    }
    eng::Sequence DestroysOwnObject(bool immediately) {
        co_await eng::NextFrame();
        Journal* j = journal;  // the component may be gone once this returns
        if (immediately) {
            scene().DestroyImmediate(&gameObject());
        } else {
            scene().Destroy(&gameObject());
        }
        // Uses the local copy, because after an immediate destroy no member may be read any more.
        j->Add("still in the step");
        co_await eng::NextFrame();
        j->Add("must not resume");
    }
    eng::Sequence StopsItself() {
        journal->Add("self begin");
        co_await eng::NextFrame();
        // Matches the name the test gives when starting it; "self" is not among the names exposed
        // in the constructor.
        StopSequence("self");
        journal->Add("self stopped");
        co_await eng::NextFrame();
        journal->Add("must not resume");
    }
    eng::Sequence WaitsForFlag() {
        // The predicate reads the component's flag at each check, so a test can set it between
        // frames.
        co_await eng::WaitUntil([this] { return flag; });
        resumedAt = time().frameCount;
    }
    eng::Sequence Finishes() {
        journal->Add("done at once");
        // The co_return makes this a coroutine although it never waits.
        co_return;
    }

    Journal* journal;
    // Frame number of the resumption; -1 means the wait is not over yet.
    std::int64_t resumedAt = -1;
    int blinks = 0;
    bool blinkGone = false;
    bool selfGone = false;
    bool flag = false;
};

// One wait under a given frame length and time scale, with the frame in which it should end.
struct WaitCase {
    const char* name;
    Wait kind;
    double seconds;
    double frame;
    double timeScale;
    std::int64_t resumedAt;  // frame number; -1: not within 30 frames
};

class Waits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(Waits, ResumeInTheExpectedFrame) {
    const WaitCase& c = GetParam();
    eng::Engine engine;
    engine.time().timeScale = c.timeScale;
    Sequencer& s = engine.scene().CreateObject("S").AddComponent<Sequencer>();
    s.StartSequence(s.WaitOnce(c.kind, c.seconds));
    // Stops at the resumption. Waits that never end, such as scaled seconds while paused, use up
    // all 30 frames and leave -1.
    for (int i = 0; i < 30 && s.resumedAt < 0; ++i)
        engine.Step(c.frame);
    EXPECT_EQ(s.resumedAt, c.resumedAt);
}

// At full speed 0.1 s takes five frames of 0.02. At half speed each frame brings only 0.01 of
// scaled time, so it takes ten, and at scale 0 the wait never ends. The unscaled wait ignores the
// scale and still ends in frame 5. With frames of 0.01 the fixed step is only reached in the
// second one.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Waits,
    ::testing::Values(WaitCase{"Seconds", Wait::Seconds, 0.1, 0.02, 1.0, 5},
                      WaitCase{"SecondsHalfSpeed", Wait::Seconds, 0.1, 0.02, 0.5, 10},
                      WaitCase{"ZeroSecondsIsNextFrame", Wait::Seconds, 0.0, 0.02, 1.0, 1},
                      WaitCase{"SecondsPaused", Wait::Seconds, 0.1, 0.02, 0.0, -1},
                      WaitCase{"UnscaledPaused", Wait::Unscaled, 0.1, 0.02, 0.0, 5},
                      WaitCase{"Frame", Wait::Frame, 0, 0.02, 1.0, 1},
                      WaitCase{"FramePaused", Wait::Frame, 0, 0.02, 0.0, 1},
                      WaitCase{"FixedAfterTwoShortFrames", Wait::Fixed, 0, 0.01, 1.0, 2},
                      WaitCase{"FixedPaused", Wait::Fixed, 0, 0.02, 0.0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, HalfSecondAtSixtyFramesResumesOnTheThirtiethFrame) {
    Sequencer& s = Make("S").AddComponent<Sequencer>();
    s.StartSequence(s.WaitOnce(Wait::Seconds, 0.5));
    // 29 frames make about 0.483 s and the thirtieth makes 0.5. Adding up 1/60 is inexact, and the
    // rounding must not push the end to frame 31.
    Frames(29, 1.0 / 60);
    EXPECT_EQ(s.resumedAt, -1);
    Frames(1, 1.0 / 60);
    EXPECT_EQ(s.resumedAt, 30);
}

TEST_F(SequenceTest, StartRunsToTheFirstWaitAtOnce) {
    Sequencer& s = Make("S").AddComponent<Sequencer>(&journal);
    eng::SequenceHandle h = s.StartSequence(s.Say("hello"));
    // The part before the first wait ran inside StartSequence, before any frame.
    EXPECT_EQ(journal.lines, (Lines{"say hello"}));
    EXPECT_TRUE(h);
    EXPECT_TRUE(s.IsSequenceRunning(h));
    engine.Step(0.02);
    EXPECT_EQ(journal.lines, (Lines{"say hello", "said hello"}));
    EXPECT_FALSE(s.IsSequenceRunning(h));
}

TEST_F(SequenceTest, SequenceThatFinishesAtOnceGivesNoHandle) {
    Sequencer& s = Make("S").AddComponent<Sequencer>(&journal);
    // Nothing is left to stop or ask about, so the handle is false and the engine keeps no entry.
    EXPECT_FALSE(s.StartSequence(s.Finishes()));
    EXPECT_EQ(journal.lines, (Lines{"done at once"}));
    EXPECT_EQ(engine.sequences().Size(), 0u);
}

TEST_F(SequenceTest, NestedSequencesRunToTheirEndInsideTheOuterOne) {
    Sequencer& s = Make("S").AddComponent<Sequencer>(&journal);
    s.StartSequence(s.Outer());
    EXPECT_EQ(journal.lines, (Lines{"outer begin", "inner begin"}));
    engine.Step(0.02);
    // The first frame only uses up one of the two waits in Inner(2), so nothing is written.
    EXPECT_EQ(journal.lines.size(), 2u);
    // The second frame ends the inner sequence, continues the outer one and begins Inner(1), all
    // within one step.
    engine.Step(0.02);
    EXPECT_EQ(journal.lines,
              (Lines{"outer begin", "inner begin", "inner end", "outer middle", "inner begin"}));
    engine.Step(0.02);
    EXPECT_EQ(journal.lines.back(), "outer end");
    EXPECT_EQ(engine.sequences().Size(), 0u);
}

TEST_F(SequenceTest, WaitUntilChecksOncePerFrame) {
    Sequencer& s = Make("S").AddComponent<Sequencer>();
    s.StartSequence(s.WaitsForFlag());
    Frames(3);
    EXPECT_EQ(s.resumedAt, -1);
    s.flag = true;
    Frames(1);
    // The flag was set after frame 3, so the check in frame 4 is the first to see it.
    EXPECT_EQ(s.resumedAt, 4);
}

TEST_F(SequenceTest, StopByHandleDestroysTheSequence) {
    Sequencer& s = Make("S").AddComponent<Sequencer>();
    eng::SequenceHandle h = s.StartSequence(s.Blink());
    Frames(2);
    // One count from the start and one from each of the two frames.
    EXPECT_EQ(s.blinks, 3);
    s.StopSequence(h);
    // The coroutine frame is destroyed within StopSequence itself, without waiting for the next
    // frame.
    EXPECT_TRUE(s.blinkGone);
    EXPECT_FALSE(s.IsSequenceRunning(h));
    Frames(2);
    EXPECT_EQ(s.blinks, 3);
}

TEST_F(SequenceTest, StartAndStopByName) {
    Sequencer& s = Make("S").AddComponent<Sequencer>(&journal);
    EXPECT_TRUE(s.StartSequence("Blink"));
    // The second string becomes the argument of Say.
    EXPECT_TRUE(s.StartSequence("Say", "hi"));
    EXPECT_EQ(journal.lines, (Lines{"say hi"}));
    Frames(1);
    EXPECT_EQ(s.blinks, 2);
    s.StopSequence("Blink");
    Frames(1);
    EXPECT_EQ(s.blinks, 2);
    EXPECT_TRUE(s.blinkGone);
    EXPECT_EQ(journal.lines, (Lines{"say hi", "said hi"}));
}

TEST_F(SequenceTest, UnknownNameIsLoggedAndStartsNothing) {
    eng::LogCapture log;
    Sequencer& s = Make("S").AddComponent<Sequencer>();
    EXPECT_FALSE(s.StartSequence("Dance"));
    EXPECT_TRUE(log.Contains("no sequence named 'Dance'"));
    EXPECT_EQ(engine.sequences().Size(), 0u);
}

TEST_F(SequenceTest, StopAllEndsOnlyThisComponentsSequences) {
    Sequencer& a = Make("A").AddComponent<Sequencer>();
    Sequencer& b = Make("B").AddComponent<Sequencer>();
    a.StartSequence(a.Blink());
    a.StartSequence(a.WaitOnce(Wait::Seconds, 0.1));
    b.StartSequence(b.Blink());
    a.StopAllSequences();
    Frames(5);
    // Only the count made at the start; b's sequence gets 1 + 5 = 6.
    EXPECT_EQ(a.blinks, 1);
    EXPECT_EQ(a.resumedAt, -1);
    EXPECT_EQ(b.blinks, 6);
}

TEST_F(SequenceTest, DeactivatingTheObjectEndsItsSequencesForGood) {
    eng::GameObject& o = Make("S");
    Sequencer& s = o.AddComponent<Sequencer>();
    s.StartSequence(s.Blink());
    Frames(1);
    o.SetActive(false);
    EXPECT_TRUE(s.blinkGone);
    // Activating again does not revive the sequence: the count stays at 2, from the start and the
    // one active frame.
    o.SetActive(true);
    Frames(3);
    EXPECT_EQ(s.blinks, 2);
}

TEST_F(SequenceTest, DeactivatingAParentEndsTheChildsSequences) {
    eng::GameObject& parent = Make("Parent");
    Sequencer& s = Make("Child", &parent).AddComponent<Sequencer>();
    s.StartSequence(s.Blink());
    // The child's own active state is not touched; being inactive through its parent is enough.
    parent.SetActive(false);
    EXPECT_TRUE(s.blinkGone);
}

TEST_F(SequenceTest, DisablingTheComponentLeavesItsSequencesRunning) {
    Sequencer& s = Make("S").AddComponent<Sequencer>();
    s.StartSequence(s.Blink());
    // Disabling the component differs from deactivating its object: the count still reaches 1 + 2
    // = 3.
    s.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(s.blinks, 3);
}

TEST_F(SequenceTest, DestroyingTheObjectEndsItsSequencesAtTheEndOfTheFrame) {
    eng::GameObject& o = Make("S");
    Sequencer& s = o.AddComponent<Sequencer>();
    s.StartSequence(s.Blink());
    // Destroy only takes effect at the end of the frame, so the sequence is still listed until
    // then.
    scene.Destroy(&o);
    EXPECT_FALSE(s.blinkGone);
    // The frame guard writes into the component, which goes with the object: watch the count.
    EXPECT_EQ(engine.sequences().Size(), 1u);
    Frames(1);
    EXPECT_EQ(engine.sequences().Size(), 0u);
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectIsRefused) {
    eng::LogCapture log;
    eng::GameObject& o = Make("S");
    Sequencer& s = o.AddComponent<Sequencer>();
    o.SetActive(false);
    EXPECT_FALSE(s.StartSequence(s.Blink()));
    // Calling Blink only creates the coroutine; its body does not run until a start is accepted.
    EXPECT_EQ(s.blinks, 0);
    EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(SequenceTest, SequenceDisablingItsOwnObjectFinishesItsStepThenEnds) {
    eng::GameObject& o = Make("S");
    Sequencer& s = o.AddComponent<Sequencer>(&journal);
    s.StartSequence(s.DisablesOwnObject());
    Frames(3);
    EXPECT_EQ(journal.lines, (Lines{"still in the step"}));
    EXPECT_TRUE(s.selfGone);
    EXPECT_FALSE(o.activeSelf());
    EXPECT_EQ(engine.sequences().Size(), 0u);
}

// The parameter picks the way of destruction: true at once, false at the end of the frame.
class DestroysOwnObject : public ::testing::TestWithParam<bool> {};

TEST_P(DestroysOwnObject, StepEndsSafelyAndNeverResumes) {
    // Outlives the engine, and is still written to after the sequence has destroyed its own
    // component.
    Journal journal;
    eng::Engine engine;
    eng::GameObject& o = engine.scene().CreateObject("S");
    eng::ObjectRef ref(&o);
    Sequencer& s = o.AddComponent<Sequencer>(&journal);
    s.StartSequence(s.DestroysOwnObject(GetParam()));
    for (int i = 0; i < 3; ++i)
        engine.Step(0.02);
    EXPECT_EQ(journal.lines, (Lines{"still in the step"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine.sequences().Size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, DestroysOwnObject, ::testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "Immediately" : "AtFrameEnd");
                         });

TEST_F(SequenceTest, SequenceCanStopItselfByName) {
    Sequencer& s = Make("S").AddComponent<Sequencer>(&journal);
    // Names a sequence at its start, without it having been exposed; StopsItself relies on this
    // very name.
    s.StartSequence("self", s.StopsItself());
    Frames(3);
    EXPECT_EQ(journal.lines, (Lines{"self begin", "self stopped"}));
    EXPECT_EQ(engine.sequences().Size(), 0u);
}

TEST_F(SequenceTest, ExceptionEndsOnlyThatSequenceAndTheFrameGoesOn) {
    eng::LogCapture log;
    Sequencer& s = Make("S").AddComponent<Sequencer>(&journal);
    Make("Late").AddComponent<Recorder>(&journal, "late");
    s.StartSequence("blink", s.Blink());
    s.StartSequence("failing", s.FailsInside());
    Frames(1);
    EXPECT_EQ(log.Count("the soap slipped"), 1);
    // The log gives the name of the outer sequence that was started, although the throw came from
    // the one inside it.
    EXPECT_TRUE(log.Contains("'failing'"));
    EXPECT_EQ(journal.Count("after the failed inner sequence"), 0);  // the outer one ended too
    EXPECT_EQ(journal.Count("late.LateUpdate"), 1);                  // the frame went on
    Frames(2);
    // The start and three frames: the failure cost this sequence no turn.
    EXPECT_EQ(s.blinks, 4);  // the other sequence runs on
    EXPECT_EQ(engine.sequences().Size(), 1u);
    EXPECT_EQ(log.Count("the soap slipped"), 1);
}

// Starts a sequence from within another sequence's step.
class Chain : public eng::Component<Chain> {
  public:
    eng::Sequence First() {
        co_await eng::NextFrame();
        // Second runs to its first wait before this call returns, so secondBegun is already 1 when
        // firstDone is raised.
        StartSequence(Second());
        ++firstDone;
    }
    eng::Sequence Second() {
        ++secondBegun;
        co_await eng::NextFrame();
        ++secondDone;
    }
    int firstDone = 0, secondBegun = 0, secondDone = 0;
};

TEST_F(SequenceTest, SequenceStartedInsideAStepRunsAtOnceAndWaitsItsOwnFrame) {
    Chain& c = Make("C").AddComponent<Chain>();
    c.StartSequence(c.First());
    Frames(1);
    EXPECT_EQ(c.firstDone, 1);
    EXPECT_EQ(c.secondBegun, 1);
    // Second was added while frame 1 was resuming sequences, and must not get its first resumption
    // in that same frame.
    EXPECT_EQ(c.secondDone, 0);
    Frames(1);
    EXPECT_EQ(c.secondDone, 1);
}

// Notes its tag each frame, so the order of resumption shows.
class Voice : public eng::Component<Voice> {
  public:
    // The journal pointer and the tag are copied into the coroutine frame, so several calls on one
    // component stay apart.
    eng::Sequence Speak(Journal* journal, std::string tag) {
        for (int i = 0; i < 2; ++i) {
            co_await eng::NextFrame();
            journal->Add(tag);
        }
    }
};

TEST_F(SequenceTest, SequencesResumeInTheOrderTheyWereStarted) {
    Voice& a = Make("A").AddComponent<Voice>();
    Voice& b = Make("B").AddComponent<Voice>();
    // B starts before A although A was created first, which tells start order from creation order.
    b.StartSequence(b.Speak(&journal, "b1"));
    a.StartSequence(a.Speak(&journal, "a1"));
    eng::SequenceHandle stopped = b.StartSequence(b.Speak(&journal, "gone"));
    b.StartSequence(b.Speak(&journal, "b2"));
    // Removing an entry from the middle must leave the others in their order.
    b.StopSequence(stopped);
    Frames(2);
    EXPECT_EQ(journal.lines, (Lines{"b1", "a1", "b2", "b1", "a1", "b2"}));
}

}  // namespace
}  // namespace coretest
