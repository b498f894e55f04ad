// What the store makes the disk keep: every byte written to prefs.sqlite is synced by the time
// the store is closed, and the one thing left unsynced on purpose is turning a file that holds
// nothing into a WAL database (a crash there loses nothing). The calls are watched through a
// SQLite file system that passes everything on to the real one and counts writes and syncs.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>

#include "StoreTestSupport.h"

namespace {

using storetest::TempDir;

struct FileCount {
    int writes = 0;
    int syncs = 0;
    // Set by Write and Truncate and cleared by Sync, so at any moment it tells which came last.
    // The two counters alone could not show that order.
    bool unsynced = false;  // written since its last sync
};
// Shared by the file callbacks, which SQLite calls without any pointer to the test, and by the
// test's own checks.
std::map<std::string, FileCount>& Counts() {
    static std::map<std::string, FileCount> counts;
    return counts;
}
FileCount& CountOf(const std::string& path) {
    // Keyed by bare file name, so a test can ask for "prefs.sqlite" without its scratch directory.
    // Asking for an unseen name adds a zero entry, which makes checks such as "no syncs" work for
    // a file that was never opened.
    return Counts()[std::filesystem::path(path).filename().string()];
}

// A file of the watching file system: the real one follows it in memory.
struct Watched {
    // Must stay the first member: SQLite passes around a pointer to this part, and the callbacks
    // cast it back to Watched.
    sqlite3_file base;
    sqlite3_file* real;
    // A pointer because SQLite supplies this object as raw memory and runs no constructor or
    // destructor on it. Open allocates the string and Close deletes it.
    std::string* path;
};
sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<Watched*>(f)->real;
}
// The default file system found by WatchedFiles. Open forwards to it, so it must be set before
// SQLite opens a file through the watcher.
sqlite3_vfs* g_real = nullptr;

// Closes the real file and frees the name, but not the Watched object, whose memory belongs to
// SQLite.
int Close(sqlite3_file* f) {
    auto* w = reinterpret_cast<Watched*>(f);
    const int rc = w->real->pMethods ? w->real->pMethods->xClose(w->real) : SQLITE_OK;
    delete w->path;
    return rc;
}
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
    return Real(f)->pMethods->xRead(Real(f), p, n, at);
}
// Counts before forwarding, so an attempted write is recorded whatever the real file system
// answers.
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    FileCount& c = CountOf(*reinterpret_cast<Watched*>(f)->path);
    ++c.writes;
    c.unsynced = true;
    return Real(f)->pMethods->xWrite(Real(f), p, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    // Cutting a file changes what must reach the disk, so it needs a later sync just like a write,
    // though it does not add to the write count.
    CountOf(*reinterpret_cast<Watched*>(f)->path).unsynced = true;
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    FileCount& c = CountOf(*reinterpret_cast<Watched*>(f)->path);
    ++c.syncs;
    c.unsynced = false;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
// WAL mode keeps its index in shared memory. Without this call and the three after it, SQLite
// could not use WAL through the watcher in its normal locking mode.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, p);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** p) {
    return Real(f)->pMethods->xFetch(Real(f), at, n, p);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
    return Real(f)->pMethods->xUnfetch(Real(f), at, p);
}

// The entries are positional and must follow the order of sqlite3_io_methods. Version 3 tells
// SQLite that the shared memory calls and the Fetch pair are present, so the real file system has
// to offer them too.
const sqlite3_io_methods kWatchedMethods = {3,
                                            Close,
                                            Read,
                                            Write,
                                            Truncate,
                                            Sync,
                                            FileSize,
                                            Lock,
                                            Unlock,
                                            CheckReservedLock,
                                            FileControl,
                                            SectorSize,
                                            DeviceCharacteristics,
                                            ShmMap,
                                            ShmLock,
                                            ShmBarrier,
                                            ShmUnmap,
                                            Fetch,
                                            Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* w = reinterpret_cast<Watched*>(f);
    // SQLite allocates szOsFile bytes for each file, and WatchedFiles enlarges that number to fit
    // both objects, so the real file lives directly behind this one.
    w->real = reinterpret_cast<sqlite3_file*>(w + 1);
    // The name is null for temporary files, which are then counted under an empty name.
    w->path = new std::string(name ? name : "");
    // The real file system gets its own pointer and its own part of the memory, so it works as if
    // it had been called directly.
    const int rc = g_real->xOpen(g_real, name, w->real, flags, outFlags);
    // SQLite closes a file only when its methods are set, so a failed open cleans up here.
    if (rc != SQLITE_OK || w->real->pMethods == nullptr) {
        if (w->real->pMethods) w->real->pMethods->xClose(w->real);
        delete w->path;
        // Null methods keep SQLite from calling Close on this file, which would delete the name a
        // second time.
        w->base.pMethods = nullptr;
        // A success code without methods would leave a file that cannot be used, so it is reported
        // as a failure.
        return rc != SQLITE_OK ? rc : SQLITE_CANTOPEN;
    }
    w->base.pMethods = &kWatchedMethods;
    return rc;
}

// Installs the watching file system as SQLite's default while it lives.
class WatchedFiles {
  public:
    WatchedFiles() {
        g_real = sqlite3_vfs_find(nullptr);
        // Copying the whole struct keeps the real calls for deleting, path handling, time and the
        // like; only the fields set below differ.
        vfs_ = *g_real;
        vfs_.zName = "watched";
        // Room for both objects. On a 64-bit platform Watched is three pointers, so this adds 24
        // bytes to what the real file system asks for.
        vfs_.szOsFile = static_cast<int>(sizeof(Watched)) + g_real->szOsFile;
        vfs_.pNext = nullptr;
        vfs_.xOpen = Open;
        // The 1 makes it the default, which is how stores and raw connections come to use it
        // without being told. SQLite keeps the address of vfs_, so this object must not move while
        // registered.
        sqlite3_vfs_register(&vfs_, 1);
        Counts().clear();
    }
    // Connections opened through the watcher still point at vfs_, so they must be closed first;
    // the tests do that with inner scopes. Registering the real file system again makes it the
    // default once more.
    ~WatchedFiles() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(g_real, 1);
    }
    WatchedFiles(const WatchedFiles&) = delete;
    WatchedFiles& operator=(const WatchedFiles&) = delete;

  private:
    sqlite3_vfs vfs_;
};

TEST(StoreSync, ANewStoreIsMadeWithoutSyncsAndEverythingIsSyncedWhenItCloses) {
    TempDir dir;
    // Has to come before the store is opened, since a connection keeps the file system it was
    // opened with.
    WatchedFiles watched;
    {
        eng::PrefsStore store = storetest::OpenStore(dir.path());
        ASSERT_TRUE(store.CheckWritable().empty());
        EXPECT_EQ(CountOf("prefs.sqlite-journal").syncs, 0);
        EXPECT_EQ(CountOf("prefs.sqlite").syncs, 0);
        // Guards the two checks above: zero syncs would mean little if nothing had been written
        // yet.
        EXPECT_GT(CountOf("prefs.sqlite").writes, 0);  // the file was made (unsynced)
        store.SetInt("coins", 12);
        store.SetString("name", "Pip");
        ASSERT_TRUE(store.Flush());
    }
    // Read after the scope has closed the store. A sync must have happened, and no write or
    // truncation may have followed the last one.
    EXPECT_GT(CountOf("prefs.sqlite").syncs, 0);
    EXPECT_FALSE(CountOf("prefs.sqlite").unsynced) << "written after its last sync";
    // This connection also runs through the watcher and adds to the counts, so it comes after the
    // checks on them.
    EXPECT_EQ(storetest::RawColumn(dir / "prefs.sqlite", "PRAGMA journal_mode"),
              (std::vector<std::string>{"wal"}));

    // The next session of the same store: its changes reach the disk by the time it closes.
    Counts().clear();
    {
        eng::PrefsStore store = storetest::OpenStore(dir.path());
        EXPECT_EQ(store.GetInt("coins"), 12);
        store.SetInt("coins", 13);
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_GT(CountOf("prefs.sqlite").syncs, 0);
    EXPECT_FALSE(CountOf("prefs.sqlite").unsynced);
    EXPECT_EQ(
        storetest::RawColumn(dir / "prefs.sqlite", "SELECT value FROM prefs WHERE key='coins'"),
        (std::vector<std::string>{"13"}));
}

TEST(StoreSync, AFileWithRowsIsTurnedIntoAWalDatabaseWithItsSyncs) {
    TempDir dir;
    // Prepared before the watcher is installed, so these writes and syncs are not counted. The
    // file starts with a rollback journal and one row, which means the conversion to WAL now has
    // data to lose.
    storetest::RawExec(dir / "prefs.sqlite",
                       "PRAGMA journal_mode=DELETE;"
                       "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value);"
                       "INSERT INTO prefs VALUES('coins', 'int', 7)");
    WatchedFiles watched;
    {
        eng::PrefsStore store = storetest::OpenStore(dir.path());
        EXPECT_EQ(store.GetInt("coins"), 7);
        // Checked while the store is still open, so the syncs belong to opening and not to
        // closing. The sum accepts a sync of either the journal or the database.
        EXPECT_GT(CountOf("prefs.sqlite-journal").syncs + CountOf("prefs.sqlite").syncs, 0);
        EXPECT_FALSE(CountOf("prefs.sqlite").unsynced);
    }
    EXPECT_FALSE(CountOf("prefs.sqlite").unsynced);
}

}  // namespace
