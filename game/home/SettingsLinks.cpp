/*
 * Finds Links.json, reads it whole and turns its two values into addresses that can be opened.
 * Reading and parsing are separate, so the parser also serves the case without a file, with an
 * empty object as its text. A bad file or value does not stop the game: it falls back to the
 * default pages.
 */
#include "game/home/SettingsLinks.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "game/economy/DataFiles.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrivacyDefault = "docs/privacy.html";
constexpr const char* kMoreGamesDefault = "README.md";

std::string ToAddress(const std::string& value, const std::string& root) {
    if (value.starts_with("https://") || value.starts_with("http://") ||
        value.starts_with("file://"))
        return value;
    return "file://" + (fs::path(root) / value).lexically_normal().string();
}

std::string Field(const nlohmann::json& doc, const char* key, const char* fallback) {
    // A number, null or list under the key counts as missing.
    if (doc.is_object() && doc.contains(key) && doc[key].is_string())
        return doc[key].get<std::string>();
    return fallback;
}

}  // namespace

SettingsLinks ParseSettingsLinks(const std::string& jsonText, const std::string& root) {
    // The last argument turns exceptions off; broken text comes back as a discarded value instead.
    nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded()) {
        eng::LogError("Links.json is not valid JSON; the settings open the game's own pages");
        doc = nlohmann::json::object();
    }
    return {ToAddress(Field(doc, "privacy", kPrivacyDefault), root),
            ToAddress(Field(doc, "moreGames", kMoreGamesDefault), root)};
}

SettingsLinks ReadSettingsLinks() {
    const std::string path = FindDataFile("Links.json");
    if (path.empty()) {
        // Items.json serves only to locate the root: /game/data/Items.json gives /game after two
        // parent steps.
        const std::string catalogue = FindDataFile("Items.json");
        const std::string root = catalogue.empty()
                                     ? fs::current_path().string()
                                     : fs::path(catalogue).parent_path().parent_path().string();
        return ParseSettingsLinks("{}", root);
    }
    // A file that cannot be opened yields empty text, which the parser logs as invalid before
    // using the defaults.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return ParseSettingsLinks(text.str(), fs::path(path).parent_path().parent_path().string());
}
