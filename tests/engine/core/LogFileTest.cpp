// The log file of a long run stays bounded: it rotates at its size limit with one older file
// kept, and a line quoting input of any length is cut to a sane length.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

class LogFile : public ::testing::Test {
  protected:
    LogFile() {
        dir = fs::temp_directory_path() /
              ("pet-log-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        eng::SetLogToStderr(false);
    }
    ~LogFile() override {
        eng::CloseLogFile();
        eng::SetLogToStderr(true);
        fs::remove_all(dir);
    }
    std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path dir;
};

TEST_F(LogFile, RotatesAtItsLimitKeepingOneOlderFile) {
    const fs::path log = dir / "pet.log";
    ASSERT_TRUE(eng::OpenLogFile(log.string(), 1000));
    for (int i = 0; i < 200; ++i)
        eng::LogInfo("line " + std::to_string(1000 + i) + std::string(40, '.'));
    eng::CloseLogFile();
    EXPECT_LE(fs::file_size(log), 1000u);
    ASSERT_TRUE(fs::exists(dir / "pet.log.1"));
    EXPECT_LE(fs::file_size(dir / "pet.log.1"), 1000u);
    EXPECT_FALSE(fs::exists(dir / "pet.log.2"));
    // The newest line is in the current file, the lines before it in the older one.
    EXPECT_NE(Read(log).find("line 1199"), std::string::npos);
    EXPECT_EQ(Read(dir / "pet.log.1").find("line 1199"), std::string::npos);
    EXPECT_EQ(Read(log).find("line 1000"), std::string::npos);
}

TEST_F(LogFile, AFileAlreadyFullIsRotatedWhenOpened) {
    const fs::path log = dir / "pet.log";
    std::ofstream(log) << std::string(5000, 'x') << '\n';
    ASSERT_TRUE(eng::OpenLogFile(log.string(), 1000));
    eng::LogInfo("fresh");
    eng::CloseLogFile();
    EXPECT_EQ(Read(log), "fresh\n");
    EXPECT_EQ(fs::file_size(dir / "pet.log.1"), 5001u);
}

TEST_F(LogFile, ALineQuotingAHugeInputIsCut) {
    eng::LogCapture capture;
    eng::LogWarning("no object named '" + std::string(100000, 'n') + "'");
    ASSERT_EQ(capture.Lines().size(), 1u);
    const std::string& line = capture.Lines()[0];
    EXPECT_LT(line.size(), eng::kMaxLogLine + 40);
    EXPECT_NE(line.find("more bytes)"), std::string::npos);
    EXPECT_EQ(line.rfind("[warning] no object named 'nnn", 0), 0u);
}

}  // namespace
