// The simulated phone's screens: drawn over the game, and taking the pointer first.
#include <gtest/gtest.h>

#include "PlatformTestParts.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SimulatedHost.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/platform/HostOverlay.h"

using eng::platform::HostOverlay;

namespace {

// The tests reach the host by these names, sending "ShowVideo" or "AskPermission" through the
// bridge, so a name changed here must change there too.
eng::SimulatedHostTable Table() {
    eng::SimulatedHostTable t;
    t.video.method = "ShowVideo";
    t.video.watched = {"Ads", "VideoWatched", ""};
    t.video.seconds = 5.0;
    t.permission.query = "HasPermission";
    t.permission.request = "AskPermission";
    t.permission.answer = {"Mic", "OnPermission", ""};
    return t;
}

struct Overlay : ::testing::Test {
    // The scene comes first because members are built in the order they are declared: the bridge
    // is added to the scene's engine, and the host reference is then taken from the bridge.
    platformtest::DrawScene s;
    eng::HostBridge& bridge;
    eng::SimulatedHost& host;
    eng::platform::FrameRenderer frame;
    HostOverlay overlay;
    // The same size the tests render at, so a point from the layout, a click and a pixel read back
    // all mean the same place.
    const glm::vec2 screen{540, 960};
    const HostOverlay::Layout layout = HostOverlay::LayoutFor(screen);

    Overlay()
        : bridge(s.engine.AddSubsystem<eng::HostBridge>(
              std::make_unique<eng::SimulatedHost>(Table()))),
          host(*bridge.hostAs<eng::SimulatedHost>()) {}

    // Expects the overlay to take both halves of the click, whether or not a button lies there, so
    // use it only while a screen is up; with none up both calls return false.
    void Click(glm::vec2 at) {
        EXPECT_TRUE(overlay.PointerDown(&host, at, screen));
        EXPECT_TRUE(overlay.PointerUp(&host, at, screen));
    }
};

}  // namespace

TEST_F(Overlay, NothingIsShownOrTakenWithoutAScreenUp) {
    s.Step();
    frame.Render(s.engine, 540, 960);
    EXPECT_TRUE(platformtest::Near(frame.PixelAt(270, 480), platformtest::kSquare));
    EXPECT_FALSE(overlay.PointerDown(&host, {270, 480}, screen));
    EXPECT_FALSE(overlay.PointerUp(&host, {270, 480}, screen));
    EXPECT_FALSE(overlay.PointerDown(nullptr, {270, 480}, screen));
}

TEST_F(Overlay, TheVideoCoversTheGameAndItsCloseButtonClosesIt) {
    bridge.Call("ShowVideo");
    ASSERT_TRUE(host.videoVisible());
    s.Step();
    frame.Render(s.engine, 540, 960);
    const eng::Color middle = frame.PixelAt(270, 700);
    // A grey of about 0.5 in each channel would add up to 1.5, far above this limit.
    EXPECT_LT(middle.r + middle.g + middle.b, 0.4f);  // dark, the grey game is hidden
    EXPECT_FALSE(platformtest::Near(frame.PixelAt(270, 480), platformtest::kSquare));

    Click({270, 300});  // anywhere else: swallowed, the video plays on
    EXPECT_TRUE(host.videoVisible());
    Click(layout.closeButton.center());
    EXPECT_FALSE(host.videoVisible());
}

TEST_F(Overlay, AClickIsAPressAndAReleaseOnTheSameButton) {
    bridge.Call("ShowVideo");
    // The press lands outside the close button and the release on it. The overlay takes both, yet
    // the video must stay.
    EXPECT_TRUE(overlay.PointerDown(&host, {270, 300}, screen));
    EXPECT_TRUE(overlay.PointerUp(&host, layout.closeButton.center(), screen));
    EXPECT_TRUE(host.videoVisible());
}

TEST_F(Overlay, ThePermissionDialogAsksAndTheButtonsAnswer) {
    struct Case {
        bool allow;
        bool granted;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        // Answering closes the dialog, so each case gets its own scene, host and overlay; only the
        // layout and the screen size come from the fixture.
        platformtest::DrawScene scene;
        auto& b = scene.engine.AddSubsystem<eng::HostBridge>(
            std::make_unique<eng::SimulatedHost>(Table()));
        auto& h = *b.hostAs<eng::SimulatedHost>();
        b.Call("AskPermission");
        ASSERT_TRUE(h.permissionDialogVisible());
        scene.Step();
        eng::platform::FrameRenderer f;
        f.Render(scene.engine, 540, 960);
        // The white dialog in the middle.
        EXPECT_TRUE(platformtest::Near(f.PixelAt(60, 480), eng::Color(0.97f, 0.97f, 0.97f)));
        HostOverlay o;
        const glm::vec2 at = c.allow ? layout.allowButton.center() : layout.denyButton.center();
        EXPECT_TRUE(o.PointerDown(&h, at, screen));
        EXPECT_TRUE(o.PointerUp(&h, at, screen));
        EXPECT_FALSE(h.permissionDialogVisible());
        EXPECT_EQ(h.permissionGranted(), c.granted);
    }
}
