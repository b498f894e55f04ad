// Where the data directory is, and its creation.
#include "engine/store/DataDirectory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "StoreTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Saves and restores the variables the choice depends on.
class DataDirectoryEnv : public ::testing::Test {
  protected:
    // The position in this list ties each name to its entry in saved_, so both loops must go
    // through it in the same order.
    static constexpr const char* kNames[] = {"PET_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    void SetUp() override {
        for (const char* n : kNames) {
            const char* v = getenv(n);
            // The value is copied because later setenv calls may invalidate the pointer from
            // getenv. An unset variable is kept as nullopt, so that it is unset again afterwards
            // and not set to an empty text.
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < saved_.size(); ++i)
            Set(kNames[i], saved_[i]);
    }
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

  private:
    std::vector<std::optional<std::string>> saved_;
};

// One row of the precedence table. In the four sources, nullopt means not given, which is
// different from an empty text.
struct Choice {
    const char* name;
    std::optional<std::string> override, petDataDir, xdgDataHome, home;
    std::string expected;
};

TEST_F(DataDirectoryEnv, ThePrecedenceIsOverrideThenPetThenXdgThenHome) {
    // Row by row the strongest source is taken away, so the next one has to show. The paths need
    // not exist, since choosing creates nothing.
    const Choice cases[] = {
        {"override wins", "/o", "/p", "/x", "/h", "/o"},
        {"override wins alone", "/o", std::nullopt, std::nullopt, std::nullopt, "/o"},
        {"PET_DATA_DIR next", std::nullopt, "/p", "/x", "/h", "/p"},
        {"then XDG_DATA_HOME/pet", std::nullopt, std::nullopt, "/x", "/h", "/x/pet"},
        {"then HOME/.local/share/pet", std::nullopt, std::nullopt, std::nullopt, "/h",
         "/h/.local/share/pet"},
        {"empty values count as unset", "", "", "", "/h", "/h/.local/share/pet"},
        {"a relative XDG_DATA_HOME is ignored", std::nullopt, std::nullopt, "rel/x", "/h",
         "/h/.local/share/pet"},
        {"a path is tidied", "/o/./a/../b/", std::nullopt, std::nullopt, "/h", "/o/b/"},
    };
    for (const Choice& c : cases) {
        SCOPED_TRACE(c.name);
        // All three variables are set or unset for every row, so none is inherited from the row
        // before or from the user's environment.
        Set("PET_DATA_DIR", c.petDataDir);
        Set("XDG_DATA_HOME", c.xdgDataHome);
        Set("HOME", c.home);
        eng::DataDirectory d = eng::ChooseDataDirectory(c.override);
        ASSERT_TRUE(d.ok) << d.error;
        // In the last row "." is dropped and "a/.." cancels out, which leaves "/o/b/". The
        // trailing slash matters: as paths, "/o/b" and "/o/b/" are not equal.
        EXPECT_EQ(d.path, fs::path(c.expected));
    }
}

TEST_F(DataDirectoryEnv, ARelativeOverrideIsMadeAbsolute) {
    eng::DataDirectory d = eng::ChooseDataDirectory(std::string("saves/pet"));
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.path, fs::current_path() / "saves" / "pet");
}

TEST_F(DataDirectoryEnv, ResolvingCreatesTheDirectoryWithItsParents) {
    storetest::TempDir tmp;
    // PET_DATA_DIR ranks above XDG_DATA_HOME, so a value from the user's environment would
    // otherwise win here.
    Set("PET_DATA_DIR", std::nullopt);
    Set("XDG_DATA_HOME", (tmp / "data").string());
    eng::DataDirectory d = eng::ResolveDataDirectory(std::nullopt);
    ASSERT_TRUE(d.ok) << d.error;
    // Neither data nor pet exists beforehand, so two levels have to be created.
    EXPECT_EQ(d.path, tmp / "data" / "pet");
    EXPECT_TRUE(fs::is_directory(d.path));
    // An existing directory is fine too.
    EXPECT_TRUE(eng::ResolveDataDirectory(std::nullopt).ok);
}

TEST_F(DataDirectoryEnv, ADirectoryThatCannotBeCreatedIsAClearError) {
    storetest::TempDir tmp;
    storetest::WriteBytes(tmp / "file", "x");
    // A regular file stands where a parent directory is needed, so creation fails whatever rights
    // the test runs with.
    const fs::path wanted = tmp / "file" / "pet";
    eng::DataDirectory d = eng::ResolveDataDirectory(wanted.string());
    EXPECT_FALSE(d.ok);
    EXPECT_NE(d.error.find("cannot create the data directory " + wanted.string()),
              std::string::npos)
        << d.error;
    // The first letter is left out so that both "Not" and "not" match.
    EXPECT_NE(d.error.find("ot a directory"), std::string::npos) << d.error;

    storetest::WriteBytes(tmp / "plain", "x");  // the path itself is a file
    EXPECT_FALSE(eng::ResolveDataDirectory((tmp / "plain").string()).ok);
}

}  // namespace
