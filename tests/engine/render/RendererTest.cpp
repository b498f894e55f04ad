/*
 * Checks how renderers share, copy and tint their materials, when they count as drawn, and how
 * their bounds, line points and widths are worked out. Each test makes objects in the fixture's
 * scene, adds renderer components to them and compares the resulting state, without asking for a
 * frame. The material tests turn on two accessors: one hands out the material held in common, the
 * other first gives the renderer a copy of its own. The bounds tests go from size, pivot and scale
 * to corner points that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace {

// A new fixture object is made for each test, so no scene carries over. The engine is a member and
// is therefore built before SetUp runs: ResetAll acts while the engine already exists.
class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override { eng::StaticReset::ResetAll(); }
    eng::GameObject& Make(const std::string& name) { return engine.scene().CreateObject(name); }
    eng::Engine engine;
};

TEST_F(RendererTest, SwappingTheSharedMaterialsTextureShowsOnEveryUser) {
    auto mat = eng::Material::Create("slot");
    auto& a = Make("slot1").AddComponent<eng::QuadRenderer>();
    auto& b = Make("slot2").AddComponent<eng::QuadRenderer>();
    a.SetSharedMaterial(mat);
    b.SetSharedMaterial(mat);
    // The texture is set after both renderers got the material, so b can only see it by holding
    // the same object. A copy taken in SetSharedMaterial would still lack it.
    mat->mainTexture = eng::Texture::Solid("food-1", 1, 1, eng::Color::Green());
    EXPECT_EQ(b.sharedMaterial()->TextureName(), "food-1");
    // Writing through a and reading through b shows that sharedMaterial() itself makes no copy.
    a.sharedMaterial()->mainTextureOffset = {0, -0.5f};
    EXPECT_EQ(b.sharedMaterial()->mainTextureOffset, glm::vec2(0, -0.5f));
}

TEST_F(RendererTest, OwnMaterialIsACopyThatLeavesOthersAlone) {
    auto mat = eng::Material::Create("arrow", eng::Color::White());
    auto& a = Make("a").AddComponent<eng::QuadRenderer>();
    auto& b = Make("b").AddComponent<eng::QuadRenderer>();
    a.SetSharedMaterial(mat);
    b.SetSharedMaterial(mat);
    // The first call of material() gives a its own copy and puts it in the place of the shared
    // one, which is why sharedMaterial() differs from mat below.
    a.material().color = eng::Color(1, 1, 1, 0.25f);
    EXPECT_EQ(mat->color.a, 1.0f);
    EXPECT_EQ(b.EffectiveColor().a, 1.0f);
    EXPECT_EQ(a.EffectiveColor().a, 0.25f);
    EXPECT_NE(a.sharedMaterial(), mat);
    // Asking again keeps the same own copy.
    eng::Material* first = &a.material();
    EXPECT_EQ(&a.material(), first);
}

TEST_F(RendererTest, CopiedObjectsShareTheMaterialUntilOneAsksForItsOwn) {
    auto mat = eng::Material::Create("m");
    auto& original = Make("orig");
    original.AddComponent<eng::QuadRenderer>().SetSharedMaterial(mat);
    auto& copy = engine.scene().Instantiate(original);
    auto* r = copy.GetComponent<eng::QuadRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sharedMaterial(), mat);
    // The copied object starts with the same material pointer. Only this call splits it off, so
    // the red must not reach mat, which keeps the white it got by default.
    r->material().color = eng::Color::Red();
    EXPECT_EQ(mat->color, eng::Color::White());
}

TEST_F(RendererTest, MaterialCopyTakesEveryProperty) {
    auto source = eng::Material::Create("slot", eng::Color::Yellow(),
                                        eng::Texture::Solid("food-2", 1, 1, eng::Color::Red()));
    source->mainTextureScale = {2, 3};
    auto copy = eng::Material::CopyOf(*source);
    // This compares pointers, not contents: the copy has to be a separate object.
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->TextureName(), "food-2");
    EXPECT_EQ(copy->color, eng::Color::Yellow());
    EXPECT_EQ(copy->mainTextureScale, glm::vec2(2, 3));
    // No line here sets the shader; it is the value Create gives, and the copy must carry it too.
    EXPECT_EQ(copy->shader, "Standard");
}

TEST_F(RendererTest, HidingTheRendererKeepsTheObjectActive) {
    auto& slot = Make("slot");
    auto& r = slot.AddComponent<eng::SpriteRenderer>();
    r.SetVisible(false);
    EXPECT_FALSE(r.visible());
    EXPECT_FALSE(r.IsDrawn());
    EXPECT_TRUE(slot.activeInHierarchy());
    r.SetVisible(true);
    EXPECT_TRUE(r.IsDrawn());
    // visible() is the renderer's own switch, while IsDrawn() also needs an active object.
    // Deactivating the object must leave the switch alone, so that a hidden or shown renderer is
    // still so when the object comes back.
    slot.SetActive(false);
    EXPECT_TRUE(r.visible());
    EXPECT_FALSE(r.IsDrawn());
}

TEST_F(RendererTest, RenderersFadeThroughTheirTintAlpha) {
    auto& o = Make("text");
    // All three sit on one object and are kept as pointers, so adding a later component must not
    // move an earlier one.
    eng::Renderer* renderers[] = {&o.AddComponent<eng::TextMesh>(),
                                  &o.AddComponent<eng::PictureRenderer>(),
                                  &o.AddComponent<eng::LineRenderer>()};
    for (eng::Renderer* r : renderers) {
        // Going through the Fadable base shows that a fade needs no knowledge of the renderer's
        // type. The alpha lands in the renderer's own color, not in a material.
        eng::Fadable& f = *r;
        f.SetAlpha(0.3f);
        EXPECT_FLOAT_EQ(r->color.a, 0.3f);
        EXPECT_FLOAT_EQ(f.GetAlpha(), 0.3f);
    }
}

TEST_F(RendererTest, WorldBoundsFollowTheTransform) {
    auto& o = Make("pic");
    o.transform.localPosition = {10, 0, 5};
    o.transform.localScale = {2, 2, 2};
    auto& r = o.AddComponent<eng::PictureRenderer>();
    r.size = {3, 1};
    r.pivot = {0, 0};
    const eng::Bounds b = r.WorldBounds();
    // With pivot (0, 0) the lower left corner sits on the object's position. The size 3 x 1 times
    // scale 2 gives 6 x 2, so x runs from 10 to 16 and y from 0 to 2; z stays 5 because the
    // picture is flat.
    EXPECT_EQ(b.min(), glm::vec3(10, 0, 5));
    EXPECT_EQ(b.max(), glm::vec3(16, 2, 5));
}

TEST_F(RendererTest, SpriteSizeComesFromPixelsPerUnitAndPivot) {
    // 200 x 100 pixels at 100 pixels per unit make 2 x 1 units. The pivot is the middle of the
    // bottom edge, so x runs from -1 to 1 and y from 0 to 1.
    auto sprite = eng::Sprite::Create(eng::Texture::Solid("s", 200, 100, eng::Color::White()), 100,
                                      {0.5f, 0.0f});
    auto& r = Make("s").AddComponent<eng::SpriteRenderer>(sprite);
    EXPECT_EQ(r.LocalBounds().min(), glm::vec3(-1, 0, 0));
    EXPECT_EQ(r.LocalBounds().max(), glm::vec3(1, 1, 0));
    // The flip mirrors around the pivot, not around the middle of the sprite: y from 0 to 1
    // becomes -1 to 0.
    r.flipY = true;
    EXPECT_EQ(r.LocalBounds().min(), glm::vec3(-1, -1, 0));
}

TEST_F(RendererTest, LineInLocalSpaceFollowsItsObject) {
    auto& bow = Make("bow");
    bow.transform.localPosition = {1, 2, 0};
    auto& line = bow.AddComponent<eng::LineRenderer>();
    line.useWorldSpace = false;
    // The count has to come first, since a position whose index lies outside it is dropped and
    // does not make the line longer.
    line.SetPositionCount(3);
    line.SetPosition(1, {-0.5f, 0, 0});
    line.SetPosition(7, {9, 9, 9});  // ignored
    EXPECT_EQ(line.positionCount(), 3);
    // The object's position is added to the local point: (1, 2, 0) + (-0.5, 0, 0) = (0.5, 2, 0).
    EXPECT_EQ(line.WorldPositions()[1], glm::vec3(0.5f, 2, 0));
    line.startWidth = 0.05f;
    line.endWidth = 0.15f;
    // The width runs linearly from start to end, so halfway it is 0.05 + 0.5 * (0.15 - 0.05) =
    // 0.1.
    EXPECT_FLOAT_EQ(line.WidthAt(0.5f), 0.1f);
}

TEST_F(RendererTest, TextMeshBoundsSitByTheAnchor) {
    auto& t = Make("coins").AddComponent<eng::TextMesh>();
    t.text = "1234";
    t.characterSize = 1.0f;
    // The anchor names the corner of the text that lies on the origin. Only the edges touching
    // that corner are checked, so the test does not depend on how wide the digits are.
    t.anchor = eng::TextAnchor::LowerLeft;
    EXPECT_FLOAT_EQ(t.LocalBounds().min().x, 0.0f);
    EXPECT_FLOAT_EQ(t.LocalBounds().min().y, 0.0f);
    t.anchor = eng::TextAnchor::UpperRight;
    EXPECT_FLOAT_EQ(t.LocalBounds().max().x, 0.0f);
    EXPECT_FLOAT_EQ(t.LocalBounds().max().y, 0.0f);
}

}  // namespace
