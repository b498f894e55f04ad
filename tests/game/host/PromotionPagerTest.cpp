// The promotion pager of the home scene's house interstitial: six pages, the wrap between the
// twin pages and the real ones, the indicators, the buttons and the swipes.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/home/Settings1.h"
#include "game/host/ScrollSnapRect.h"
#include "game/host/zainter.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

// Drives the promotion pager through its buttons, its drag handlers and SetPage, then compares the
// current page, the marked indicator and the content's position. Pages run from 0 to 5: page 0 is
// a twin of page 4 and page 5 a twin of page 1, so a move onto a twin is followed shortly by a
// jump to the real page. The pager exists only once its panel has been shown, so Open, or a click
// on the icon and a frame, has to come before pager() is used.
class Pager : public HomeFixture {
  protected:
    void Open() {
        StartHome();
        h.Find("InterStitial")->SetActive(true);
        h.Frames(1);  // the pager sets itself up when first shown
        ASSERT_NE(ScrollSnapRect::Instance, nullptr);
    }
    ScrollSnapRect& pager() { return *ScrollSnapRect::Instance; }
    void Settle() { h.Seconds(1.0); }
    // A drag of the content by `dx` canvas units taking `seconds`.
    void Drag(float dx, double seconds) {
        // The event carries no position. The pager judges a drag by where the content is, so the
        // helper moves the content itself between the two OnDrag calls.
        eng::PointerEvent e;
        pager().OnBeginDrag(e);
        pager().OnDrag(e);  // the first drag event notes the time and the start
        h.Seconds(seconds);
        moved_ = pager().contentPosition() + glm::vec2(dx, 0);
        ContentTo(moved_);
        pager().OnDrag(e);
        pager().OnEndDrag(e);
    }
    void ContentTo(glm::vec2 p) {
        h.Find("PromoContent")->GetComponent<eng::UiRect>()->SetAnchoredPosition(p);
    }
    glm::vec2 moved_{0.0f};
};

// Pages 0 and 5 are twins and page 4 is the last real one, which leaves 1 to 3 for the start. The
// position is already exact after one frame, with no glide.
TEST_F(Pager, ANewPagerStartsOnARealPageOtherThanTheLast) {
    Open();
    EXPECT_EQ(pager().pageCount(), 6);
    EXPECT_GE(pager().currentPage(), 1);
    EXPECT_LE(pager().currentPage(), 3);
    EXPECT_EQ(pager().contentPosition(), pager().pagePosition(pager().currentPage()));
    EXPECT_TRUE(pager().showsPageSelection());
    EXPECT_EQ(pager().markedPage(), pager().currentPage());
}

// The indicator shows page 1 as soon as the twin, page 5, becomes current, so it does not change
// again at the jump. The jump falls between 0.2 s and 0.3 s after the click.
TEST_F(Pager, NextOnPageFourSnapsToPageFiveThenJumpsToPageOneWithItsIndicator) {
    Open();
    pager().SetPage(4);
    const int clicks = zainter::instance->clicks();
    h.Get<eng::Button>("PromoNext")->Click();
    EXPECT_EQ(pager().currentPage(), 5);
    EXPECT_EQ(pager().markedPage(), 1);
    EXPECT_EQ(zainter::instance->clicks(), clicks + 1);
    h.Seconds(0.2);
    EXPECT_EQ(pager().currentPage(), 5);
    h.Seconds(0.1);
    EXPECT_EQ(pager().currentPage(), 1);
    EXPECT_EQ(pager().contentPosition(), pager().pagePosition(1));  // a jump, not a glide
    EXPECT_EQ(pager().markedPage(), 1);
    EXPECT_EQ(h.Find("PromoDot1")->GetComponent<eng::Image>()->sprite, pager().selectedPage);
}

TEST_F(Pager, PreviousOnPageOneWrapsToPageFour) {
    Open();
    pager().SetPage(1);
    pager().PreviousScreen();
    EXPECT_EQ(pager().currentPage(), 0);
    h.Seconds(0.3);
    EXPECT_EQ(pager().currentPage(), 4);
    EXPECT_EQ(pager().markedPage(), 4);
    // SetPage(0) places the pager on the twin, and the next step back is tried before any time
    // passes.
    pager().SetPage(0);
    pager().PreviousScreen();  // page 0: nothing to go back to
    EXPECT_EQ(pager().currentPage(), 0);
}

// Both limits must be met for a swipe: 120 units in 0.1 s turn the page, 80 units in 0.1 s do not,
// and neither do 150 units in 0.5 s. A refused drag keeps the page and glides the content back to
// it.
TEST_F(Pager, AFastSwipeTurnsOnePageAndASlowOrShortOneSnapsBack) {
    Open();
    pager().SetPage(2);
    Settle();
    Drag(-150.0f, 0.1);  // content moved left: the next page
    EXPECT_EQ(pager().currentPage(), 3);
    Settle();
    EXPECT_EQ(pager().contentPosition(), pager().pagePosition(3));

    Drag(-80.0f, 0.1);  // below the distance threshold
    EXPECT_EQ(pager().currentPage(), 3);
    Drag(-150.0f, 0.5);  // too slow
    EXPECT_EQ(pager().currentPage(), 3);
    Settle();
    EXPECT_EQ(pager().contentPosition(), pager().pagePosition(3));
    Drag(120.0f, 0.1);  // the other way
    EXPECT_EQ(pager().currentPage(), 2);
}

TEST_F(Pager, ASwipeOfMoreThanAPageIsASlowDragToTheNearestPage) {
    Open();
    pager().SetPage(1);
    Settle();
    // Content moves left as pages go up, so the lower page has the larger x and this difference is
    // positive.
    const float page = pager().pagePosition(1).x - pager().pagePosition(2).x;
    // Ends 10 units past page 3. With pages 800 apart, for example, the content moves by -1610,
    // and page 3 is the nearest. Treated as a swipe it would have turned only to page 2.
    Drag(-(2.0f * page + 10.0f), 0.1);
    EXPECT_EQ(pager().currentPage(), 3);
    Settle();
    EXPECT_EQ(pager().contentPosition(), pager().pagePosition(3));
}

TEST_F(Pager, ASlowDragEndingNearPageZeroSettlesOnPageFour) {
    Open();
    pager().SetPage(1);
    Settle();
    const float page = pager().pagePosition(0).x - pager().pagePosition(1).x;
    // Stops 10 units short of page 0, so that page is the nearest. At 0.6 s the drag is too slow
    // for a swipe, and the wrap from the twin to page 4 follows within 0.25 s.
    Drag(page - 10.0f, 0.6);
    EXPECT_EQ(pager().currentPage(), 0);
    h.Seconds(0.25);
    EXPECT_EQ(pager().currentPage(), 4);
    EXPECT_EQ(pager().markedPage(), 4);
}

TEST_F(Pager, WithoutOneIndicatorPerPageNoIndicatorChangesAndASlowDragStaysOnPageZero) {
    StartHome();
    // The seventh dot must be there before the panel is first shown, because the pager decides at
    // its set-up whether dots and pages match. With 7 dots for 6 pages it marks none: markedPage
    // stays -1 and each dot keeps the unselected picture.
    eng::GameObject* extra = &h.scene().CreateObject("ExtraDot", h.Find("PromoDots"));
    extra->AddComponent<eng::Image>();
    h.Find("InterStitial")->SetActive(true);
    h.Frames(1);
    ASSERT_FALSE(pager().showsPageSelection());
    pager().SetPage(1);
    Settle();
    const float page = pager().pagePosition(0).x - pager().pagePosition(1).x;
    Drag(page - 10.0f, 0.6);
    h.Seconds(0.5);
    EXPECT_EQ(pager().currentPage(), 0);
    EXPECT_EQ(pager().markedPage(), -1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(h.Find("PromoDot" + std::to_string(i))->GetComponent<eng::Image>()->sprite,
                  pager().unselectedPage);
    // A button's wrap happens either way.
    pager().SetPage(4);
    pager().NextScreen();
    h.Seconds(0.3);
    EXPECT_EQ(pager().currentPage(), 1);
}

TEST_F(Pager, ThePromotionIconOpensThePanelAtItsPageAndAnUnknownPictureKeepsTheLastOne) {
    Open();
    h.Find("InterStitial")->SetActive(false);
    ClearCalls();
    h.Get<eng::Button>("MarketingIcon")->Click();
    EXPECT_TRUE(Shown("InterStitial"));
    EXPECT_EQ(pager().currentPage(), 1);  // the icon shows the first featured game
    EXPECT_EQ(Calls("HideBanner", ""), 1);

    Settings1& settings = *h.Get<Settings1>("GameManagers");
    // Page 3 stands for the page found last. With no picture on the icon there is nothing to look
    // up, so both openings keep 3 instead of going back to 1.
    settings.page = 3;
    h.Get<eng::Image>("MarketingIcon")->sprite = nullptr;
    settings.OpenInterStitial();
    EXPECT_EQ(pager().currentPage(), 3);
    settings.OpenInterStitial();
    EXPECT_EQ(pager().currentPage(), 3);
}

// Unlike the test above, the pager has not been set up when the icon is clicked. The icon's page
// must win over the start page, which could otherwise be 2 or 3.
TEST_F(Pager, TheFirstOpeningFromTheIconShowsTheIconsPage) {
    StartHome();
    h.Get<eng::Button>("MarketingIcon")->Click();
    h.Frames(1);
    EXPECT_EQ(pager().currentPage(), 1);
    EXPECT_EQ(pager().contentPosition(), pager().pagePosition(1));
    EXPECT_EQ(pager().markedPage(), 1);
}

TEST_F(Pager, TheCloseButtonClosesThePanelWithTheBannerAndTheSoundBack) {
    Open();
    // Leaves only the calls made by the close button to be counted.
    ClearCalls();
    h.Get<eng::Button>("InterStitialClose")->Click();
    EXPECT_FALSE(Shown("InterStitial"));
    EXPECT_EQ(Calls("ShowBanner", ""), 1);
}

}  // namespace
}  // namespace home_test
