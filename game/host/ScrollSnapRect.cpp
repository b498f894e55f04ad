/*
 * Lays the pages out one viewport apart and moves the content so that one of them fills the view.
 * Buttons and fast swipes step from the current page, slow drags go to the nearest one, and both
 * set a target that Update glides to. Reaching page 0 or 5 also starts a timed jump to its twin.
 * The current page changes as soon as a snap begins, while the marked indicator follows the
 * content. Start must run the setup before pages can move; until then one requested page is kept.
 */
#include "game/host/ScrollSnapRect.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRect.h"
#include "game/host/zainter.h"

ENG_STATIC_RESET(ScrollSnapRect) {
    ScrollSnapRect::Instance = nullptr;
    ScrollSnapRect::startingPage = 0;
    ScrollSnapRect::randomStartPos = 0;
}

namespace {
constexpr int kHomeScene = 1;
// Left squared to save the root, so limits compared with it must be squared too.
float SquaredDistance(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}
}  // namespace

ScrollSnapRect::ScrollSnapRect() {
    Expose("NextScreen", &ScrollSnapRect::NextScreen);
    Expose("PreviousScreen", &ScrollSnapRect::PreviousScreen);
    Expose("LoadMain", &ScrollSnapRect::LoadMain);
}

void ScrollSnapRect::Awake() {
    if (Instance && Instance != this) {
        // The flag keeps Start from setting up this copy, should it still run before the object is
        // gone.
        duplicate_ = true;
        scene().Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void ScrollSnapRect::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the pager that stays.
    if (Instance == this) Instance = nullptr;
}

void ScrollSnapRect::Start() {
    if (duplicate_) return;
    static std::minstd_rand random{std::random_device{}()};
    // Both ends are included, so the start is page 1, 2 or 3 and not a twin page.
    randomStartPos = std::uniform_int_distribution<int>(1, 3)(random);
    startingPage = randomStartPos;
    SetUp();
}

void ScrollSnapRect::SetUp() {
    _scrollRectComponent = gameObject().GetComponent<eng::ScrollRect>();
    if (!_scrollRectComponent || !_scrollRectComponent->content()) {
        eng::LogError("ScrollSnapRect: its object needs a scroll view with content");
        return;
    }
    _container = _scrollRectComponent->content();
    // The content's children are the pages, in their order; an extra child would count as a page.
    _pageCount = static_cast<int>(_container->gameObject().children().size());
    // A view that scrolls both ways counts as horizontal.
    _horizontal = !(_scrollRectComponent->vertical && !_scrollRectComponent->horizontal);
    _lerp = false;
    SetPagePositions();
    // Must be set before SetPage below, which does nothing until then.
    setUp_ = true;
    // A page asked for before the pager was first shown (the promotion icon opens the panel and
    // turns the pager in the same step) wins over the random start.
    const int first =
        pendingPage_ >= 0 ? std::clamp(pendingPage_, 0, _pageCount - 1) : startingPage;
    pendingPage_ = -1;
    SetPage(first);
    InitPageSelection();
    // Comes after SetPage, because marking reads the current page to handle the twins.
    SetPageSelection(first);
    if (nextButton) nextButton->onClick.AddOperation(&gameObject(), "NextScreen");
    if (prevButton) prevButton->onClick.AddOperation(&gameObject(), "PreviousScreen");
}

// With a view 800 wide and six pages the total is 4800. Page 0 lies at 400 - 2400 = -2000, page 1
// at -1200, and so on up to 2000. The content moves opposite to the page it shows, so the stored
// positions are 2000, 1200, 400, -400, -1200 and -2000.
void ScrollSnapRect::SetPagePositions() {
    eng::UiRect* view = _scrollRectComponent->viewport();
    if (!view) view = gameObject().GetComponent<eng::UiRect>();
    const eng::Rect r = view->rect();
    const int size = static_cast<int>(_horizontal ? r.width : r.height);
    // A swipe of a full page or more is not a fast swipe; it settles on the nearest page.
    _fastSwipeThresholdMaxLimit = size;
    const int total = size * _pageCount;
    _container->SetSize(_horizontal ? glm::vec2(total, 0) : glm::vec2(0, total));
    _container->SetAnchoredPosition(_horizontal ? glm::vec2(total / 2, 0)
                                                : glm::vec2(0, -(total / 2)));
    _pagePositions.clear();
    const auto& pages = _container->gameObject().children();
    for (int i = 0; i < _pageCount; ++i) {
        const float along = static_cast<float>(size / 2 - total / 2 + i * size);
        const glm::vec2 place = _horizontal ? glm::vec2(along, 0) : glm::vec2(0, -along);
        if (auto* page = pages[static_cast<std::size_t>(i)]->GetComponent<eng::UiRect>())
            page->SetAnchoredPosition(place);
        _pagePositions.push_back(-place);
    }
}

glm::vec2 ScrollSnapRect::contentPosition() const {
    return _container ? _container->anchoredPosition() : glm::vec2(0.0f);
}

void ScrollSnapRect::SetPage(int page) {
    if (!setUp_ || _pageCount == 0) return;
    page = std::clamp(page, 0, _pageCount - 1);
    _container->SetAnchoredPosition(_pagePositions[static_cast<std::size_t>(page)]);
    _currentPage = page;
}

void ScrollSnapRect::LerpToPage(int page) {
    if (!setUp_) {
        // Only the latest request is kept for the setup.
        pendingPage_ = page;
        return;
    }
    if (_pageCount == 0) return;
    page = std::clamp(page, 0, _pageCount - 1);
    _lerpTo = _pagePositions[static_cast<std::size_t>(page)];
    _lerp = true;
    // Set before the content arrives, so a second press during the snap steps on from the target
    // page.
    _currentPage = page;
}

// Indicators work all or none: a missing sprite, a count other than the page count or an icon
// without an image leaves marking off.
void ScrollSnapRect::InitPageSelection() {
    _showPageSelection = false;
    _pageSelectionImages.clear();
    _previousPageSelectionIndex = -1;
    if (!unselectedPage || !selectedPage || !pageSelectionIcons) return;
    const auto& icons = pageSelectionIcons->children();
    if (static_cast<int>(icons.size()) != _pageCount) return;
    for (eng::GameObject* icon : icons) {
        eng::Image* image = icon->GetComponent<eng::Image>();
        if (!image) return;
        _pageSelectionImages.push_back(image);
    }
    _showPageSelection = true;
}

void ScrollSnapRect::SetPageSelection(int page) {
    if (!_showPageSelection || page < 0 || page >= _pageCount) return;
    if (_previousPageSelectionIndex == page) return;
    if (_previousPageSelectionIndex >= 0) {
        eng::Image* old =
            _pageSelectionImages[static_cast<std::size_t>(_previousPageSelectionIndex)];
        old->sprite = unselectedPage;
        old->SetNativeSize();
    }
    eng::Image* now = _pageSelectionImages[static_cast<std::size_t>(page)];
    now->sprite = selectedPage;
    // The two sprites may differ in size, so the image is fitted again after each change.
    now->SetNativeSize();
    // Stored before the twin calls below, so their recursion ends at the equality test above.
    // While gliding from page 4 to 5, a mark on 4 is moved to 1 within the same call.
    _previousPageSelectionIndex = page;
    // The twin pages never show as marked: their real page does.
    if (_currentPage == 5) SetPageSelection(1);
    if (_currentPage == 0) SetPageSelection(4);
}

int ScrollSnapRect::GetNearestPage() const {
    const glm::vec2 at = contentPosition();
    int nearest = 0;
    float best = 0.0f;
    for (int i = 0; i < _pageCount; ++i) {
        const float d = SquaredDistance(at, _pagePositions[static_cast<std::size_t>(i)]);
        // Page 0 sets the first best value; on a tie the lower page wins.
        if (i == 0 || d < best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

void ScrollSnapRect::Update() {
    if (!setUp_ || !_lerp) return;
    // The share of the remaining way covered in this frame: 10 * 1/60 is about 0.17. The cap at 1
    // keeps a frame longer than 0.1 s from overshooting.
    const float t = std::min(decelerationRate * static_cast<float>(time().frameDeltaTime), 1.0f);
    const glm::vec2 at = contentPosition();
    _container->SetAnchoredPosition(at + (_lerpTo - at) * t);
    // Steps that shrink with the distance may never land exactly, so within 0.5 units (0.25
    // squared) the content is put on the target and leftover scroll speed is stopped.
    if (SquaredDistance(contentPosition(), _lerpTo) < 0.25f) {
        _container->SetAnchoredPosition(_lerpTo);
        _lerp = false;
        _scrollRectComponent->StopMovement();
    }
    if (_showPageSelection) SetPageSelection(GetNearestPage());
}

void ScrollSnapRect::PlayClick() {
    if (zainter::instance) zainter::instance->ZaKlike();
}

// Pages 0 to 3 step forward, and page 4 glides to 5 and wraps to 1. On page 5, with the jump still
// to come, only the click is heard.
void ScrollSnapRect::NextScreen() {
    if (_currentPage <= 3) {
        LerpToPage(_currentPage + 1);
    } else if (_currentPage == 4) {
        LerpToPage(5);
        StartSequence(ForwardWrap());
    }
    PlayClick();
}

// The mirror of NextScreen: page 1 glides to 0 and wraps to 4, and page 0 only clicks.
void ScrollSnapRect::PreviousScreen() {
    if (_currentPage >= 2) {
        LerpToPage(_currentPage - 1);
    } else if (_currentPage == 1) {
        LerpToPage(0);
        StartSequence(BackwardWrap());
    }
    PlayClick();
}

void ScrollSnapRect::JumpToTwin(int page) {
    // The snap towards the twin page ends here: left running, it would carry the content back
    // to the twin while the pager says it shows the real page.
    _lerp = false;
    SetPage(page);
    if (_showPageSelection) SetPageSelection(page);
}

eng::Sequence ScrollSnapRect::ForwardWrap() {
    // The real page is marked at once, while the content still glides to its copy; the jump
    // follows 0.26 s later.
    SetPageSelection(1);
    co_await eng::WaitSeconds(kWrapDelay);
    JumpToTwin(1);
}

eng::Sequence ScrollSnapRect::BackwardWrap() {
    SetPageSelection(4);
    co_await eng::WaitSeconds(kWrapDelay);
    JumpToTwin(4);
}

eng::Sequence ScrollSnapRect::SettleCheck() {
    co_await eng::WaitSeconds(kSettleCheck);
    // Tested after the wait, so a page chosen meanwhile counts. The jump comes 0.2 s after the
    // release in all.
    if (_currentPage == 5 && _showPageSelection) {
        SetPageSelection(1);
        co_await eng::WaitSeconds(kSettleJump);
        JumpToTwin(1);
    } else if (_currentPage == 0 && _showPageSelection) {
        SetPageSelection(4);
        co_await eng::WaitSeconds(kSettleJump);
        JumpToTwin(4);
    }
}

void ScrollSnapRect::OnBeginDrag(const eng::PointerEvent&) {
    // Stops a running snap, which would otherwise pull the content against the finger.
    _lerp = false;
    _dragging = false;
}

void ScrollSnapRect::OnDrag(const eng::PointerEvent&) {
    if (!setUp_) return;
    // The first movement, not the press, starts the clock and fixes the start position for
    // OnEndDrag.
    if (!_dragging) {
        _dragging = true;
        _timeStamp = time().unscaledTime;
        _startPosition = contentPosition();
    } else if (_showPageSelection) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::OnEndDrag(const eng::PointerEvent&) {
    if (!setUp_) return;
    const glm::vec2 now = contentPosition();
    // Positive means towards the next page in both directions. Horizontally, moving from 1200 to
    // 1050 gives 150, above the limit of 100, so within 0.3 s it turns to the next page.
    const float distance = _horizontal ? _startPosition.x - now.x : now.y - _startPosition.y;
    const double took = time().unscaledTime - _timeStamp;
    const float size = std::abs(distance);
    if (took < fastSwipeThresholdTime && size > static_cast<float>(fastSwipeThresholdDistance) &&
        size < static_cast<float>(_fastSwipeThresholdMaxLimit)) {
        if (distance > 0)
            NextScreen();
        else
            PreviousScreen();
    } else {
        LerpToPage(GetNearestPage());
        StartSequence(SettleCheck());
    }
    _dragging = false;
}

void ScrollSnapRect::LoadMain() {
    engine().scenes().LoadScene(kHomeScene);
}
