/*
 * Checks the icon set by replaying each icon into a recording and comparing the commands. Names
 * the game relies on are listed here and must be drawn, while the rest of the set, as the art
 * itself reports it, only has to be distinct. Unknown names must still give something visible and
 * be logged, and shared icons must come back as one object.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "game/art/IconArt.h"
#include "tests/game/art/ArtTestKit.h"

namespace {

// The icons the home screen and its panels need.
const char* const kRequired[] = {
    "room-living",      "room-kitchen", "room-wc",     "room-bedroom",
    "room-supermarket", "coin",         "level-star",  "meter-hunger",
    "meter-happiness",  "meter-toilet", "meter-sleep", "microphone",
    "microphone-off",   "settings",     "arrow-left",  "arrow-right",
    "arrow-up",         "arrow-down",   "back",        "close",
    "sound-on",         "sound-off",    "play",        "pause",
};

TEST(IconArt, EveryIconTheGameNeedsIsDrawnAndNoTwoAlike) {
    // Filled by both loops, so a further icon is compared with the required ones as well as with
    // its own kind.
    std::map<std::string, std::string> drawnBy;
    for (const char* name : kRequired) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(art::HasIcon(name));
        const auto r = arttest::Record(art::IconPicture(name));
        EXPECT_GE(r.fills + r.strokes, 2);
        EXPECT_EQ(r.texts, 0);
        EXPECT_EQ(r.openSaves, 0);
        ASSERT_TRUE(r.bounds.has_value());
        EXPECT_GE(r.bounds->x, -1.0f);
        EXPECT_LE(r.bounds->x + r.bounds->width, 101.0f);
        // The insert fails if an earlier icon recorded the same commands, and the entry then names
        // that icon.
        auto [it, fresh] = drawnBy.emplace(r.commands, name);
        EXPECT_TRUE(fresh) << name << " draws the same as " << it->second;
    }
    // And the rest of the set is distinct too.
    for (const std::string& name : art::IconNames()) {
        const auto r = arttest::Record(art::IconPicture(name));
        auto [it, fresh] = drawnBy.emplace(r.commands, name);
        // The required icons come round again here and meet their own entry, which is no clash.
        // Only an entry under another name is one.
        EXPECT_TRUE(fresh || it->second == name) << name << " draws the same as " << it->second;
    }
}

TEST(IconArt, AnUnknownIconIsAQuestionMarkAndSaysSo) {
    // Has to exist before the icon is asked for, to catch the message logged on the way.
    eng::LogCapture log;
    const auto r = arttest::Record(art::IconPicture("teleporter"));
    EXPECT_FALSE(art::HasIcon("teleporter"));
    EXPECT_GE(r.fills, 1);
    EXPECT_TRUE(log.Contains("teleporter"));
    // The fallback must not be mistaken for a real icon, so it is compared with one.
    EXPECT_NE(r.commands, arttest::Record(art::IconPicture("coin")).commands);
}

TEST(IconArt, IconsAreNamedAndShared) {
    // The picture's name gets an "icon-" prefix, but lookups use the bare name.
    EXPECT_EQ(art::IconPicture("coin").name, "icon-coin");
    EXPECT_EQ(art::IconPicturePtr("coin"), art::IconPicturePtr("coin"));
    EXPECT_EQ(art::IconPicturePtr("coin")->size, glm::vec2(100.0f, 100.0f));
}

}  // namespace
