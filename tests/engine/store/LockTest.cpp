// One running copy per data directory.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StoreTestSupport.h"

namespace {

namespace fs = std::filesystem;
using eng::OpenStatus;
using eng::PrefsStore;
using storetest::OpenStore;
using storetest::TempDir;

// The lock also applies between two stores of one process. The refusal has to come before the
// second opener writes anything, which the comparison of the log's bytes checks.
TEST(PrefsLock, ASecondOpenerIsRefusedAndTouchesNothing) {
    TempDir dir;
    PrefsStore first = OpenStore(dir.path());
    first.SetInt("coins", 90);
    ASSERT_TRUE(first.Flush());
    const std::string before = storetest::ReadBytes(dir / "prefs.sqlite-wal");

    eng::PrefsOpenResult second = PrefsStore::Open(dir.path());
    EXPECT_EQ(second.status, OpenStatus::InUse);
    EXPECT_FALSE(second.store.has_value());
    EXPECT_NE(second.error.find("in use by another running copy"), std::string::npos)
        << second.error;
    EXPECT_NE(second.error.find(dir.path().string()), std::string::npos) << second.error;
    EXPECT_NE(second.error.find(storetest::Numbered("process ", getpid())), std::string::npos)
        << second.error;
    EXPECT_EQ(storetest::ReadBytes(dir / "prefs.sqlite-wal"), before);
    EXPECT_EQ(first.GetInt("coins"), 90);
}

TEST(PrefsLock, TheDirectoryIsFreeAgainOnceTheStoreIsGone) {
    TempDir dir;
    {
        PrefsStore first = OpenStore(dir.path());
        EXPECT_EQ(PrefsStore::Open(dir.path()).status, OpenStatus::InUse);
    }
    EXPECT_EQ(PrefsStore::Open(dir.path()).status, OpenStatus::Opened);
}

// Two pipes keep the processes in step: the child reports over ready once it has tried to open,
// then holds its store until release reaches end of file.
TEST(PrefsLock, AnotherProcessHoldingTheDirectoryRefusesUs) {
    TempDir dir;
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child must drop its own copy of the write end, or its read below would not see end
        // of file when the parent closes the other copy.
        close(release[1]);
        eng::PrefsOpenResult r = PrefsStore::Open(dir.path());
        char ok = r.status == OpenStatus::Opened ? 'y' : 'n';
        [[maybe_unused]] ssize_t w = write(ready[1], &ok, 1);
        char c;
        [[maybe_unused]] ssize_t n = read(release[0], &c, 1);  // hold until told
        // _exit skips destructors, so the child's copy of TempDir does not delete the directory
        // the parent is still using.
        _exit(0);
    }
    // With this end closed, a child that dies early makes the read below return 0 and fail the
    // assertion instead of blocking it.
    close(ready[1]);
    close(release[0]);
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, 'y');
    eng::PrefsOpenResult r = PrefsStore::Open(dir.path());
    EXPECT_EQ(r.status, OpenStatus::InUse) << r.error;
    EXPECT_NE(r.error.find(storetest::Numbered("process ", child)), std::string::npos) << r.error;
    close(release[1]);
    int status = 0;
    // The child's hold ends with its process, so wait for that before the last open.
    waitpid(child, &status, 0);
    close(ready[0]);
    EXPECT_EQ(PrefsStore::Open(dir.path()).status, OpenStatus::Opened);
}

TEST(PrefsLock, AnUnusableDirectoryFailsWithAReason) {
    TempDir dir;
    // Nothing can be created below a regular file, whatever rights the user has.
    storetest::WriteBytes(dir / "blocker", "a file where a directory should be");
    eng::PrefsOpenResult r = PrefsStore::Open(dir / "blocker" / "pet");
    EXPECT_EQ(r.status, OpenStatus::Failed);
    EXPECT_FALSE(r.store.has_value());
    EXPECT_NE(r.error.find((dir / "blocker" / "pet").string()), std::string::npos) << r.error;
}

}  // namespace
