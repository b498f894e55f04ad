/*
 * Turns a section and category, a category alone or a catalogue item id into a picture. A request
 * first looks for a matching row in the room and wardrobe tables; Make then ties that row's draw
 * function to one variant, or falls back to a cardboard box when there is no row, and a warning is
 * logged. The shared-pointer calls keep their results in static maps, so asking again returns the
 * same picture. The remaining calls answer questions from the same tables without making a
 * picture.
 */
#include "game/art/FurnitureArt.h"

#include <map>
#include <tuple>

#include "engine/core/Log.h"
#include "game/art/FurnitureDrawings.h"
#include "game/art/Shapes.h"

namespace art {
namespace {

using furniture::Category;

// Returns the first match in table order, which is what decides between two sections that share a
// category name. The result points at the table's own row, not at a copy made for the loop.
template <class F>
const Category* FindCategory(F matches) {
    for (auto table : {furniture::LivingRoom(), furniture::Kitchen(), furniture::Bathroom(),
                       furniture::Bedroom(), furniture::Wardrobe()})
        for (const Category& c : table)
            if (matches(c)) return &c;
    return nullptr;
}

const Category* Find(const std::string& section, const std::string& category) {
    return FindCategory(
        [&](const Category& c) { return section == c.section && category == c.category; });
}

// A cardboard box: what an unknown category shows.
void Crate(eng::Painter& p) {
    Box(p, 14, 30, 72, 60, 4, pal::Wood);
    Shape(p, {{14, 30}, {30, 14}, {70, 14}, {86, 30}}, Lighten(pal::Wood, 0.2f));
    Box(p, 44, 30, 12, 60, 0, pal::Sand, 2);
}

// Brings any variant into 0 to count - 1. In C++ the remainder of a negative number is negative,
// hence the added count: with 5 variants, 7 gives 2 and -1 gives 4. The check for count keeps the
// division away from zero.
int Wrap(int variant, int count) {
    if (count <= 0) return 0;
    return ((variant % count) + count) % count;
}

eng::VectorPicture Make(const Category* c, const std::string& name, int variant) {
    eng::VectorPicture pic;
    pic.name = name;
    if (!c) {
        pic.size = {100, 100};
        pic.draw = &Crate;
        return pic;
    }
    pic.size = c->size;
    const int v = Wrap(variant, c->variants);
    auto draw = c->draw;
    // Captures the function and the number by value, so the picture needs neither the row nor the
    // caller's arguments when it is painted later.
    pic.draw = [draw, v](eng::Painter& p) { draw(p, v); };
    return pic;
}

// Uses the variant as asked for, before wrapping, so variants 2 and 7 of a five-variant category
// have different names but the same drawing.
std::string NameOf(const std::string& section, const std::string& category, int variant) {
    return section + "/" + category + "/" + std::to_string(variant);
}

}  // namespace

eng::VectorPicture FurniturePicture(const std::string& section, const std::string& category,
                                    int variant) {
    const Category* c = Find(section, category);
    if (!c) eng::LogWarning("No drawing for " + section + "/" + category + ": showing a box");
    return Make(c, NameOf(section, category, variant), variant);
}

eng::VectorPicture FurniturePicture(const std::string& category, int variant) {
    const Category* c = FindCategory([&](const Category& k) { return category == k.category; });
    if (!c) {
        eng::LogWarning("No drawing for category " + category + ": showing a box");
        return Make(nullptr, "?/" + category + "/" + std::to_string(variant), variant);
    }
    return Make(c, NameOf(c->section, c->category, variant), variant);
}

namespace {
// The category and variant of "<room>-<kind>-<number>", where the room is the section's first
// word ("living", "bed"); no category when the id names none.
std::pair<const Category*, int> ItemCategory(const std::string& itemId) {
    const std::size_t a = itemId.find('-');
    const std::size_t b = itemId.rfind('-');
    // Rejects ids with fewer than two hyphens or with nothing between them. In "living-tv-3" the
    // hyphens are at 6 and 9, giving "living", "tv" and "3"; a kind may contain hyphens of its
    // own.
    if (a == std::string::npos || b == std::string::npos || b <= a + 1) return {nullptr, 0};
    const std::string room = itemId.substr(0, a);
    const std::string kind = itemId.substr(a + 1, b - a - 1);
    const std::string digits = itemId.substr(b + 1);
    if (digits.empty() || digits.size() > 4 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return {nullptr, 0};
    const Category* c = FindCategory([&](const Category& k) {
        const std::string section = k.section;
        return kind == k.idKind && section.rfind(room, 0) == 0;
    });
    return {c, std::stoi(digits) - 1};
}
}  // namespace

bool HasItemPicture(const std::string& itemId) {
    // The number has to be well formed, but it is not compared with the variant count, since
    // larger numbers wrap.
    return ItemCategory(itemId).first != nullptr;
}

eng::VectorPicture ItemPicture(const std::string& itemId) {
    // "<room>-<kind>-<number>", where the room is the section's first word ("living", "bed").
    const std::size_t a = itemId.find('-');
    const std::size_t b = itemId.rfind('-');
    if (a != std::string::npos && b != std::string::npos && b > a + 1) {
        const std::string room = itemId.substr(0, a);
        const std::string kind = itemId.substr(a + 1, b - a - 1);
        const std::string digits = itemId.substr(b + 1);
        // At most six digits, all of them decimal, so std::stoi below can neither throw nor
        // overflow.
        const bool number = !digits.empty() && digits.size() < 7 &&
                            digits.find_first_not_of("0123456789") == std::string::npos;
        const Category* c = FindCategory([&](const Category& k) {
            const std::string section = k.section;
            // A search that may match at position 0 alone, which makes it a prefix test: "bed"
            // fits the section "bed-room".
            return kind == k.idKind && section.rfind(room, 0) == 0;
        });
        if (c && number) {
            // Numbers count from the category's firstNumber: if that is 1, "-3" becomes variant 2.
            // A number below it turns negative and Make wraps it round to the end.
            eng::VectorPicture pic = Make(c, itemId, std::stoi(digits) - c->firstNumber);
            return pic;
        }
    }
    eng::LogWarning("No drawing for item " + itemId + ": showing a box");
    return Make(nullptr, itemId, 0);
}

eng::PicturePtr FurniturePicturePtr(const std::string& section, const std::string& category,
                                    int variant) {
    static std::map<std::tuple<std::string, std::string, int>, eng::PicturePtr> made;
    // Looking up a new key inserts an empty pointer, which is filled just below. Boxes for unknown
    // categories are kept too, so their warning appears once per key and not at every request.
    auto& slot = made[{section, category, variant}];
    if (!slot)
        slot = std::make_shared<eng::VectorPicture>(FurniturePicture(section, category, variant));
    return slot;
}

eng::PicturePtr ItemPicturePtr(const std::string& itemId) {
    static std::map<std::string, eng::PicturePtr> made;
    auto& slot = made[itemId];
    if (!slot) slot = std::make_shared<eng::VectorPicture>(ItemPicture(itemId));
    return slot;
}

bool HasFurniturePicture(const std::string& section, const std::string& category) {
    return Find(section, category) != nullptr;
}

int FurnitureVariantCount(const std::string& section, const std::string& category) {
    const Category* c = Find(section, category);
    return c ? c->variants : 0;
}

std::vector<std::pair<std::string, std::string>> FurnitureCategories() {
    std::vector<std::pair<std::string, std::string>> out;
    // The same tables in the same order as in FindCategory; a new table has to be added in both
    // places, or its categories would be listed but not found, or the reverse.
    for (auto table : {furniture::LivingRoom(), furniture::Kitchen(), furniture::Bathroom(),
                       furniture::Bedroom(), furniture::Wardrobe()})
        for (const Category& c : table)
            out.emplace_back(c.section, c.category);
    return out;
}

}  // namespace art
