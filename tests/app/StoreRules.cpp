/*
 * Loads the states a game has committed, from a commit log or from the store itself, and audits
 * them for coins, foods, levels and meters that do not add up. Both readers yield a map from key
 * to typed value, which StoreRules::Check takes one at a time. Check remembers the previous state
 * and a running total of foods eaten, so one StoreRules has to see one game's states from the
 * beginning, in commit order and without gaps. IntegrityCheck is separate and asks SQLite about
 * the file's own structure.
 */
#include "StoreRules.h"

#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/store/PrefsStore.h"
#include "game/economy/InventoryString.h"

namespace pettest {
namespace {

// A value stored under another type counts as absent and gives the fallback too.
int IntOr(const StoredState& s, const std::string& key, int fallback) {
    auto it = s.find(key);
    if (it == s.end()) return fallback;
    const int* i = std::get_if<int>(&it->second);
    return i ? *i : fallback;
}

float FloatOr(const StoredState& s, const std::string& key, float fallback) {
    auto it = s.find(key);
    if (it == s.end()) return fallback;
    const float* f = std::get_if<float>(&it->second);
    return f ? *f : fallback;
}

// A missing "_items", or one that is not a string, reads as an empty fridge.
std::map<std::string, int> Owned(const StoredState& s) {
    std::map<std::string, int> owned;
    auto it = s.find("_items");
    if (it == s.end()) return owned;
    if (const std::string* text = std::get_if<std::string>(&it->second))
        for (const auto& [id, count] : ParseInventory(*text).Entries())
            owned[id] = count;
    return owned;
}

eng::PrefValue FromLog(const std::string& type, const nlohmann::json& value) {
    if (type == "int") return value.get<int>();
    // JSON has no NaN or infinity, and nlohmann writes them as null. Reading null back as NaN lets
    // Check report such a meter.
    if (type == "float")
        return value.is_null() ? std::nanf("") : static_cast<float>(value.get<double>());
    return value.get<std::string>();
}

}  // namespace

std::vector<StoredState> ReadCommitLog(const std::filesystem::path& file) {
    std::vector<StoredState> states;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // A kill can cut the last line short.
        auto json = nlohmann::json::parse(line, nullptr, false);
        // With exceptions turned off, a broken line parses to a discarded value. Lines without
        // "rows" are skipped as well.
        if (json.is_discarded() || !json.contains("rows")) continue;
        // Starts empty for each line, as a line carries the full set of rows and not a change to
        // the one before. Each row is a pair of type name and value.
        StoredState state;
        for (const auto& [key, row] : json["rows"].items())
            state[key] = FromLog(row[0].get<std::string>(), row[1]);
        states.push_back(std::move(state));
    }
    return states;
}

// An empty map can mean that the store could not be opened as well as that it has no rows. Opening
// is not a pure read: PrefsStore::Open can move a damaged file aside.
StoredState ReadStore(const std::filesystem::path& dataDir) {
    StoredState state;
    auto opened = eng::PrefsStore::Open(dataDir);
    if (!opened.store) return state;
    for (const eng::PrefEntry& e : opened.store->Entries())
        state[e.key] = e.value;
    return state;
}

std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // Opened for writing, as the game opens it: a process killed while it held the file leaves a
    // write-ahead log whose index must be rebuilt first, which a read-only connection refuses
    // ("attempt to write a readonly database"). The file is never created here.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails. Its message is copied
        // before the close, which frees it.
        std::string error = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return error;
    }
    std::string result;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) {
            if (!result.empty()) result += "; ";
            result += reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        }
    } else {
        result = sqlite3_errmsg(db);
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return result;
}

StoreRules::StoreRules(Catalogue catalogue) : catalogue_(std::move(catalogue)) {}

// Returns -1 for an id the catalogue lacks, which keeps it apart from a food that costs 0.
int StoreRules::Price(const std::string& foodId) const {
    for (const auto& f : catalogue_.allFoodList)
        if (f->ID == foodId) return f->Price;
    return -1;
}

// Potions may be consumed without giving experience. The strawberry juice shares their prefix but
// is held to the rule for ordinary food.
bool StoreRules::IsPotion(const std::string& foodId) const {
    return foodId.rfind("food-potions-", 0) == 0 && foodId != "food-potions-7-Strawberry-Juice";
}

int StoreRules::Rewards(int level) const {
    // Rising from level L to L + 1 pays row L of the table (row 0 is level 1 itself).
    int paid = 0;
    // Level 3 adds rows 1 and 2, and level 1 adds nothing. Levels beyond the table add no more.
    for (int row = 1; row < level && row < static_cast<int>(catalogue_.levels.size()); ++row)
        paid += catalogue_.levels[row].Coins;
    return paid;
}

std::vector<std::string> StoreRules::Check(const StoredState& state) {
    std::vector<std::string> faults;
    for (const char* meter : {"playValue", "eatValue", "wcValue", "sleepValue"}) {
        auto it = state.find(meter);
        if (it == state.end()) continue;
        const float* v = std::get_if<float>(&it->second);
        // NaN needs the isfinite test, as it compares false with both bounds.
        if (v == nullptr || !std::isfinite(*v) || *v < 0.0f || *v > 100.0f)
            faults.push_back(std::string(meter) + " is not a float within 0 to 100");
    }

    const std::map<std::string, int> owned = Owned(state);
    const int level = IntOr(state, "level", 1);
    const float xp = FloatOr(state, "xp", 0.0f);
    if (hasPrevious_) {
        const std::map<std::string, int> before = Owned(previous_);
        const int levelBefore = IntOr(previous_, "level", 1);
        const float xpBefore = FloatOr(previous_, "xp", 0.0f);
        // A higher level counts as a gain whatever xp says: going from level 2 with 90 to level 3
        // with 5 passes, though the number fell.
        const bool moreXp = level > levelBefore || (level == levelBefore && xp > xpBefore);
        for (const auto& [id, count] : before) {
            auto now = owned.find(id);
            const int left = now == owned.end() ? 0 : now->second;
            if (left >= count) continue;
            // A count falling from 3 to 1 at a price of 10 adds 20. The max keeps the -1 of an
            // unknown id from lowering the total.
            eatenValue_ += (count - left) * std::max(0, Price(id));
            if (!IsPotion(id) && !moreXp)
                faults.push_back(id + " was eaten in a commit that gave no experience");
        }
        if (level < levelBefore) faults.push_back("the level fell");
    }

    int ownedValue = 0;
    for (const auto& [id, count] : owned) {
        const int price = Price(id);
        if (price < 0)
            faults.push_back("\"_items\" holds " + id + ", which is not in the catalogue");
        else
            ownedValue += price * count;
    }
    const int coins = IntOr(state, "coins", 50);
    // Coins that left the balance, given a start of 50 plus the level rewards. At level 1 with 30
    // coins that is 20, matching one food of price 20 in the fridge; once it is eaten the 20 moves
    // from ownedValue to eatenValue_ and the sum still holds.
    const int spent = 50 + Rewards(level) - coins;
    if (coins < 0) faults.push_back("coins below 0");
    if (spent != ownedValue + eatenValue_)
        faults.push_back("coins spent " + std::to_string(spent) + " (level " +
                         std::to_string(level) + ", " + std::to_string(coins) +
                         " coins) but foods owned cost " + std::to_string(ownedValue) +
                         " and foods eaten " + std::to_string(eatenValue_));
    // Kept even when faults were found, so the next state is compared with what was really
    // committed. eatenValue_ is not reset either, so a coin mismatch can be reported again for
    // later states.
    previous_ = state;
    hasPrevious_ = true;
    return faults;
}

}  // namespace pettest
