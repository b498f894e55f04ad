/*
 * Turns a manager's status into its name.
 */
#include "game/core/ManagerStatus.h"

std::string ToString(ManagerStatus status) {
    switch (status) {
        case ManagerStatus::Shutdown:
            return "Shutdown";
        case ManagerStatus::Initializing:
            return "Initializing";
        case ManagerStatus::Started:
            return "Started";
    }
    // Reached for a number outside the enumerators, such as 7.
    return "Unknown";
}
