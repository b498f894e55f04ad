/*
 * Gives physics tests a ready engine and a record of the hooks it calls. A test places objects in
 * a World, runs frames of one fixed step each and then asks what was heard. Objects made through
 * Listening carry a HookLog that appends to the World's shared list, so entries stay in the order
 * the hooks arrived. Queries pick entries by object name, so two listeners with the same name are
 * counted together.
 */
#pragma once
// A headless engine with both physics services, and a component that writes down every physics
// hook it hears.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

namespace phystest {

// Both names are copied as strings, so an entry can still be compared by name after the objects
// have been destroyed.
struct Heard {
    std::string hook;
    std::string self;
    std::string other;
    eng::Collision collision;
    std::int64_t fixedStep;
};

class HookLog : public eng::Component<HookLog> {
  public:
    // The list is borrowed, not owned: every listener in a World writes to the same one.
    explicit HookLog(std::vector<Heard>* sink) : sink_(sink) {}
    void OnTriggerEnter(const eng::Collision& c) override { Note("TriggerEnter", c); }
    void OnTriggerExit(const eng::Collision& c) override { Note("TriggerExit", c); }
    void OnCollisionEnter(const eng::Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionExit(const eng::Collision& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter2D(const eng::Collision& c) override { Note("TriggerEnter2D", c); }
    void OnTriggerExit2D(const eng::Collision& c) override { Note("TriggerExit2D", c); }
    void OnCollisionEnter2D(const eng::Collision& c) override { Note("CollisionEnter2D", c); }
    void OnCollisionExit2D(const eng::Collision& c) override { Note("CollisionExit2D", c); }

  private:
    // A collision without another object is written down under the name "<null>" instead of being
    // dereferenced.
    void Note(const char* hook, const eng::Collision& c) {
        sink_->push_back({hook, gameObject().name, c.other ? c.other->name : "<null>", c,
                          time().fixedStepCount});
    }
    std::vector<Heard>* sink_;
};

struct World {
    // Must stay the first member, since the two references below are initialised by calling into
    // it.
    eng::Engine engine;
    eng::Physics2D& physics2D = engine.AddSubsystem<eng::Physics2D>();
    eng::Physics3D& physics3D = engine.AddSubsystem<eng::Physics3D>();
    std::vector<Heard> heard;

    eng::GameObject& Object(const std::string& name, glm::vec3 pos = glm::vec3(0.0f),
                            eng::GameObject* parent = nullptr) {
        eng::GameObject& o = engine.scene().CreateObject(name, parent);
        // The position is local, so with a parent it counts from the parent and not from the
        // world's origin.
        o.transform.localPosition = pos;
        return o;
    }
    // An object that writes down its hooks.
    eng::GameObject& Listening(const std::string& name, glm::vec3 pos = glm::vec3(0.0f)) {
        eng::GameObject& o = Object(name, pos);
        o.AddComponent<HookLog>(&heard);
        return o;
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i)
            engine.Step(eng::Time::kFixedDeltaTime);
    }
    // Returns copies in order of arrival, so a result kept by a test does not change when later
    // steps add entries.
    std::vector<Heard> Of(const std::string& self, const std::string& hook) const {
        std::vector<Heard> out;
        for (const Heard& h : heard)
            if (h.self == self && h.hook == hook) out.push_back(h);
        return out;
    }
    int Count(const std::string& self, const std::string& hook) const {
        return static_cast<int>(Of(self, hook).size());
    }
};

inline glm::vec3 Pos(const eng::GameObject& o) {
    return o.transform.GetPosition();
}

}  // namespace phystest
