#pragma once
// Small catalogues for the tests: a valid document that tests change one key at a time, and
// files to read them from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/economy/CatalogueLayout.h"

namespace catalogue_test {

// Every section and category present; each item category holds one item whose id names its
// place ("<section>/<category>") and each food type one food; two levels, one reminder category.
inline nlohmann::json SmallCatalogue() {
    nlohmann::json doc = nlohmann::json::object();
    for (const ItemCategory& c : kItemCategories) {
        const std::string place = std::string(c.section) + "/" + std::string(c.category);
        doc[std::string(c.section)][std::string(c.category)] = nlohmann::json::array(
            {{{"id", place}, {"title", "Title of " + place}, {"levelUnlock", 2}, {"price", 30}}});
    }
    int n = 1;
    for (std::string_view type : kFoodTypes) {
        const std::string t(type);
        doc["food"][t] =
            nlohmann::json::array({{{"id", "food-" + t + "-" + std::to_string(n) + "-X"},
                                    {"title", "Food of " + t},
                                    {"levelUnlock", 1},
                                    {"price", 10 + n},
                                    {"restors", 20 + n},
                                    {"shelf", 1 + n % 3}}});
        ++n;
    }
    doc["Levels"] = nlohmann::json::array(
        {{{"id", 1}, {"xp", 0}, {"coins", 0}}, {{"id", 2}, {"xp", 40}, {"coins", 25}}});
    doc["notification"]["hunger"] =
        nlohmann::json::array({{{"message", "Feed me!"}}, {{"message", "I'm hungry."}}});
    return doc;
}

// A file of this test's own under the test temp folder.
inline std::string WriteFile(const std::string& name, const std::string& text) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "catalogue-tests" /
                                (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    return file.string();
}

inline std::string WriteCatalogue(const nlohmann::json& doc) {
    return WriteFile("Items.json", doc.dump(2));
}

inline std::string RealCatalogue() {
    return std::string(PET_SOURCE_DIR) + "/data/Items.json";
}

}  // namespace catalogue_test
