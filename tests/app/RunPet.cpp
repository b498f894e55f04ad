/*
 * Starts programs with their output sent to files, then polls them until they end or run out of
 * time. RunPet does the whole round: a temporary directory, a spawn, a wait, and reading both
 * files back. SpawnPet and SpawnProgram stop after the spawn, so their caller owns the process id
 * and has to reap it, through WaitPet or waitpid.
 */
#include "RunPet.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace pettest {
namespace {

pid_t Spawn(const std::vector<std::string>& args, const std::string& outPath,
            const std::string& errPath, const std::string& exe = PET_EXE) {
    std::vector<std::string> all = {exe};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of the vector above, which must stay alive and
    // unchanged until the spawn; the list ends with a null pointer, as argv requires.
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input reads as empty, so the child cannot wait for a terminal; files take its
    // output without the limit of a pipe, which could fill and block it.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    // The child inherits the environment as it is now, so a variable set with setenv just before
    // the call reaches it.
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + all[0]);
    return pid;
}

}  // namespace

RunResult WaitPet(pid_t pid, double timeoutSeconds) {
    RunResult r;
    auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    int status = 0;
    for (;;) {
        // Asked before the deadline is checked, so a process that has already ended reports its
        // own status even when the time is up.
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Reaps the killed child and fills in the status decoded below; a timeout thus
            // normally shows as exit code -1 with signal SIGKILL.
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    return r;
}

RunResult RunPet(const std::vector<std::string>& args, double timeoutSeconds) {
    // Removed on return, so both files have to be read before then.
    TempDir io;
    pid_t pid = Spawn(args, (io / "out").string(), (io / "err").string());
    RunResult r = WaitPet(pid, timeoutSeconds);
    r.out = ReadFile(io / "out");
    r.err = ReadFile(io / "err");
    return r;
}

pid_t SpawnPet(const std::vector<std::string>& args, const std::filesystem::path& errFile) {
    return Spawn(args, "/dev/null", errFile.string());
}

pid_t SpawnProgram(const std::string& exe, const std::vector<std::string>& args,
                   const std::filesystem::path& errFile) {
    return Spawn(args, "/dev/null", errFile.string(), exe);
}

TempDir::TempDir() {
    std::random_device rd;
    std::ostringstream name;
    name << "pet-test-" << getpid() << "-" << rd();
    path_ = std::filesystem::temp_directory_path() / name.str();
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code the removal reports failure without throwing, which in a destructor would
    // end the test program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string ReadFile(const std::filesystem::path& p) {
    // A file that does not exist gives an empty string, which lets callers poll for a log before
    // it has been created.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::filesystem::path& p, const std::string& content) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << content;
}

}  // namespace pettest
