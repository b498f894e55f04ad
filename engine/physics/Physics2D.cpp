/*
 * Runs the 2D world through each fixed step and answers ray and point queries against it. Queries
 * sync the world with the scene first, collect Box2D fixtures through small callback classes, then
 * turn them into colliders and objects. The step goes from scene to world, simulates, writes back,
 * and lets the contact tracker work out and deliver hooks. The tracker is shared with the world,
 * which holds a reference to it.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/World2D.h"

namespace eng {
namespace {

// Nearest or every fixture along a segment.
class RayCollect : public b2RayCastCallback {
  public:
    RayCollect(bool all, bool triggers) : all_(all), triggers_(triggers) {}
    // The return value steers Box2D: -1 skips the fixture, 1 goes on with the ray at full length,
    // and the hit's own fraction shortens the ray so that only nearer fixtures can follow.
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        if (!triggers_ && f->IsSensor()) return -1.0f;
        hits.push_back({f, point, normal, fraction});
        return all_ ? 1.0f : fraction;
    }
    struct Hit {
        b2Fixture* fixture;
        b2Vec2 point, normal;
        float fraction;
    };
    std::vector<Hit> hits;

  private:
    bool all_;
    bool triggers_;
};

class PointCollect : public b2QueryCallback {
  public:
    explicit PointCollect(b2Vec2 p) : p_(p) {}
    bool ReportFixture(b2Fixture* f) override {
        // The query matches bounding boxes, so a point near a round or rotated shape can pass it
        // while lying outside; the exact test decides. Returning true keeps the query going.
        if (f->TestPoint(p_)) found.push_back(f);
        return true;
    }
    std::vector<b2Fixture*> found;

  private:
    b2Vec2 p_;
};

std::vector<b2Fixture*> FixturesAt(b2World& world, const glm::vec2& point) {
    b2Vec2 p(point.x, point.y);
    PointCollect c(p);
    b2AABB box;
    // A tiny box around the point is enough to find candidates, as the exact test uses the point
    // itself.
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    world.QueryAABB(&c, box);
    return std::move(c.found);
}

float DepthOf(b2Fixture* f) {
    Collider2D* c = World2D::ColliderOf(f);
    return c ? c->transform().GetPosition().z : 0.0f;
}

RaycastHit2D HitOf(b2Fixture* f, glm::vec2 point, glm::vec2 normal, float distance) {
    RaycastHit2D h;
    h.collider = World2D::ColliderOf(f);
    h.object = h.collider ? &h.collider->gameObject() : nullptr;
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    return h;
}

}  // namespace

// The tracker is built first because the world's constructor takes it; members are destroyed in
// reverse, so it also outlives the world. True selects the 2D hooks.
Physics2D::Physics2D()
    : tracker_(std::make_unique<physics::ContactTracker>(true)),
      world_(std::make_unique<World2D>(*tracker_)) {}

Physics2D::~Physics2D() = default;

glm::vec2 Physics2D::gravity() const {
    b2Vec2 g = world_->world().GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(const glm::vec2& g) {
    world_->world().SetGravity(b2Vec2(g.x, g.y));
    // Box2D applies gravity to awake bodies only, so a sleeping one would ignore the change until
    // something else woke it.
    for (b2Body* b = world_->world().GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

void Physics2D::SyncTransforms() {
    world_->Sync(0.0);
}

int Physics2D::bodyCount() const {
    return world_->bodyCount();
}

void Physics2D::FixedStep(Engine&, double dt) {
    // The order matters: the world must match the scene before it moves, and transforms are
    // written back before the hooks run, so that hooks see the new positions.
    world_->Sync(dt);
    world_->Step(dt, velocityIterations, positionIterations);
    world_->WriteBack();
    world_->ReportTouches();
    tracker_->EndStep();
    tracker_->Dispatch();
}

void Physics2D::Shutdown(Engine&) {
    tracker_->Clear();
    world_->UnlinkAll();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const glm::vec2& origin, const glm::vec2& direction,
                                                float distance, bool includeTriggers) {
    std::vector<RaycastHit2D> out;
    float len = glm::length(direction);
    // Written as negated comparisons so that NaN is rejected along with a zero direction or a
    // negative distance. Zero distance passes and can still hit what contains the origin.
    if (!(len > 0.0f) || !(distance >= 0.0f)) return out;
    // The cap also keeps an infinite distance from turning a zero component of the direction into
    // NaN.
    distance = std::min(distance, kUnlimited);
    glm::vec2 dir = direction / len;
    SyncTransforms();
    // Box2D's ray cast reports no hit for a solid shape that contains the start of the ray, so
    // those are found by a point query and entered at distance 0.
    std::vector<b2Fixture*> inside = FixturesAt(world_->world(), origin);
    for (b2Fixture* f : inside)
        if (includeTriggers || !f->IsSensor()) out.push_back(HitOf(f, origin, -dir, 0.0f));
    if (distance > 0.0f) {
        glm::vec2 end = origin + dir * distance;
        RayCollect rays(true, includeTriggers);
        world_->world().RayCast(&rays, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
        for (auto& h : rays.hits) {
            // Keeps a fixture already listed at distance 0 from appearing twice.
            if (std::find(inside.begin(), inside.end(), h.fixture) != inside.end()) continue;
            // The fraction is a share of the segment: 0.25 of a ray of length 10 gives distance
            // 2.5.
            out.push_back(HitOf(h.fixture, {h.point.x, h.point.y}, {h.normal.x, h.normal.y},
                                h.fraction * distance));
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance < b.distance;
    });
    return out;
}

std::optional<RaycastHit2D> Physics2D::Raycast(const glm::vec2& origin, const glm::vec2& direction,
                                               float distance, bool includeTriggers) {
    float len = glm::length(direction);
    if (!(len > 0.0f) || !(distance >= 0.0f)) return std::nullopt;
    distance = std::min(distance, kUnlimited);
    glm::vec2 dir = direction / len;
    SyncTransforms();
    // Any accepted fixture around the origin ends the search, since no hit can be nearer than 0.
    // Of several, the first one the query found wins.
    for (b2Fixture* f : FixturesAt(world_->world(), origin))
        if (includeTriggers || !f->IsSensor()) return HitOf(f, origin, -dir, 0.0f);
    // Box2D's ray cast needs a segment of non-zero length.
    if (distance <= 0.0f) return std::nullopt;
    glm::vec2 end = origin + dir * distance;
    RayCollect rays(false, includeTriggers);
    world_->world().RayCast(&rays, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    if (rays.hits.empty()) return std::nullopt;
    // The callback clips the ray as it goes, so the last accepted hit is the nearest.
    auto best =
        std::min_element(rays.hits.begin(), rays.hits.end(),
                         [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    return HitOf(best->fixture, {best->point.x, best->point.y}, {best->normal.x, best->normal.y},
                 best->fraction * distance);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const glm::vec2& point) {
    SyncTransforms();
    std::vector<b2Fixture*> found = FixturesAt(world_->world(), point);
    // Stable, so colliders at equal depth keep the order in which the query found them.
    std::stable_sort(found.begin(), found.end(),
                     [](b2Fixture* a, b2Fixture* b) { return DepthOf(a) < DepthOf(b); });
    std::vector<Collider2D*> out;
    for (b2Fixture* f : found)
        if (Collider2D* c = World2D::ColliderOf(f)) out.push_back(c);
    return out;
}

Collider2D* Physics2D::OverlapPointCollider(const glm::vec2& point) {
    std::vector<Collider2D*> all = OverlapPointAll(point);
    return all.empty() ? nullptr : all.front();
}

std::optional<RaycastHit2D> Physics2D::Pick(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance) {
    float len = glm::length(direction);
    if (!(len > 0.0f)) return std::nullopt;
    SyncTransforms();
    float distance = 0.0f;
    glm::vec2 point(0.0f);
    b2Fixture* f =
        world_->Pick(origin, direction / len, std::min(maxDistance, kUnlimited), distance, point);
    if (!f) return std::nullopt;
    // A pick meets the flat face of a shape, for which a 2D normal has no meaning, so it is left
    // zero.
    return HitOf(f, point, glm::vec2(0.0f), distance);
}

GameObject* Physics2D::OverlapPoint(const glm::vec2& point) {
    Collider2D* c = OverlapPointCollider(point);
    return c ? &c->gameObject() : nullptr;
}

}  // namespace eng
