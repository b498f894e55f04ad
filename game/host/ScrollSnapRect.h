#pragma once
// The promotion pager: turns a scroll view into a carousel of six pages that snaps to whole
// pages and wraps around. Pages 1 to 4 are the real pages, page 0 is a copy of page 4 and page 5
// a copy of page 1; after a snap to page 0 or 5 the carousel jumps without animation to the twin
// real page, so paging seems endless. It sits on the scroll view's object and hears its drags.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
class Button;
class Image;
class ScrollRect;
class UiRect;
}  // namespace eng

class ScrollSnapRect : public eng::Component<ScrollSnapRect>, public eng::UiDragHandler {
  public:
    // --- settings -----------------------------------------------------------------------
    // A swipe shorter than this many seconds may be a fast swipe...
    float fastSwipeThresholdTime = 0.3f;
    // ... when it moved the content by more than this (and less than a page).
    int fastSwipeThresholdDistance = 100;
    // Speed of the snap animation.
    float decelerationRate = 10.0f;
    eng::Button* prevButton = nullptr;
    eng::Button* nextButton = nullptr;
    eng::SpritePtr unselectedPage;
    eng::SpritePtr selectedPage;
    // The parent of the page indicators, one image per page.
    eng::ObjectRef pageSelectionIcons;

    // --- class-wide ---------------------------------------------------------------------
    static inline ScrollSnapRect* Instance = nullptr;
    static inline int startingPage = 0;
    static inline int randomStartPos = 0;

    // The delay of the jump to the twin page after a button or fast swipe reached page 0 or 5,
    // and the settle check after a slow drag.
    static constexpr double kWrapDelay = 0.26;
    static constexpr double kSettleCheck = 0.05;
    static constexpr double kSettleJump = 0.15;

    ScrollSnapRect();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void NextScreen();
    void PreviousScreen();
    // Snap to a page (the page index is clamped to the pages there are).
    void LerpToPage(int page);
    void PozStr(int page) { LerpToPage(page); }
    void PozStr1(int page) { LerpToPage(page); }
    void PozStr2(int page) { LerpToPage(page); }
    void PozStr3(int page) { LerpToPage(page); }
    void PozStr4(int page) { LerpToPage(page); }
    void PozStr5(int page) { LerpToPage(page); }
    // Jump to a page without animation.
    void SetPage(int page);
    // Back to the home scene.
    void LoadMain();

    // Drags of the scroll view.
    void OnBeginDrag(const eng::PointerEvent& e) override;
    void OnDrag(const eng::PointerEvent& e) override;
    void OnEndDrag(const eng::PointerEvent& e) override;

    int currentPage() const { return _currentPage; }
    int pageCount() const { return _pageCount; }
    bool snapping() const { return _lerp; }
    bool showsPageSelection() const { return _showPageSelection; }
    // The page whose indicator is marked (-1 for none).
    int markedPage() const { return _previousPageSelectionIndex; }
    glm::vec2 contentPosition() const;
    glm::vec2 pagePosition(int page) const { return _pagePositions.at(page); }

  private:
    void SetUp();
    void SetPagePositions();
    void InitPageSelection();
    void SetPageSelection(int page);
    int GetNearestPage() const;
    void PlayClick();
    void JumpToTwin(int page);
    eng::Sequence ForwardWrap();
    eng::Sequence BackwardWrap();
    eng::Sequence SettleCheck();

    int _fastSwipeThresholdMaxLimit = 0;
    eng::ScrollRect* _scrollRectComponent = nullptr;
    eng::UiRect* _container = nullptr;
    int _pageCount = 0;
    bool _horizontal = true;
    std::vector<glm::vec2> _pagePositions;
    int _currentPage = 0;
    bool _lerp = false;
    glm::vec2 _lerpTo{0.0f};
    bool _dragging = false;
    double _timeStamp = 0.0;
    glm::vec2 _startPosition{0.0f};
    bool _showPageSelection = false;
    int _previousPageSelectionIndex = -1;
    std::vector<eng::Image*> _pageSelectionImages;
    bool duplicate_ = false;
    bool setUp_ = false;
    int pendingPage_ = -1;
};
