#pragma once
// A record of every state the store commits, for tests that check each saved state against the
// game's rules. SQLite's commit hook marks a commit (and can hold it open for a while, so that a
// test can kill the game in the middle of one); once the commit is in the journal, the rows as
// the file now holds them are appended to a file as one JSON object a line:
//   {"commit": 3, "rows": {"coins": ["int", 45], "eatValue": ["float", 61.5], ...}}
// Only test builds install it (the app, when built with PET_COMMIT_LOG, reads the file name
// from the environment variable of the same name).
#include <filesystem>
#include <memory>

namespace eng {

class PrefsStore;

class CommitLog {
  public:
    // Starts recording the commits of `store` to `file` (appended). `stallMicros` > 0 makes
    // every commit wait that long inside the commit hook, before the commit is complete, after
    // a line {"inCommit": n} that tells a watching test so.
    // False when the store is in memory only or the file cannot be opened.
    static bool Install(PrefsStore& store, const std::filesystem::path& file, int stallMicros = 0);
};

}  // namespace eng
