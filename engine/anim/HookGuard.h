#pragma once
// The exception boundary around one animation hook. The description of who threw is made only
// when something is logged: hooks run every frame, and describing a component costs more than
// most hooks do.
#include <exception>

#include "engine/core/Guarded.h"

namespace eng::anim_detail {

template <class Describe, class F>
bool GuardHook(Describe&& describe, const char* step, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        LogStepException(describe(), step, e.what());
    } catch (...) {
        LogStepException(describe(), step, "unknown exception");
    }
    return false;
}

}  // namespace eng::anim_detail
