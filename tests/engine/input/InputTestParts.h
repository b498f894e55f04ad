#pragma once
// An engine with Input, a main camera at the origin looking along +Z, and a fake picker that
// tests spheres, standing in for the physics.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace inputtest {

constexpr double kFrame = 1.0 / 60;

struct Sphere {
    eng::GameObject* object;
    float radius;
};

inline std::optional<float> RaySphere(const eng::Ray& ray, glm::vec3 centre, float radius) {
    const glm::vec3 oc = ray.origin - centre;
    const float b = glm::dot(oc, ray.direction);
    const float c = glm::dot(oc, oc) - radius * radius;
    const float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    const float t = -b - std::sqrt(disc);
    if (t < 0) return std::nullopt;
    return t;
}

// Tests every sphere; the nearest hit wins.
inline eng::Picker SpherePicker(const std::vector<Sphere>* spheres) {
    return [spheres](const eng::Ray& ray, glm::vec2) -> std::optional<eng::PickHit> {
        std::optional<eng::PickHit> best;
        for (const Sphere& s : *spheres) {
            auto t = RaySphere(ray, s.object->transform.GetPosition(), s.radius);
            if (t && (!best || *t < best->distance)) best = eng::PickHit{s.object, *t};
        }
        return best;
    };
}

// Writes down the pointer hooks it hears, with the frame number.
class PointerLog : public eng::Component<PointerLog> {
  public:
    void OnPointerDown() override { Note("down"); }
    void OnPointerDrag() override { Note("drag"); }
    void OnPointerUp() override { Note("up"); }
    void Note(const std::string& what) {
        events.push_back(what);
        frames.push_back(time().frameCount);
        if (sink) sink->push_back(what);
    }
    std::vector<std::string>* sink = nullptr;  // outlives the component
    std::vector<std::string> events;
    std::vector<std::int64_t> frames;
};

class InputFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::StaticReset::ResetAll();
        input = &engine.AddSubsystem<eng::Input>();
        eng::GameObject& cam = engine.scene().CreateObject("Main Camera");
        cam.tag = "MainCamera";
        camera = &cam.AddComponent<eng::Camera>();
        input->AddPicker(SpherePicker(&spheres));
    }
    // A sphere at a world position, with a PointerLog.
    PointerLog& Ball(const std::string& name, glm::vec3 at, float radius = 1.0f) {
        eng::GameObject& o = engine.scene().CreateObject(name);
        o.transform.localPosition = at;
        spheres.push_back({&o, radius});
        return o.AddComponent<PointerLog>();
    }
    glm::vec2 ScreenOf(glm::vec3 world) { return glm::vec2(camera->WorldToScreenPoint(world)); }
    void Frame() { engine.Step(kFrame); }

    eng::Engine engine;
    eng::Input* input = nullptr;
    eng::Camera* camera = nullptr;
    std::vector<Sphere> spheres;
};

}  // namespace inputtest
