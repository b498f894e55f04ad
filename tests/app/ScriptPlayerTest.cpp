// A script presses, drags and releases a named object: its hooks arrive in order, as they would
// from a finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "app/ScriptPlayer.h"
#include "app/Services.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"

namespace {

// Writes down the pointer hooks it receives. A run of drag calls becomes a single "drag" entry, so
// the tests can compare the order of events exactly whatever the frame count; drags holds the
// number of calls.
class PointerRecorder : public eng::Component<PointerRecorder> {
  public:
    // Makes Poke reachable by name, which the script's call action relies on.
    PointerRecorder() { Expose("Poke", &PointerRecorder::Poke); }
    void OnPointerDown() override {
        events.push_back("down");
        downFrame = time().frameCount;
    }
    void OnPointerDrag() override {
        if (events.empty() || events.back() != "drag") events.push_back("drag");
        ++drags;
    }
    void OnPointerUp() override {
        events.push_back("up");
        upFrame = time().frameCount;
    }
    void Poke(std::string arg) { events.push_back("poke " + arg); }
    std::vector<std::string> events;
    int drags = 0;
    std::int64_t downFrame = 0, upFrame = 0;
};

std::vector<ScriptAction> Parse(const std::string& text) {
    // A script that does not parse makes std::get throw, which fails the test at once.
    return std::get<std::vector<ScriptAction>>(ParseScript(text, "t"));
}

class ScriptPlayerTest : public ::testing::Test {
  protected:
    // Builds the world for one script: the services with the parsed actions, a main camera 10
    // units back on z, and a box collider 2 units wide for the pointer to hit. Call it before
    // advancing time or reading recorder, which is null until then.
    void Start(const std::string& script) {
        Options options;
        options.host = "none";
        AddServices(h.engine(), options, Parse(script));
        eng::GameObject& camera = h.scene().CreateObject("Camera");
        camera.tag = "MainCamera";
        camera.transform.localPosition = {0, 0, -10};
        camera.AddComponent<eng::Camera>();
        eng::GameObject& target = h.scene().CreateObject("Target");
        target.AddComponent<eng::BoxCollider>().size = {2, 2, 2};
        recorder = &target.AddComponent<PointerRecorder>();
    }
    eng::testing::Harness h;
    // Not owned: the component belongs to the target object in the harness's scene.
    PointerRecorder* recorder = nullptr;
};

TEST_F(ScriptPlayerTest, PressDragReleaseReachTheNamedObjectInOrder) {
    Start("at 0.1 press Target\nat 0.2 drag 10 10 over 0.2\nat 0.6 release\n");
    h.Seconds(1.0);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "drag", "up"}));
    // The pointer is down from 0.1 to 0.6 s although the drag moves for only 0.2 s of that; 20
    // calls in the half second means 40 or more a second.
    EXPECT_GE(recorder->drags, 20);  // every frame while held
}

TEST_F(ScriptPlayerTest, TapPressesAndReleasesOnSuccessiveFrames) {
    Start("at 0.1 tap Target\n");
    h.Seconds(0.5);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(recorder->upFrame, recorder->downFrame + 1);
}

TEST_F(ScriptPlayerTest, ATapBesideTheObjectMissesIt) {
    // A bare point is used as it stands, with no object looked up, so the press can land where
    // there is no collider.
    Start("at 0.1 tap 5 5\n");
    h.Seconds(0.5);
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(ScriptPlayerTest, CallRunsAnOperationAndAMissingNameIsLoggedOnly) {
    Start(
        "at 0.1 call Target Poke hello there\nat 0.2 tap Nobody\nat 0.3 call Nobody Poke\nat 0.4 "
        "quit\n");
    h.Seconds(0.5);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"poke hello there"}));
    // One message from the tap and one from the call. The quit after them must still run, so a
    // missing name does not stop the script.
    EXPECT_EQ(h.log().Count("no active object named 'Nobody'"), 2);
    EXPECT_TRUE(h.engine().quitRequested());
}

TEST_F(ScriptPlayerTest, FocusActionsReachTheGame) {
    Start("at 0.1 focus lost\n");
    h.Seconds(0.2);
    // The outcome is read from the engine's own flag, not from the recorder.
    EXPECT_FALSE(h.engine().hasFocus());
}

}  // namespace
