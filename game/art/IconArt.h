#pragma once
// The interface's icons, 100 x 100 units each, looked up by name. Icons are flat symbols with the
// cocoa outline and no background; "button" and "panel" are the backgrounds they sit on.
#include <string>
#include <vector>

#include "engine/render/VectorPicture.h"

namespace art {

// Names: room buttons "room-living", "room-kitchen", "room-wc", "room-bedroom",
// "room-supermarket"; "coin", "level-star"; meters "meter-hunger", "meter-happiness",
// "meter-toilet", "meter-sleep"; "microphone", "microphone-off", "settings"; arrows
// "arrow-left", "arrow-right", "arrow-up", "arrow-down", "back"; and "close", "check", "plus",
// "lock", "play", "pause", "sound-on", "sound-off", "wardrobe", "arrange", "minigames", "gift",
// "heart", "video", "button", "panel".
eng::VectorPicture IconPicture(const std::string& name);
eng::PicturePtr IconPicturePtr(const std::string& name);
bool HasIcon(const std::string& name);
std::vector<std::string> IconNames();

}  // namespace art
