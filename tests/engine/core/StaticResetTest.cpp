// Class-level fields come back to their first values through the registered resets.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/StaticReset.h"

namespace {

// Checks that one ResetAll call runs all registered resets. Two small structs with static fields
// register theirs through ENG_STATIC_RESET, whose bodies repeat the initial values by hand and
// must be kept in step with the definitions.
struct Gate {
    static bool isOpen;
    static int visits;
};
bool Gate::isOpen = false;
int Gate::visits = 0;

struct Relay {
    static std::string last;
};
std::string Relay::last = "none";

}  // namespace

ENG_STATIC_RESET(Gate) {
    Gate::isOpen = false;
    Gate::visits = 0;
}
ENG_STATIC_RESET(Relay) {
    Relay::last = "none";
}

namespace {

TEST(StaticReset, ResetAllRestoresEveryRegisteredClass) {
    Gate::isOpen = true;
    Gate::visits = 12;
    Relay::last = "coins";
    eng::StaticReset::ResetAll();
    EXPECT_FALSE(Gate::isOpen);
    EXPECT_EQ(Gate::visits, 0);
    EXPECT_EQ(Relay::last, "none");
}

TEST(StaticReset, RegisteredResetRunsOnEveryResetAll) {
    int calls = 0;
    // Static, so the lambda can use it without a capture.
    static int* counter = nullptr;
    counter = &calls;
    eng::StaticReset::Register([] {
        // The null check matters after this test, when calls no longer exists but the lambda stays
        // registered.
        if (counter) ++*counter;
    });
    eng::StaticReset::ResetAll();
    eng::StaticReset::ResetAll();
    EXPECT_EQ(calls, 2);
    counter = nullptr;  // the registration outlives this test
}

}  // namespace
