#pragma once
// Shared by the art kit's tests: what a picture draws, written down by a recording painter, and
// the catalogue's ids read from the shipped Items.json.
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/RecordingPainter.h"
#include "engine/render/VectorPicture.h"

namespace arttest {

struct Recording {
    std::string commands;  // every call, one per line
    int fills = 0;
    int strokes = 0;
    int texts = 0;
    int openSaves = 0;
    std::optional<eng::Rect> bounds;
};

inline Recording Record(const eng::VectorPicture& picture) {
    eng::RecordingPainter painter;
    if (picture.draw) picture.draw(painter);
    Recording r;
    for (const std::string& c : painter.commands())
        r.commands += c + "\n";
    r.fills = painter.fillCount();
    r.strokes = painter.strokeCount();
    r.texts = static_cast<int>(painter.texts().size());
    r.openSaves = painter.openSaves();
    r.bounds = painter.paintedBounds();
    return r;
}

inline nlohmann::json Catalogue() {
    std::ifstream in(std::string(PET_SOURCE_DIR) + "/data/Items.json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// Every id in one section, by category, in file order.
inline std::map<std::string, std::vector<std::string>> IdsOf(const nlohmann::json& catalogue,
                                                             const std::string& section) {
    std::map<std::string, std::vector<std::string>> out;
    for (auto& [category, items] : catalogue.at(section).items())
        for (auto& item : items)
            out[category].push_back(item.at("id").get<std::string>());
    return out;
}

}  // namespace arttest
