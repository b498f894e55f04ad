#pragma once
// The owned foods and their counts, in the order the fridge shelf shows them: insertion order,
// except that a food added after removals takes the place of the food removed last (freed places
// are reused last-freed first). The order decides which food stands in which slot and the order
// of the saved string, so it is kept exactly.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class InventoryItems {
  public:
    using Entry = std::pair<std::string, std::int32_t>;

    bool Contains(const std::string& id) const { return index_.contains(id); }
    // 0 for a food that is not kept.
    std::int32_t Count(const std::string& id) const;
    // Sets the count, adding the food (at the next place in the order) when it is new.
    void Set(const std::string& id, std::int32_t count);
    // Forgets the food; false when it was not kept.
    bool Remove(const std::string& id);
    void Clear();

    std::size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }
    // The foods in order.
    std::vector<std::string> Keys() const;
    std::vector<Entry> Entries() const;

  private:
    struct Place {
        Entry entry;
        bool used = false;
    };
    std::vector<Place> places_;
    std::vector<std::size_t> freed_;  // last freed at the back
    std::unordered_map<std::string, std::size_t> index_;
};
