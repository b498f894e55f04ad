#pragma once
// On the water's trigger: the class-level flag is set while foam touches the water, and every
// bubble's `fade` melts it meanwhile.
#include "engine/core/Behaviour.h"

class ParticleCollider : public eng::Component<ParticleCollider> {
  public:
    // Water is touching foam.
    static inline bool _ParticleCollider = false;

    void OnTriggerEnter(const eng::Collision& other) override;
    void OnTriggerExit(const eng::Collision& other) override;
};
