/*
 * Serves reads and writes from a map in memory and copies the changes to SQLite on demand. Setters
 * and deletes edit values_ and note the key in dirty_; Flush has WritePending turn those notes
 * into one transaction and forgets them only after the commit. When a write fails, the transaction
 * is rolled back and the notes stay, so the next flush repeats the whole batch. CheckWritable
 * borrows the same prepared statements for a trial transaction.
 */
#include "engine/store/PrefsStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace eng {

PrefsStore::PrefsStore() = default;
PrefsStore::~PrefsStore() = default;

// The members first take their default initialisers, so the assignment replaces an empty store.
PrefsStore::PrefsStore(PrefsStore&& other) noexcept {
    *this = std::move(other);
}

PrefsStore& PrefsStore::operator=(PrefsStore&& other) noexcept {
    if (this == &other) return *this;
    // Statements go before the connection they belong to, the connection before the lock.
    begin_ = std::move(other.begin_);
    commit_ = std::move(other.commit_);
    rollback_ = std::move(other.rollback_);
    upsert_ = std::move(other.upsert_);
    remove_ = std::move(other.remove_);
    removeAll_ = std::move(other.removeAll_);
    db_ = std::move(other.db_);
    // A moved-from optional stays engaged, so only the exchange leaves `other` without a lock
    // object. The members below are reset the same way, which turns the source into an empty store
    // in memory.
    lock_ = std::exchange(other.lock_, std::nullopt);
    file_ = std::exchange(other.file_, {});
    values_ = std::exchange(other.values_, {});
    dirty_ = std::exchange(other.dirty_, {});
    clearAll_ = std::exchange(other.clearAll_, false);
    flushCount_ = std::exchange(other.flushCount_, 0);
    failing_ = std::exchange(other.failing_, false);
    return *this;
}

// The pointer leads into the map's node and holds until that key is erased or the map is cleared
// or replaced.
const PrefValue* PrefsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// Types are not converted: a key holding the float 2.5 gives defaultValue here, just as a missing
// key does.
int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const PrefValue* v = Find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const PrefValue* v = Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const PrefValue* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

// The comparison is with the value in memory, not the one in the file: going from 1 to 2 and back
// to 1 between flushes leaves the key dirty, and 1 is written again.
void PrefsStore::Set(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (SameValue(it->second, value)) return;
        it->second = std::move(value);
        dirty_.insert(it->first);
        return;
    }
    auto [inserted, _] = values_.emplace(std::string(key), std::move(value));
    dirty_.insert(inserted->first);
}

void PrefsStore::SetInt(std::string_view key, int value) {
    Set(key, PrefValue(value));
}
void PrefsStore::SetFloat(std::string_view key, float value) {
    Set(key, PrefValue(value));
}
void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, PrefValue(std::string(value)));
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    // Must come before the erase, which destroys the key string that `it` refers to.
    dirty_.insert(it->first);  // a dirty key with no value is written as a delete
    values_.erase(it);
}

// Earlier key notes can go because the wipe covers them. Keys set afterwards are noted anew:
// DeleteAll followed by one SetInt makes pendingCount() 2.
void PrefsStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

std::vector<std::string> PrefsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_)
        keys.push_back(key);
    return keys;
}

std::vector<PrefEntry> PrefsStore::Entries() const {
    std::vector<PrefEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_)
        entries.push_back({key, TypeOf(value), value});
    return entries;
}

namespace {

// SQLite's message, with the plain words for the faults a player can mend.
std::string Explained(sqlite3* db, const std::string& message, int osError = 0) {
    // SQLite calls a short write a full disk, but a write refused outright an I/O error: the
    // system's own error (read right after the failed step) tells.
    const int systemError = osError != 0 ? osError : sqlite3_system_errno(db);
    if (systemError == ENOSPC || systemError == EDQUOT) return message + " (the disk is full)";
    if (systemError == EFBIG) return message + " (the disk is full: the file is at its size limit)";
    // The low byte is the primary code, so extended codes land in the same cases:
    // SQLITE_READONLY_DBMOVED, 1032, gives 8.
    switch (sqlite3_errcode(db) & 0xff) {
        case SQLITE_FULL:
            return message + " (the disk is full)";
        case SQLITE_READONLY:
            return message + " (the file or its folder is read-only)";
        default:
            return message;
    }
}

// Steps a statement that returns no rows and readies it for the next use.
bool Run(sqlite3* db, sqlite3_stmt* s, std::string& error) {
    // Calls that succeed need not reset errno, so an old value could pass for this step's error.
    // It is saved right after the step, before other calls can overwrite it.
    errno = 0;
    int rc = sqlite3_step(s);
    const int osError = errno;
    if (rc != SQLITE_DONE) error = Explained(db, sqlite3_errmsg(db), osError);
    // Done after a failure too, or the statement could not be bound afresh for the next try.
    // Clearing the bindings drops the pointers that BindText handed over.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE;
}

// SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must stay alive and
// unchanged until Run has stepped the statement and cleared its bindings.
void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* s, int index, const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(s, index, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        // SQLite keeps no NaN: it is stored as NULL and read back as a NaN.
        if (std::isnan(*f))
            sqlite3_bind_null(s, index);
        else
            sqlite3_bind_double(s, index, static_cast<double>(*f));
    } else {
        BindText(s, index, std::get<std::string>(value));
    }
}

}  // namespace

// Returns with the transaction still open when a step after the begin fails; the caller has to
// roll back.
bool PrefsStore::WritePending(std::string& error) {
    sqlite3* db = db_.get();
    if (!Run(db, begin_.get(), error)) return false;
    // The wipe goes before the keys, or it would also delete values set since DeleteAll.
    if (clearAll_ && !Run(db, removeAll_.get(), error)) return false;
    for (const std::string& key : dirty_) {
        // Looked up at write time, so a key set many times between flushes is written once, with
        // its latest value.
        const PrefValue* value = Find(key);
        if (value == nullptr) {
            BindText(remove_.get(), 1, key);
            if (!Run(db, remove_.get(), error)) return false;
            continue;
        }
        BindText(upsert_.get(), 1, key);
        BindText(upsert_.get(), 2, TypeName(TypeOf(*value)));
        BindValue(upsert_.get(), 3, *value);
        if (!Run(db, upsert_.get(), error)) return false;
    }
    return Run(db, commit_.get(), error);
}

bool PrefsStore::Flush() {
    // A store in memory skips the writing but still drops its notes and counts the flush.
    if (db_ && pendingCount() > 0) {
        std::string error;
        if (!WritePending(error)) {
            std::string ignored;
            // With autocommit on there is no transaction to end: the begin itself failed, or
            // SQLite has already rolled back by itself, as it may on a full disk or an I/O error.
            if (!sqlite3_get_autocommit(db_.get())) Run(db_.get(), rollback_.get(), ignored);
            if (!failing_)
                LogError("prefs: cannot write " + std::to_string(pendingCount()) +
                         " changed values to " + file_.string() + ": " + error +
                         "; they stay pending and every flush tries again");
            failing_ = true;
            return false;
        }
        if (failing_) LogInfo("prefs: " + file_.string() + " takes writes again");
    }
    failing_ = false;
    dirty_.clear();
    clearAll_ = false;
    ++flushCount_;
    return true;
}

// A store in memory has no file to test and counts as writable.
std::string PrefsStore::CheckWritable() {
    if (!db_) return {};
    sqlite3* db = db_.get();
    constexpr std::string_view kProbe = "\x01write check";
    std::string error;
    bool ok = Run(db, begin_.get(), error);
    if (ok) {
        BindText(upsert_.get(), 1, kProbe);
        BindText(upsert_.get(), 2, TypeName(PrefType::Int));
        sqlite3_bind_int(upsert_.get(), 3, 1);
        ok = Run(db, upsert_.get(), error);
    }
    if (ok) {
        // An update too, for a file whose triggers refuse changes rather than new rows.
        sqlite::Failure f;
        // The row just added guarantees that min(rowid) finds one, so the update is exercised even
        // when the table was empty before.
        ok = sqlite::Exec(db,
                          "UPDATE prefs SET value = value WHERE rowid = "
                          "(SELECT min(rowid) FROM prefs)",
                          f);
        if (!ok) error = Explained(db, f.message);
    }
    if (ok) {
        BindText(remove_.get(), 1, kProbe);
        ok = Run(db, remove_.get(), error);
    }
    // Commits instead of rolling back because some faults, such as a full disk, may show only when
    // the pages are written out.
    if (ok) ok = Run(db, commit_.get(), error);
    if (ok) return {};
    std::string ignored;
    if (!sqlite3_get_autocommit(db)) Run(db, rollback_.get(), ignored);
    return "the preferences file " + file_.string() + " cannot be written: " + error;
}

}  // namespace eng
