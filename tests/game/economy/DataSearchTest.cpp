// Where the game looks for its data: the installed layout beside the program first, then the
// build tree, then the configured prefix, then the working directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/economy/DataFiles.h"

namespace {

namespace fs = std::filesystem;

// A scratch tree with a file "Items.json" wherever a case puts one.
class DataSearchTree : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::path(::testing::TempDir()) / "data-search" / info->name();
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path Put(const fs::path& folder) {
        fs::create_directories(root_ / folder);
        const fs::path file = root_ / folder / "Items.json";
        std::ofstream(file) << "{}";
        return file.lexically_normal();
    }
    fs::path Dir(const fs::path& folder) {
        fs::create_directories(root_ / folder);
        return root_ / folder;
    }
    DataSearch Installed() {
        return {Dir("prefix/games"), "../share/pet", Dir("configured/share/pet"), Dir("elsewhere")};
    }

    fs::path root_;
};

TEST_F(DataSearchTree, TheInstalledLayoutBesideTheProgramComesFirst) {
    const fs::path installed = Put("prefix/share/pet");
    Put("prefix/data");  // a data/ folder above the program loses to the installed one
    Put("configured/share/pet");
    Put("elsewhere/data");
    EXPECT_EQ(FindDataFileIn(Installed(), "Items.json"), installed.string());
}

TEST_F(DataSearchTree, EachPlaceIsUsedWhenTheOnesBeforeItHoldNothing) {
    // Removing places one at a time walks down the order.
    const fs::path tree = Put("prefix/data");
    const fs::path configured = Put("configured/share/pet");
    const fs::path cwd = Put("elsewhere/data");
    EXPECT_EQ(FindDataFileIn(Installed(), "Items.json"), tree.string());
    fs::remove(tree);
    EXPECT_EQ(FindDataFileIn(Installed(), "Items.json"), configured.string());
    fs::remove(configured);
    EXPECT_EQ(FindDataFileIn(Installed(), "Items.json"), cwd.string());
    fs::remove(cwd);
    EXPECT_EQ(FindDataFileIn(Installed(), "Items.json"), "");
}

TEST_F(DataSearchTree, TheBuildTreeIsFoundAboveTheProgramAndTheWorkingDirectory) {
    const fs::path repo = Put("repo/data");
    const DataSearch build{Dir("repo/build/release"), "../share/pet", {}, Dir("somewhere")};
    EXPECT_EQ(FindDataFileIn(build, "Items.json"), repo.string());
    const DataSearch fromCwd{Dir("bin"), {}, {}, Dir("repo/tests/deep")};
    EXPECT_EQ(FindDataFileIn(fromCwd, "Items.json"), repo.string());
}

TEST_F(DataSearchTree, AFolderWhereTheFileShouldBeIsNotTakenForIt) {
    fs::create_directories(root_ / "prefix/share/pet/Items.json");
    const fs::path tree = Put("prefix/data");
    EXPECT_EQ(FindDataFileIn(Installed(), "Items.json"), tree.string());
}

}  // namespace
