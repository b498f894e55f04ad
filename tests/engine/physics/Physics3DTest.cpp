/*
 * Drives the engine's 3D physics through a small World harness and checks what game code can see:
 * resting positions, collision and trigger hooks, ray hits, forces and sleep. Each test builds its
 * own World, places objects, advances it with Steps in fixed steps of 0.02 s, and then reads
 * transforms, query results or the log of hooks heard. Objects made with Listening are the ones
 * whose hooks the tests count by name, while those made with Object are used where no log is
 * wanted. The expected numbers come from plain mechanics, so step counts, sizes and starting
 * heights depend on each other. The last two tests compare a long-lived world with a freshly built
 * one, to show that rebuilding a collider leaves nothing behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/physics/World3D.h"

namespace {
using namespace phystest;
using eng::BoxCollider;
using eng::CapsuleCollider;
using eng::ForceMode;
using eng::GameObject;
using eng::Rigidbody;
using eng::SphereCollider;

// A 10 x 1 x 10 static floor whose top is at y = 0.5.
GameObject& Floor(World& w, const std::string& name = "floor") {
    // Without a Rigidbody the collider is static. Callers rely on the box being centred on its
    // object, so moving the object to y = -3 puts the top at -2.5.
    GameObject& f = w.Listening(name);
    f.AddComponent<BoxCollider>(glm::vec3(10.0f, 1.0f, 10.0f));
    return f;
}

// Gives a dynamic ball of radius 0.5 that falls under gravity. On the floor above its centre rests
// at 0.5 + 0.5 = 1.0, the height several tests count on.
GameObject& Ball(World& w, glm::vec3 pos, const std::string& name = "ball") {
    GameObject& b = w.Listening(name, pos);
    b.AddComponent<SphereCollider>(0.5f);
    b.AddComponent<Rigidbody>();
    return b;
}

// Adds a body that keeps the velocity a test gives it, since neither gravity nor angular drag acts
// on it. It adds no collider, so the caller supplies one where contacts or rays matter.
Rigidbody& Floating(GameObject& o) {
    auto& rb = o.AddComponent<Rigidbody>();
    rb.useGravity = false;
    rb.angularDrag = 0.0f;
    return rb;
}

// Drops the three shapes from the same height and expects one landing each. The fall of about 4 m
// takes some 0.9 s, or 45 steps, so 150 steps leave time to settle. A CollisionExit would mean
// that a resting contact had been lost and made again.
TEST(Physics3D, FallingBodiesComeToRestOnAStaticBox) {
    struct Case {
        const char* shape;
        float restY;
    };
    // Resting height is the floor top plus half the shape's height. The capsule's height of 2
    // includes its round ends, so it rests at 0.5 + 1.0 = 1.5.
    for (Case c : {Case{"sphere", 1.0f}, Case{"box", 1.0f}, Case{"capsule", 1.5f}}) {
        World w;
        Floor(w);
        GameObject& body = w.Listening("body", {0.0f, 5.0f, 0.0f});
        std::string shape = c.shape;
        if (shape == "sphere")
            body.AddComponent<SphereCollider>(0.5f);
        else if (shape == "box")
            body.AddComponent<BoxCollider>(glm::vec3(1.0f));
        else
            body.AddComponent<CapsuleCollider>(0.5f, 2.0f);
        auto& rb = body.AddComponent<Rigidbody>();
        w.Steps(150);
        EXPECT_NEAR(Pos(body).y, c.restY, 0.03f) << c.shape;
        EXPECT_NEAR(Pos(body).x, 0.0f, 0.01f) << c.shape;
        EXPECT_NEAR(glm::length(rb.velocity()), 0.0f, 0.05f) << c.shape;
        EXPECT_EQ(w.Count("body", "CollisionEnter"), 1) << c.shape;
        EXPECT_EQ(w.Count("floor", "CollisionEnter"), 1) << c.shape;
        EXPECT_EQ(w.Of("floor", "CollisionEnter").at(0).other, "body");
        EXPECT_EQ(w.Count("body", "CollisionExit"), 0) << c.shape;
    }
}

// The ball lands off centre, at x = 1.5 and z = -2, so a contact point reported in local
// coordinates or at the floor's origin would not pass.
TEST(Physics3D, ContactPointAndNormalAreWhereTheBallTouches) {
    World w;
    Floor(w);
    Ball(w, {1.5f, 4.0f, -2.0f});
    w.Steps(100);
    auto ball = w.Of("ball", "CollisionEnter");
    auto floor = w.Of("floor", "CollisionEnter");
    ASSERT_EQ(ball.size(), 1u);
    ASSERT_EQ(floor.size(), 1u);
    ASSERT_FALSE(ball[0].collision.contacts.empty());
    const eng::ContactPoint& p = ball[0].collision.contacts[0];
    EXPECT_NEAR(p.point.x, 1.5f, 0.05f);
    EXPECT_NEAR(p.point.y, 0.5f, 0.05f);
    EXPECT_NEAR(p.point.z, -2.0f, 0.05f);
    // Each side gets the normal that points toward itself, so the two listeners see the same
    // contact with opposite signs.
    EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f) << "from the floor toward the ball";
    EXPECT_NEAR(floor[0].collision.contacts.at(0).normal.y, -1.0f, 1e-3f);
    // Relative velocity is the other object's velocity minus the listener's own. Falling 3 m gives
    // about sqrt(2 * 9.81 * 3) = 7.7 m/s downward, so the ball reads about +7.7 and the floor
    // about -7.7.
    EXPECT_GT(ball[0].collision.relativeVelocity.y, 7.0f);
    EXPECT_LT(floor[0].collision.relativeVelocity.y, -7.0f);
}

// The zone spans y = -1 to 1, so the ball of radius 0.5 enters with its centre near 1.5 and leaves
// near -1.5. In 120 steps it falls far past both, which leaves room for exactly one enter and one
// exit.
TEST(Physics3D, BallFallingThroughATriggerEntersThenLeaves) {
    World w;
    GameObject& zone = w.Listening("zone");
    zone.AddComponent<BoxCollider>(glm::vec3(2.0f)).isTrigger = true;
    GameObject& ball = Ball(w, {0.0f, 4.0f, 0.0f});
    w.Steps(120);
    auto enter = w.Of("zone", "TriggerEnter");
    auto exit = w.Of("zone", "TriggerExit");
    ASSERT_EQ(enter.size(), 1u);
    ASSERT_EQ(exit.size(), 1u);
    EXPECT_EQ(enter[0].other, "ball");
    EXPECT_LT(enter[0].fixedStep, exit[0].fixedStep);
    EXPECT_EQ(w.Count("ball", "TriggerEnter"), 1);
    EXPECT_EQ(w.Count("ball", "TriggerExit"), 1);
    EXPECT_EQ(w.Count("ball", "CollisionEnter"), 0) << "a trigger does not push";
    EXPECT_LT(Pos(ball).y, -3.0f);
}

// Here the trigger belongs to the moving body and the pad is an ordinary static box. They overlap
// while the sensor's centre is between about y = -1.6 and -2.4. At some 10.5 m/s it moves about
// 0.2 m per step, so the overlap lasts several steps and cannot be skipped.
TEST(Physics3D, TriggerOnAFallingBodyFollowsIt) {
    World w;
    GameObject& sensor = w.Listening("sensor", {0.0f, 4.0f, 0.0f});
    sensor.AddComponent<SphereCollider>(0.3f).isTrigger = true;
    sensor.AddComponent<Rigidbody>();
    GameObject& pad = w.Listening("pad", {0.0f, -2.0f, 0.0f});
    pad.AddComponent<BoxCollider>(glm::vec3(3.0f, 0.2f, 3.0f));
    w.Steps(100);
    EXPECT_EQ(w.Count("pad", "TriggerEnter"), 1);
    EXPECT_EQ(w.Count("pad", "TriggerExit"), 1);
    EXPECT_EQ(w.Count("pad", "CollisionEnter"), 0);
}

// The three colliders overlap from the start, two of them triggers, but none has a Rigidbody. Such
// pairs must raise no hooks, so parts of one still object can overlap without noise.
TEST(Physics3D, OverlappingCollidersWithoutBodiesStayQuiet) {
    World w;
    w.Listening("mouth").AddComponent<SphereCollider>(0.5f).isTrigger = true;
    w.Listening("head", {0.3f, 0.0f, 0.0f}).AddComponent<SphereCollider>(0.5f).isTrigger = true;
    w.Listening("wall", {-0.3f, 0.0f, 0.0f}).AddComponent<BoxCollider>();
    w.Steps(5);
    EXPECT_TRUE(w.heard.empty());
}

// The far object is added first, so the result must be ordered by distance and not by creation.
TEST(Physics3D, RaycastFindsTheNearestOfTwo) {
    World w;
    w.Object("far", {0.0f, 0.0f, 8.0f}).AddComponent<BoxCollider>();
    w.Object("near", {0.0f, 0.0f, 4.0f}).AddComponent<SphereCollider>(1.0f);
    // The direction has length 3 on purpose. The hit distance must still come out in world units:
    // 4 - 1 = 3, and not 1, which would be a multiple of the direction vector.
    auto hit = w.physics3D.Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 3.0f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name, "near");
    EXPECT_NE(dynamic_cast<SphereCollider*>(hit->collider), nullptr);
    EXPECT_NEAR(hit->point.z, 3.0f, 0.01f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    EXPECT_NEAR(hit->distance, 3.0f, 0.01f);
    auto all = w.physics3D.RaycastAll({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object->name, "near");
    EXPECT_EQ(all[1].object->name, "far");
    // The default box is 1 wide, so its near face is at 8 - 0.5 = 7.5. The ray passes through the
    // sphere to reach it.
    EXPECT_NEAR(all[1].distance, 7.5f, 0.01f);
    // The length limit of 2.5 ends the ray short of the sphere's surface at 3.
    EXPECT_FALSE(w.physics3D.Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 2.5f).has_value());
    EXPECT_FALSE(w.physics3D.Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}).has_value());
}

// The ball moves 100 * 0.02 = 2 m per step, four times its radius, and goes from y = 20 to about
// -10 in 15 steps. A query that used bounds from before the step would miss it. The post checks
// that a collider that never moves stays findable while the ball's bounds are refreshed.
TEST(Physics3D, RaysAfterAStepSeeFallingBodiesWhereTheyAreAndStillOnesWhereTheyWere) {
    World w;
    // Fast: each step takes it well out of the box the broadphase had for it before the step.
    GameObject& ball = w.Object("ball", {0.0f, 20.0f, 0.0f});
    ball.AddComponent<SphereCollider>(0.5f);
    Floating(ball).SetVelocity({0.0f, -100.0f, 0.0f});
    GameObject& post = w.Object("post", {3.0f, 0.0f, 0.0f});
    post.AddComponent<BoxCollider>(glm::vec3(1.0f, 80.0f, 1.0f));
    for (int i = 0; i < 15; ++i) {
        w.Steps(1);
        SCOPED_TRACE("step " + std::to_string(i));
        const float y = Pos(ball).y;
        // Across the ball's centre: the ray sees it from the side, at its radius.
        auto hit = w.physics3D.Raycast({-5.0f, y, 0.0f}, {1.0f, 0.0f, 0.0f});
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->object, &ball);
        EXPECT_NEAR(hit->point.x, -0.5f, 0.01f);
        // Just above it (it has fallen out of where it was): the post, which never moved.
        auto above = w.physics3D.Raycast({-5.0f, y + 0.6f, 0.0f}, {1.0f, 0.0f, 0.0f});
        // At 0.6 above the centre the ray clears the ball's radius of 0.5 by 0.1 and goes on to
        // the post's face at x = 2.5.
        ASSERT_TRUE(above.has_value());
        EXPECT_EQ(above->object, &post);
    }
    EXPECT_LT(Pos(ball).y, -5.0f);
}

// The last argument of Raycast decides whether triggers count, and leaving it out includes them.
// With false the ray passes through the veil and reaches the roof behind it.
TEST(Physics3D, RaycastSeesTriggersUnlessAskedNotTo) {
    World w;
    w.Object("veil", {0.0f, 2.0f, 0.0f}).AddComponent<BoxCollider>().isTrigger = true;
    w.Object("roof", {0.0f, 5.0f, 0.0f}).AddComponent<BoxCollider>();
    EXPECT_EQ(w.physics3D.Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f})->object->name, "veil");
    EXPECT_EQ(
        w.physics3D.Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 100.0f, false)->object->name,
        "roof");
}

// A body with two colliders must report the one the ray met, and not just the object. Their
// centres are offset to x = -2 and x = 2, leaving a gap around x = 0 where the third ray passes
// through.
TEST(Physics3D, RaycastNamesTheColliderOfABodyThatWasHit) {
    World w;
    GameObject& body = w.Object("body", {0.0f, 0.0f, 5.0f});
    auto& left = body.AddComponent<BoxCollider>();
    left.center = {-2.0f, 0.0f, 0.0f};
    auto& right = body.AddComponent<SphereCollider>(0.5f);
    right.center = {2.0f, 0.0f, 0.0f};
    Floating(body);
    EXPECT_EQ(w.physics3D.Raycast({-2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f})->collider, &left);
    EXPECT_EQ(w.physics3D.Raycast({2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f})->collider, &right);
    EXPECT_FALSE(w.physics3D.Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}).has_value());
}

// No Steps call is made here, so each ray must itself pick up transforms changed since the last
// query, including changes made only to the parent.
TEST(Physics3D, CollidersFollowTheirTransformsParentsAndScale) {
    World w;
    GameObject& parent = w.Object("parent");
    GameObject& plate = w.Object("plate", {0.0f, 0.0f, 3.0f}, &parent);
    plate.AddComponent<BoxCollider>(glm::vec3(1.0f, 1.0f, 0.2f));
    auto down = [&](float x) {
        return w.physics3D.Raycast({x, 10.0f, 3.0f}, {0.0f, -1.0f, 0.0f}, 20.0f);
    };
    EXPECT_TRUE(down(0.0f).has_value());
    parent.transform.localPosition = {5.0f, 0.0f, 0.0f};
    EXPECT_FALSE(down(0.0f).has_value());
    ASSERT_TRUE(down(5.0f).has_value());
    EXPECT_EQ(down(5.0f)->object, &plate);
    EXPECT_NEAR(down(5.0f)->point.y, 0.5f, 0.01f);
    // Scale applies to the collider: twice as tall, and now wide enough to reach x = 5.8.
    parent.transform.localScale = glm::vec3(2.0f);
    EXPECT_FALSE(down(5.0f).has_value()) << "the plate moved to z = 6 with the scaled parent";
    // The parent's scale of 2 also stretches the child's offset, so a local z of 1.5 puts the
    // plate back at z = 3, where the rays fall. Its half width is now 1, so it covers x = 4 to 6,
    // and its top is at y = 1.
    plate.transform.localPosition = {0.0f, 0.0f, 1.5f};
    ASSERT_TRUE(down(5.8f).has_value());
    EXPECT_NEAR(down(5.8f)->point.y, 1.0f, 0.01f);
    // Turned about y by 90 degrees the plate lies across the ray at x = 5 ... 5.2 only.
    parent.transform.localScale = glm::vec3(1.0f);
    plate.transform.localPosition = {0.0f, 0.0f, 0.0f};
    plate.transform.SetEulerAngles({0.0f, 90.0f, 0.0f});
    // The plate's thin side of 0.2 now runs along x, so it covers x = 4.9 to 5.1 and z = -0.5 to
    // 0.5. The point (5.05, 0.45) lies inside that and x = 5.3 lies outside.
    EXPECT_TRUE(w.physics3D.Raycast({5.05f, 10.0f, 0.45f}, {0.0f, -1.0f, 0.0f}).has_value());
    EXPECT_FALSE(w.physics3D.Raycast({5.3f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}).has_value());
}

// Changing the scale rebuilds the collider, which must not disturb the body that owns it: contact,
// height and velocity have to carry over.
TEST(Physics3D, AScaledBallKeepsItsContactItsMotionAndGrowsWithItsScale) {
    World w;
    Floor(w);
    GameObject& ball = Ball(w, {0.0f, 1.0f, 0.0f});
    w.Steps(60);  // resting on the floor
    ASSERT_EQ(w.Count("ball", "CollisionEnter"), 1);
    ASSERT_NEAR(Pos(ball).y, 1.0f, 0.02f);

    // Grown a little every step, as foam swells: its centre rises with its radius and the
    // contact it rests on is never left and made again.
    for (int i = 1; i <= 50; ++i) {
        // Scale goes from 1.02 to 2.00 in 50 steps, so the radius grows by 0.01 per step. The ball
        // ends with radius 1 and its centre at 0.5 + 1.0 = 1.5.
        ball.transform.localScale = glm::vec3(1.0f + 0.02f * static_cast<float>(i));
        w.Steps(1);
    }
    w.Steps(30);
    EXPECT_NEAR(Pos(ball).y, 0.5f + 0.5f * 2.0f, 0.03f);
    EXPECT_EQ(w.Count("ball", "CollisionEnter"), 1);
    EXPECT_EQ(w.Count("ball", "CollisionExit"), 0);
    auto side = w.physics3D.Raycast({-5.0f, Pos(ball).y, 0.0f}, {1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(side.has_value());
    EXPECT_NEAR(side->point.x, -1.0f, 0.02f);

    // Shrunk while sliding, it keeps its speed.
    ball.GetComponent<Rigidbody>()->SetVelocity({2.0f, 0.0f, 0.0f});
    ball.transform.localScale = glm::vec3(1.0f);
    w.Steps(1);
    // The bound is loose because the step may take some speed away. A body recreated without its
    // velocity would read close to 0.
    EXPECT_GT(ball.GetComponent<Rigidbody>()->velocity().x, 1.0f);
}

TEST(Physics3D, BodyLandsOnAFloorMovedByCode) {
    World w;
    GameObject& floor = Floor(w);
    // This step builds the floor at its first place, so the later move has to reach a collider
    // that already exists. The new top is at -3 + 0.5 = -2.5 and the ball's centre rests at -2.
    w.Steps(1);
    floor.transform.localPosition = {20.0f, -3.0f, 0.0f};
    GameObject& ball = Ball(w, {20.0f, 2.0f, 0.0f});
    w.Steps(150);
    EXPECT_NEAR(Pos(ball).y, -2.0f, 0.03f);
}

// Hook counts add up over the whole test, so the second TriggerEnter shows as 2 and the zone's
// exit count stays at 1 when the zone itself is switched off.
TEST(Physics3D, SwitchingAnObjectOffTakesItsColliderAway) {
    World w;
    GameObject& zone = w.Listening("zone");
    zone.AddComponent<BoxCollider>(glm::vec3(4.0f)).isTrigger = true;
    GameObject& ball = Ball(w, {0.0f, 0.0f, 0.0f});
    ball.GetComponent<Rigidbody>()->useGravity = false;
    w.Steps(2);
    ASSERT_EQ(w.Count("zone", "TriggerEnter"), 1);
    // Triggers are left out of this ray, or the zone's face at x = -2 would be hit before the
    // ball.
    EXPECT_EQ(w.physics3D.Raycast({-5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f, false)->object,
              &ball);

    ball.SetActive(false);
    // The ray must miss at once, before another step runs, while the zone's exit hook arrives with
    // the next step.
    EXPECT_FALSE(
        w.physics3D.Raycast({-5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f, false).has_value());
    w.Steps(1);
    ASSERT_EQ(w.Count("zone", "TriggerExit"), 1);
    EXPECT_EQ(w.Of("zone", "TriggerExit")[0].other, "ball");
    EXPECT_EQ(w.Count("ball", "TriggerExit"), 0) << "a switched-off object hears nothing";

    ball.SetActive(true);
    w.Steps(1);
    EXPECT_EQ(w.Count("zone", "TriggerEnter"), 2);
    // Switching off the zone's own collider: the ball hears the exit, the zone does not.
    zone.GetComponent<BoxCollider>()->SetEnabled(false);
    w.Steps(1);
    EXPECT_EQ(w.Count("ball", "TriggerExit"), 1);
    EXPECT_EQ(w.Count("zone", "TriggerExit"), 1);
}

// Destroys both sides of a collision from within its hook, the other object first and then its
// own.
class Wrecker : public eng::Component<Wrecker> {
  public:
    void OnCollisionEnter(const eng::Collision& c) override {
        scene().Destroy(c.other);
        scene().Destroy(&gameObject());
    }
};

// The ball comes from Listening, so its log is attached before Wrecker and still records the
// contact. The floor's hook would come later and must be dropped, because the floor is destroyed
// by then.
TEST(Physics3D, DestroyingBothInAHookIsSafeAndEndsTheirHooks) {
    World w;
    GameObject& ball = Ball(w, {0.0f, 3.0f, 0.0f});
    ball.AddComponent<Wrecker>();
    Floor(w);
    GameObject& zone = w.Listening("zone", {0.0f, 1.0f, 0.0f});
    zone.AddComponent<BoxCollider>(glm::vec3(4.0f, 2.0f, 4.0f)).isTrigger = true;
    // The kinematic body lets the zone pair with the static floor too. It spans y = 0 to 2 and the
    // floor's top is at 0.5, so the two enters are the floor and the ball.
    zone.AddComponent<Rigidbody>().isKinematic = true;
    w.Steps(80);
    EXPECT_EQ(w.engine.scene().FindIncludingInactive("ball"), nullptr);
    EXPECT_EQ(w.engine.scene().FindIncludingInactive("floor"), nullptr);
    EXPECT_EQ(w.Count("ball", "CollisionEnter"), 1);
    EXPECT_EQ(w.Count("floor", "CollisionEnter"), 0) << "destroyed before its turn";
    EXPECT_EQ(w.Count("ball", "CollisionExit") + w.Count("floor", "CollisionExit"), 0);
    EXPECT_EQ(w.Count("zone", "TriggerEnter"), 2);
    EXPECT_EQ(w.Count("zone", "TriggerExit"), 0) << "destroyed objects are not named again";
}

// Frees the other object inside the hook itself, so nothing that runs afterwards may use the
// Collision's pointer to it.
class Eraser : public eng::Component<Eraser> {
  public:
    void OnCollisionEnter(const eng::Collision& c) override { scene().DestroyImmediate(c.other); }
};

TEST(Physics3D, OtherObjectFreedInsideAHookIsNotHandedOn) {
    World w;
    GameObject& ball = w.Object("ball", {0.0f, 2.0f, 0.0f});
    ball.AddComponent<SphereCollider>(0.5f);
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<Eraser>();
    // The log is added by hand after Eraser, so that Eraser's hook runs first. By the time the
    // log's turn comes the floor is gone, and the hook must not be passed on. That is why the ball
    // is made with Object and not Listening.
    ball.AddComponent<HookLog>(&w.heard);
    Floor(w);
    w.Steps(60);
    EXPECT_EQ(w.engine.scene().FindIncludingInactive("floor"), nullptr);
    EXPECT_TRUE(w.heard.empty());
    EXPECT_LT(Pos(ball).y, -2.0f) << "nothing left to stand on";
}

TEST(Physics3D, KinematicBodyMovedByCodePushesAndTriggers) {
    // With and without a query between the move and the step (pointer picking syncs the world).
    for (bool queried : {false, true}) {
        World w;
        GameObject& crate = w.Listening("crate");
        crate.AddComponent<BoxCollider>(glm::vec3(1.0f));
        Floating(crate);
        GameObject& pusher = w.Listening("pusher", {-3.0f, 0.0f, 0.0f});
        pusher.AddComponent<BoxCollider>(glm::vec3(1.0f));
        pusher.AddComponent<Rigidbody>().isKinematic = true;
        GameObject& gate = w.Listening("gate", {-1.5f, 0.0f, 0.0f});
        gate.AddComponent<BoxCollider>(glm::vec3(0.2f, 2.0f, 2.0f)).isTrigger = true;
        for (int i = 0; i < 80; ++i) {
            pusher.transform.localPosition.x += 0.05f;
            // The ray hits nothing and its result is not used. It makes the world take in the new
            // position before the step, and the pusher's movement must still count as velocity in
            // that step.
            if (queried) w.physics3D.Raycast({9.0f, 9.0f, 9.0f}, {0.0f, 1.0f, 0.0f});
            w.Steps(1);
        }
        // 80 moves of 0.05 take the pusher from -3 to 1. The boxes touch when it reaches -1, and
        // from then on their centres should stay about 1 apart, with 0.1 allowed for overlap.
        EXPECT_NEAR(Pos(pusher).x, 1.0f, 1e-4f) << "exactly where the code put it";
        EXPECT_GT(Pos(crate).x, Pos(pusher).x + 0.9f) << "pushed ahead, queried " << queried;
        EXPECT_GT(crate.GetComponent<Rigidbody>()->velocity().x, 1.0f) << "queried " << queried;
        ASSERT_GE(w.Count("crate", "CollisionEnter"), 1);
        EXPECT_EQ(w.Of("crate", "CollisionEnter")[0].other, "pusher");
        EXPECT_EQ(w.Count("gate", "TriggerEnter"), 1);
        EXPECT_EQ(w.Count("gate", "TriggerExit"), 1);
        EXPECT_EQ(w.Of("gate", "TriggerEnter").at(0).other, "pusher");
    }
}

// Force is scaled by step and divided by mass, 4 / 2 * 0.02 = 0.04. Acceleration ignores mass, 4 *
// 0.02 = 0.08. Impulse divides by mass only, 4 / 2 = 2, and VelocityChange is applied as given, 4.
TEST(Physics3D, ForceModes) {
    struct Case {
        ForceMode mode;
        const char* name;
        bool beforeBuilt;
        float velocityAfterStep;
    };
    // Mass 2, push of 4 along x, step 0.02 s.
    const Case cases[] = {
        {ForceMode::Force, "force", true, 0.04f},
        {ForceMode::Force, "force", false, 0.04f},
        {ForceMode::Acceleration, "acceleration", true, 0.08f},
        {ForceMode::Acceleration, "acceleration", false, 0.08f},
        {ForceMode::Impulse, "impulse", true, 2.0f},
        {ForceMode::Impulse, "impulse", false, 2.0f},
        {ForceMode::VelocityChange, "velocity change", true, 4.0f},
        {ForceMode::VelocityChange, "velocity change", false, 4.0f},
    };
    for (const Case& c : cases) {
        World w;
        GameObject& o = w.Object("o");
        o.AddComponent<SphereCollider>();
        auto& rb = Floating(o);
        rb.mass = 2.0f;
        // With beforeBuilt set, the force is added before the first step has run, so it has to be
        // kept until the body takes part in one. Both ways must give the same speed.
        if (!c.beforeBuilt) w.Steps(1);
        rb.AddForce({4.0f, 0.0f, 0.0f}, c.mode);
        w.Steps(1);
        EXPECT_NEAR(rb.velocity().x, c.velocityAfterStep, 1e-4f)
            << c.name << " built " << !c.beforeBuilt;
        // A second step without a new force shows that the first push was used once and then
        // cleared.
        w.Steps(1);
        EXPECT_NEAR(rb.velocity().x, c.velocityAfterStep, 1e-4f) << c.name << ": nothing left over";
    }
}

// At 1 m/s for 50 steps, which is 1 s, the slider moves 1 m along the free x axis while gravity
// and the spin of 3 rad/s are held back.
TEST(Physics3D, ConstraintsHoldAxesStill) {
    World w;
    GameObject& slider = w.Object("slider");
    slider.AddComponent<BoxCollider>();
    auto& rb = slider.AddComponent<Rigidbody>();
    rb.constraints = eng::FreezePositionY | eng::FreezeRotation;
    rb.AddForce({1.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    rb.SetAngularVelocity({0.0f, 0.0f, 3.0f});
    w.Steps(50);
    EXPECT_NEAR(Pos(slider).x, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Pos(slider).y, 0.0f) << "gravity cannot pull it down";
    EXPECT_NEAR(slider.transform.GetEulerAngles().z, 0.0f, 1e-3f);
    // Constraints changed on a moving body must take effect too. The wider tolerance of 0.03
    // leaves room for one more step of travel, 0.02 m, before it stops.
    rb.constraints = eng::FreezeAll;
    w.Steps(10);
    EXPECT_NEAR(Pos(slider).x, 1.0f, 0.03f);
    EXPECT_EQ(rb.velocity(), glm::vec3(0.0f));
}

// A sleeping body has to notice that its support has gone, but waking the whole scene for one
// moved collider would be wasteful. The far body, 40 m away, shows that sleepers out of reach stay
// asleep.
TEST(Physics3D, MovingAStaticColliderWakesOnlyTheBodiesAroundIt) {
    World w;
    GameObject& floor = Floor(w);
    GameObject& ball = Ball(w, {0.0f, 1.0f, 0.0f});
    GameObject& far = w.Object("far", {40.0f, 0.0f, 0.0f});
    auto& farBody = Floating(far);
    far.AddComponent<SphereCollider>(0.5f);
    w.Steps(20);
    auto& resting = *ball.GetComponent<Rigidbody>();
    // Both bodies are put to sleep by hand, and two more steps check that the resting ball does
    // not wake on its own. Without that, the later wake-up would prove nothing.
    resting.Sleep();
    farBody.Sleep();
    w.Steps(2);
    ASSERT_TRUE(resting.IsSleeping());
    // Lowered in small steps, so the floor's box still overlaps the ball's when it moves.
    for (int i = 0; i < 10; ++i) {
        floor.transform.localPosition.y -= 0.05f;
        w.Steps(1);
    }
    EXPECT_FALSE(resting.IsSleeping());
    // The floor goes down by 0.5 in total, so a ball that stayed asleep would still be at y = 1.
    EXPECT_LT(Pos(ball).y, 0.9f);
    EXPECT_TRUE(farBody.IsSleeping());
}

// These bodies have no colliders, which shows that a Rigidbody alone is still moved by the world.
TEST(Physics3D, GravityDragAndStopping) {
    World w;
    GameObject& a = w.Object("a");
    auto& falling = a.AddComponent<Rigidbody>();
    GameObject& b = w.Object("b");
    auto& dragged = Floating(b);
    dragged.drag = 2.0f;
    dragged.SetVelocity({10.0f, 0.0f, 0.0f});
    w.Steps(50);
    EXPECT_NEAR(falling.velocity().y, -9.81f, 0.01f);
    // Drag divides the speed by 1 + drag * step, here 1 + 2 * 0.02 = 1.04, in each step. After 50
    // steps 10 m/s has dropped to about 1.41.
    EXPECT_NEAR(dragged.velocity().x, 10.0f * std::pow(1.0f / 1.04f, 50.0f), 1e-3f);
    w.physics3D.SetGravity({0.0f, 0.0f, 2.0f});
    EXPECT_EQ(w.physics3D.gravity(), glm::vec3(0.0f, 0.0f, 2.0f));
    w.Steps(50);
    EXPECT_NEAR(falling.velocity().z, 2.0f, 0.01f);
    falling.Stop();
    EXPECT_EQ(falling.velocity(), glm::vec3(0.0f));
    falling.Sleep();
    glm::vec3 at = Pos(a);
    w.Steps(10);
    EXPECT_TRUE(falling.IsSleeping());
    // Exact equality is meant: a sleeping body is not moved at all, even with gravity on. After
    // WakeUp, 10 steps at 2 m/s² carry it about 0.04 m.
    EXPECT_EQ(Pos(a), at);
    falling.WakeUp();
    w.Steps(10);
    EXPECT_GT(Pos(a).z, at.z + 0.01f);
}

// An arrow-like flight: a body given at run time, launched, then pinned where it struck.
class Pin : public eng::Component<Pin> {
  public:
    // Stops the body and makes it kinematic within the hook, then records where that happened. The
    // test compares this with the final position, so any later movement shows up.
    void OnCollisionEnter(const eng::Collision&) override {
        auto* rb = gameObject().GetComponent<Rigidbody>();
        rb->SetVelocity(glm::vec3(0.0f));
        rb->isKinematic = true;
        rb->constraints = eng::FreezeAll;
        struck = transform().GetPosition();
    }
    glm::vec3 struck{0.0f};
};

// The arrow's collider exists for 5 steps without a body and must then turn from static to dynamic
// when one is added.
TEST(Physics3D, BodyAddedAtRunTimeFliesAndCanBePinned) {
    World w;
    GameObject& target = w.Listening("target", {10.0f, 0.0f, 0.0f});
    target.AddComponent<BoxCollider>(glm::vec3(0.2f, 4.0f, 4.0f));
    GameObject& arrow = w.Listening("arrow");
    // The capsule lies along x, so its tip is 0.4 ahead of its centre and meets the target's face
    // at 9.9 when the centre is near 9.5.
    arrow.AddComponent<CapsuleCollider>(0.05f, 0.8f, CapsuleCollider::Direction::X);
    auto& pin = arrow.AddComponent<Pin>();
    w.Steps(5);
    EXPECT_FLOAT_EQ(Pos(arrow).y, 0.0f) << "static until it has a body";
    auto& rb = arrow.AddComponent<Rigidbody>();
    // At 25 m/s the flight takes about 0.38 s, or 19 steps. The arrow drops about 0.7 m on the
    // way, well within the target's half height of 2.
    rb.AddForce({25.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    w.Steps(40);
    ASSERT_EQ(w.Count("arrow", "CollisionEnter"), 1);
    auto hit = w.Of("arrow", "CollisionEnter")[0];
    EXPECT_EQ(hit.other, "target");
    ASSERT_FALSE(hit.collision.contacts.empty());
    EXPECT_NEAR(hit.collision.contacts[0].point.x, 9.9f, 0.06f);
    EXPECT_LT(hit.collision.contacts[0].point.y, 0.0f) << "it dropped on the way";
    EXPECT_EQ(Pos(arrow), pin.struck) << "pinned: gravity moves it no more";
    EXPECT_LT(Pos(arrow).x, 9.9f);
}

// A static collider whose object's scale changes is built again every step (the pet's belly
// breathes); the memory of the one taken out is used for the next. Whatever it was before (a box,
// a sphere, a collider switched off and another added), the world must answer as one built
// fresh at that scale: every ray of a grid hits the same object at the same point, to the bit.
TEST(Physics3D, AColliderBuiltAgainEachStepAnswersAsAFreshOne) {
    struct Shape {
        const char* what;
        std::function<void(GameObject&)> add;
    };
    const std::vector<Shape> shapes = {
        {"box", [](GameObject& o) { o.AddComponent<BoxCollider>(glm::vec3(1.0f, 0.6f, 0.4f)); }},
        {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>(0.45f); }},
        {"off-centre box",
         [](GameObject& o) {
             o.AddComponent<BoxCollider>(glm::vec3(0.8f)).center = {0.2f, 0, 0};
         }},
        {"capsule", [](GameObject& o) { o.AddComponent<CapsuleCollider>(0.3f, 1.2f); }},
    };
    // The scales go up and down in uneven jumps and return to 1, so a new collider follows both
    // larger and smaller ones.
    const float scales[] = {1.0f, 1.05f, 0.93f, 1.6f, 0.5f, 1.0f};
    // Casts a grid of 17 by 5 rays straight down and writes each result as text. A miss is
    // recorded as "-", so the lists from two worlds always have 85 entries and line up ray by ray.
    auto hits = [](World& w) {
        std::vector<std::string> out;
        for (float x = -1.0f; x <= 1.0f; x += 0.125f)
            for (float z = -0.5f; z <= 0.5f; z += 0.25f) {
                auto hit = w.physics3D.Raycast({x, 5.0f, z}, {0.0f, -1.0f, 0.0f}, 10.0f, true);
                out.push_back(hit ? hit->object->name + " " + std::to_string(hit->point.y) + " " +
                                        std::to_string(hit->normal.y) + " " +
                                        std::to_string(hit->distance)
                                  : "-");
            }
        return out;
    };
    World kept;
    GameObject& belly = kept.Object("belly");
    std::size_t current = 0;
    shapes[current].add(belly);
    // Two passes over the four shapes make each one follow another kind, including the first box,
    // which returns after the capsule. Round 0 keeps the box added above.
    for (std::size_t round = 0; round < 2 * shapes.size(); ++round) {
        const std::size_t next = round % shapes.size();
        if (next != current) {  // another collider in place of the one switched off
            // Old colliders are switched off but stay on the object, so by the end belly carries
            // eight of them with only the newest switched on.
            for (eng::Collider* c : belly.GetComponents<eng::Collider>())
                c->SetEnabled(false);
            shapes[next].add(belly);
            current = next;
        }
        for (float scale : scales) {
            // Stretching y by a further 1.1 makes the scale uneven, so spheres and capsules are
            // also tested with axes that differ.
            belly.transform.localScale = glm::vec3(scale, scale * 1.1f, scale);
            kept.Steps(1);
            // The reference world gets the final shape and scale before its first step, so it has
            // never built anything else.
            World fresh;
            GameObject& o = fresh.Object("belly");
            shapes[current].add(o);
            o.transform.localScale = belly.transform.localScale;
            fresh.Steps(1);
            EXPECT_EQ(hits(kept), hits(fresh)) << shapes[current].what << " at " << scale;
        }
    }
}

// The world notices a change to any field of a collider (it compares them with what it built,
// field by field): after each change it holds what a world built with the changed collider holds.
TEST(Physics3D, EveryFieldOfAColliderChangedIsBuiltAgain) {
    // Each change casts to the collider type that its own add function creates, so a new case has
    // to keep the two in step.
    struct Case {
        const char* what;
        std::function<eng::Collider&(GameObject&)> add;
        std::function<void(eng::Collider&)> change;
    };
    auto box = [](GameObject& o) -> eng::Collider& {
        return o.AddComponent<BoxCollider>(glm::vec3(1.0f, 0.5f, 0.3f));
    };
    auto sphere = [](GameObject& o) -> eng::Collider& {
        return o.AddComponent<SphereCollider>(0.4f);
    };
    auto capsule = [](GameObject& o) -> eng::Collider& {
        return o.AddComponent<CapsuleCollider>(0.3f, 1.5f);
    };
    const std::vector<Case> cases = {
        {"box size", box, [](eng::Collider& c) { static_cast<BoxCollider&>(c).size.y = 0.7f; }},
        {"box centre", box, [](eng::Collider& c) { c.center.x = 0.25f; }},
        {"box trigger", box, [](eng::Collider& c) { c.isTrigger = true; }},
        {"box friction", box, [](eng::Collider& c) { c.friction = 0.1f; }},
        {"box bounciness", box, [](eng::Collider& c) { c.bounciness = 0.8f; }},
        {"sphere radius", sphere,
         [](eng::Collider& c) { static_cast<SphereCollider&>(c).radius = 0.6f; }},
        {"sphere centre", sphere, [](eng::Collider& c) { c.center.z = -0.3f; }},
        {"capsule radius", capsule,
         [](eng::Collider& c) { static_cast<CapsuleCollider&>(c).radius = 0.2f; }},
        {"capsule height", capsule,
         [](eng::Collider& c) { static_cast<CapsuleCollider&>(c).height = 2.5f; }},
        {"capsule direction", capsule,
         [](eng::Collider& c) {
             static_cast<CapsuleCollider&>(c).direction = CapsuleCollider::Direction::X;
         }},
    };
    // What Bullet holds: each object's shape, box, material and flags.
    auto held = [](World& w) {
        std::vector<std::string> out;
        const btCollisionObjectArray& objects =
            w.physics3D.world().world().getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            const btCollisionObject* o = objects[i];
            btVector3 lo, hi;
            o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
            out.push_back(std::to_string(o->getCollisionShape()->getShapeType()) + " " +
                          std::to_string(lo.x()) + " " + std::to_string(lo.y()) + " " +
                          std::to_string(lo.z()) + " " + std::to_string(hi.x()) + " " +
                          std::to_string(hi.y()) + " " + std::to_string(hi.z()) + " " +
                          std::to_string(o->getFriction()) + " " +
                          std::to_string(o->getRestitution()) + " " +
                          std::to_string(o->getCollisionFlags()));
        }
        return out;
    };
    for (const Case& c : cases) {
        World kept;
        GameObject& o = kept.Object("thing", {1.0f, 2.0f, 0.0f});
        eng::Collider& collider = c.add(o);
        kept.Steps(1);
        // The first step builds the collider with its old values, so the change that follows has
        // to be noticed on something already built.
        const std::vector<std::string> before = held(kept);
        c.change(collider);
        kept.Steps(1);
        World fresh;
        GameObject& f = fresh.Object("thing", {1.0f, 2.0f, 0.0f});
        c.change(c.add(f));
        fresh.Steps(1);
        // Two checks are needed. The first shows that the change reached Bullet at all, and the
        // second that the result is the same as building with the changed value from the start.
        EXPECT_NE(held(kept), before) << c.what;
        EXPECT_EQ(held(kept), held(fresh)) << c.what;
    }
}

}  // namespace
