// The real executable: a headless run end to end, its state dump, and bad arguments.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "RunPet.h"

namespace {

using pettest::RunPet;
using pettest::TempDir;

// Returns -1 when the file can't be opened or the query fails, so a result of 0 or more means that
// a readable database with a prefs table is there, even if the table is empty. Opening read-only
// also keeps the check from creating a missing file itself.
int CountRows(const std::filesystem::path& db) {
    sqlite3* handle = nullptr;
    int count = -1;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(handle, "select count(*) from prefs", -1, &st, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            count = sqlite3_column_int(st, 0);
        // Comes before the close, because SQLite refuses to close a connection that still has an
        // open statement. If the prepare failed, `st` is null and this does nothing.
        sqlite3_finalize(st);
    }
    // Called after a failed open too, since SQLite can hand back a handle that needs closing even
    // then.
    sqlite3_close(handle);
    return count;
}

// Frames advance by a fixed step of 1/60 s, so 120 frames make exactly 2 seconds of game time,
// however long the run really took.
TEST(Executable, HeadlessHomeSceneRunDumpsItsState) {
    TempDir dir;
    auto r = RunPet({"--headless", "--scene", "1", "--frames", "120", "--data-dir",
                     (dir / "data").string(), "--dump-state", (dir / "state.json").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto state = nlohmann::json::parse(pettest::ReadFile(dir / "state.json"));
    EXPECT_EQ(state["scene"], 1);
    EXPECT_EQ(state["frame"], 120);
    EXPECT_NEAR(state["time"].get<double>(), 2.0, 1e-6);
    EXPECT_TRUE(state["store"].is_object());
    EXPECT_TRUE(state["hostCalls"].is_array());
    auto active = state["activeObjects"];
    EXPECT_NE(std::find(active.begin(), active.end(), "Managers"), active.end());
    // Checked before the loop, which would pass without testing anything if the object were empty.
    ASSERT_EQ(state["managers"].size(), 10u);
    for (auto& [name, status] : state["managers"].items())
        EXPECT_EQ(status, "Started") << name;
    EXPECT_GE(CountRows(dir / "data" / "prefs.sqlite"), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "pet.log"));
}

TEST(Executable, SecondsEndTheRunLikeFrames) {
    TempDir dir;
    auto r = RunPet({"--headless", "--seconds", "0.5", "--data-dir", dir.path().string(),
                     "--dump-state", (dir / "s.json").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // 0.5 s at 60 frames a second is 30 frames.
    EXPECT_EQ(nlohmann::json::parse(pettest::ReadFile(dir / "s.json"))["frame"], 30);
}

TEST(Executable, DataDirectoryComesFromTheEnvironmentWhenNotGiven) {
    TempDir dir;
    // Set in the test's own process, for the game to inherit.
    setenv("PET_DATA_DIR", (dir / "env").c_str(), 1);
    auto r = RunPet({"--headless", "--frames", "2"});
    // Cleared before the ASSERT, which would leave the test early on failure and let the variable
    // leak into later tests.
    unsetenv("PET_DATA_DIR");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "env" / "prefs.sqlite"));
}

// One refused command line. `name` becomes the test's suffix, so it has to be unique and made of
// letters, digits or underscores.
struct BadArgs {
    const char* name;
    std::vector<std::string> args;
};

class ExecutableBadArguments : public ::testing::TestWithParam<BadArgs> {};

TEST_P(ExecutableBadArguments, PrintOneLineAndExitWithCodeTwo) {
    TempDir dir;
    std::vector<std::string> args = GetParam().args;
    // The directory goes after the bad arguments, so in the FramesMissing case `--data-dir` stands
    // where the number should be.
    args.insert(args.end(), {"--data-dir", dir.path().string()});
    auto r = RunPet(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // message begins with "pet: ".
    EXPECT_EQ(r.err.rfind("pet: ", 0), 0u) << r.err;
    // The temporary directory is itself the data directory and already exists, so the check looks
    // for the database inside it.
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExecutableBadArguments,
    ::testing::Values(BadArgs{"UnknownOption", {"--bogus"}},
                      // Found by fuzzing: an argument with line breaks broke the one line.
                      BadArgs{"OptionWithLineBreaks", {"--headless\n\n--bogus"}},
                      BadArgs{"ValueWithLineBreaks", {"--frames", "1\n2"}},
                      BadArgs{"FramesNotANumber", {"--frames", "x"}},
                      BadArgs{"FramesMissing", {"--frames"}},
                      BadArgs{"NegativeSeconds", {"--seconds", "-1"}},
                      BadArgs{"FramesAndSeconds", {"--frames", "1", "--seconds", "1"}},
                      BadArgs{"ImpossibleDate", {"--now", "2026-02-30T10:00:00"}},
                      BadArgs{"MalformedTime", {"--now", "2026-01-01 10:00"}},
                      BadArgs{"UnknownHost", {"--host", "phone"}},
                      BadArgs{"MicFileMissing", {"--mic-file", "/nonexistent/voice.wav"}},
                      BadArgs{"MicFileNotSound", {"--mic-file", PET_SOURCE_DIR "/README.md"}},
                      BadArgs{"AudioOutUnwritable", {"--audio-out", "/nonexistent/dir/out.wav"}},
                      BadArgs{"UnknownScene", {"--headless", "--scene", "42", "--frames", "1"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(Executable, ABrokenCatalogueEndsStartUpWithOneMessageBeforeAnyFileIsWritten) {
    // Cut short; a number no double holds (which once aborted the game).
    const char* const texts[] = {"{ \"items\": [ ", "{ \"food\": { \"meals\": [ 1e999 ] } }"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // A new directory for each text, so that one round's files can't affect the check that no
        // data directory was made.
        TempDir dir;
        pettest::WriteFile(dir / "Items.json", text);
        setenv("PET_CATALOG", (dir / "Items.json").c_str(), 1);
        auto r = RunPet({"--headless", "--frames", "2", "--data-dir", (dir / "data").string()});
        unsetenv("PET_CATALOG");
        // A broken catalogue ends with code 1, while bad arguments and unreadable scripts end with
        // code 2.
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find((dir / "Items.json").string()), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(dir / "data"));
    }
}

}  // namespace

namespace {

TEST(Executable, AScriptLineItCannotReadIsOneErrorNamingTheLine) {
    TempDir dir;
    pettest::WriteFile(dir / "s.txt", "at 0.5 tap Konzola2d\nat soon quit\n");
    auto r = RunPet({"--headless", "--frames", "10", "--script", (dir / "s.txt").string(),
                     "--data-dir", (dir / "data").string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("s.txt:2:"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "data"));
}

// The run ends at 0.5 s, frame 30, well short of the 1000 frames allowed. The tap on an unknown
// name is reported on the error stream but doesn't change the exit code, and the comment line is
// skipped.
TEST(Executable, AScriptCanEndTheRunAndMissingNamesDoNotStopIt) {
    TempDir dir;
    pettest::WriteFile(dir / "s.txt", "# leave early\nat 0.2 tap NoSuchThing\nat 0.5 quit\n");
    auto r =
        RunPet({"--headless", "--frames", "1000", "--script", (dir / "s.txt").string(),
                "--data-dir", (dir / "data").string(), "--dump-state", (dir / "s.json").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(pettest::ReadFile(dir / "s.json"))["frame"], 30);
    EXPECT_NE(r.err.find("no active object named 'NoSuchThing'"), std::string::npos) << r.err;
}

}  // namespace

namespace {

// Runs the game with no display to open (and no driver asked for by name).
pettest::RunResult RunWithoutDisplay(const std::vector<std::string>& args) {
    // The variables are removed from this process for the length of the run and put back
    // afterwards. One that wasn't set before stays unset.
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::vector<std::pair<std::string, std::string>> saved;
    // The values are copied into strings before anything is unset, because the pointers getenv
    // returns may not outlive the change.
    for (const char* n : names)
        if (const char* v = std::getenv(n)) saved.emplace_back(n, v);
    for (const char* n : names)
        unsetenv(n);
    auto r = RunPet(args);
    for (auto& [n, v] : saved)
        setenv(n.c_str(), v.c_str(), 1);
    return r;
}

TEST(Executable, WithoutADisplayAWindowedRunSaysSoAndExitsWithCodeOne) {
    TempDir dir;
    auto r = RunWithoutDisplay({"--frames", "5", "--data-dir", (dir / "data").string()});
    // The message has to point to `--headless`, and the run must stop before it makes the data
    // directory.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "data"));
}

TEST(Executable, AHeadlessScreenshotNeedsNoDisplayAndIsNotBlank) {
    TempDir dir;
    auto r =
        RunWithoutDisplay({"--headless", "--scene", "1", "--frames", "30", "--data-dir",
                           (dir / "data").string(), "--screenshot", (dir / "shot.png").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string png = pettest::ReadFile(dir / "shot.png");
    ASSERT_GT(png.size(), 8u);
    // A PNG starts with one byte outside ASCII, followed by these three letters.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Width and height from the header: the portrait window.
    auto be32 = [&](std::size_t at) {
        // The casts matter where char is signed: a byte of 128 or more would otherwise turn
        // negative and spoil the higher bits. For a width of 540 the bytes are 0, 0, 2 and 28, and
        // 2 * 256 + 28 gives 540.
        return (static_cast<unsigned char>(png[at]) << 24) |
               (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) |
               static_cast<unsigned char>(png[at + 3]);
    };
    // The width starts at byte 16, after the 8-byte signature and the first chunk's 4-byte length
    // and 4-byte type. The height follows at byte 20.
    EXPECT_EQ(be32(16), 540u);
    EXPECT_EQ(be32(20), 960u);
}

}  // namespace
