#pragma once
// The art kit's gallery: a development scene that players never reach. It shows the pet in
// idle, every kind of interface widget, world text, a particle burst and a line, and plays the
// "click" clip from a button; if it looks right, the kit works.
namespace eng {
class Scene;
}

void BuildGalleryScene(eng::Scene& scene);
