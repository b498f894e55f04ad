#pragma once
// The game's rules for a saved state, checked on every state the store commits: the coins spent
// are the foods owned plus the foods eaten, the level's rewards are in the balance, a food gone
// from the fridge took its experience (or its potion's effect) with it in the same commit, and
// the meters read within 0 to 100. Meant for sessions without adverts, mini-games or the sleep
// potion's offer, the other ways coins come and go.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/store/PrefValue.h"
#include "game/economy/CatalogueParser.h"

namespace pettest {

using StoredState = std::map<std::string, eng::PrefValue, std::less<>>;

// Every complete line of a commit log (engine/store/CommitLog.h), in order.
std::vector<StoredState> ReadCommitLog(const std::filesystem::path& file);
// What the store of a data directory holds, read through the game's own loader.
StoredState ReadStore(const std::filesystem::path& dataDir);
// SQLite's integrity_check of the file: "ok" when whole.
std::string IntegrityCheck(const std::filesystem::path& file);

class StoreRules {
  public:
    explicit StoreRules(Catalogue catalogue);

    // Checks the next committed state against the rules and against the state before it;
    // returns a line for each fault (none when the state is consistent).
    std::vector<std::string> Check(const StoredState& state);

    // Coins paid for the foods eaten so far.
    int eatenValue() const { return eatenValue_; }

  private:
    int Price(const std::string& foodId) const;
    bool IsPotion(const std::string& foodId) const;
    int Rewards(int level) const;

    Catalogue catalogue_;
    StoredState previous_;
    bool hasPrevious_ = false;
    int eatenValue_ = 0;
};

}  // namespace pettest
