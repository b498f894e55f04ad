/*
 * Checks how booleans are kept as integers in the preference store and when that store is flushed.
 * Reading and writing are tested separately, each against the raw integer in the harness's store,
 * so an error made the same way in both cannot cancel out. The static calls need no manager
 * object, but a harness must be alive, as its store is the one they use. The flush on losing focus
 * does need a manager in the scene.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "game/core/PrefsManager.h"

namespace {

// One read of a flag. With useDefault false the one-argument GetBool is called and defaultValue
// has no effect.
struct BoolCase {
    const char* name;
    bool store;  // whether a value is stored
    int stored;  // the stored integer
    bool useDefault;
    bool defaultValue;
    bool expected;
};

class PrefsManagerBool : public ::testing::TestWithParam<BoolCase> {
  protected:
    eng::testing::Harness h;
};

// Any stored integer other than 1 reads as false, so 2 and -1 do too. The default counts only when
// the key is missing: a stored 0 with default true still gives false.
TEST_P(PrefsManagerBool, ReadsTrueOnlyForExactlyOne) {
    const BoolCase& c = GetParam();
    if (c.store) h.store().SetInt("flag", c.stored);
    bool got = c.useDefault ? PrefsManager::GetBool("flag", c.defaultValue)
                            : PrefsManager::GetBool("flag");
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsManagerBool,
    ::testing::Values(BoolCase{"one", true, 1, false, false, true},
                      BoolCase{"two", true, 2, false, false, false},
                      BoolCase{"zero", true, 0, true, true, false},
                      BoolCase{"minusOne", true, -1, false, false, false},
                      BoolCase{"missing", false, 0, false, false, false},
                      BoolCase{"missingDefaultTrue", false, 0, true, true, true},
                      BoolCase{"missingDefaultFalse", false, 0, true, false, false},
                      BoolCase{"storedOneIgnoresDefault", true, 1, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsManager, SetBoolStoresOneAndZero) {
    eng::testing::Harness h;
    PrefsManager::SetBool("a", true);
    PrefsManager::SetBool("b", false);
    // The fallback -5 is neither one nor zero, so a key that was never written cannot pass for a
    // stored value.
    EXPECT_EQ(h.store().GetInt("a", -5), PrefsManager::StorageTrue);
    EXPECT_EQ(h.store().GetInt("b", -5), PrefsManager::StorageFalse);
}

TEST(PrefsManager, LosingFocusFlushesAndRegainingDoesNot) {
    eng::testing::Harness h;
    h.scene().CreateObject("m").AddComponent<PrefsManager>();
    h.Frames(1);
    // Flushes are counted from here, so those made while starting do not matter.
    int before = h.store().flushCount();
    h.engine().SetFocus(false);
    EXPECT_EQ(h.store().flushCount(), before + 1);
    h.engine().SetFocus(true);
    EXPECT_EQ(h.store().flushCount(), before + 1);
    PrefsManager::SavePrefs();
    EXPECT_EQ(h.store().flushCount(), before + 2);
}

}  // namespace
