#pragma once
// The pieces of the home scene and the small makers they share. BuildHomeScene calls the
// pieces in this order: managers and message receivers, camera, rooms, pet, display, wiring.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Color.h"
#include "engine/render/VectorPicture.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Scene;
class Slider;
class Text;
}  // namespace eng

void BuildHomeCamera(eng::Scene& scene);
void BuildHomeRooms(eng::Scene& scene);
void BuildHomePet(eng::Scene& scene);
void BuildHomeHud(eng::Scene& scene);
// The mini-game console, its panel's launchers and the sleepy hint (after the display).
void BuildHomeMiniGames(eng::Scene& scene);
// The gym, the guitar stage, the music mode, the television and the background music.
void BuildHomeActivities(eng::Scene& scene);
// The home's background tunes, and the one its music will start with made on the sound worker
// while the rest of the scene is built.
std::vector<eng::ClipPtr> HomeTunes();
void MakeFirstHomeTuneSoon();
// The need signals: pulsing red meters and the pet's thought bubble (after the HUD and the pet).
void BuildNeedSignals(eng::Scene& scene);
// Sets every scene-value field of the managers from the objects named after them.
void WireHome(eng::Scene& scene);

namespace home {

// The object of that name, shown or not; a missing one is a fault of the builder and throws.
eng::GameObject& NeedObject(const eng::Scene& scene, const std::string& name);

// A flat picture in the world, `size` units large, its centre at `position` (local to parent).
eng::GameObject& WorldPicture(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                              eng::PicturePtr picture, glm::vec2 size, glm::vec3 position);

// An interface object placed in its parent by anchor (0..1 of the parent), pivot and offset.
eng::GameObject& UiBox(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                       glm::vec2 anchor, glm::vec2 pivot, glm::vec2 offset, glm::vec2 size);
// The same, stretched over the whole parent.
eng::GameObject& UiFill(eng::Scene& scene, const std::string& name, eng::GameObject* parent);
// Adds a picture (or a plain colour block when picture is null) to an interface object.
eng::Image& AddImage(eng::GameObject& object, eng::PicturePtr picture,
                     eng::Color color = eng::Color::White());
eng::Text& AddText(eng::GameObject& object, const std::string& text, float fontSize,
                   eng::Color color);
// A picture button.
eng::Button& IconButton(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                        eng::PicturePtr picture, glm::vec2 anchor, glm::vec2 offset,
                        glm::vec2 size);
// A meter bar 0..maxValue with a coloured fill; the fill object is named name + "Fill".
eng::Slider& MeterBar(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                      glm::vec2 offset, glm::vec2 size, eng::Color fill, float maxValue);

}  // namespace home
