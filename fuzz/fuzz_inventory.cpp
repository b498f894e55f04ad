// The saved food inventory ("_items"): whatever is read, what is written of it reads back the
// same, and writing that again gives the same string.
#include "FuzzKit.h"
#include "game/economy/InventoryString.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzkit::Quiet();
    const InventoryItems read = ParseInventory(fuzzkit::Text(data, size));
    const std::string written = FormatInventory(read.Entries());
    const InventoryItems again = ParseInventory(written);
    FUZZ_CHECK(again.Entries() == read.Entries());
    FUZZ_CHECK(FormatInventory(again.Entries()) == written);
    for (const auto& [id, count] : read.Entries())
        FUZZ_CHECK(!id.empty() && count > 0);
    return 0;
}
