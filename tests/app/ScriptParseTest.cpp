/*
 * Feeds short script texts to ParseScript and checks what comes back: a list of actions, or a
 * ScriptError whose message names the file and line. Tests of well-formed text go through the
 * local Parse helper, which turns an error into a test failure and an empty list, so the size
 * assertion after it stops the test before an element is read. The malformed cases call
 * ParseScript directly and look at the message alone.
 */
#include <gtest/gtest.h>

#include "app/Script.h"

namespace {

using Kind = ScriptAction::Kind;

std::vector<ScriptAction> Parse(const std::string& text) {
    auto r = ParseScript(text, "s.txt");
    if (auto* e = std::get_if<ScriptError>(&r)) ADD_FAILURE() << e->message;
    // Alternative 0 of the variant is the action list. std::get throws when the variant holds the
    // error instead, hence the test before it.
    return std::holds_alternative<ScriptError>(r) ? std::vector<ScriptAction>{} : std::get<0>(r);
}

TEST(ScriptParse, ReadsEveryActionOfTheFormat) {
    auto a = Parse(R"(# a session
at 1.5 tap Konzola2d        # comment after an action
at 2.0 tap 270 480
at 2.5 call Konzola2d Close
at 2.6 call Ads Banerce some text
at 3.0 press EatButton
at 3.1 drag eatCollider over 0.5
at 3.6 drag 10 20
at 3.7 release

at 4.0 back
at 4.5 back hold 0.5
at 5.0 focus lost
at 5.5 focus gained
at 9.0 quit
)");
    ASSERT_EQ(a.size(), 13u);
    EXPECT_EQ(a[0].kind, Kind::Tap);
    EXPECT_EQ(a[0].target.object, "Konzola2d");
    EXPECT_DOUBLE_EQ(a[0].at, 1.5);
    EXPECT_FALSE(a[1].target.object);
    EXPECT_EQ(a[1].target.point, glm::vec2(270, 480));
    EXPECT_EQ(a[2].kind, Kind::Call);
    EXPECT_EQ(a[2].object, "Konzola2d");
    EXPECT_EQ(a[2].operation, "Close");
    EXPECT_FALSE(a[2].argument);
    // The argument is the whole rest of the line, its inner space included.
    EXPECT_EQ(a[3].argument, "some text");
    EXPECT_EQ(a[4].kind, Kind::Press);
    EXPECT_EQ(a[5].kind, Kind::Drag);
    EXPECT_DOUBLE_EQ(a[5].duration, 0.5);
    // A drag without "over" has no duration.
    EXPECT_DOUBLE_EQ(a[6].duration, 0.0);
    EXPECT_EQ(a[7].kind, Kind::Release);
    EXPECT_EQ(a[8].kind, Kind::Back);
    EXPECT_DOUBLE_EQ(a[9].duration, 0.5);
    EXPECT_EQ(a[10].kind, Kind::FocusLost);
    EXPECT_EQ(a[11].kind, Kind::FocusGained);
    EXPECT_EQ(a[12].kind, Kind::Quit);
    EXPECT_EQ(a[12].line, 15);
}

TEST(ScriptParse, ReadsThePlayersAnswerToThePermissionDialog) {
    auto a = Parse("at 6.5 permission allow\nat 7 permission deny\n");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].kind, Kind::Permission);
    EXPECT_TRUE(a[0].allow);
    EXPECT_EQ(a[1].kind, Kind::Permission);
    EXPECT_FALSE(a[1].allow);
}

TEST(ScriptParse, OrdersByTimeKeepingLineOrderForTies) {
    // The quit comes first in the text but last in time. A and B share a time, so a sort that is
    // not stable could swap them.
    auto a = Parse("at 2 quit\nat 1 tap A\nat 1 tap B\n");
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].target.object, "A");
    EXPECT_EQ(a[1].target.object, "B");
    EXPECT_EQ(a[2].kind, Kind::Quit);
}

class ScriptParseErrors : public ::testing::TestWithParam<const char*> {};

TEST_P(ScriptParseErrors, NameTheLine) {
    std::string text = std::string("at 0.5 tap A\n") + GetParam() + "\n";
    auto r = ParseScript(text, "s.txt");
    ASSERT_TRUE(std::holds_alternative<ScriptError>(r));
    const std::string& m = std::get<ScriptError>(r).message;
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(m.rfind("s.txt:2: ", 0), 0u) << m;
    EXPECT_EQ(m.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptParseErrors,
                         ::testing::Values("tap A", "at x tap A", "at -1 tap A", "at 1 jump",
                                           "at 1 tap", "at 1 tap 10", "at 1 drag A under 2",
                                           "at 1 drag A over", "at 1 call A", "at 1 back hold",
                                           "at 1 focus maybe", "at 1 release now",
                                           "at 1 quit please", "at 1 permission",
                                           "at 1 permission maybe"));

}  // namespace
