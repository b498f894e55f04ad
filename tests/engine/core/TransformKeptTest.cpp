// Kept world values: after every kind of change, a transform answers the very floats a fresh
// computation down the chain gives (bit for bit), whatever it kept from earlier queries.
#include <cstring>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "CoreTestParts.h"
#include "engine/core/Transform.h"

namespace coretest {
namespace {

// The world values as the transform computed them before it kept any: the whole chain, each time.
glm::mat4 FreshWorld(const eng::GameObject& o) {
    const eng::GameObject* p = o.GetParent();
    return p ? FreshWorld(*p) * o.transform.LocalMatrix() : o.transform.LocalMatrix();
}
glm::vec3 FreshPosition(const eng::GameObject& o) {
    const eng::GameObject* p = o.GetParent();
    return p ? glm::vec3(FreshWorld(*p) * glm::vec4(o.transform.localPosition, 1.0f))
             : o.transform.localPosition;
}
glm::quat FreshRotation(const eng::GameObject& o) {
    const eng::GameObject* p = o.GetParent();
    return p ? FreshRotation(*p) * o.transform.localRotation : o.transform.localRotation;
}
glm::vec3 FreshLossyScale(const eng::GameObject& o) {
    const eng::GameObject* p = o.GetParent();
    return p ? FreshLossyScale(*p) * o.transform.localScale : o.transform.localScale;
}

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

const glm::vec3 kProbe{0.3f, -1.7f, 2.5f};

// Every world query of `o` against the fresh computation.
void ExpectFresh(const eng::GameObject& o, const std::string& step) {
    const eng::Transform& t = o.transform;
    SCOPED_TRACE(step + ", object " + o.name);
    // The pose first: it is then the first query after the change.
    const eng::WorldPose pose = t.GetWorldPose();
    EXPECT_TRUE(SameBits(pose.position, FreshPosition(o)));
    EXPECT_TRUE(SameBits(pose.rotation, FreshRotation(o)));
    EXPECT_TRUE(SameBits(pose.lossyScale, FreshLossyScale(o)));
    EXPECT_TRUE(SameBits(t.WorldMatrix(), FreshWorld(o)));
    EXPECT_TRUE(SameBits(t.GetPosition(), FreshPosition(o)));
    EXPECT_TRUE(SameBits(t.GetRotation(), FreshRotation(o)));
    EXPECT_TRUE(SameBits(t.GetLossyScale(), FreshLossyScale(o)));
    EXPECT_TRUE(SameBits(t.GetEulerAngles(), eng::Transform::QuatToEuler(FreshRotation(o))));
    EXPECT_TRUE(SameBits(t.Forward(), FreshRotation(o) * glm::vec3(0, 0, 1)));
    EXPECT_TRUE(
        SameBits(t.TransformPoint(kProbe), glm::vec3(FreshWorld(o) * glm::vec4(kProbe, 1))));
    EXPECT_TRUE(SameBits(t.InverseTransformPoint(kProbe),
                         glm::vec3(glm::inverse(FreshWorld(o)) * glm::vec4(kProbe, 1))));
}

// A walk down the tree as the interface's walk does it: each root's whole chain asked, then each
// child under its parent asked just before (WorldMatrixUnderFreshParent).
void ExpectFreshWalkingDown(const eng::GameObject& o, bool root, const std::string& step) {
    SCOPED_TRACE(step + ", walking down to " + o.name);
    const glm::mat4 world =
        root ? o.transform.WorldMatrix() : o.transform.WorldMatrixUnderFreshParent();
    EXPECT_TRUE(SameBits(world, FreshWorld(o)));
    for (const eng::GameObject* child : o.children())
        ExpectFreshWalkingDown(*child, false, step);
}

struct Step {
    std::string name;
    std::function<void()> change;
};

TEST_F(EngineTest, KeptWorldValuesEqualFreshOnesAfterEveryKindOfChange) {
    eng::GameObject& root = Make("root");
    eng::GameObject& mid = Make("mid", &root);
    eng::GameObject& leaf = Make("leaf", &mid);
    eng::GameObject& tip = Make("tip", &leaf);
    eng::GameObject& side = Make("side");
    root.transform.localPosition = {1, 2, 3};
    mid.transform.SetLocalEulerAngles({10, 20, 30});
    mid.transform.localScale = {2, 0.5f, 1.5f};
    leaf.transform.localPosition = {-0.5f, 0.25f, 4};
    side.transform.localPosition = {-3, 0, 1};
    side.transform.SetLocalEulerAngles({0, 0, 45});
    const std::vector<eng::GameObject*> all = {&root, &mid, &leaf, &tip, &side};

    const std::vector<Step> steps = {
        {"nothing changed", [] {}},
        {"root's position field", [&] { root.transform.localPosition.x += 0.75f; }},
        {"mid's rotation field",
         [&] {
             mid.transform.localRotation = glm::angleAxis(0.4f, glm::normalize(glm::vec3(1, 2, 3)));
         }},
        {"leaf's scale field",
         [&] {
             leaf.transform.localScale = {1.25f, -1, 0.5f};
         }},
        {"one component of a field", [&] { tip.transform.localPosition.z = 0.125f; }},
        {"the same values written again",
         [&] {
             mid.transform.localScale = {1.25f, 0.5f, 1.5f};
             mid.transform.localScale = {2, 0.5f, 1.5f};
         }},
        {"a zero's sign", [&] { leaf.transform.localPosition.x = -0.0f; }},
        {"the zero's sign back", [&] { leaf.transform.localPosition.x = 0.0f; }},
        {"tip's world position",
         [&] {
             tip.transform.SetPosition({5, -2, 7});
         }},
        {"leaf's world rotation",
         [&] { leaf.transform.SetRotation(glm::angleAxis(1.1f, glm::vec3(0, 1, 0))); }},
        {"mid's world Euler angles",
         [&] {
             mid.transform.SetEulerAngles({-15, 200, 5});
         }},
        {"tip's local Euler angles",
         [&] {
             tip.transform.SetLocalEulerAngles({0, 0, 33});
         }},
        {"tip turned",
         [&] {
             tip.transform.Rotate({5, 6, 7});
         }},
        {"leaf moved",
         [&] {
             leaf.transform.Translate({0.5f, 0.5f, -1});
         }},
        {"tip looks at the side", [&] { tip.transform.LookAt(side.transform.GetPosition()); }},
        {"the root's parent's parent moved",
         [&] {
             root.transform.localPosition.y -= 3;
             root.transform.localScale = {3, 3, 3};
         }},
        {"leaf moved under side, staying put", [&] { leaf.SetParent(&side, true); }},
        {"side moved, carrying leaf and tip",
         [&] {
             side.transform.localPosition += glm::vec3(1, 1, 1);
             side.transform.SetLocalEulerAngles({30, 0, 0});
         }},
        {"leaf back under mid, keeping its local values", [&] { leaf.SetParent(&mid, false); }},
        {"mid made a root", [&] { mid.SetParent(nullptr); }},
        {"mid's old parent moved",
         [&] {
             root.transform.localPosition = {0, 0, 0};
         }},
        {"mid under tip's old chain's sibling", [&] { mid.SetParent(&side); }},
        {"side scaled flat",
         [&] {
             side.transform.localScale = {1, 0, 1};
         }},
    };
    for (const Step& s : steps) {
        // Ask first, so each object keeps values from before the change.
        for (eng::GameObject* o : all)
            ExpectFresh(*o, "before " + s.name);
        s.change();
        // Walking down first, so the walk meets the kept values from before the change.
        for (eng::GameObject* o : all)
            if (!o->GetParent()) ExpectFreshWalkingDown(*o, true, s.name);
        for (eng::GameObject* o : all)
            ExpectFresh(*o, s.name);
    }
}

TEST_F(EngineTest, AWalkDownAChainNeverAskedAnswersForTheWholeChain) {
    // Under a parent that never kept anything there is no fresh parent to trust: the whole chain
    // is asked.
    eng::GameObject& root = Make("root");
    eng::GameObject& mid = Make("mid", &root);
    eng::GameObject& leaf = Make("leaf", &mid);
    root.transform.localPosition = {4, -2, 1};
    mid.transform.localScale = {2, 3, 0.5f};
    leaf.transform.localPosition = {1, 1, 1};
    EXPECT_TRUE(SameBits(leaf.transform.WorldMatrixUnderFreshParent(), FreshWorld(leaf)));
    EXPECT_TRUE(SameBits(mid.transform.WorldMatrixUnderFreshParent(), FreshWorld(mid)));
}

TEST_F(EngineTest, AnObjectUnderANewParentAtAFreedParentsPlaceAnswersForTheNewParent) {
    eng::GameObject& child = Make("child");
    child.transform.localPosition = {1, 0, 0};
    for (int round = 0; round < 4; ++round) {
        // Parents come and go (their memory may be reused); the child's answers follow each.
        eng::GameObject& parent = Make("parent" + std::to_string(round));
        parent.transform.localPosition = {float(round), 0, 0};
        child.SetParent(&parent, false);
        ExpectFresh(child, "round " + std::to_string(round));
        child.SetParent(nullptr, false);
        scene.DestroyImmediate(&parent);
        ExpectFresh(child, "after the parent went, round " + std::to_string(round));
    }
}

}  // namespace
}  // namespace coretest
