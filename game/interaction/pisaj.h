#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/StaticReset.h"

// The press reaction on the stream while the pet pees: it gets angry (no hit pause).
class pisaj : public eng::Component<pisaj> {
  public:
    // The pet is peeing; cleared when it gets off the toilet.
    static inline bool pisaj1 = false;

    void OnPointerDown() override;

  private:
    static inline const bool resetRegistered_ = eng::StaticReset::Register([] { pisaj1 = false; });
};
