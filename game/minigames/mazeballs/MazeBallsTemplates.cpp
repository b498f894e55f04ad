#include "game/minigames/mazeballs/MazeBallsTemplates.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PictureRenderer.h"
#include "game/art/MazeBallsArt.h"
#include "game/art/Palette.h"
#include "game/art/Shapes.h"
#include "game/minigames/mazeballs/MazeBallsScene.h"
#include "game/minigames/mazeballs/ObstacleMove.h"

namespace mazeballs {
namespace {

namespace pal = art::pal;

constexpr float kBlockHeight = 0.9f;
constexpr float kWall = 0.2f;  // a wall's thickness
constexpr float kOutline = 0.045f;

// The ink outline of a flat face of the given size, in the face's own plane.
void Outline(eng::GameObject& face, glm::vec2 size) {
    auto& line = face.AddComponent<eng::LineRenderer>();
    line.useWorldSpace = false;
    line.loop = true;
    line.startWidth = line.endWidth = kOutline;
    line.startColor = line.endColor = pal::Ink;
    const float x = size.x * 0.5f, y = size.y * 0.5f;
    line.SetPositions({{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}});
}

eng::GameObject& Face(eng::Scene& scene, const char* name, eng::GameObject& block, glm::vec3 at,
                      glm::vec3 euler, glm::vec2 size, eng::Color colour) {
    eng::GameObject& face = scene.CreateObject(name, &block);
    face.transform.localPosition = at;
    face.transform.SetLocalEulerAngles(euler);
    auto& quad = face.AddComponent<eng::QuadRenderer>();
    quad.size = size;
    quad.color = colour;
    Outline(face, size);
    return face;
}

// A wall standing on the floor over x0..x1 across and z0..z1 along the lane (from the piece's
// origin, which is BallHeight above the floor): a solid box with its top and its face towards
// the player drawn.
void Block(eng::Scene& scene, eng::GameObject& piece, float x0, float x1, float z0, float z1,
           eng::Color colour) {
    const glm::vec3 size{x1 - x0, kBlockHeight, z1 - z0};
    eng::GameObject& block = scene.CreateObject("Block", &piece);
    const float middle = kBlockHeight * 0.5f - BallHeight;  // of the box, from the piece's origin
    block.transform.localPosition = {(x0 + x1) * 0.5f, middle, (z0 + z1) * 0.5f};
    block.AddComponent<eng::BoxCollider>(size);
    Face(scene, "Front", block, {0, 0, -size.z * 0.5f}, {0, 0, 0}, {size.x, size.y},
         art::Shade(colour, 0.18f));
    Face(scene, "Top", block, {0, size.y * 0.5f, 0}, {90, 0, 0}, {size.x, size.z},
         art::Lighten(colour, 0.25f));
}

struct Span {
    float x0, x1, z0 = 0.0f, z1 = kWall;
};
struct PieceRecipe {
    const char* name;
    eng::Color colour;
    std::vector<Span> blocks;
};

// Bars across the lane that leave room on one side, in the middle or in two places, and posts.
// No piece closes the lane, and the bars are thin: between two rows there is time to roll
// across to the next opening on the first levels.
std::vector<PieceRecipe> Recipes() {
    return {
        {"MazeBarLeft", pal::Teal, {{-4.8f, -0.8f}}},
        {"MazeBarRight", pal::Teal, {{0.8f, 4.8f}}},
        {"MazeMiddle", pal::Blue, {{-0.9f, 0.9f}}},
        {"MazePosts", pal::Orange, {{-2.65f, -2.15f}, {-0.25f, 0.25f}, {2.15f, 2.65f}}},
        {"MazeGate", pal::Purple, {{-4.8f, -1.3f}, {1.3f, 4.8f}}},
        {"MazeTwoGates", pal::Green, {{-4.8f, -2.5f}, {-0.5f, 0.5f}, {2.5f, 4.8f}}},
    };
}

}  // namespace

eng::GameObject& AddBallLook(eng::Scene& scene, eng::GameObject& ball, bool player) {
    eng::GameObject& shadow = scene.CreateObject("Shadow", &ball);
    shadow.transform.localPosition = {0, 0.01f - BallHeight, 0};
    shadow.transform.SetLocalEulerAngles({90, 0, 0});
    auto& soft = shadow.AddComponent<eng::PictureRenderer>(art::MazeBallShadowPicture(),
                                                           glm::vec2(player ? 0.8f : 0.75f));
    soft.sortingOrder = -1;

    eng::GameObject& look = scene.CreateObject("Look", &ball);
    look.transform.SetLocalEulerAngles({CameraPitch, 0, 0});
    look.AddComponent<eng::PictureRenderer>(
        player ? art::MazePlayerBallPicture() : art::MazeEnemyBallPicture(), glm::vec2(0.8f, 0.8f));
    return look;
}

std::vector<eng::GameObject*> BuildMazeTemplates(eng::Scene& scene) {
    std::vector<eng::GameObject*> out;
    for (const PieceRecipe& recipe : Recipes()) {
        eng::GameObject& piece = scene.CreateObject(recipe.name);
        piece.AddComponent<ObstacleMove>();
        for (const Span& span : recipe.blocks)
            Block(scene, piece, span.x0, span.x1, span.z0, span.z1, recipe.colour);
        piece.SetActive(false);
        out.push_back(&piece);
    }
    return out;
}

eng::GameObject& BuildEnemyBallTemplate(eng::Scene& scene) {
    eng::GameObject& ball = scene.CreateObject("EnemyBallTemplate");
    ball.AddComponent<ObstacleMove>();
    // Upright, as tall as wide: the controller's squash of x and z narrows its footprint.
    ball.AddComponent<eng::CapsuleCollider>(0.3f, 0.6f, eng::CapsuleCollider::Direction::Y);
    AddBallLook(scene, ball, false);
    ball.SetActive(false);
    return ball;
}

}  // namespace mazeballs
