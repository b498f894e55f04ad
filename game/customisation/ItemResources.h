#pragma once
// The resources the item containers load, made for every catalogue item: the model
// "Prefabs/<section>/<category>/<id>" (the item's drawing filling its container's frame, or for
// fur a dye that repaints the pet), the texture "Textures/<section>/<category>/<id>" and, for the
// wardrobe's eyes, one texture per eye: ".../<id>/left" and ".../<id>/right" (named for the
// viewer's sides) and ".../<id>/1" and ".../<id>/2" (the right and left material's).
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"

class DatabaseManager;

// Where a container's model is drawn: its size in world units and its pivot. A container without
// one draws its model one unit high, in its drawing's proportions.
class ModelFrame : public eng::Component<ModelFrame> {
  public:
    ModelFrame() = default;
    ModelFrame(glm::vec2 s, glm::vec2 p = {0.5f, 0.5f}) : size(s), pivot(p) {}
    glm::vec2 size{1.0f, 1.0f};
    glm::vec2 pivot{0.5f, 0.5f};
};

// Registers what is not registered yet; safe to call again.
void RegisterItemResources(const DatabaseManager& database);
