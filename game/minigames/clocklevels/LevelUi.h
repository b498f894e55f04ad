#pragma once
// The level list: a button per level (numbered by its place among its siblings and its
// chapter), a lock over each chapter not yet reached, and the list's paging by swipes.
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
class Button;
class Image;
class Text;
class UiRect;
}  // namespace eng

namespace clocklevels {

class UiControl;
struct GameManagerData;

struct LevelUiData {
    GameManagerData* data = nullptr;
    eng::Image* levelIma = nullptr;
    eng::Image* StarBackGround = nullptr;
    eng::Image* starIma = nullptr;
    eng::Text* textLevel = nullptr;
    eng::Button* button = nullptr;

    // The scene's locked look: no button, the lock colour.
    void LockLevel();
};

class LevelUi : public eng::Component<LevelUi> {
  public:
    std::int32_t chapter = 1;
    std::int32_t level = 0;
    LevelUiData uiData;
    UiControl* uiControl = nullptr;

    LevelUi();
    void Awake() override;
    void OnEnable() override { Refresh(); }
    // Shows the button's state for the unlocked level.
    void Refresh();
    // Plays the button's level.
    void ButtonLevel();
};

class ChapterControl : public eng::Component<ChapterControl> {
  public:
    std::int32_t chapter = 1;
    eng::ObjectRef Lock;
    GameManagerData* gameData = nullptr;

    void OnEnable() override { Refresh(); }
    void Refresh();
    // The chapter's first level.
    std::int32_t FirstLevel() const;
};

// Snaps the level list to whole pages after a swipe.
class ScrollViewControl : public eng::Component<ScrollViewControl>,
                          public eng::UiPointerHandler,
                          public eng::UiDragHandler {
  public:
    float speedScroll = 0.2f;
    GameManagerData* gameData = nullptr;
    float beginMouse = 0.0f;
    std::int32_t delta = 800;  // page width
    glm::vec3 newPosition{0.0f};
    bool move = false;
    eng::UiRect* content = nullptr;  // the list that moves (scene value)
    std::int32_t pages = 3;

    ScrollViewControl();
    void OnEnable() override { OpenAtLevel(); }
    void Update() override;
    // The page of the level to play next.
    void OpenAtLevel();
    void NextPage();
    void PreviousPage();
    float ListX() const;
    std::int32_t Page() const;

    void OnUiPointerDown(const eng::PointerEvent& e) override;
    void OnUiPointerUp(const eng::PointerEvent& e) override;
    void OnDrag(const eng::PointerEvent& e) override;
    void OnEndDrag(const eng::PointerEvent& e) override;

  private:
    void SetListX(float x);
    void GlideToPage(int page);
    void Snap(float endMouse);
    float pixelsPerUnit() const;
};

}  // namespace clocklevels
