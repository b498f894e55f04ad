// Scale, move, fade and float tweens: values at given times, easing, delays and completion.
#include "TweenTestParts.h"

namespace tweentest {
namespace {

TEST_F(TweenTest, LinearScaleIsHalfWayAtHalfTimeAndExactAtTheEnd) {
    int completed = 0;
    tweens.ScaleTo(*object, {3.0f, 3.0f, 1.0f}, 1.0).SetEase(eng::Ease::Linear).OnComplete([&] {
        ++completed;
    });
    Run(0.5);
    ExpectVec(Scale(), {2.0f, 2.0f, 1.0f});
    EXPECT_EQ(completed, 0);
    Run(0.75);
    EXPECT_EQ(Scale(), glm::vec3(3.0f, 3.0f, 1.0f));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

// OutQuad(0.5) is 0.75, so half way in time the scale from 1 to 2 is at 1.75; a linear default
// would give 1.5.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    tweens.ScaleTo(*object, {2.0f, 2.0f, 2.0f}, 1.0);
    Run(0.5);
    ExpectVec(Scale(), glm::vec3(1.75f));
}

TEST_F(TweenTest, EaseShapesTheWay) {
    tweens.ScaleTo(*object, {2.0f, 2.0f, 2.0f}, 1.0).SetEase(eng::Ease::InQuad);
    Run(0.5);
    ExpectVec(Scale(), glm::vec3(1.25f));
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStarts) {
    tweens.ScaleTo(*object, {3.0f, 3.0f, 3.0f}, 1.0).SetEase(eng::Ease::Linear).SetDelay(0.5);
    Run(0.25);
    ExpectVec(Scale(), glm::vec3(1.0f));  // still waiting
    // The scale is changed during the delay. A start value read when the tween was made would give
    // 2 at the end, half way from 1 to 3, instead of 2.5.
    object->transform.localScale = glm::vec3(2.0f);
    Run(0.75);  // the delay ends, then half a second of the tween from 2
    ExpectVec(Scale(), glm::vec3(2.5f));
}

TEST_F(TweenTest, TimeLeftOverFromTheDelayCountsForTheTween) {
    tweens.ScaleTo(*object, glm::vec3(2.0f), 1.0).SetEase(eng::Ease::Linear).SetDelay(0.125);
    // One step covers the delay of 0.125 and leaves 0.125 s for the tween, so the scale is at
    // 1.125 and not still at 1.
    engine.Step(0.25);
    ExpectVec(Scale(), glm::vec3(1.125f));
}

TEST_F(TweenTest, MoveToWorldPlacesTheObjectInWorldSpace) {
    eng::GameObject& parent = engine.scene().CreateObject("Parent");
    parent.transform.localPosition = {10.0f, 0.0f, 0.0f};
    // With false the object keeps its local position, so it starts at world x 10. Half way to 20
    // is 15, and the target is local x 10 under a parent at 10.
    object->SetParent(&parent, false);
    tweens.MoveTo(*object, {20.0f, 4.0f, 0.0f}, 1.0).SetEase(eng::Ease::Linear);
    Run(0.5);
    ExpectVec(object->transform.GetPosition(), {15.0f, 2.0f, 0.0f});
    Run(0.5);
    ExpectVec(object->transform.localPosition, {10.0f, 4.0f, 0.0f});
}

TEST_F(TweenTest, MoveToLocalMovesTheLocalPosition) {
    eng::GameObject& parent = engine.scene().CreateObject("Parent");
    parent.transform.localPosition = {10.0f, 0.0f, 0.0f};
    object->SetParent(&parent, false);
    // The same parent as above, but the target is now measured from it: local x 2 is world x 12.
    tweens.MoveTo(*object, {2.0f, 0.0f, 0.0f}, 1.0, eng::MoveSpace::Local)
        .SetEase(eng::Ease::Linear);
    Run(1.0);
    ExpectVec(object->transform.localPosition, {2.0f, 0.0f, 0.0f});
    ExpectVec(object->transform.GetPosition(), {12.0f, 0.0f, 0.0f});
}

TEST_F(TweenTest, FadeFindsTheFadableOnTheObject) {
    auto& sprite = object->AddComponent<FakeSprite>();
    // The tween is given only the object and has to find the component by its Fadable side. The
    // sprite starts at alpha 0, so half the time gives 0.5.
    tweens.FadeTo(*object, 1.0f, 1.0).SetEase(eng::Ease::Linear);
    Run(0.5);
    EXPECT_NEAR(sprite.alpha, 0.5f, 1e-6f);
    Run(0.5);
    EXPECT_EQ(sprite.alpha, 1.0f);
}

TEST_F(TweenTest, FadeOfAnObjectWithNothingToFadeIsLoggedAndEmpty) {
    // The capture has to exist before the call whose message it is to hold.
    eng::LogCapture log;
    eng::TweenHandle h = tweens.FadeTo(*object, 1.0f, 1.0);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(tweens.activeCount(), 0u);
    EXPECT_TRUE(log.Contains("'Ball' has nothing that can fade"));
    h.SetEase(eng::Ease::Linear).SetLoops(3).Kill();  // calls on an empty handle do nothing
}

TEST_F(TweenTest, FadeOfAFadableComponentEndsWithItsObject) {
    auto& sprite = object->AddComponent<FakeSprite>();
    // Only the component is handed over here, not the object, yet the tween must end with the
    // object that owns it. After the object is removed the sprite reference is dead too, so the
    // test looks at the handle alone.
    eng::TweenHandle h = tweens.FadeTo(static_cast<eng::Fadable&>(sprite), 1.0f, 1.0);
    Run(0.25);
    engine.scene().Destroy(object);
    Run(1.0);  // the sprite is gone; the tween must not touch it
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, FloatTweenThroughGetterAndSetter) {
    float volume = 1.0f;
    tweens.To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 2.0)
        .SetEase(eng::Ease::Linear);
    // Half a second is a quarter of the 2 s, which takes the volume from 1 to 0.75.
    Run(0.5);
    EXPECT_NEAR(volume, 0.75f, 1e-6f);
    Run(2.0);
    EXPECT_EQ(volume, 0.0f);
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndAtTheFirstStep) {
    bool done = false;
    // With no duration there is no share of time to compute by division, so the tween has to go
    // directly to its end value. It still completes like other tweens and runs its callback.
    tweens.ScaleTo(*object, glm::vec3(4.0f), 0.0).OnComplete([&] { done = true; });
    engine.Step(0.25);
    EXPECT_EQ(Scale(), glm::vec3(4.0f));
    EXPECT_TRUE(done);
}

// Both tweens are alike except for SetUnscaled, and a time scale of 0 stops the one that follows
// scaled time. The other goes on with the real length of the frames.
TEST_F(TweenTest, UnscaledTweenMovesWhileTimeIsStopped) {
    eng::GameObject& other = engine.scene().CreateObject("Other");
    tweens.ScaleTo(*object, glm::vec3(2.0f), 1.0).SetEase(eng::Ease::Linear);
    tweens.ScaleTo(other, glm::vec3(2.0f), 1.0).SetEase(eng::Ease::Linear).SetUnscaled();
    engine.time().timeScale = 0.0;
    Run(0.5);
    ExpectVec(Scale(), glm::vec3(1.0f));
    ExpectVec(other.transform.localScale, glm::vec3(1.5f));
}

TEST_F(TweenTest, ThrowingOnCompleteIsLogged) {
    eng::LogCapture log;
    // The exception is thrown inside the engine's step. It must not leave the step, which would
    // fail the test, and the tween must still be removed.
    tweens.ScaleTo(*object, glm::vec3(2.0f), 0.5).OnComplete([] {
        throw std::runtime_error("late");
    });
    Run(1.0);
    EXPECT_TRUE(log.Contains("late"));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, OnCompleteCanChainTheNextTween) {
    tweens.ScaleTo(*object, glm::vec3(2.0f), 0.5).SetEase(eng::Ease::Linear).OnComplete([this] {
        // The new tween is added while the service is handling the end of the old one. It takes no
        // time from that frame: the scale is exactly 2 after it, and the next 0.25 s brings it
        // half way back, to 1.5.
        tweens.ScaleTo(*object, glm::vec3(1.0f), 0.5).SetEase(eng::Ease::Linear);
    });
    Run(0.5);
    EXPECT_EQ(Scale(), glm::vec3(2.0f));
    Run(0.25);
    ExpectVec(Scale(), glm::vec3(1.5f));
    Run(0.25);
    EXPECT_EQ(Scale(), glm::vec3(1.0f));
}

}  // namespace
}  // namespace tweentest
