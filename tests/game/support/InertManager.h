#pragma once
// A home-scene manager that only reports started and does nothing on its own, so that a test sees
// the parts it is about alone. Its fields and operations stay the real ones.
#include "game/core/ManagerStatus.h"

namespace game_test {

template <class Base>
class InertManager : public Base {
  public:
    void Startup() override { this->setStatus(ManagerStatus::Started); }
    void Awake() override {}
    void OnEnable() override {}
    void Start() override {}
    void Update() override {}
    void FixedUpdate() override {}
    void LateUpdate() override {}
    void OnDisable() override {}
    void OnApplicationFocus(bool) override {}
};

}  // namespace game_test
