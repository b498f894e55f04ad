#pragma once
// The exception boundary around one hook or step: an exception is logged and ends that step only.
#include <exception>
#include <string>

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

}  // namespace eng
