/*
 * Sets the look of the level buttons and chapter locks from the unlocked level in the shared game
 * data, and pages the list they sit on. The list's x is 0 on the first page and falls by delta for
 * each further page. A press or drag stops a running glide, the release chooses a page through
 * Snap, and Update then eases the list towards newPosition while move is set.
 */
#include "game/minigames/clocklevels/LevelUi.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/minigames/clocklevels/GameManagerData.h"
#include "game/minigames/clocklevels/LevelLibrary.h"
#include "game/minigames/clocklevels/UiControl.h"

namespace clocklevels {

void LevelUiData::LockLevel() {
    if (button) button->SetInteractable(false);
    if (levelIma && data) levelIma->color = data->colorUiLock;
    if (StarBackGround) StarBackGround->gameObject().SetActive(false);
}

LevelUi::LevelUi() {
    Expose("ButtonLevel", &LevelUi::ButtonLevel);
}

void LevelUi::Awake() {
    // Numbered by its place among its siblings, ten to a chapter.
    const eng::GameObject* parent = gameObject().GetParent();
    int index = 0;
    if (parent) {
        const auto& siblings = parent->children();
        index = static_cast<int>(std::find(siblings.begin(), siblings.end(), &gameObject()) -
                                 siblings.begin());
    }
    // The first button of chapter 2 gets 0 + 20 - 9 = 11, so the chapters start at 1, 11 and 21.
    level = index + 10 * chapter - 9;
    if (uiData.textLevel) uiData.textLevel->text = std::to_string(level);
}

void LevelUi::Refresh() {
    const GameManagerData* data = uiData.data;
    if (!data) return;
    if (uiData.textLevel) uiData.textLevel->color = data->LevelColour();
    // A level without a readable file (or time limit) stays locked, whatever is unlocked.
    if (!LevelLibrary::Get().Playable(level) || level > data->levelUnlock) {
        uiData.LockLevel();
        if (uiData.textLevel) uiData.textLevel->color = data->colorUiLock;
        return;
    }
    if (uiData.button) uiData.button->SetInteractable(true);
    // With levelUnlock at 5, levels 1 to 4 show their star, and level 5 gets the active colour
    // without one.
    if (level < data->levelUnlock) {
        if (uiData.levelIma) uiData.levelIma->color = data->colorUiUnlock;
        if (uiData.StarBackGround) {
            uiData.StarBackGround->gameObject().SetActive(true);
            uiData.StarBackGround->color = data->LevelColour();
        }
        if (uiData.starIma) uiData.starIma->color = data->Clock;
    } else {
        if (uiData.levelIma) uiData.levelIma->color = data->colorUiActive;
        if (uiData.StarBackGround) uiData.StarBackGround->gameObject().SetActive(false);
    }
}

void LevelUi::ButtonLevel() {
    if (uiControl) uiControl->PlayLevel(level);
}

std::int32_t ChapterControl::FirstLevel() const {
    return 10 * chapter - 9;
}

void ChapterControl::Refresh() {
    // Locked until the chapter's first level is reached.
    if (Lock && gameData) Lock->SetActive(gameData->levelUnlock < FirstLevel());
}

ScrollViewControl::ScrollViewControl() {
    Expose("NextPage", &ScrollViewControl::NextPage);
    Expose("PreviousPage", &ScrollViewControl::PreviousPage);
}

float ScrollViewControl::ListX() const {
    return content ? content->anchoredPosition().x : 0.0f;
}

void ScrollViewControl::SetListX(float x) {
    if (!content) return;
    content->SetAnchoredPosition({x, content->anchoredPosition().y});
}

std::int32_t ScrollViewControl::Page() const {
    // During a glide the target counts rather than the current place, so two quick NextPage calls
    // go two pages on.
    const float target = move ? newPosition.x : ListX();
    return static_cast<std::int32_t>(std::lround(-target / static_cast<float>(delta)));
}

// Jumps without a glide. Level 10 gives page 0 and level 11 page 1; with three pages, level 31
// would give page 3 and is held at 2.
void ScrollViewControl::OpenAtLevel() {
    if (!gameData) return;
    // The page of the chapter that holds the level, ten levels a page.
    const int page = std::clamp((gameData->currenLevel - 1) / 10, 0, pages - 1);
    move = false;
    SetListX(static_cast<float>(delta * -page));
}

void ScrollViewControl::GlideToPage(int page) {
    page = std::clamp(page, 0, pages - 1);
    newPosition = {static_cast<float>(delta * -page), 0.0f, 0.0f};
    move = true;
}

void ScrollViewControl::NextPage() {
    GlideToPage(Page() + 1);
}

void ScrollViewControl::PreviousPage() {
    GlideToPage(Page() - 1);
}

float ScrollViewControl::pixelsPerUnit() const {
    const eng::Canvas* canvas = content ? content->rootCanvas() : nullptr;
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

void ScrollViewControl::OnUiPointerDown(const eng::PointerEvent& e) {
    beginMouse = e.position.x;
    move = false;
}

void ScrollViewControl::OnUiPointerUp(const eng::PointerEvent& e) {
    // A drag is settled by OnEndDrag. A plain press has to snap here, because OnUiPointerDown may
    // have stopped a glide between two pages.
    if (!e.dragging) Snap(e.position.x);
}

void ScrollViewControl::OnDrag(const eng::PointerEvent& e) {
    move = false;
    // The pointer moves in screen pixels but the list in canvas units, so the scale is divided out
    // to keep the list under the finger.
    SetListX(ListX() + e.delta.x / pixelsPerUnit());
}

void ScrollViewControl::OnEndDrag(const eng::PointerEvent& e) {
    beginMouse = e.pressPosition.x;
    Snap(e.position.x);
}

void ScrollViewControl::Snap(float endMouse) {
    const float x = ListX();
    const float span = static_cast<float>(delta);
    if (x <= -static_cast<float>(pages) * span || x >= 0.0f) {
        // Dragged past either end: back to the nearest page that exists.
        GlideToPage(x >= 0.0f ? 0 : pages - 1);
        return;
    }
    // Truncation goes towards zero. At x = -1000 and a span of 800, -1.25 becomes -1: a swipe to
    // the left makes it -2 and opens page 2, while a swipe to the right stays at -1 and returns to
    // page 1.
    int a = static_cast<int>(std::trunc(x / span));
    if (endMouse < beginMouse) a -= 1;
    GlideToPage(-a);
}

void ScrollViewControl::Update() {
    if (!move) return;
    const float x = ListX();
    // The clamp keeps a long frame from carrying the list past its target.
    const float t = std::clamp(speedScroll * static_cast<float>(time().deltaTime()), 0.0f, 1.0f);
    const float next = x + (newPosition.x - x) * t;
    // Each step covers only a part of the remaining way, so the last tenth of a unit is closed at
    // once to let the glide end.
    if (std::abs(newPosition.x - next) < 0.1f) {
        SetListX(newPosition.x);
        move = false;
        return;
    }
    SetListX(next);
}

}  // namespace clocklevels
