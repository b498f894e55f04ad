// A killed game and a full disk: the file always holds the last flushed state, whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StoreTestSupport.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;
using eng::PrefsStore;
using storetest::OpenStore;
using storetest::TempDir;

constexpr int kKeysPerBatch = 30;

// The child: batch after batch of the same keys, each flushed; reports each committed batch.
[[noreturn]] void FlushForever(const fs::path& dir, int reportFd) {
    eng::SetLogToStderr(false);
    eng::PrefsOpenResult r = PrefsStore::Open(dir);
    if (!r.store) _exit(2);
    for (int batch = 1; batch < 1000000; ++batch) {
        for (int k = 0; k < kKeysPerBatch; ++k)
            r.store->SetInt(storetest::Numbered("k", k), batch);
        r.store->SetFloat("half", batch * 0.5f);
        r.store->SetString("note",
                           storetest::Numbered("batch ", batch) + std::string(batch % 500, '.'));
        r.store->SetInt("batch", batch);
        if (!r.store->Flush()) _exit(3);
        if (write(reportFd, &batch, sizeof batch) != sizeof batch) _exit(4);
    }
    _exit(0);
}

TEST(PrefsCrash, KillDashNineKeepsTheLastCommittedBatchWhole) {
    // Kill at different moments: before the first flush, and after more and more batches,
    // some right after a report (in the middle of the next flush), some a little later.
    const int killAfter[] = {0, 1, 3, 10, 40, 150, 400};
    for (int round = 0; round < int(std::size(killAfter)); ++round) {
        SCOPED_TRACE(storetest::Numbered("kill after ", killAfter[round]) + " batches");
        TempDir dir;
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            FlushForever(dir.path(), reports[1]);
        }
        close(reports[1]);
        int reported = 0;
        while (reported < killAfter[round]) {
            int batch = 0;
            ASSERT_EQ(read(reports[0], &batch, sizeof batch), ssize_t(sizeof batch));
            reported = batch;
        }
        if (round % 2 == 1) usleep(200 * round);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself, status " << status;
        for (int batch; read(reports[0], &batch, sizeof batch) == ssize_t(sizeof batch);)
            reported = batch;
        close(reports[0]);

        eng::LogCapture log;
        PrefsStore store = OpenStore(dir.path());
        EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
        EXPECT_TRUE(storetest::FilesStartingWith(dir.path(), "prefs.sqlite.broken").empty());
        const int batch = store.GetInt("batch", 0);
        EXPECT_GE(batch, reported);
        if (batch == 0) {
            EXPECT_TRUE(store.Keys().empty());
            continue;
        }
        for (int k = 0; k < kKeysPerBatch; ++k)
            ASSERT_EQ(store.GetInt(storetest::Numbered("k", k)), batch) << "key k" << k;
        EXPECT_EQ(store.GetFloat("half"), batch * 0.5f);
        EXPECT_EQ(store.GetString("note"),
                  storetest::Numbered("batch ", batch) + std::string(batch % 500, '.'));
    }
}

// The child runs into a file size limit (as on a full disk), then gets room again.
// Exit codes name the check that failed.
[[noreturn]] void FlushIntoAFullDisk(const fs::path& dir) {
    eng::SetLogToStderr(false);
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG instead
    eng::PrefsOpenResult r = PrefsStore::Open(dir);
    if (!r.store) _exit(10);
    r.store->SetInt("coins", 1);
    if (!r.store->Flush()) _exit(11);

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t unlimited = limit.rlim_cur;
    limit.rlim_cur = 64 * 1024;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(12);

    r.store->SetString("_items", std::string(512 * 1024, 'x'));
    r.store->SetInt("coins", 2);
    eng::LogCapture log;
    if (r.store->Flush()) _exit(13);
    if (r.store->pendingCount() != 2) _exit(14);
    if (log.Lines().size() != 1 || !log.Contains("cannot write 2 changed values") ||
        !log.Contains(r.store->filePath().string()) || !log.Contains("the disk is full"))
        _exit(15);
    // Every flush tries again; the fault is said once.
    r.store->SetInt("coins", 3);
    if (r.store->Flush() || log.Lines().size() != 1) _exit(20);
    r.store->SetInt("coins", 2);
    if (r.store->GetInt("coins") != 2) _exit(16);  // memory still has the new values

    limit.rlim_cur = unlimited;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(17);
    if (!r.store->Flush()) _exit(18);
    if (r.store->pendingCount() != 0) _exit(19);
    _exit(0);
}

// The child checks at start whether a store on a full disk can be written.
[[noreturn]] void CheckWritableOnAFullDisk(const fs::path& dir) {
    eng::SetLogToStderr(false);
    signal(SIGXFSZ, SIG_IGN);
    eng::PrefsOpenResult r = PrefsStore::Open(dir);
    if (!r.store) _exit(10);
    if (!r.store->CheckWritable().empty()) _exit(11);  // room enough: writable
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 0;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(12);
    const std::string error = r.store->CheckWritable();
    if (error.find("the disk is full") == std::string::npos) _exit(13);
    if (error.find(r.store->filePath().string()) == std::string::npos) _exit(14);
    _exit(0);
}

TEST(PrefsCrash, AStoreOnAFullDiskIsFoundUnwritableAtStart) {
    TempDir dir;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) CheckWritableOnAFullDisk(dir.path());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "check failed in the child (see CheckWritableOnAFullDisk)";
    // The check leaves nothing behind.
    EXPECT_TRUE(OpenStore(dir.path()).Keys().empty());
}

TEST(PrefsCrash, AFailedFlushKeepsChangesPendingAndALaterFlushWritesThem) {
    TempDir dir;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) FlushIntoAFullDisk(dir.path());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "check failed in the child (see FlushIntoAFullDisk)";

    PrefsStore store = OpenStore(dir.path());
    EXPECT_EQ(store.GetInt("coins"), 2);
    EXPECT_EQ(store.GetString("_items").size(), 512u * 1024u);
}

TEST(PrefsCrash, AFailedFlushLeavesTheLastFlushedStateOnDisk) {
    TempDir dir;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        eng::SetLogToStderr(false);
        signal(SIGXFSZ, SIG_IGN);
        eng::PrefsOpenResult r = PrefsStore::Open(dir.path());
        if (!r.store) _exit(10);
        r.store->SetInt("coins", 1);
        r.store->SetString("_items", "apple:1");
        if (!r.store->Flush()) _exit(11);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 64 * 1024;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(12);
        r.store->SetInt("coins", 2);
        r.store->SetString("_items", std::string(512 * 1024, 'y'));
        if (r.store->Flush()) _exit(13);
        kill(getpid(), SIGKILL);  // dies with the changes still pending
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

    PrefsStore store = OpenStore(dir.path());
    EXPECT_EQ(store.GetInt("coins"), 1);
    EXPECT_EQ(store.GetString("_items"), "apple:1");
}

}  // namespace
