/*
 * Turns icon names into pictures by searching the game icons and then the control icons. The
 * cached form wraps the plain builder, so through it an unknown name logs its warning once and
 * then keeps the question mark.
 */
#include "game/art/IconArt.h"

#include <map>

#include "engine/core/Log.h"
#include "game/art/IconDrawings.h"
#include "game/art/Shapes.h"

namespace art {
namespace {

// The first match wins, so a name in both tables yields the game icon.
const icons::Entry* Find(const std::string& name) {
    for (auto table : {icons::GameIcons(), icons::ControlIcons()})
        for (const icons::Entry& e : table)
            if (name == e.name) return &e;
    return nullptr;
}

// A question mark in a circle, for a name with no icon.
void Unknown(eng::Painter& p) {
    Disc(p, 50, 50, 40, pal::Grey, 4);
    Curve(p, {36, 38}, {50, 12}, {62, 40}, 8, pal::White);
    Curve(p, {62, 40}, {50, 50}, {50, 60}, 8, pal::White);
    Disc(p, 50, 76, 5, pal::White, 0);
}

}  // namespace

eng::VectorPicture IconPicture(const std::string& name) {
    eng::VectorPicture pic;
    pic.name = "icon-" + name;
    pic.size = {100, 100};
    if (const icons::Entry* e = Find(name)) {
        pic.draw = e->draw;
    } else {
        eng::LogWarning("No icon named \"" + name + "\"");
        pic.draw = &Unknown;
    }
    return pic;
}

eng::PicturePtr IconPicturePtr(const std::string& name) {
    static std::map<std::string, eng::PicturePtr> made;
    // A new name gets an empty slot, and the reference lets the next line fill it in place, so
    // later calls share one picture.
    auto& slot = made[name];
    if (!slot) slot = std::make_shared<eng::VectorPicture>(IconPicture(name));
    return slot;
}

bool HasIcon(const std::string& name) {
    return Find(name) != nullptr;
}

std::vector<std::string> IconNames() {
    std::vector<std::string> out;
    for (auto table : {icons::GameIcons(), icons::ControlIcons()})
        for (const icons::Entry& e : table)
            out.emplace_back(e.name);
    return out;
}

}  // namespace art
