// Scenes by number: loads at the end of the frame, objects kept across loads, background loads
// with activation held back, reloads and unknown numbers.
#include "CoreTestParts.h"
#include "engine/core/Log.h"

namespace coretest {
namespace {

using Lines = std::vector<std::string>;

// Runs scene loads through a live engine and watches what each frame leaves behind. The fixture
// registers a builder for scenes 0 and 1; a builder counts its run and creates one object whose
// Recorder writes lifecycle lines into the shared journal. A test brings up a first scene with
// LoadSceneNow, asks for another, and then has to Step the engine before the request takes effect.
// Object lookups, journal lines and build counts then show what was torn down, kept or built.
class SceneLoadTest : public EngineTest {
  protected:
    void SetUp() override {
        for (int n : {0, 1}) {
            // n is captured by value because the builder runs later, during a load, when the loop
            // variable is gone.
            engine.scenes().Register(n, [this, n](eng::Scene& s) {
                ++builds[n];
                s.CreateObject("Scene" + std::to_string(n))
                    .AddComponent<Recorder>(&journal, "scene" + std::to_string(n), false);
            });
        }
    }
    // Indexed by scene number. It tells a load that was merely requested from one that really ran
    // the builder.
    int builds[2] = {0, 0};
};

// Asks for a scene load from its Update once, then checks the old scene is still there.
class Loader : public eng::Component<Loader> {
  public:
    explicit Loader(bool* sawOldScene) : sawOldScene_(sawOldScene) {}
    void Update() override {
        // A negative number means there is nothing to ask for, so the component idles until the
        // test sets one.
        if (number < 0) return;
        engine().scenes().LoadScene(number);
        // Cleared so the request is made once, however many frames the component lives.
        number = -1;
        *sawOldScene_ = scene().Find("Scene0") != nullptr;
    }
    int number = -1;

  private:
    bool* sawOldScene_;  // outside the component: it goes with the old scene
};

TEST_F(SceneLoadTest, LoadHappensAtTheEndOfTheFrame) {
    engine.LoadSceneNow(0);
    EXPECT_EQ(engine.scenes().ActiveSceneNumber(), 0);
    eng::GameObject* loaderObject = &Make("Loader");
    bool sawOldScene = false;
    Loader& loader = loaderObject->AddComponent<Loader>(&sawOldScene);
    // The raw pointer and the loader reference dangle after the load; the ObjectRef can still be
    // asked, and turns false.
    eng::ObjectRef loaderRef(loaderObject);
    engine.Step(0.02);
    journal.Clear();

    loader.number = 1;
    engine.Step(0.02);
    EXPECT_TRUE(sawOldScene);  // the same frame still sees scene 0
    EXPECT_FALSE(loaderRef);   // a plain object goes with its scene
    EXPECT_EQ(engine.scenes().ActiveSceneNumber(), 1);
    EXPECT_EQ(scene.Find("Scene0"), nullptr);
    EXPECT_NE(scene.Find("Scene1"), nullptr);
    // One Step holds the whole change, and the old scene is fully torn down before the new one
    // wakes.
    EXPECT_EQ(journal.lines,
              (Lines{"scene0.OnDisable", "scene0.OnDestroy", "scene1.Awake", "scene1.OnEnable"}));
}

TEST_F(SceneLoadTest, KeptObjectsSurviveWithTheirChildren) {
    engine.LoadSceneNow(0);
    eng::GameObject& ads = Make("AdController");
    ads.AddComponent<Recorder>(&journal, "ads", false);
    eng::GameObject& panel = Make("Panel", &ads);
    scene.DontDestroyOnLoad(&panel);  // keeping a child keeps its whole root
    EXPECT_TRUE(scene.IsKeptAcrossLoads(&ads));
    eng::ObjectRef adsRef(&ads), panelRef(&panel);
    journal.Clear();

    engine.scenes().LoadScene(1);
    engine.Step(0.02);
    engine.scenes().LoadScene(0);
    engine.Step(0.02);
    EXPECT_TRUE(adsRef);
    EXPECT_TRUE(panelRef);
    EXPECT_EQ(journal.Count("ads.OnDestroy"), 0);
    // Two loads have run, yet neither the first Scene0 nor Scene1 is left over: AdController,
    // Panel and the new Scene0 make three.
    EXPECT_EQ(scene.Objects().size(), 3u);  // the kept pair and the new scene
}

TEST_F(SceneLoadTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    engine.LoadSceneNow(0);
    // The second argument holds activation back; the test grants it later through
    // allowSceneActivation.
    auto load = engine.scenes().LoadSceneAsync(1, false);
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        engine.Step(0.02);
        progress.push_back(load->progress);
    }
    EXPECT_FLOAT_EQ(progress.front(), 0.3f);
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(engine.scenes().ActiveSceneNumber(), 0);
    // While held, the load only reports progress: the builder has not run and scene 0 stays
    // active.
    EXPECT_EQ(builds[1], 0);

    load->allowSceneActivation = true;
    engine.Step(0.02);
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_EQ(engine.scenes().ActiveSceneNumber(), 1);
    EXPECT_EQ(builds[1], 1);
    engine.Step(0.02);
    EXPECT_EQ(builds[1], 1);  // loaded once
}

TEST_F(SceneLoadTest, BackgroundLoadWithActivationAllowedLoadsByItself) {
    engine.LoadSceneNow(0);
    auto load = engine.scenes().LoadSceneAsync(1);
    // The cap of ten frames makes a load that never completes fail the test instead of hanging it.
    for (int i = 0; i < 10 && !load->isDone; ++i)
        engine.Step(0.02);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(engine.scenes().ActiveSceneNumber(), 1);
}

TEST_F(SceneLoadTest, ReloadBuildsTheActiveSceneAfresh) {
    engine.LoadSceneNow(1);
    // Old and new objects share the name Scene1, so only a reference taken beforehand can tell
    // them apart.
    eng::ObjectRef before(scene.Find("Scene1"));
    engine.scenes().ReloadActive();
    engine.Step(0.02);
    // One build comes from LoadSceneNow and the second from the reload.
    EXPECT_EQ(builds[1], 2);
    EXPECT_FALSE(before);
    EXPECT_NE(scene.Find("Scene1"), nullptr);
    EXPECT_EQ(scene.Objects().size(), 1u);
}

TEST_F(SceneLoadTest, UnknownNumbersAreLoggedAndChangeNothing) {
    engine.LoadSceneNow(0);
    eng::LogCapture log;
    engine.scenes().LoadScene(42);
    auto load = engine.scenes().LoadSceneAsync(43);
    engine.LoadSceneNow(44);
    engine.Step(0.02);
    EXPECT_TRUE(log.Contains("scene 42 does not exist"));
    EXPECT_TRUE(log.Contains("scene 43 does not exist"));
    EXPECT_TRUE(log.Contains("scene 44 does not exist"));
    // A refused background load still returns a handle, already done, so code waiting on isDone
    // does not wait forever.
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(engine.scenes().ActiveSceneNumber(), 0);
    EXPECT_NE(scene.Find("Scene0"), nullptr);
    EXPECT_EQ(builds[0], 1);
}

TEST_F(SceneLoadTest, LoadEndsTheOldScenesSequencesAndDelayedCalls) {
    class Busy : public eng::Component<Busy> {
      public:
        Busy() { Expose("Tick", &Busy::Tick); }
        void Tick() {}
        eng::Sequence Forever() {
            // Never ends by itself, so an empty sequence list can only come from the load.
            for (;;)
                co_await eng::NextFrame();
        }
    };
    engine.LoadSceneNow(0);
    Busy& busy = scene.Find("Scene0")->AddComponent<Busy>();
    busy.StartSequence(busy.Forever());
    busy.InvokeRepeating("Tick", 0.0, 0.02);
    engine.Step(0.02);
    engine.scenes().LoadScene(1);
    engine.Step(0.02);
    EXPECT_EQ(engine.sequences().Size(), 0u);
    engine.Step(0.02);
    // Delayed calls are checked one frame later than sequences.
    EXPECT_EQ(engine.invoker().Size(), 0u);
}

}  // namespace
}  // namespace coretest
