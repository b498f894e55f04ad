/*
 * Finds the drawing for a food id such as "food-fruits-3-apple". The id is split into type, number
 * and name; the type picks a table of entries and the name picks the drawing in it. Ids that are
 * malformed or have no match get a covered dish, so callers still receive a picture.
 */
#include "game/art/FoodArt.h"

#include <cctype>
#include <map>

#include "engine/core/Log.h"
#include "game/art/FoodDrawings.h"
#include "game/art/Shapes.h"

namespace art {
namespace {

struct TypeTable {
    const char* type;
    std::span<const food::Entry> (*entries)();
};

// The order here is the order FoodTypes returns.
constexpr TypeTable kTypes[] = {
    {"desserts", &food::Desserts},     {"drinks", &food::Drinks}, {"fast-food", &food::FastFood},
    {"fruits", &food::Fruits},         {"meals", &food::Meals},   {"potions", &food::Potions},
    {"vegetables", &food::Vegetables},
};

food::Draw FindDrawing(const std::string& foodId) {
    // The number plays no part in the search: ids that differ only in it find the same drawing.
    const auto parts = SplitFoodId(foodId);
    if (!parts) return nullptr;
    for (const TypeTable& t : kTypes) {
        if (parts->type != t.type) continue;
        for (const food::Entry& e : t.entries())
            if (parts->name == e.name) return e.draw;
    }
    return nullptr;
}

// A silver cloche: what a food without its own drawing shows.
void CoveredDish(eng::Painter& p) {
    food::Plate(p, 50, 78, 44, 10);
    p.NewPath();
    p.MoveTo(12, 76);
    // The control points are at y = 30, but the curve's top is 0.25 * 76 + 0.75 * 30 = 41.5, so
    // the knob at y = 36 with radius 5 sits on it.
    p.CurveTo(12, 30, 88, 30, 88, 76);
    p.ClosePath();
    FillOutlined(p, pal::Grey);
    Disc(p, 50, 36, 5, pal::GreyDark);
    Shine(p, 32, 56, 5, 10);
}

}  // namespace

std::optional<FoodIdParts> SplitFoodId(const std::string& foodId) {
    const std::string prefix = "food-";
    if (foodId.rfind(prefix, 0) != 0) return std::nullopt;
    // The first digit ends the type, so a type may hold hyphens, as "fast-food" does, but no
    // digits.
    std::size_t digits = foodId.find_first_of("0123456789", prefix.size());
    // Asks for at least one character of type and a hyphen before the number; "food-1" is refused.
    if (digits == std::string::npos || digits < prefix.size() + 2 || foodId[digits - 1] != '-')
        return std::nullopt;
    std::size_t end = digits;
    while (end < foodId.size() && std::isdigit(static_cast<unsigned char>(foodId[end])))
        ++end;
    FoodIdParts parts;
    parts.type = foodId.substr(prefix.size(), digits - 1 - prefix.size());
    parts.number = std::stoi(foodId.substr(digits, end - digits));
    // An id may stop after its number, which leaves the name empty.
    if (end < foodId.size()) {
        if (foodId[end] != '-') return std::nullopt;
        parts.name = foodId.substr(end + 1);
    }
    return parts;
}

bool HasFoodPicture(const std::string& foodId) {
    return FindDrawing(foodId) != nullptr;
}

eng::VectorPicture FoodPicture(const std::string& foodId) {
    eng::VectorPicture picture;
    picture.name = foodId;
    picture.size = {100.0f, 100.0f};
    if (food::Draw draw = FindDrawing(foodId)) {
        picture.draw = draw;
    } else {
        eng::LogWarning("No drawing for food \"" + foodId + "\": showing a covered dish");
        picture.draw = &CoveredDish;
    }
    return picture;
}

eng::PicturePtr FoodPicturePtr(const std::string& foodId) {
    static std::map<std::string, eng::PicturePtr> made;
    // Looking first means the picture is built, and a missing drawing logged, once per id.
    auto it = made.find(foodId);
    if (it == made.end())
        it = made.emplace(foodId, std::make_shared<eng::VectorPicture>(FoodPicture(foodId))).first;
    return it->second;
}

std::vector<std::string> FoodTypes() {
    std::vector<std::string> out;
    for (const TypeTable& t : kTypes)
        out.emplace_back(t.type);
    return out;
}

std::vector<std::string> FoodNames(const std::string& type) {
    // Stays empty for an unknown type.
    std::vector<std::string> out;
    for (const TypeTable& t : kTypes)
        if (type == t.type)
            for (const food::Entry& e : t.entries())
                out.emplace_back(e.name);
    return out;
}

}  // namespace art
