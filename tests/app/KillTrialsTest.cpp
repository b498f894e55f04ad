// Kill -9 at seeded random moments of a session that buys four foods and eats them (the fourth
// meal reaches level 2), some of them in the middle of a commit: every time the file passes
// integrity_check, loads, and holds a state the game's rules accept, reached through states that
// are all accepted too.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "RunPet.h"
#include "StoreRules.h"
#include "game/economy/DatabaseManager.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* kSession =
    "at 0.5 tap EatButton\n"
    "at 1.5 tap Fridge\n"
    "at 3.0 tap foodShelf1Slot1\n"
    "at 4.0 tap foodShelf1Slot1\n"
    "at 5.0 tap foodShelf1Slot1\n"
    "at 5.5 tap foodShelf1Slot1\n"
    "at 6.0 call Managers goToKitchen\n"
    "at 7.5 press PrvaSlika\nat 7.7 drag eatCollider over 0.5\nat 8.5 release\n"
    "at 10.0 press PrvaSlika\nat 10.2 drag eatCollider over 0.5\nat 11.0 release\n"
    "at 12.5 press PrvaSlika\nat 12.7 drag eatCollider over 0.5\nat 13.5 release\n"
    "at 15.0 press PrvaSlika\nat 15.2 drag eatCollider over 0.5\nat 16.0 release\n"
    "at 17.0 focus lost\nat 17.5 focus gained\n"
    "at 20.0 quit\n";

constexpr int kTrials = 56;
// Trials from this one on are killed inside a commit.
constexpr int kFirstInCommit = 40;
constexpr int kStallMicros = 30000;
constexpr int kParallel = 6;
// A trial killed at a moment its session never reached is run again, killed at half the moment.
constexpr int kAttempts = 3;

struct Trial {
    int number = 0;
    pettest::TempDir dir;
    pid_t pid = -1;
    double killAfter = 0.0;  // seconds of wall time, for trials killed at a moment
    int killInCommit = 0;    // the commit to be killed in, for the others
    Clock::time_point started;
    bool killed = false;
    int attempts = 0;
};

std::vector<std::string> SessionArgs(const Trial& t) {
    return {"--headless",
            "--scene",
            "1",
            "--frames",
            "1300",
            "--now",
            "2026-12-20T10:00:00",
            "--host",
            "none",
            "--data-dir",
            (t.dir / "data").string(),
            "--script",
            (t.dir / "s.txt").string()};
}

void Start(Trial& t) {
    ++t.attempts;
    pettest::WriteFile(t.dir / "s.txt", kSession);
    setenv("PET_COMMIT_LOG", (t.dir / "commits.jsonl").c_str(), 1);
    if (t.killInCommit > 0)
        setenv("PET_COMMIT_STALL_US", std::to_string(kStallMicros).c_str(), 1);
    else
        unsetenv("PET_COMMIT_STALL_US");
    t.pid = pettest::SpawnPet(SessionArgs(t), t.dir / "err.txt");
    t.started = Clock::now();
    unsetenv("PET_COMMIT_LOG");
    unsetenv("PET_COMMIT_STALL_US");
}

void Restart(Trial& t) {
    fs::remove_all(t.dir / "data");
    fs::remove(t.dir / "commits.jsonl");
    t.killAfter /= 2.0;
    Start(t);
}

bool InCommit(const Trial& t) {
    const std::string log = pettest::ReadFile(t.dir / "commits.jsonl");
    const std::string mark = "{\"inCommit\": " + std::to_string(t.killInCommit) + "}\n";
    const auto at = log.find(mark);
    // Under way: its mark is written and nothing after it yet.
    return at != std::string::npos && at + mark.size() == log.size();
}

// Kills the trial when its moment has come; true once the process is gone.
bool Poll(Trial& t) {
    int status = 0;
    if (waitpid(t.pid, &status, WNOHANG) == t.pid) return true;
    const double elapsed = std::chrono::duration<double>(Clock::now() - t.started).count();
    const bool due = t.killInCommit > 0 ? InCommit(t) : elapsed >= t.killAfter;
    if (!due) return false;
    kill(t.pid, SIGKILL);
    waitpid(t.pid, &status, 0);
    t.killed = WIFSIGNALED(status);
    return true;
}

struct Measured {
    double seconds = 0.0;
    int commits = 0;
};

// The whole session once, not killed: how long it runs and how many commits it makes.
Measured MeasureSession() {
    Trial t;
    Start(t);
    pettest::RunResult r = pettest::WaitPet(t.pid, 240.0);
    EXPECT_EQ(r.exitCode, 0) << pettest::ReadFile(t.dir / "err.txt");
    Measured m;
    m.seconds = std::chrono::duration<double>(Clock::now() - t.started).count();
    const auto commits = pettest::ReadCommitLog(t.dir / "commits.jsonl");
    m.commits = static_cast<int>(commits.size());
    EXPECT_FALSE(commits.empty());
    if (!commits.empty()) {
        auto level = commits.back().find("level");
        EXPECT_TRUE(level != commits.back().end() && std::get<int>(level->second) == 2)
            << "the session is meant to reach level 2";
    }
    return m;
}

TEST(KillTrials, EveryKillLeavesAWholeLoadableStoreInAStateTheRulesAccept) {
    const Measured session = MeasureSession();
    ASSERT_GE(session.commits, 8) << "the session is meant to commit often";
    std::mt19937 random(20261224);
    std::uniform_real_distribution<double> moment(0.0, session.seconds);
    std::uniform_int_distribution<int> commit(1, session.commits);

    std::vector<std::unique_ptr<Trial>> trials;
    for (int i = 0; i < kTrials; ++i) {
        auto t = std::make_unique<Trial>();
        t->number = i;
        if (i >= kFirstInCommit)
            t->killInCommit = commit(random);
        else
            t->killAfter = moment(random);
        trials.push_back(std::move(t));
    }

    std::vector<Trial*> running;
    std::size_t next = 0;
    int killedInCommit = 0;
    const auto deadline = Clock::now() + std::chrono::minutes(4);
    while ((next < trials.size() || !running.empty()) && Clock::now() < deadline) {
        while (running.size() < kParallel && next < trials.size()) {
            Start(*trials[next]);
            running.push_back(trials[next++].get());
        }
        std::erase_if(running, [&](Trial* t) {
            if (!Poll(*t)) return false;
            if (t->killed && t->killInCommit > 0) ++killedInCommit;
            if (!t->killed && t->killInCommit == 0 && t->attempts < kAttempts) {
                // The session ran faster than the measured one and ended before its moment:
                // the same trial again from a fresh store, to be killed earlier.
                Restart(*t);
                return false;
            }
            return true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(running.empty()) << "trials still running at the deadline";

    const Catalogue catalogue =
        DatabaseManager::ReadCatalogue([](const std::string&) { return false; });
    int killed = 0;
    for (const auto& t : trials) {
        SCOPED_TRACE("trial " + std::to_string(t->number));
        killed += t->killed ? 1 : 0;
        const fs::path file = t->dir / "data" / "prefs.sqlite";
        if (!fs::exists(file)) continue;  // killed before the store was made
        EXPECT_EQ(pettest::IntegrityCheck(file), "ok");
        pettest::StoreRules rules(catalogue);
        for (const pettest::StoredState& s : pettest::ReadCommitLog(t->dir / "commits.jsonl"))
            for (const std::string& fault : rules.Check(s))
                ADD_FAILURE() << "logged commit: " << fault;
        const pettest::StoredState reloaded = pettest::ReadStore(t->dir / "data");
        for (const std::string& fault : rules.Check(reloaded))
            ADD_FAILURE() << "state after the kill: " << fault;
        EXPECT_TRUE(fs::exists(t->dir / "data" / "prefs.sqlite"));
    }
    EXPECT_GE(killed, 50);
    EXPECT_GE(killedInCommit, 10);
}

}  // namespace
