/*
 * Turns a caught exception into one error line naming step and place.
 */
#include "engine/core/Guarded.h"

namespace eng {

void LogStepException(const std::string& where, const char* step, const std::string& what) {
    LogError(std::string("exception in ") + step + " of " + where + ": " + what);
}

}  // namespace eng
