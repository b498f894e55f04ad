/*
 * Measures text with cairo on a small surface and checks where lines break and what font size the
 * layout settles on, with box widths taken from measured text, so no glyph widths are written
 * down.
 */
#include <gtest/gtest.h>

#include "engine/platform/Fonts.h"
#include "engine/platform/Surface.h"
#include "engine/platform/UiDrawer.h"
#include "engine/ui/Text.h"

using eng::platform::BreakLines;
using eng::platform::LayOutText;

namespace {

struct Layout : ::testing::Test {
    eng::platform::SurfacePtr surface = eng::platform::MakeSurface(8, 8);
    eng::platform::ContextPtr cr{cairo_create(surface.get())};
    // Selects the font on the shared context before measuring and leaves it selected, so a later
    // call that relies on the current font gets this size.
    float Width(const std::string& s, float size = 40.0f) {
        eng::platform::SelectFont(cr.get(), size, false);
        return eng::platform::MeasureLine(cr.get(), s).width;
    }
};

}  // namespace

TEST_F(Layout, LinesBreakAtNewlinesAndBetweenWordsThatDoNotFit) {
    eng::platform::SelectFont(cr.get(), 40.0f, false);
    const float oneWord = Width("feed");
    EXPECT_EQ(BreakLines(cr.get(), "feed the cat", 0.0f),
              (std::vector<std::string>{"feed the cat"}));
    EXPECT_EQ(BreakLines(cr.get(), "feed\nthe cat", 0.0f),
              (std::vector<std::string>{"feed", "the cat"}));
    // Two words and a space need more than two word widths, so at 1.5 each word gets its own line.
    EXPECT_EQ(BreakLines(cr.get(), "feed feed feed", oneWord * 1.5f),
              (std::vector<std::string>{"feed", "feed", "feed"}));
    // A word longer than the width stays whole.
    EXPECT_EQ(BreakLines(cr.get(), "extraordinarily", oneWord),
              (std::vector<std::string>{"extraordinarily"}));
}

TEST_F(Layout, BestFitShrinksTheTextUntilItFitsButNotBelowItsMinimum) {
    eng::Text text("a rather long label for a small box");
    text.fontSize = 60;
    text.wrap = false;
    const float box = Width(text.text, 30.0f) + 1.0f;  // fits at about size 30

    EXPECT_FLOAT_EQ(LayOutText(cr.get(), text, box, 200).fontSize, 60.0f);  // no best fit
    text.bestFit = true;
    const auto fitted = LayOutText(cr.get(), text, box, 200);
    EXPECT_LE(fitted.fontSize, 30.0f);
    EXPECT_GT(fitted.fontSize, 24.0f);
    text.minSize = 45;
    // The box fits size 30 or so, but the minimum of 45 wins and the text stays wider than its
    // box.
    EXPECT_FLOAT_EQ(LayOutText(cr.get(), text, box, 200).fontSize, 45.0f);
}
