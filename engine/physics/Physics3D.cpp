/*
 * Steps the 3D world and answers ray queries against it. Both ray methods sync the scene first and
 * share Cast, which has Bullet collect raw hits and then turns them into colliders, world points
 * and distances. A fixed step syncs, simulates, writes transforms back and reports touches, after
 * which the tracker compares them and delivers the hooks. Shutdown drops pending contacts before
 * unlinking the colliders from the world.
 */
#include "engine/physics/Physics3D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/World3D.h"

namespace eng {
namespace {

using physics::ToBt;
using physics::ToGlm;

// Nearest or every hit along a ray; sees triggers unless told not to, whatever their filter.
struct RayHits : btCollisionWorld::RayResultCallback {
    RayHits(bool all, bool triggers) : all_(all), triggers_(triggers) {}
    struct Hit {
        const btCollisionObject* object;
        int part;
        btScalar fraction;
        btVector3 normal;
    };
    std::vector<Hit> hits;

    // Replaces Bullet's group and mask test altogether, so collision filters have no say here.
    // Objects without a user pointer are passed over, as no collider could be found for them.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!o->getUserPointer()) return false;
        return triggers_ || !World3D::IsTrigger(o);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        // Bullet may hand over the normal in the object's own axes; the object's rotation then
        // brings it into world space.
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() *
                                               r.m_hitNormalLocal;
        // For a compound shape Bullet passes the index of the child that was hit in this field; -1
        // stands for a hit without such information.
        int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        hits.push_back({r.m_collisionObject, part, r.m_hitFraction, n});
        m_collisionObject = r.m_collisionObject;
        // Returning the unchanged fraction leaves the ray at full length, so farther objects are
        // still tested. Below, the hit's fraction shortens it and only nearer ones can follow.
        if (all_) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

  private:
    bool all_;
    bool triggers_;
};

std::vector<RaycastHit> Cast(World3D& world, const glm::vec3& origin, const glm::vec3& direction,
                             float maxDistance, bool includeTriggers, bool all) {
    std::vector<RaycastHit> out;
    float len = glm::length(direction);
    // Unlike the 2D casts, a distance of zero gives no hits. NaN fails these comparisons too.
    if (!(len > 0.0f) || !(maxDistance > 0.0f)) return out;
    // The cap keeps the end point finite when the caller passes infinity.
    float distance = std::min(maxDistance, Physics3D::kUnlimited);
    glm::vec3 dir = direction / len;
    btVector3 from = ToBt(origin);
    btVector3 to = ToBt(origin + dir * distance);
    RayHits hits(all, includeTriggers);
    world.world().rayTest(from, to, hits);
    for (const RayHits::Hit& h : hits.hits) {
        RaycastHit r;
        r.collider = World3D::ColliderOf(h.object, h.part);
        r.object = r.collider ? &r.collider->gameObject() : nullptr;
        // The fraction runs from 0 at the origin to 1 at the end: 0.5 of a ray of length 8 gives
        // the midpoint and distance 4.
        r.point = ToGlm(from.lerp(to, h.fraction));
        r.normal = glm::normalize(ToGlm(h.normal));
        r.distance = static_cast<float>(h.fraction) * distance;
        out.push_back(r);
    }
    // Needed for the nearest-hit case as well: the list may still hold farther hits accepted
    // before the ray was shortened, and Raycast takes the front.
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return out;
}

}  // namespace

// The tracker comes first because the world's constructor takes it, and it is destroyed last.
// False selects the 3D hooks.
Physics3D::Physics3D()
    : tracker_(std::make_unique<physics::ContactTracker>(false)),
      world_(std::make_unique<World3D>(*tracker_)) {}

Physics3D::~Physics3D() = default;

glm::vec3 Physics3D::gravity() const {
    return ToGlm(world_->world().getGravity());
}

void Physics3D::SetGravity(const glm::vec3& g) {
    btDiscreteDynamicsWorld& w = world_->world();
    w.setGravity(ToBt(g));
    // Bodies take the world's gravity when added; pass the change on to those already there.
    for (int i = 0; i < w.getNumCollisionObjects(); ++i) {
        // The upcast gives null for objects that are not rigid bodies.
        btRigidBody* b = btRigidBody::upcast(w.getCollisionObjectArray()[i]);
        // Static and kinematic bodies are not moved by gravity, and bodies with the flag keep a
        // gravity of their own.
        if (!b || b->isStaticOrKinematicObject() || (b->getFlags() & BT_DISABLE_WORLD_GRAVITY))
            continue;
        b->setGravity(ToBt(g));
        // A sleeping body would otherwise hang where it is until something touched it.
        b->activate(true);
    }
}

void Physics3D::SyncTransforms() {
    world_->Sync(0.0);
}

int Physics3D::objectCount() const {
    return world_->world().getNumCollisionObjects();
}

void Physics3D::FixedStep(Engine&, double dt) {
    world_->Sync(dt);
    world_->Step(dt);
    world_->WriteBack();
    world_->ReportTouches();
    // EndStep must follow the reports, since it compares and then clears them. Dispatch comes
    // last, when the step is complete, so hooks can change the scene without disturbing it.
    tracker_->EndStep();
    tracker_->Dispatch();
}

void Physics3D::Shutdown(Engine&) {
    tracker_->Clear();
    world_->UnlinkAll();
}

std::optional<RaycastHit> Physics3D::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance, bool includeTriggers) {
    // The sync may rebuild bodies, so it has to finish before the ray collects pointers to them.
    SyncTransforms();
    std::vector<RaycastHit> hits =
        Cast(*world_, origin, direction, maxDistance, includeTriggers, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics3D::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance, bool includeTriggers) {
    SyncTransforms();
    return Cast(*world_, origin, direction, maxDistance, includeTriggers, true);
}

}  // namespace eng
