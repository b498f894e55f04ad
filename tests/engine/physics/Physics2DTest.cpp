/*
 * Steps small 2D physics worlds and checks both the motion and the hooks that objects receive.
 * Tests build their own World, add objects with colliders and bodies, and run fixed steps of 0.02
 * s, so 50 steps are one second. Objects made with Listening() record their hooks in w.heard,
 * which Count() and Of() then search by object name and hook name; objects made with Object() stay
 * out of it unless a HookLog is added. Queries such as Raycast, OverlapPoint and Pick need no step
 * first: they see transforms, shapes and active flags as they are at the call.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include "PhysicsTestSupport.h"
#include "engine/core/Log.h"

namespace {
using namespace phystest;
using eng::BodyType2D;
using eng::BoxCollider2D;
using eng::CircleCollider2D;
using eng::ForceMode2D;
using eng::GameObject;
using eng::Rigidbody2D;

// A 10 x 1 static floor whose top is at y = 0.5.
GameObject& Floor(World& w, const std::string& name = "floor") {
    GameObject& f = w.Listening(name);
    f.AddComponent<BoxCollider2D>(glm::vec2(10.0f, 1.0f));
    return f;
}

// The radius of 0.5 matters to the numbers below: resting on Floor(), whose top is at 0.5, the
// centre is at y = 1. The body type is left at its default, under which it falls.
GameObject& Ball(World& w, glm::vec3 pos, const std::string& name = "ball") {
    GameObject& b = w.Listening(name, pos);
    b.AddComponent<CircleCollider2D>(0.5f);
    b.AddComponent<Rigidbody2D>();
    return b;
}

TEST(Physics2D, FallingBodiesComeToRestOnAStaticBox) {
    struct Case {
        const char* shape;
        float restY;
    };
    for (Case c : {Case{"circle", 1.0f}, Case{"box", 1.0f}}) {
        World w;
        Floor(w);
        GameObject& body = w.Listening("body", {0.0f, 5.0f, 2.0f});
        if (std::string(c.shape) == "circle")
            body.AddComponent<CircleCollider2D>(0.5f);
        else
            body.AddComponent<BoxCollider2D>(glm::vec2(1.0f));
        auto& rb = body.AddComponent<Rigidbody2D>();
        w.Steps(150);
        EXPECT_NEAR(Pos(body).y, c.restY, 0.03f) << c.shape;
        EXPECT_NEAR(Pos(body).x, 0.0f, 1e-3f) << c.shape;
        EXPECT_FLOAT_EQ(Pos(body).z, 2.0f) << "z is the object's own";
        EXPECT_NEAR(glm::length(rb.velocity()), 0.0f, 0.05f) << c.shape;
        // Many steps of resting contact still count as one enter, with no exit.
        EXPECT_EQ(w.Count("body", "CollisionEnter2D"), 1) << c.shape;
        EXPECT_EQ(w.Count("floor", "CollisionEnter2D"), 1) << c.shape;
        EXPECT_EQ(w.Of("body", "CollisionEnter2D").at(0).other, "floor");
        EXPECT_EQ(w.Count("body", "CollisionExit2D"), 0) << c.shape;
    }
}

TEST(Physics2D, ContactPointAndNormalAreWhereTheBallTouches) {
    World w;
    Floor(w);
    // Dropping the ball off centre tells the contact's x apart from the floor's own x of 0.
    Ball(w, {1.5f, 4.0f, 0.0f});
    w.Steps(100);
    auto ball = w.Of("ball", "CollisionEnter2D");
    auto floor = w.Of("floor", "CollisionEnter2D");
    ASSERT_EQ(ball.size(), 1u);
    ASSERT_EQ(floor.size(), 1u);
    ASSERT_FALSE(ball[0].collision.contacts.empty());
    for (const eng::ContactPoint& p : ball[0].collision.contacts) {
        EXPECT_NEAR(p.point.x, 1.5f, 0.05f);
        EXPECT_NEAR(p.point.y, 0.5f, 0.05f);
        EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f) << "from the floor toward the ball";
    }
    // The normal points toward the object that hears the hook, so the same contact is upward for
    // the ball and downward for the floor.
    EXPECT_NEAR(floor[0].collision.contacts.at(0).normal.y, -1.0f, 1e-3f);
    // Fell about 3 m: the floor meets it at some 7.7 m/s, upward as the ball sees it.
    EXPECT_GT(ball[0].collision.relativeVelocity.y, 7.0f);
    EXPECT_LT(floor[0].collision.relativeVelocity.y, -7.0f);
}

TEST(Physics2D, BallFallingThroughATriggerEntersThenLeaves) {
    World w;
    GameObject& zone = w.Listening("zone");
    // The zone covers y from -1 to 1, so a ball of radius 0.5 starts to overlap it at centre
    // height 1.5 and has left it at -1.5.
    zone.AddComponent<BoxCollider2D>(glm::vec2(2.0f)).isTrigger = true;
    GameObject& ball = Ball(w, {0.0f, 4.0f, 0.0f});
    w.Steps(120);
    auto enter = w.Of("zone", "TriggerEnter2D");
    auto exit = w.Of("zone", "TriggerExit2D");
    ASSERT_EQ(enter.size(), 1u);
    ASSERT_EQ(exit.size(), 1u);
    EXPECT_EQ(enter[0].other, "ball");
    EXPECT_LT(enter[0].fixedStep, exit[0].fixedStep);
    EXPECT_EQ(w.Count("ball", "TriggerEnter2D"), 1);
    EXPECT_EQ(w.Count("ball", "TriggerExit2D"), 1);
    EXPECT_EQ(w.Count("ball", "CollisionEnter2D"), 0) << "a trigger does not push";
    EXPECT_LT(Pos(ball).y, -3.0f);
}

// The two colliders overlap from the start, but the pair is reported only once one side has a body
// of a type that can move.
TEST(Physics2D, OverlappingCollidersWithoutBodiesStayQuiet) {
    World w;
    GameObject& a = w.Listening("a");
    a.AddComponent<BoxCollider2D>().isTrigger = true;
    GameObject& b = w.Listening("b", {0.2f, 0.0f, 0.0f});
    b.AddComponent<BoxCollider2D>();
    w.Steps(5);
    EXPECT_TRUE(w.heard.empty());
    // A static Rigidbody2D does not count as moving either.
    b.AddComponent<Rigidbody2D>().bodyType = BodyType2D::Static;
    w.Steps(5);
    EXPECT_TRUE(w.heard.empty());
    // The type is changed on a live body, and one step must be enough for both sides to hear of
    // the overlap that was there all the time.
    b.GetComponent<Rigidbody2D>()->bodyType = BodyType2D::Kinematic;
    w.Steps(1);
    EXPECT_EQ(w.Count("a", "TriggerEnter2D"), 1);
    EXPECT_EQ(w.Count("b", "TriggerEnter2D"), 1);
}

class Throws : public eng::Component<Throws> {
  public:
    void OnTriggerEnter2D(const eng::Collision&) override { throw std::runtime_error("bad hook"); }
};

TEST(Physics2D, HooksReachEveryEnabledComponentPastAThrowingOne) {
    World w;
    GameObject& zone = w.Object("zone");
    zone.AddComponent<BoxCollider2D>(glm::vec2(2.0f)).isTrigger = true;
    zone.AddComponent<Throws>();
    zone.AddComponent<HookLog>(&w.heard);
    // This second log writes to the same list under the same object name, so a count of 1 shows
    // that the disabled one was passed over.
    zone.AddComponent<HookLog>(&w.heard).SetEnabled(false);
    Ball(w, {0.0f, 0.0f, 0.0f}).GetComponent<Rigidbody2D>()->gravityScale = 0.0f;
    eng::LogCapture log;
    w.Steps(1);
    EXPECT_TRUE(log.Contains("bad hook"));
    EXPECT_EQ(w.Count("zone", "TriggerEnter2D"), 1) << "the enabled log only";
    EXPECT_EQ(w.Count("ball", "TriggerEnter2D"), 1);
}

TEST(Physics2D, RaycastFindsTheNearestOfTwo) {
    World w;
    w.Object("far", {6.0f, 0.0f, 0.0f}).AddComponent<BoxCollider2D>();
    w.Object("near", {3.0f, 0.0f, 0.0f}).AddComponent<BoxCollider2D>();
    // The direction has length 2, yet the distance comes out as 2.5, the left face of the box at 3
    // with half width 0.5. So distances are in world units, whatever the length of the direction.
    auto hit = w.physics2D.Raycast({0.0f, 0.0f}, {2.0f, 0.0f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name, "near");
    EXPECT_NEAR(hit->point.x, 2.5f, 0.02f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit->distance, 2.5f, 0.02f);
    auto all = w.physics2D.RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object->name, "near");
    EXPECT_EQ(all[1].object->name, "far");
    EXPECT_FALSE(w.physics2D.Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 2.0f).has_value()) << "too short";
    EXPECT_FALSE(w.physics2D.Raycast({0.0f, 0.0f}, {0.0f, 1.0f}).has_value());
}

TEST(Physics2D, RaycastCanLookPastTriggersAndSeesWhereItStarts) {
    World w;
    w.Object("veil", {2.0f, 0.0f, 0.0f}).AddComponent<BoxCollider2D>().isTrigger = true;
    w.Object("wall", {5.0f, 0.0f, 0.0f}).AddComponent<BoxCollider2D>();
    EXPECT_EQ(w.physics2D.Raycast({0.0f, 0.0f}, {1.0f, 0.0f})->object->name, "veil");
    // The last argument set to false leaves triggers out, so the ray goes on through the veil.
    EXPECT_EQ(w.physics2D.Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 100.0f, false)->object->name, "wall");
    // This ray starts inside the wall, which spans x from 4.5 to 5.5. Such a hit has distance 0
    // and, with no face crossed to take a normal from, the reversed ray direction: (0, 1) gives
    // (0, -1).
    auto inside = w.physics2D.Raycast({5.1f, 0.2f}, {0.0f, 1.0f}, 2.0f);
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(inside->object->name, "wall");
    EXPECT_FLOAT_EQ(inside->distance, 0.0f);
    EXPECT_NEAR(inside->normal.y, -1.0f, 1e-6f);
}

TEST(Physics2D, OverlapPointPicksTheColliderNearestTheCamera) {
    World w;
    w.Object("back", {0.0f, 0.0f, 1.0f}).AddComponent<BoxCollider2D>(glm::vec2(4.0f));
    w.Object("front", {0.5f, 0.0f, -1.0f}).AddComponent<CircleCollider2D>(1.0f).isTrigger = true;
    // Both shapes contain this point; z decides, and -1 beats 1 because the smaller z is nearer.
    EXPECT_EQ(w.physics2D.OverlapPoint({0.6f, 0.1f})->name, "front");
    EXPECT_EQ(w.physics2D.OverlapPoint({-1.5f, 1.5f})->name, "back");
    EXPECT_EQ(w.physics2D.OverlapPoint({3.0f, 0.0f}), nullptr);
    auto all = w.physics2D.OverlapPointAll({0.6f, 0.1f});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->gameObject().name, "back");
}

TEST(Physics2D, PickingWithACameraRayMeetsEachColliderInItsOwnPlane) {
    World w;
    w.Object("card", {0.0f, 0.0f, 5.0f}).AddComponent<BoxCollider2D>(glm::vec2(8.0f));
    w.Object("coin", {0.0f, 0.0f, 1.0f}).AddComponent<CircleCollider2D>(0.5f).isTrigger = true;
    w.Object("side", {3.0f, 0.0f, 4.0f}).AddComponent<BoxCollider2D>();
    // Straight along +z: the coin is in front of the card.
    auto front = w.physics2D.Pick({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f});
    ASSERT_TRUE(front.has_value());
    EXPECT_EQ(front->object->name, "coin");
    // The distance runs from z = -10 to the coin's plane at z = 1. The coin is a trigger, and
    // picking counts it all the same.
    EXPECT_NEAR(front->distance, 11.0f, 1e-4f);
    // Slanted: at z = 1 the ray is at x = 2.2 (past the coin), at z = 4 at x = 2.8 (in "side"),
    // at z = 5 at x = 3 (in the card, but further along).
    glm::vec3 dir = glm::normalize(glm::vec3(0.2f, 0.0f, 1.0f));
    auto slanted = w.physics2D.Pick({0.0f, 0.0f, -10.0f}, dir);
    ASSERT_TRUE(slanted.has_value());
    EXPECT_EQ(slanted->object->name, "side");
    EXPECT_NEAR(slanted->point.x, 2.8f, 1e-3f);
    // Distance is measured along the ray, not along z: 14 units of z at a slope of 0.2 come to 14
    // * sqrt(1.04), about 14.28.
    EXPECT_NEAR(slanted->distance, 14.0f * glm::length(glm::vec3(0.2f, 0.0f, 1.0f)), 1e-3f);
    EXPECT_FALSE(w.physics2D.Pick({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}, 5.0f).has_value());
    EXPECT_FALSE(w.physics2D.Pick({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, -1.0f}).has_value());
}

TEST(Physics2D, CollidersFollowTheirTransformsAndParents) {
    // No step runs in this test, so the queries themselves must bring the colliders up to date
    // with the transforms.
    World w;
    GameObject& parent = w.Object("parent");
    GameObject& pad = w.Object("pad", {1.0f, 0.0f, 0.0f}, &parent);
    auto& box = pad.AddComponent<BoxCollider2D>(glm::vec2(1.0f, 0.2f));
    EXPECT_EQ(w.physics2D.OverlapPoint({1.0f, 0.0f}), &pad);
    parent.transform.localPosition = {4.0f, 2.0f, 0.0f};
    EXPECT_EQ(w.physics2D.OverlapPoint({1.0f, 0.0f}), nullptr);
    EXPECT_EQ(w.physics2D.OverlapPoint({5.0f, 2.0f}), &pad);
    // Turned a quarter about z, the flat pad stands upright.
    parent.transform.SetEulerAngles({0.0f, 0.0f, 90.0f});
    // The pad's local (1, 0) turns to (0, 1), which puts it at (4, 3), now 0.2 wide and 1 tall. So
    // (4, 2.9) is inside, while (4.4, 3) would be inside only if the pad had moved without
    // turning.
    EXPECT_EQ(w.physics2D.OverlapPoint({4.0f, 2.9f}), &pad);
    EXPECT_EQ(w.physics2D.OverlapPoint({4.4f, 3.0f}), nullptr);
    // Scale and offset change the shape at the next query.
    parent.transform.SetEulerAngles({0.0f, 0.0f, 0.0f});
    pad.transform.localScale = {2.0f, 2.0f, 1.0f};
    box.offset = {0.0f, 1.0f};
    // Scale applies to the offset as well: the centre is 2 * 1 above (5, 2), at (5, 4), and the
    // size is 2 x 0.4. The point (5.9, 4.1) is inside x 4 to 6 and y 3.8 to 4.2, and the old
    // centre is now empty.
    EXPECT_EQ(w.physics2D.OverlapPoint({5.9f, 4.1f}), &pad);
    EXPECT_EQ(w.physics2D.OverlapPoint({5.0f, 2.0f}), nullptr);
}

TEST(Physics2D, BodyLandsOnAFloorMovedByCode) {
    World w;
    GameObject& floor = Floor(w);
    floor.transform.localPosition = {20.0f, -3.0f, 0.0f};
    GameObject& ball = Ball(w, {20.0f, 2.0f, 0.0f});
    w.Steps(150);
    // The floor's top is at -3 + 0.5 = -2.5, and the ball's radius adds 0.5.
    EXPECT_NEAR(Pos(ball).y, -2.0f, 0.03f);
}

TEST(Physics2D, SwitchingAnObjectOffTakesItsColliderAway) {
    World w;
    GameObject& zone = w.Listening("zone");
    zone.AddComponent<BoxCollider2D>(glm::vec2(4.0f)).isTrigger = true;
    GameObject& ball = Ball(w, {0.0f, 0.0f, 0.0f});
    ball.GetComponent<Rigidbody2D>()->gravityScale = 0.0f;
    w.Steps(2);
    ASSERT_EQ(w.Count("zone", "TriggerEnter2D"), 1);
    // Triggers are left out here because the zone's edge at x = -2 would be hit before the ball.
    EXPECT_EQ(w.physics2D.Raycast({-5.0f, 0.0f}, {1.0f, 0.0f}, 100.0f, false)->object, &ball);

    ball.SetActive(false);
    // The query notices the change at once, while the exit hook waits for the next step.
    EXPECT_FALSE(w.physics2D.Raycast({-5.0f, 0.0f}, {1.0f, 0.0f}, 100.0f, false).has_value());
    w.Steps(1);
    ASSERT_EQ(w.Count("zone", "TriggerExit2D"), 1);
    EXPECT_EQ(w.Of("zone", "TriggerExit2D")[0].other, "ball");
    EXPECT_EQ(w.Count("ball", "TriggerExit2D"), 0) << "a switched-off object hears nothing";

    ball.SetActive(true);
    w.Steps(1);
    EXPECT_EQ(w.Count("zone", "TriggerEnter2D"), 2);
    // Switching off only the collider does the same; the object itself stays in the scene.
    ball.GetComponent<CircleCollider2D>()->SetEnabled(false);
    w.Steps(1);
    EXPECT_EQ(w.Count("zone", "TriggerExit2D"), 2);
    EXPECT_EQ(w.Count("ball", "TriggerExit2D"), 0);
}

// Destroys itself and what it hit, the moment it hits.
class Wrecker : public eng::Component<Wrecker> {
  public:
    void OnCollisionEnter2D(const eng::Collision& c) override {
        scene().Destroy(c.other);
        scene().Destroy(&gameObject());
    }
};

TEST(Physics2D, DestroyingBothInAHookIsSafeAndEndsTheirHooks) {
    World w;
    GameObject& ball = Ball(w, {0.0f, 3.0f, 0.0f});  // first: it hears the hit first
    ball.AddComponent<Wrecker>();
    Floor(w);
    GameObject& zone = w.Listening("zone", {0.0f, 1.0f, 0.0f});
    zone.AddComponent<BoxCollider2D>(glm::vec2(4.0f, 2.0f)).isTrigger = true;
    // The floor has no body, so the zone needs a moving type of its own to hear it; a pair without
    // one would stay quiet.
    zone.AddComponent<Rigidbody2D>().bodyType = BodyType2D::Kinematic;
    w.Steps(80);
    EXPECT_EQ(w.engine.scene().FindIncludingInactive("ball"), nullptr);
    EXPECT_EQ(w.engine.scene().FindIncludingInactive("floor"), nullptr);
    EXPECT_EQ(w.Count("ball", "CollisionEnter2D"), 1);
    EXPECT_EQ(w.Count("floor", "CollisionEnter2D"), 0) << "destroyed before its turn";
    EXPECT_EQ(w.Count("ball", "CollisionExit2D") + w.Count("floor", "CollisionExit2D"), 0);
    EXPECT_EQ(w.Count("zone", "TriggerEnter2D"), 2);
    EXPECT_EQ(w.Count("zone", "TriggerExit2D"), 0) << "destroyed objects are not named again";
}

// Frees what it hit at once, in the middle of the hooks.
class Eraser : public eng::Component<Eraser> {
  public:
    void OnCollisionEnter2D(const eng::Collision& c) override { scene().DestroyImmediate(c.other); }
};

TEST(Physics2D, OtherObjectFreedInsideAHookIsNotHandedOn) {
    World w;
    GameObject& ball = w.Object("ball", {0.0f, 2.0f, 0.0f});
    ball.AddComponent<CircleCollider2D>(0.5f);
    ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<Eraser>();
    ball.AddComponent<HookLog>(&w.heard);  // after the eraser: the floor is gone by then
    Floor(w);
    w.Steps(100);
    EXPECT_EQ(w.engine.scene().FindIncludingInactive("floor"), nullptr);
    // The ball's log would have been handed a pointer to a freed floor, so the hook is dropped for
    // the components that come after the eraser; the floor's own log went with the floor.
    EXPECT_TRUE(w.heard.empty());
    EXPECT_LT(Pos(ball).y, -2.0f) << "nothing left to stand on";
}

TEST(Physics2D, KinematicBodyMovedByCodePushesAndTriggers) {
    // With and without a query between the move and the step (pointer picking syncs the world).
    for (bool queried : {false, true}) {
        World w;
        Floor(w).GetComponent<BoxCollider2D>()->friction = 0.0f;
        GameObject& crate = w.Listening("crate", {0.0f, 1.0f, 0.0f});
        crate.AddComponent<BoxCollider2D>(glm::vec2(1.0f)).friction = 0.0f;
        crate.AddComponent<Rigidbody2D>();
        GameObject& pusher = w.Listening("pusher", {-3.0f, 1.0f, 0.0f});
        pusher.AddComponent<BoxCollider2D>(glm::vec2(1.0f)).friction = 0.0f;
        pusher.AddComponent<Rigidbody2D>().bodyType = BodyType2D::Kinematic;
        GameObject& gate = w.Listening("gate", {-1.0f, 1.0f, 0.0f});
        gate.AddComponent<BoxCollider2D>(glm::vec2(0.2f, 2.0f)).isTrigger = true;
        w.Steps(20);
        for (int i = 0; i < 80; ++i) {
            // 0.05 in a step of 0.02 s is 2.5 units a second, and 80 steps carry the pusher from
            // -3 to 1, through the gate at -1 and into the crate at 0.
            pusher.transform.localPosition.x += 0.05f;
            // The point lies clear of the objects here and the result is not used. The call
            // matters because a query syncs the moved transform, and the next step must still
            // treat that move as a push and not as a jump.
            if (queried) w.physics2D.OverlapPoint({9.0f, 9.0f});
            w.Steps(1);
        }
        EXPECT_NEAR(Pos(pusher).x, 1.0f, 1e-4f) << "exactly where the code put it";
        EXPECT_GT(Pos(crate).x, Pos(pusher).x + 0.95f) << "pushed ahead, queried " << queried;
        EXPECT_GT(crate.GetComponent<Rigidbody2D>()->velocity().x, 1.0f) << "queried " << queried;
        bool hitByPusher = false;
        for (const Heard& h : w.Of("crate", "CollisionEnter2D"))
            hitByPusher |= h.other == "pusher";
        EXPECT_TRUE(hitByPusher);
        EXPECT_EQ(w.Count("gate", "TriggerEnter2D"), 1);
        EXPECT_EQ(w.Count("gate", "TriggerExit2D"), 1);
        EXPECT_EQ(w.Of("gate", "TriggerEnter2D").at(0).other, "pusher");
    }
}

TEST(Physics2D, ForceActsOverOneStepAndImpulseAtOnce) {
    struct Case {
        ForceMode2D mode;
        // True means the push is given before any step has run, so it has to be kept until the
        // first step can use it.
        bool beforeBuilt;
        // Force: 4 / 2 * 0.02 = 0.04. Impulse: 4 / 2 = 2, whatever the step length.
        float velocityAfterStep;
    };
    // Mass 2, push of 4 along x, step 0.02 s.
    for (Case c :
         {Case{ForceMode2D::Force, true, 0.04f}, Case{ForceMode2D::Force, false, 0.04f},
          Case{ForceMode2D::Impulse, true, 2.0f}, Case{ForceMode2D::Impulse, false, 2.0f}}) {
        World w;
        GameObject& o = w.Object("o");
        o.AddComponent<CircleCollider2D>();
        auto& rb = o.AddComponent<Rigidbody2D>();
        rb.mass = 2.0f;
        rb.gravityScale = 0.0f;
        if (!c.beforeBuilt) w.Steps(1);
        rb.AddForce({4.0f, 0.0f}, c.mode);
        w.Steps(1);
        EXPECT_NEAR(rb.velocity().x, c.velocityAfterStep, 1e-4f)
            << (c.mode == ForceMode2D::Force ? "force" : "impulse") << " built " << !c.beforeBuilt;
        // A second step without a new push shows that a force lasts one step and an impulse is not
        // applied twice.
        w.Steps(1);
        EXPECT_NEAR(rb.velocity().x, c.velocityAfterStep, 1e-4f) << "nothing left over";
    }
}

TEST(Physics2D, GravityScaleAndWorldGravity) {
    World w;
    GameObject& heavy = w.Object("heavy");
    heavy.AddComponent<Rigidbody2D>().gravityScale = 2.0f;
    GameObject& floating = w.Object("floating");
    floating.AddComponent<Rigidbody2D>().gravityScale = 0.0f;
    w.Steps(50);
    // 50 steps are 1 s, so the speed gained equals gravity times scale; the sideways gravity below
    // gives 3 * 2 = 6 in the same way.
    EXPECT_NEAR(heavy.GetComponent<Rigidbody2D>()->velocity().y, -2.0f * 9.81f, 0.01f);
    EXPECT_FLOAT_EQ(Pos(floating).y, 0.0f);
    w.physics2D.SetGravity({3.0f, 0.0f});
    EXPECT_EQ(w.physics2D.gravity(), glm::vec2(3.0f, 0.0f));
    w.Steps(50);
    EXPECT_NEAR(heavy.GetComponent<Rigidbody2D>()->velocity().x, 6.0f, 0.01f);
}

TEST(Physics2D, CodeMovingADynamicBodyKeepsItsVelocity) {
    World w;
    GameObject& ball = Ball(w, {0.0f, 10.0f, 0.0f});
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    rb.SetVelocity({3.0f, 0.0f});
    for (int i = 0; i < 25; ++i) {
        w.Steps(1);
        // The step has moved the ball by 3 * 0.02 = 0.06, and this puts it back. Writing the
        // transform must shift the body without being turned into a velocity or clearing the one
        // it has.
        ball.transform.localPosition.x = 0.0f;  // held on a vertical line
    }
    EXPECT_FLOAT_EQ(Pos(ball).x, 0.0f);
    EXPECT_NEAR(rb.velocity().x, 3.0f, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, -9.81f * 0.5f, 0.01f);
}

TEST(Physics2D, AngularVelocityTurnsTheTransform) {
    World w;
    GameObject& wheel = w.Object("wheel");
    wheel.AddComponent<BoxCollider2D>();
    auto& rb = wheel.AddComponent<Rigidbody2D>();
    rb.gravityScale = 0.0f;
    // Angular drag would slow the spin, and one second at 90 degrees per second would then fall
    // short of a quarter turn.
    rb.angularDrag = 0.0f;
    rb.SetAngularVelocity(90.0f);
    w.Steps(50);
    EXPECT_NEAR(wheel.transform.GetEulerAngles().z, 90.0f, 0.1f);
    EXPECT_NEAR(rb.angularVelocity(), 90.0f, 1e-3f);
}

TEST(Physics2D, CopiesTakeTheSettingsButNotTheMotion) {
    World w;
    GameObject& original = Ball(w, {0.0f, 0.0f, 0.0f});
    auto& rb = *original.GetComponent<Rigidbody2D>();
    rb.gravityScale = 0.0f;
    rb.mass = 3.0f;
    rb.SetVelocity({5.0f, 0.0f});
    w.Steps(1);
    GameObject& copy = w.engine.scene().Instantiate(original);
    copy.transform.localPosition = {0.0f, 10.0f, 0.0f};
    auto* copied = copy.GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(copied->mass, 3.0f);
    EXPECT_EQ(copied->velocity(), glm::vec2(0.0f));
    w.Steps(10);
    // The copy starts at rest and also took over the gravityScale of 0, so nothing moves it and
    // its position can be compared exactly.
    EXPECT_EQ(Pos(copy), glm::vec3(0.0f, 10.0f, 0.0f));
    EXPECT_EQ(w.physics2D.OverlapPoint({0.0f, 10.0f}), &copy) << "the copy has its own collider";
    EXPECT_NEAR(rb.velocity().x, 5.0f, 1e-4f);
}

TEST(Physics2D, SleepHoldsABodyUntilWoken) {
    World w;
    GameObject& ball = Ball(w, {0.0f, 5.0f, 0.0f});
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    w.Steps(10);
    // Sleeping stops the body in mid-air: it loses its velocity, and gravity does not wake it.
    rb.Sleep();
    float y = Pos(ball).y;
    w.Steps(10);
    EXPECT_TRUE(rb.IsSleeping());
    EXPECT_FLOAT_EQ(Pos(ball).y, y);
    EXPECT_EQ(rb.velocity(), glm::vec2(0.0f));
    rb.WakeUp();
    w.Steps(10);
    // Ten steps from rest drop it by about 0.2, so the bound of 0.1 leaves room.
    EXPECT_LT(Pos(ball).y, y - 0.1f);
}

}  // namespace

namespace {

// A world with no bodies skips its steps; bodies that come later move exactly as in a world that
// was stepped all along (here kept busy by a body far away, gone before the ball comes).
TEST(Physics2D, BodiesAddedAfterEmptyStepsMoveAsAfterRealSteps) {
    // Returns the ball's position after each of its 90 steps. The two runs differ only in whether
    // the first 60 steps had a body to move.
    auto trajectory = [](bool busy) {
        World w;
        if (busy) w.Object("far", {40.0f, 0.0f, 0.0f}).AddComponent<CircleCollider2D>(0.5f);
        w.Steps(60);
        // Freed at once, so the world is empty again before the floor and ball are added. In the
        // run that is not busy, Find() returns null and nothing is done.
        if (GameObject* far = w.engine.scene().Find("far")) w.engine.scene().DestroyImmediate(far);
        Floor(w);
        GameObject& ball = Ball(w, {0.3f, 3.0f, 0.0f});
        std::vector<glm::vec3> path;
        for (int i = 0; i < 90; ++i) {
            w.Steps(1);
            path.push_back(Pos(ball));
        }
        return path;
    };
    const std::vector<glm::vec3> skipped = trajectory(false);
    // Compared for exact equality, with no tolerance, so skipped steps may leave no difference at
    // all in the state that later bodies start from.
    EXPECT_EQ(skipped, trajectory(true));
    EXPECT_NEAR(skipped.back().y, 1.0f, 0.05f);  // it did fall and land
}

}  // namespace
