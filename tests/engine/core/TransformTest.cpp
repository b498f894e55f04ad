// Transforms: local and world placement, Euler degrees, directions and LookAt.
#include <glm/gtc/quaternion.hpp>

#include "CoreTestParts.h"
#include "engine/core/Transform.h"

namespace coretest {
namespace {

using TransformTest = EngineTest;

// Checks the axes one by one with non-fatal expectations, so a single failure still reports the
// other two and names the axis that is off. The tolerance is absolute, in the units of the vectors
// passed in.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance) << "x";
    EXPECT_NEAR(a.y, b.y, tolerance) << "y";
    EXPECT_NEAR(a.z, b.z, tolerance) << "z";
}

// A local point is scaled first, then rotated, then moved by the parent's position. For the child,
// (1,0,0) becomes (2,0,0), turns into (0,0,-2) and ends at (5,0,-2).
TEST_F(TransformTest, WorldPositionGoesThroughParentPlacementRotationAndScale) {
    eng::GameObject& parent = Make("Parent");
    parent.transform.localPosition = {5, 0, 0};
    parent.transform.SetLocalEulerAngles({0, 90, 0});
    parent.transform.localScale = {2, 2, 2};
    eng::GameObject& child = Make("Child", &parent);
    child.transform.localPosition = {1, 0, 0};

    // 90 degrees about +Y turns +X into -Z.
    ExpectNear(child.transform.GetPosition(), {5, 0, -2});
    // The same path for a point on +Z: (0,0,1) scales to (0,0,2), turns onto +X as (2,0,0) and
    // lands at (7,0,0). The inverse undoes the steps in reverse order.
    ExpectNear(parent.transform.TransformPoint({0, 0, 1}), {7, 0, 0});
    ExpectNear(parent.transform.InverseTransformPoint({5, 0, -2}), {1, 0, 0});

    // Setting a world position has to store a local one: (5,4,0) less the parent's (5,0,0) is
    // (0,4,0), which the turn about Y leaves alone and the scale of 2 halves.
    child.transform.SetPosition({5, 4, 0});
    ExpectNear(child.transform.localPosition, {0, 2, 0});
    ExpectNear(child.transform.GetPosition(), {5, 4, 0});

    // The move is along world axes and unscaled. Taken along the child's own axes, which the
    // parent has turned by 90 degrees, it would have gone to +X instead.
    child.transform.Translate({0, 0, 2});
    ExpectNear(child.transform.GetPosition(), {5, 4, 2});
}

TEST_F(TransformTest, WorldRotationComposesWithParent) {
    eng::GameObject& parent = Make("Parent");
    parent.transform.SetEulerAngles({0, 90, 0});
    eng::GameObject& child = Make("Child", &parent);
    child.transform.SetLocalEulerAngles({0, 45, 0});
    ExpectNear(child.transform.GetEulerAngles(), {0, 135, 0});

    // A world angle of 10 under a parent turned by 90 needs a local angle of -80, reported as 280.
    child.transform.SetEulerAngles({0, 10, 0});
    ExpectNear(child.transform.GetLocalEulerAngles(), {0, 280, 0});
}

struct EulerCase {
    glm::vec3 in;
    glm::vec3 out;  // the same rotation as reported back, each angle in [0, 360)
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

// Many Euler triples describe one rotation, so the cases keep x within 90 degrees of zero, where
// the triple is unique once wrapped: 300 counts as -60. The tolerance is wider than the default
// because the degrees go through a rotation and back.
TEST_P(EulerRoundTrip, DegreesComeBackNormalized) {
    eng::Transform t;
    t.SetLocalEulerAngles(GetParam().in);
    ExpectNear(t.GetLocalEulerAngles(), GetParam().out, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, EulerRoundTrip,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{10, 20, 30}, {10, 20, 30}},
                      EulerCase{{0, 90, 0}, {0, 90, 0}}, EulerCase{{0, 0, 270}, {0, 0, 270}},
                      EulerCase{{-10, 0, 0}, {350, 0, 0}}, EulerCase{{0, -90, 0}, {0, 270, 0}},
                      EulerCase{{0, 370, 0}, {0, 10, 0}}, EulerCase{{80, 350, 10}, {80, 350, 10}},
                      EulerCase{{300, 200, 100}, {300, 200, 100}}));

// An angle triple and the world axes it must give. Unrotated, forward is +Z, up is +Y and right is
// +X.
struct DirectionCase {
    glm::vec3 euler;
    glm::vec3 forward, up, right;
};

class Directions : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(Directions, ForwardUpRightFollowTheRotation) {
    eng::Transform t;
    t.SetEulerAngles(GetParam().euler);
    ExpectNear(t.Forward(), GetParam().forward);
    ExpectNear(t.Up(), GetParam().up);
    ExpectNear(t.Right(), GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(
    Rotations, Directions,
    ::testing::Values(DirectionCase{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
                      DirectionCase{{0, 90, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
                      DirectionCase{{-90, 0, 0}, {0, 1, 0}, {0, 0, -1}, {1, 0, 0}},  // looks up
                      DirectionCase{{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
                      DirectionCase{{0, 180, 0}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}}));

struct LookCase {
    glm::vec3 from, target;
};

class LookAt : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookAt, ForwardPointsAtTargetWithUpKeptUp) {
    eng::Transform t;
    t.localPosition = GetParam().from;
    t.LookAt(GetParam().target);
    const glm::vec3 want = glm::normalize(GetParam().target - GetParam().from);
    ExpectNear(t.Forward(), want);
    EXPECT_NEAR(glm::dot(t.Up(), t.Forward()), 0.0f, 1e-4f);
    EXPECT_NEAR(t.Right().y, 0.0f, 1e-4f);  // no roll
    // A level right axis alone would also pass for an object hanging upside down; a positive up.y
    // rules that out.
    EXPECT_GT(t.Up().y, 0.0f);
    ExpectNear(glm::cross(t.Up(), t.Forward()), t.Right());  // right = up x forward
}

// The targets lie at different distances, so forward must come out normalized, and none is
// straight above or below its start, where up.y would be 0 and the check on it would fail.
INSTANTIATE_TEST_SUITE_P(Targets, LookAt,
                         ::testing::Values(LookCase{{0, 0, 0}, {0, 0, 10}},
                                           LookCase{{0, 0, 0}, {10, 0, 0}},
                                           LookCase{{1, 2, 3}, {-4, 5, -6}},
                                           LookCase{{0, 5, 0}, {3, 0, 4}}));

TEST_F(TransformTest, LookAtStraightUpAndAtItselfStayUsable) {
    eng::Transform t;
    // Looking along the world's up axis leaves no unique right axis, so just the forward direction
    // is checked here.
    t.LookAt({0, 10, 0});
    ExpectNear(t.Forward(), {0, 1, 0});
    const glm::quat before = t.localRotation;
    t.LookAt(t.localPosition);  // no direction: rotation unchanged
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(before, t.localRotation)), 1.0f, 1e-6f);
}

TEST_F(TransformTest, LookAtUnderRotatedParentUsesWorldSpace) {
    eng::GameObject& parent = Make("Parent");
    parent.transform.SetEulerAngles({0, 90, 0});
    parent.transform.localPosition = {0, 0, 5};
    eng::GameObject& eye = Make("Eye", &parent);
    // The eye sits at (0,0,5) in the world, so the origin lies along -Z. Storing the world
    // rotation as the local one would add the parent's 90 degrees and make it face -X.
    eye.transform.LookAt({0, 0, 0});
    ExpectNear(eye.transform.Forward(), {0, 0, -1});
}

TEST_F(TransformTest, LossyScaleMultipliesDownTheChain) {
    eng::GameObject& a = Make("A");
    a.transform.localScale = {2, 3, 4};
    eng::GameObject& b = Make("B", &a);
    b.transform.localScale = {0.5f, 2, 1};
    // Without rotation the scales multiply axis by axis: 2 x 0.5, 3 x 2 and 4 x 1.
    ExpectNear(b.transform.GetLossyScale(), {1, 6, 4});
    ExpectNear(b.transform.TransformPoint({1, 1, 1}), {1, 6, 4});
}

TEST_F(TransformTest, RotateTurnsAboutLocalAxes) {
    eng::Transform t;
    t.SetEulerAngles({0, 90, 0});
    // After the yaw, forward is +X. A pitch about the world X axis would leave it there, so
    // reaching +Y shows that the object's own axis is used.
    t.Rotate({-90, 0, 0});  // pitch up about the object's own right axis
    ExpectNear(t.Forward(), {0, 1, 0});
}

}  // namespace
}  // namespace coretest
