#pragma once
// The interface over the world: every drawn graphic in the interface's draw order (canvases by
// sorting order, parents before children), each in its own rectangle, turned and scaled with
// its object, clipped to the masks above it. Images show their sprite (kept in proportion, or
// partly filled) or a plain colour; texts are laid out in their rectangle with DejaVu Sans.
// Widgets look pressed or disabled through the state tint of their target graphics.
#include <string>
#include <vector>

#include "engine/platform/DrawStep.h"
#include "engine/platform/DrawTarget.h"
#include "engine/render/TextAnchor.h"

namespace eng {
class Scene;
class Text;
}  // namespace eng

namespace eng::platform {

void DrawInterface(DrawTarget& target, const Scene& scene);
// The same as a list of steps, one per graphic, in draw order (the layout is brought up to date).
void CollectInterface(DrawTarget& target, const Scene& scene, std::vector<DrawStep>& steps);

// How a text fills its box: the font size used (after best fit) and its lines.
struct TextLayout {
    float fontSize = 0.0f;
    std::vector<std::string> lines;
};
TextLayout LayOutText(cairo_t* cr, const Text& text, float boxWidth, float boxHeight);

}  // namespace eng::platform
