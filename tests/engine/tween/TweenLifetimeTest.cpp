// Killing tweens, and tweens whose object is destroyed.
#include "TweenTestParts.h"

#include "engine/core/Scene.h"

namespace tweentest {
namespace {

// Half of a linear second takes the scale from 1 to 1.5. The second run would be long enough to
// reach 2, so a scale still at 1.5 shows that the killed tween took no further step.
TEST_F(TweenTest, KillStopsWhereItIsWithoutCompleting) {
    bool completed = false;
    eng::TweenHandle h =
        tweens.ScaleTo(*object, glm::vec3(2.0f), 1.0).SetEase(eng::Ease::Linear).OnComplete([&] {
            completed = true;
        });
    Run(0.5);
    h.Kill();
    EXPECT_FALSE(h.IsActive());
    Run(1.0);
    ExpectVec(Scale(), glm::vec3(1.5f));
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    bool completed = false;
    eng::TweenHandle h =
        tweens.ScaleTo(*object, glm::vec3(2.0f), 1.0).OnComplete([&] { completed = true; });
    Run(0.25);
    // With true, the kill writes the exact target and runs OnComplete before it returns, although
    // only a quarter of the time has passed; no further step is needed.
    tweens.Kill(h, true);
    EXPECT_EQ(Scale(), glm::vec3(2.0f));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, KillAllOfAnObjectLeavesOtherObjectsAlone) {
    eng::GameObject& other = engine.scene().CreateObject("Other");
    tweens.ScaleTo(*object, glm::vec3(2.0f), 1.0).SetEase(eng::Ease::Linear);
    tweens.MoveTo(*object, glm::vec3(5.0f), 1.0).SetEase(eng::Ease::Linear);
    tweens.ScaleTo(other, glm::vec3(2.0f), 1.0).SetEase(eng::Ease::Linear);
    Run(0.5);
    EXPECT_TRUE(tweens.IsTweening(*object));
    // The result is the number of tweens ended, here the scale and the move. The tween of the
    // other object keeps its own time and reaches 2 in the second half second.
    EXPECT_EQ(tweens.KillAll(*object), 2);
    EXPECT_FALSE(tweens.IsTweening(*object));
    Run(0.5);
    ExpectVec(Scale(), glm::vec3(1.5f));
    EXPECT_EQ(other.transform.localScale, glm::vec3(2.0f));
}

TEST_F(TweenTest, ObjectDestroyedMidTweenEndsItQuietly) {
    bool completed = false;
    // Endless loops never finish by themselves, so an inactive handle at the end can only come
    // from the destroyed object.
    eng::TweenHandle h = tweens.ScaleTo(*object, glm::vec3(2.0f), 1.0)
                             .SetLoops(-1, eng::LoopType::Yoyo)
                             .OnComplete([&] { completed = true; });
    Run(0.5);
    engine.scene().Destroy(object);
    Run(2.0);  // the object is removed at the end of the frame; the tween must not touch it
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

// A float tween knows only its getter and setter, so it has no object to end with until SetLink
// names one. The value must then stay as it was when the object was destroyed, with no further
// call of the setter that changes it.
TEST_F(TweenTest, LinkTiesAFloatTweenToAnObject) {
    float value = 0.0f;
    eng::TweenHandle h =
        tweens.To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0).SetLink(*object);
    Run(0.25);
    const float before = value;
    EXPECT_GT(before, 0.0f);
    engine.scene().Destroy(object);
    Run(0.5);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(value, before);
}

TEST_F(TweenTest, OnCompleteThatKillsEverythingIsSafe) {
    eng::GameObject& other = engine.scene().CreateObject("Other");
    // A duration of 0.25 ends within the first frame, so KillAll is called while the service is
    // still stepping its tweens, one of which has not had its turn. The service must bear its
    // tweens being ended from inside a callback.
    tweens.ScaleTo(*object, glm::vec3(2.0f), 0.25).OnComplete([this] { tweens.KillAll(); });
    tweens.ScaleTo(other, glm::vec3(2.0f), 1.0).SetEase(eng::Ease::Linear);
    Run(0.5);
    EXPECT_EQ(tweens.activeCount(), 0u);
    EXPECT_EQ(Scale(), glm::vec3(2.0f));
    // Killed in the first frame, before its own turn.
    EXPECT_EQ(other.transform.localScale, glm::vec3(1.0f));
}

TEST_F(TweenTest, HandleOfAFinishedTweenDoesNothing) {
    // The second tween starts only after this one has finished, so the old handle must not be
    // taken for it even if the service uses the same place again. A kill with completion that
    // reached the new tween would put the scale at 3 instead of half way from 2 to 3.
    eng::TweenHandle h = tweens.ScaleTo(*object, glm::vec3(2.0f), 0.25);
    Run(0.5);
    EXPECT_FALSE(h.IsActive());
    tweens.ScaleTo(*object, glm::vec3(3.0f), 1.0).SetEase(eng::Ease::Linear);
    h.Kill(true);  // must not reach the new tween
    Run(0.5);
    ExpectVec(Scale(), glm::vec3(2.5f));
}

}  // namespace
}  // namespace tweentest
