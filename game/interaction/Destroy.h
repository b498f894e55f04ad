#pragma once
// Reports water drops meeting its object (a debug line, nothing more).
#include "engine/core/Behaviour.h"

class Destroy : public eng::Component<Destroy> {
  public:
    Destroy() { Expose("ParticleCollision", &Destroy::ParticleCollision); }
    void ParticleCollision();
};
