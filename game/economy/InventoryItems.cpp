/*
 * Keeps ordered counts with fast lookup: places_ holds the order, index_ maps an id to its
 * position there, and freed_ stacks the positions left empty. Each position is either indexed or
 * freed, so all three must change together.
 */
#include "game/economy/InventoryItems.h"

std::int32_t InventoryItems::Count(const std::string& id) const {
    auto it = index_.find(id);
    return it == index_.end() ? 0 : places_[it->second].entry.second;
}

void InventoryItems::Set(const std::string& id, std::int32_t count) {
    if (auto it = index_.find(id); it != index_.end()) {
        places_[it->second].entry.second = count;
        return;
    }
    std::size_t at = places_.size();
    if (!freed_.empty()) {
        // After A, B and C are added and A, then C, removed, freed_ is {0, 2}: D goes to 2 and E
        // to 0, which gives the order E, B, D.
        at = freed_.back();
        freed_.pop_back();
    } else {
        places_.emplace_back();
    }
    places_[at] = {{id, count}, true};
    index_.emplace(id, at);
}

bool InventoryItems::Remove(const std::string& id) {
    auto it = index_.find(id);
    if (it == index_.end()) return false;
    const std::size_t at = it->second;
    places_[at] = {};
    freed_.push_back(at);
    index_.erase(it);
    return true;
}

// A freed position left behind would make the next Set write past the end of the emptied places_.
void InventoryItems::Clear() {
    places_.clear();
    freed_.clear();
    index_.clear();
}

std::vector<std::string> InventoryItems::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(index_.size());
    for (const Place& p : places_)
        if (p.used) keys.push_back(p.entry.first);
    return keys;
}

std::vector<InventoryItems::Entry> InventoryItems::Entries() const {
    std::vector<Entry> entries;
    entries.reserve(index_.size());
    for (const Place& p : places_)
        if (p.used) entries.push_back(p.entry);
    return entries;
}
