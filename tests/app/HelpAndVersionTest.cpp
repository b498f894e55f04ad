// --help and --version: what they print, that they exit 0 before anything is touched, and that
// the help names only options the parser takes.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "RunPet.h"
#include "app/Options.h"

namespace {

using pettest::RunPet;
using pettest::TempDir;

// The pattern takes two hyphens, a lowercase letter, then letters or hyphens, so a match ends at a
// space or comma and the short -h is not collected; the set folds repeated mentions into one.
std::set<std::string> OptionsNamedIn(const std::string& text) {
    std::set<std::string> names;
    const std::regex option("--[a-z][a-z-]*");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it)
        names.insert(it->str());
    return names;
}

TEST(HelpAndVersion, VersionPrintsTheProjectsVersionAndExitsZero) {
    TempDir dir;
    auto r = RunPet({"--version", "--data-dir", (dir / "data").string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, std::string("pet ") + PET_VERSION + "\n");
    EXPECT_EQ(r.err, "");
    // The directory was named on the command line, so its absence shows that the run ended without
    // creating it.
    EXPECT_FALSE(std::filesystem::exists(dir / "data"));
}

TEST(HelpAndVersion, HelpPrintsTheCommandLineAndExitsZero) {
    TempDir dir;
    for (const char* flag : {"--help", "-h"}) {
        auto r = RunPet({flag, "--data-dir", (dir / "data").string()});
        EXPECT_EQ(r.exitCode, 0) << flag << ": " << r.err;
        EXPECT_EQ(r.out, UsageText()) << flag;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(r.out.rfind("usage: pet ", 0), 0u) << r.out;
        EXPECT_EQ(r.err, "");
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "data"));
}

TEST(HelpAndVersion, HelpWinsOverVersionAndBadOptionsStillFail) {
    auto both = ParseOptions({"--version", "--help"});
    ASSERT_TRUE(std::holds_alternative<Options>(both));
    EXPECT_TRUE(std::get<Options>(both).help);
    EXPECT_EQ(RunPet({"--version", "--help"}).out, UsageText());
    // The unknown option comes after --version, yet standard output must stay empty: the version
    // may not be printed before the whole line has parsed.
    auto bad = RunPet({"--version", "--bogus"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.out, "");
}

TEST(HelpAndVersion, EveryOptionTheHelpNamesIsOneTheParserTakes) {
    const std::set<std::string> named = OptionsNamedIn(UsageText());
    // A short set would let the loop below pass having checked little; 14 is the length of the
    // known list at the end.
    ASSERT_GE(named.size(), 14u) << UsageText();
    for (const std::string& name : named) {
        // Each name is parsed alone, so an error about something else, such as a missing value, is
        // accepted.
        auto parsed = ParseOptions({name});
        if (auto* error = std::get_if<std::string>(&parsed)) {
            EXPECT_EQ(error->find("unknown option"), std::string::npos) << name << ": " << *error;
        }
    }
    // And the other way round: an option the parser takes but the help forgets is caught here.
    for (const char* known : {"--headless", "--scene", "--frames", "--seconds", "--realtime",
                              "--data-dir", "--now", "--dump-state", "--host", "--mic-file",
                              "--script", "--screenshot", "--help", "--version"})
        EXPECT_TRUE(named.contains(known)) << known;
}

}  // namespace
