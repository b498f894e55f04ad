/*
 * Loads the gallery scene into a test harness and looks at what it built: widgets, camera, world
 * objects, particles, the pet and a button wired to a sound. The fixture's constructor sets up the
 * engine, registers and loads the scene and runs a few frames, so every test begins with a scene
 * already in motion. Tests find objects by component type or by name, which makes those object
 * names part of what the scene has to keep.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/art/PetRig.h"
#include "game/scenes/GalleryScene.h"

namespace {

class GalleryTest : public ::testing::Test {
  protected:
    GalleryTest() {
        // Added before the scene loads, so the pet's animator is driven from its first frame on.
        h.engine().AddSubsystem<eng::AnimationSystem>();
        // The builder has to be registered under this number before the load below can ask for it.
        h.engine().scenes().Register(kScene, &BuildGalleryScene);
        h.engine().LoadSceneNow(kScene);
        // Some checks need time to have passed: particles must have been emitted and the rig must
        // have posed the pet's state.
        h.Frames(5);
    }
    static constexpr int kScene = 90;
    // Each test gets a new fixture, and so its own engine and scene; sounds or clicks from one
    // test do not reach another.
    eng::testing::Harness h;
};

TEST_F(GalleryTest, ShowsEveryWidgetKind) {
    const eng::Scene& s = h.scene();
    EXPECT_NE(s.FindComponent<eng::Text>(), nullptr);
    EXPECT_NE(s.FindComponent<eng::Image>(), nullptr);
    EXPECT_NE(s.FindComponent<eng::Button>(), nullptr);
    EXPECT_NE(s.FindComponent<eng::Slider>(), nullptr);
    EXPECT_NE(s.FindComponent<eng::Toggle>(), nullptr);
    EXPECT_NE(s.FindComponent<eng::Dropdown>(), nullptr);
    EXPECT_NE(s.FindComponent<eng::ScrollRect>(), nullptr);
    EXPECT_NE(s.FindComponent<eng::VerticalLayoutGroup>(), nullptr);
    EXPECT_NE(s.FindComponent<eng::HorizontalLayoutGroup>(), nullptr);
    // Images show the kit's pictures.
    int pictured = 0;
    // Counts only images whose texture carries a vector picture. The chain is tested from the
    // left, so an image without a sprite or texture is passed over.
    for (eng::Image* image : s.FindComponents<eng::Image>())
        if (image->sprite && image->sprite->texture && image->sprite->texture->picture) ++pictured;
    EXPECT_GE(pictured, 10);
}

TEST_F(GalleryTest, ShowsTheWorldThroughACamera) {
    eng::Camera* camera = eng::Camera::Main(h.scene());
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_NE(h.scene().FindComponent<eng::TextMesh>(), nullptr);
    auto* line = h.scene().FindComponent<eng::LineRenderer>();
    ASSERT_NE(line, nullptr);
    // A line needs two points before there is anything to draw.
    EXPECT_GE(line->positionCount(), 2);
    auto* burst = h.scene().FindComponent<eng::ParticleEmitter>();
    ASSERT_NE(burst, nullptr);
    EXPECT_GT(burst->particleCount(), 0);
}

TEST_F(GalleryTest, ThePetStandsThereIdling) {
    eng::GameObject* pet = h.scene().Find("Character");
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->GetComponent<eng::Animator>()->GetCurrentStateName(), "1_Idle");
    // The animator's state alone would not show that the rig follows it, so the state the rig last
    // posed is checked as well.
    EXPECT_EQ(pet->GetComponent<art::PetRig>()->posedState(), "1_Idle");
}

TEST_F(GalleryTest, TheButtonPlaysTheClick) {
    auto* source = h.scene().Find("GalleryAudio")->GetComponent<eng::AudioSource>();
    ASSERT_NE(source, nullptr);
    // Shows that loading the scene started no one-shot, so the one counted below comes from the
    // click.
    EXPECT_EQ(source->oneShotCount(), 0);
    // No frame runs after the click, so its handler has to start the sound within this call.
    h.scene().Find("ClickButton")->GetComponent<eng::Button>()->Click();
    EXPECT_EQ(source->oneShotCount(), 1);
}

}  // namespace
