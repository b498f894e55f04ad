#pragma once
// The drawings behind IconPicture, split over two files.
#include <span>

#include "engine/render/Painter.h"

namespace art::icons {

struct Entry {
    const char* name;
    void (*draw)(eng::Painter&);
};

// Rooms, coin, star, meters.
std::span<const Entry> GameIcons();
// Microphone, settings, arrows and the interface's controls.
std::span<const Entry> ControlIcons();

}  // namespace art::icons
