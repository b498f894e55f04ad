#pragma once
// Runs the real game executable from tests.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pettest {

struct RunResult {
    int exitCode = -1;  // -1 when killed by a signal
    int signal = 0;
    std::string out;
    std::string err;
};

// Runs `pet args...` to its end (killed after timeoutSeconds).
RunResult RunPet(const std::vector<std::string>& args, double timeoutSeconds = 60.0);

// Starts `pet args...` in the background; its stderr goes to errFile.
pid_t SpawnPet(const std::vector<std::string>& args, const std::filesystem::path& errFile);
// The same with another build of the game.
pid_t SpawnProgram(const std::string& exe, const std::vector<std::string>& args,
                   const std::filesystem::path& errFile);
// Waits for the process; returns the RunResult (out/err empty).
RunResult WaitPet(pid_t pid, double timeoutSeconds = 60.0);

// A fresh empty directory under the system's temp directory, removed by the destructor.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& p);
void WriteFile(const std::filesystem::path& p, const std::string& content);

}  // namespace pettest
