#pragma once
// What every mini-game scene carries, made in one call from its builder: the object
// "MiniGameKit" with the coin relay `Moneyyy`, the happiness counter `HappinesMiniGames`, the
// focus pause `MiniGamePause` (with its "Paused" overlay) and the back key by the game's rule,
// plus small makers for the game's own display (a canvas, labels and buttons in the home
// scene's look).
#include <glm/glm.hpp>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/VectorPicture.h"
#include "game/minigames/kit/MiniGameExits.h"

namespace eng {
class Button;
class GameObject;
class Scene;
class Text;
}  // namespace eng

namespace minigame {

// The scene's "Main Camera": orthographic, looking along +z from z = -10 at the origin, half a
// view height of `halfHeight` world units (the portrait view is 0.5625 times as wide).
eng::GameObject& MainCamera(eng::Scene& scene, eng::Color background, float halfHeight = 5.0f);

// Canvas units of every mini-game display (portrait, like the home scene).
inline constexpr glm::vec2 kCanvasSize{540.0f, 960.0f};

// Adds "MiniGameKit" and the canvas "MiniGameOverlay" with the "Paused" panel (hidden).
eng::GameObject& AddMiniGameKit(eng::Scene& scene, BackRule backRule);

// A canvas over the whole screen (sortingOrder orders several canvases).
eng::GameObject& Canvas(eng::Scene& scene, const std::string& name, int sortingOrder = 10);
// An interface object placed in its parent by anchor (0..1 of the parent), pivot and offset.
eng::GameObject& Box(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                     glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);
// A bold label (no pointer catching).
eng::Text& Label(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                 const std::string& text, float fontSize, glm::vec2 anchor, glm::vec2 offset,
                 glm::vec2 size, eng::Color color);
// A rounded card panel (hidden when `shown` is false).
eng::GameObject& Card(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                      glm::vec2 size, bool shown);
// A button with a picture; `label` (may be empty) is written under the picture's centre.
eng::Button& PictureButton(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                           eng::PicturePtr picture, glm::vec2 anchor, glm::vec2 offset,
                           glm::vec2 size);
// A wide rounded button with a text on it.
eng::Button& TextButton(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                        const std::string& text, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
                        eng::Color fill, float fontSize = 34.0f);
// The coin counter of a game's display: coin picture and number; returns the number's text.
eng::Text& CoinCounter(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                       glm::vec2 anchor, glm::vec2 offset);

}  // namespace minigame
