/*
 * Converts clocks and time limits between JSON text and structs. The Read functions load a file
 * and hand its text to the matching Parse function, which checks the shape before it takes values
 * out. Bad input is reported through `fault`, not by an exception, and a fault found part way
 * empties the list, so callers never get half a file. The Write functions produce text and leave
 * saving to the caller.
 */
#include "game/minigames/clocklevels/LevelFile.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace clocklevels {
namespace {

using nlohmann::json;

// Four integers, or the reason they are not.
std::optional<std::array<int, 4>> FourInts(const json& value) {
    if (!value.is_array() || value.size() != 4) return std::nullopt;
    std::array<int, 4> out{};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!value[i].is_number_integer()) return std::nullopt;
        const auto v = value[i].get<long long>();
        // Checked while still a long long, so the narrowing to int below cannot lose digits.
        if (v < -100000 || v > 100000) return std::nullopt;
        out[i] = static_cast<int>(v);
    }
    return out;
}

// Binary mode passes the bytes on unchanged. A file that exists but cannot be opened also gives
// nullopt, which the Read functions report as "not found".
std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first line of nlohmann's message, without its "[json.exception...]" prefix.
std::string ParseFault(const json::parse_error& e) {
    std::string what = e.what();
    // Cuts up to and including the first "] "; a message without one is kept whole.
    if (const auto close = what.find("] "); close != std::string::npos) what.erase(0, close + 2);
    return "not valid JSON (" + what + ")";
}

}  // namespace

// Whole and part each carry the sign: [1, 30, -2, -15] gives x = 1 + 30/60 = 1.5 and y = -2 -
// 15/60 = -2.25.
DataObject DataObject::FromArrays(const std::array<int, 4>& p, const std::array<int, 4>& s) {
    DataObject d;
    d.position = {static_cast<float>(p[0]) + static_cast<float>(p[1]) / 60.0f,
                  static_cast<float>(p[2]) + static_cast<float>(p[3]) / 60.0f, 0.0f};
    d.scale = {static_cast<float>(s[0]) + static_cast<float>(s[1]) / 60.0f,
               static_cast<float>(s[2]) + static_cast<float>(s[3]) / 60.0f, 2.0f};
    return d;
}

std::array<int, 4> LevelData::Encode(float x, float y) {
    const auto part = [](float v, int whole) {
        return static_cast<int>(std::trunc((v - static_cast<float>(whole)) * 100.0f));
    };
    const auto wx = static_cast<int>(std::trunc(x));
    const auto wy = static_cast<int>(std::trunc(y));
    return {wx, part(x, wx), wy, part(y, wy)};
}

LevelData LevelData::From(glm::vec3 position, glm::vec3 scale) {
    return {Encode(position.x, position.y), Encode(scale.x, scale.y)};
}

LevelFileResult ParseLevelFile(const std::string& text) {
    LevelFileResult r;
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        r.fault = ParseFault(e);
        return r;
    }
    if (!doc.is_array()) {
        r.fault = "not a JSON array of clocks";
        return r;
    }
    if (doc.empty()) {
        r.fault = "holds no clock";
        return r;
    }
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const json& entry = doc[i];
        const std::string which = "clock " + std::to_string(i + 1);
        // The keys are tested first because operator[] on a const json must not be given a missing
        // key.
        if (!entry.is_object() || !entry.contains("p") || !entry.contains("s")) {
            r.fault = which + " is not an object with \"p\" and \"s\"";
            r.clocks.clear();
            return r;
        }
        const auto p = FourInts(entry["p"]);
        const auto s = FourInts(entry["s"]);
        if (!p || !s) {
            r.fault = which + ": \"p\" and \"s\" must be arrays of 4 integers";
            r.clocks.clear();
            return r;
        }
        DataObject d = DataObject::FromArrays(*p, *s);
        // Tested on the combined value, as a whole of 1 with a part of -60 also comes to 0.
        if (d.scale.x <= 0.0f || d.scale.y <= 0.0f) {
            r.fault = which + " has a scale of 0 or below";
            r.clocks.clear();
            return r;
        }
        r.clocks.push_back(d);
    }
    return r;
}

LevelFileResult ReadLevelFile(const std::filesystem::path& path) {
    const auto text = ReadText(path);
    if (!text) return {{}, "not found"};
    return ParseLevelFile(*text);
}

// An empty list gives an array with no entries, which ParseLevelFile refuses as holding no clock.
std::string WriteLevelFile(const std::vector<LevelData>& clocks) {
    // One clock a line, so a level reads (and diffs) clock by clock.
    std::string out = "[\n";
    for (std::size_t i = 0; i < clocks.size(); ++i) {
        json entry = {{"p", clocks[i].p}, {"s", clocks[i].s}};
        // The last entry gets no comma, since JSON does not allow a trailing one.
        out += "  " + entry.dump() + (i + 1 < clocks.size() ? ",\n" : "\n");
    }
    out += "]\n";
    return out;
}

// An empty "timeLevel" array is accepted here; whether there are enough limits is for the caller
// to check.
TimeLimitsResult ParseTimeLimits(const std::string& text) {
    TimeLimitsResult r;
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        r.fault = ParseFault(e);
        return r;
    }
    if (!doc.is_object() || !doc.contains("timeLevel") || !doc["timeLevel"].is_array()) {
        r.fault = "no \"timeLevel\" array";
        return r;
    }
    for (const json& v : doc["timeLevel"]) {
        // The type is tested first, so 13.5 or "13" is refused before get is called, and the upper
        // bound keeps the value within int.
        if (!v.is_number_integer() || v.get<long long>() <= 0 || v.get<long long>() > 3600) {
            r.fault = "\"timeLevel\" must hold whole seconds from 1 to 3600";
            r.timeLevel.clear();
            return r;
        }
        r.timeLevel.push_back(v.get<int>());
    }
    return r;
}

TimeLimitsResult ReadTimeLimits(const std::filesystem::path& path) {
    const auto text = ReadText(path);
    if (!text) return {{}, "not found"};
    return ParseTimeLimits(*text);
}

std::string WriteTimeLimits(const std::vector<int>& timeLevel) {
    // The inner braces are one key and value pair, which the library turns into an object rather
    // than an array.
    return json{{"timeLevel", timeLevel}}.dump() + "\n";
}

std::string LevelFileName(int level) {
    return std::to_string(level) + ".json";
}

}  // namespace clocklevels
