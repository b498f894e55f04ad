// The catalogue reader: any text is a catalogue or one CatalogueError naming the file; nothing
// else may escape (a number too large for a double once aborted the game).
#include "FuzzKit.h"
#include "game/economy/CatalogueError.h"
#include "game/economy/CatalogueParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzkit::Quiet();
    try {
        const Catalogue c = ParseCatalogue(fuzzkit::Text(data, size), "Items.json", nullptr);
        for (const auto& food : c.allFoodList)
            FUZZ_CHECK(food->Price >= 0 && food->Restors >= 0);
        for (std::size_t i = 0; i < c.levels.size(); ++i)
            FUZZ_CHECK(c.levels[i].Id == static_cast<int>(i) + 1 && c.levels[i].Coins >= 0);
    } catch (const CatalogueError& e) {
        FUZZ_CHECK(std::string(e.what()).rfind("catalogue Items.json: ", 0) == 0);
    }
    return 0;
}
