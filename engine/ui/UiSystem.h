#pragma once
// The interface's frame service: after the late step, runs the layout pass so that rectangles,
// layout groups and interface transforms are current when the frame is drawn or inspected.
#include "engine/core/Subsystem.h"

namespace eng {

class UiSystem : public Subsystem {
  public:
    void LateFrame(Engine& engine) override;
};

}  // namespace eng
