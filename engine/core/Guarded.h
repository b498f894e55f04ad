#pragma once
// The exception boundary around one hook or step: an exception is logged and ends that step only.
#include <exception>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"

namespace eng {

void LogStepException(const std::string& where, const char* step, const std::string& what);

template <class F>
bool RunGuarded(const std::string& where, const char* step, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        LogStepException(where, step, e.what());
    } catch (...) {
        LogStepException(where, step, "unknown exception");
    }
    return false;
}

// The same, with the description made only when something is logged: hooks run for every
// component every frame, and building the description costs more than most hooks.
template <class Describe, class F>
requires std::is_invocable_r_v<std::string, Describe&>
bool RunGuarded(Describe&& describe, const char* step, F&& f) {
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

}  // namespace eng
