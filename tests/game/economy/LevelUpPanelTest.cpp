// The level-up panel: one row per item the new level unlocks, each with the picture of its kind,
// the fanfare, and closing that removes the rows and brings the banner back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "CoinLevelScene.h"
#include "game/economy/LevelUpPictures.h"

namespace {

using economy_test::EconomyScene;

// What one row shows: the item's title and the name of the picture it took.
using Row = std::pair<std::string, std::string>;

// Reads the rows back from the scene as title and picture name, so a test can compare the whole
// panel, order included, in one step.
class LevelUpPanelTest : public EconomyScene {
  protected:
    // From `level` with one point to go, gains it and lets the panel show.
    void LevelUpFrom(int level) {
        h.store().SetInt(PrefsKeys::level, level);
        StartHome();
        // The whole target is gained at once, which is enough from any experience, and whatever is
        // too much is dropped.
        levels().addXp(levels()._xpToLevelUp);
        h.Seconds(2.0);
    }
    std::vector<eng::GameObject*> RowObjects() {
        std::vector<eng::GameObject*> rows;
        // A destroyed row may still be listed as a child for a while, so it is left out here and
        // only rows that remain are counted.
        for (eng::GameObject* child : h.Find("ItemsGroupe")->children())
            if (!child->IsDestroyed()) rows.push_back(child);
        return rows;
    }
    std::vector<Row> Rows() {
        std::vector<Row> rows;
        for (eng::GameObject* row : RowObjects()) {
            // Each row needs a child "Image" and a child "Text" with these components; neither is
            // checked before use. A row whose image has no sprite is reported as "<template>".
            const auto* image = row->FindChild("Image")->GetComponent<eng::Image>();
            rows.emplace_back(row->FindChild("Text")->GetComponent<eng::Text>()->text,
                              image->sprite ? image->sprite->name : "<template>");
        }
        return rows;
    }
    // Takes the title from the loaded catalogue, so the tests name items by id only. The home must
    // have been started first. An unknown id fails the test but lets it run on with an empty
    // title.
    std::string Title(const std::string& id) {
        for (const auto& item : Managers::Database()->allItemsList())
            if (item->ID == id) return item->Title;
        ADD_FAILURE() << "no item " << id;
        return {};
    }
};

// The key is what stands between the first and the second dash, or up to the end when there is no
// second one, as in "living-tv". An id without a dash has no kind and gives an empty key.
TEST(LevelUpKinds, KindKeyIsTheSecondPartOfTheId) {
    EXPECT_EQ(LevelManager::KindKey("wardrobe-hat-2"), "hat");
    EXPECT_EQ(LevelManager::KindKey("wc-tiles-1"), "tiles");
    EXPECT_EQ(LevelManager::KindKey("bed-wallpictures-3"), "wallpictures");
    EXPECT_EQ(LevelManager::KindKey("living-tv"), "tv");
    EXPECT_EQ(LevelManager::KindKey("nodash"), "");
}

TEST(LevelUpKinds, EveryKindOfTheTableHasItsPictureField) {
    // A bare manager is enough: the test compares the addresses of its fields, so no sprite has to
    // be assigned.
    LevelManager manager;
    const std::vector<std::pair<const char*, eng::SpritePtr LevelManager::*>> expected = {
        {"tv", &LevelManager::Tv},
        {"carpet", &LevelManager::Carpet},
        {"wall", &LevelManager::Wall},
        {"floor", &LevelManager::Floor},
        {"picture", &LevelManager::Picture},
        {"fridge1", &LevelManager::Fridge},
        {"window", &LevelManager::window},
        {"table", &LevelManager::Table},
        {"tiles", &LevelManager::Tile},
        {"toilet", &LevelManager::Toilet},
        {"curtain", &LevelManager::Curtain},
        {"lamp", &LevelManager::Lamp},
        {"posteljina", &LevelManager::Posteljina},
        {"bedclothes", &LevelManager::Krevet},
        {"wallpictures", &LevelManager::Picture},
        {"eyes", &LevelManager::eyes},
        {"glasses", &LevelManager::glasses},
        {"hat", &LevelManager::hats},
        {"clothes", &LevelManager::clothes},
        {"fur", &LevelManager::fur},
        {"sminka", &LevelManager::Sminka},
        {"sminka1", &LevelManager::Karmin},
        {"kada", &LevelManager::Kade},
    };
    // PictureFor returns a pointer to the manager's own field. Two keys may share one, as
    // "picture" and "wallpictures" do, and a key outside the table gives null.
    for (const auto& [key, field] : expected)
        EXPECT_EQ(manager.PictureFor(key), &(manager.*field)) << key;
    // Catalogue category names that are not kind keys.
    for (const char* key : {"hats", "tile", "fridge", "ukrasi", ""})
        EXPECT_EQ(manager.PictureFor(key), nullptr) << key;
}

struct Unlocks {
    const char* name;
    int from;  // the level left; the panel shows what level from + 1 unlocks
    // The picture is the name of the sprite the row should take. Tests that expect a drawing of
    // the item itself leave it empty.
    std::vector<std::pair<const char*, const char*>> items;  // id, picture
};

class PanelRows : public LevelUpPanelTest, public ::testing::WithParamInterface<Unlocks> {};

TEST_P(PanelRows, ListTheUnlockedItemsInCatalogueOrderWithTheirKindsPicture) {
    const Unlocks& u = GetParam();
    // Has to run before the titles are looked up, since it starts the home whose catalogue Title
    // reads.
    LevelUpFrom(u.from);
    ASSERT_EQ(levels().level, u.from + 1);
    std::vector<Row> expected;
    for (const auto& [id, picture] : u.items)
        expected.emplace_back(Title(id), picture);
    EXPECT_EQ(Rows(), expected);
    for (eng::GameObject* row : RowObjects())
        EXPECT_TRUE(row->activeInHierarchy());
    // Each row is also noted for removal; closing the panel relies on this list, so a row missing
    // from it would stay behind.
    EXPECT_EQ(levels()._destroyOnExit.size(), u.items.size());
}

// For level 2, "wardrobe-hat-2" has the kind "hat", which leads to the field hats, whose sprite in
// this scene is named "hats". The rows must come in the order listed here.
INSTANTIATE_TEST_SUITE_P(
    RealCatalogue, PanelRows,
    ::testing::Values(Unlocks{"level2",
                              1,
                              {{"wardrobe-hat-2", "hats"},
                               {"wardrobe-glasses-2", "glasses"},
                               {"wardrobe-eyes-2", "eyes"}}},
                      Unlocks{"level3",
                              2,
                              {{"living-tv-2", "Tv"},
                               {"wardrobe-clothes-2", "clothes"},
                               {"wardrobe-fur-2", "fur"}}},
                      Unlocks{"level6",
                              5,
                              {{"kitchen-fridge1-2", "Fridge"},
                               {"kitchen-window-2", "window"},
                               {"kitchen-table-2", "Table"}}},
                      Unlocks{"level7", 6, {{"wc-tiles-2", "Tile"}, {"wc-toilet-2", "Toilet"}}},
                      Unlocks{"level9",
                              8,
                              {{"bed-bedclothes-2", "Krevet"},
                               {"bed-wallpictures-2", "Picture"},
                               {"bed-posteljina-2", "Posteljina"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelUpPanelTest, AKindWithoutPictureKeepsTheTemplatesAndIsLogged) {
    h.store().SetInt(PrefsKeys::level, 4);
    StartHome();
    h.log().Clear();
    levels().addXp(levels()._xpToLevelUp);
    // Level 5 unlocks a floor, a picture and a decoration, which has no picture of its kind.
    EXPECT_TRUE(h.log().Contains("Missing image for: ukrasi"));
    // Checked before any time passes: the rows are built, and the missing picture logged, in the
    // call that gains the experience.
    EXPECT_EQ(h.log().Count("Missing image for: "), 1);
    // 50 from the start plus 55 for level 5; a missing picture does not hold back the coins.
    EXPECT_EQ(coins().value, 50 + 55);
    h.Seconds(2.0);
    const std::vector<Row> expected = {{Title("living-floor-2"), "Floor"},
                                       {Title("living-picture-2"), "Picture"},
                                       {Title("living-ukrasi-2"), "<template>"}};
    EXPECT_EQ(Rows(), expected);
    EXPECT_TRUE(panel().activeSelf());
}

TEST_F(LevelUpPanelTest, EveryRowShowsTheItemsOwnDrawingNeverABlank) {
    // The second string of each pair stays empty because the expected picture is the item's id.
    // The decorations include the kind that has no picture field, so its drawing must come from
    // the item itself.
    const Unlocks cases[] = {
        {"decorations",
         4,
         {{"living-floor-2", ""}, {"living-picture-2", ""}, {"living-ukrasi-2", ""}}},
        {"tiles", 6, {{"wc-tiles-2", ""}, {"wc-toilet-2", ""}}},
        {"outfits",
         1,
         {{"wardrobe-hat-2", ""}, {"wardrobe-glasses-2", ""}, {"wardrobe-eyes-2", ""}}}};
    for (const Unlocks& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the level, experience and coins of the case before, so each one starts from its
        // own stored level.
        h.store().DeleteAll();
        h.store().SetInt(PrefsKeys::level, c.from);
        StartHome();
        // Must come after the start, which provides the manager, and before the gain, which builds
        // the rows and picks their pictures.
        AssignLevelUpArt(levels());
        h.log().Clear();
        levels().addXp(levels()._xpToLevelUp);
        h.Seconds(2.0);
        std::vector<Row> expected;
        for (const auto& [id, unused] : c.items)
            expected.emplace_back(Title(id), id);  // the drawing is named after the item
        EXPECT_EQ(Rows(), expected);
        EXPECT_EQ(h.log().Count("Missing image for: "), 0);
        levels().ExitLevelUpSplash();
    }
}

TEST_F(LevelUpPanelTest, TheRowsAreMadeAtOnceAndThePanelShowsWithTheFanfareLater) {
    StartHome();
    auto* audio = h.Get<eng::AudioSource>("LevelUpCanvas");
    levels().addXp(30.0f);
    // The hat, glasses and eyes of level 2 are already in place while the panel that holds them is
    // hidden.
    EXPECT_EQ(RowObjects().size(), 3u);
    EXPECT_FALSE(panel().activeSelf());
    // Halfway through the delay the fanfare must still be silent; it belongs to the panel, not to
    // the gain.
    h.Seconds(1.0);
    EXPECT_EQ(audio->oneShotCount(), 0);
    h.Seconds(1.0);
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_EQ(audio->oneShotCount(), 1);
}

TEST_F(LevelUpPanelTest, OkRemovesTheRowsHidesThePanelAndShowsTheBanner) {
    LevelUpFrom(1);
    ASSERT_EQ(RowObjects().size(), 3u);
    // The banner may have been shown before, so the count is compared with its value from before
    // the click.
    const int shows = host->CountOf("ShowBanner");

    h.Find("OkButton")->GetComponent<eng::Button>()->Click();
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_TRUE(levels()._destroyOnExit.empty());
    EXPECT_EQ(host->CountOf("ShowBanner"), shows + 1);
    // The list of rows is empty right after the click, but the objects are looked for only after a
    // frame, which gives their destruction time to finish.
    h.Frames(1);
    EXPECT_TRUE(h.Find("ItemsGroupe")->children().empty());
    // The template stays for the next level-up.
    ASSERT_NE(h.Find("UIItem"), nullptr);
    EXPECT_FALSE(h.Find("UIItem")->activeSelf());
}

TEST_F(LevelUpPanelTest, TheNextLevelUpShowsOnlyItsOwnRows) {
    LevelUpFrom(1);
    h.Find("OkButton")->GetComponent<eng::Button>()->Click();
    // Lets the rows of level 2 disappear before those of level 3 are made.
    h.Frames(1);
    levels().addXp(levels()._xpToLevelUp);
    h.Seconds(2.0);
    EXPECT_EQ(levels().level, 3);
    const std::vector<Row> expected = {{Title("living-tv-2"), "Tv"},
                                       {Title("wardrobe-clothes-2"), "clothes"},
                                       {Title("wardrobe-fur-2"), "fur"}};
    EXPECT_EQ(Rows(), expected);
}

TEST_F(LevelUpPanelTest, RowsOfAPanelNotYetClosedAreRemovedWithTheNextOnes) {
    LevelUpFrom(1);
    levels().addXp(levels()._xpToLevelUp);  // level 3 reached with the level 2 panel still up
    h.Seconds(2.0);
    // Three rows of level 2 and three of level 3: a new level-up adds to the open panel and does
    // not clear it. One closing then has to remove all six.
    EXPECT_EQ(RowObjects().size(), 6u);
    levels().ExitLevelUpSplash();
    h.Frames(1);
    EXPECT_TRUE(RowObjects().empty());
}

}  // namespace

namespace {

TEST(LevelUpArt, EveryFurnitureAndOutfitKindHasAPictureAndTheRestKeepTheTemplates) {
    eng::testing::Harness h;
    LevelManager& manager = h.scene().CreateObject("Managers").AddComponent<LevelManager>();
    AssignLevelUpArt(manager);
    for (const LevelManager::PictureKind& kind : LevelManager::PictureKinds()) {
        // These three fields have no drawing and must stay null. A kind added to PictureKinds
        // needs either a drawing in AssignLevelUpArt or a place in this condition.
        const bool drawn = kind.field != "Sminka" && kind.field != "Karmin" && kind.field != "Kade";
        const eng::SpritePtr& picture = manager.*kind.picture;
        EXPECT_EQ(picture != nullptr, drawn) << kind.field;
        if (picture) {
            EXPECT_NE(picture->texture, nullptr) << kind.field;
        }
    }
    // Each kind shows its category's first item.
    const std::vector<std::pair<eng::SpritePtr LevelManager::*, const char*>> drawings = {
        {&LevelManager::Tv, "living-room/tv/0"},
        {&LevelManager::Krevet, "bed-room/bedclothes/0"},
        {&LevelManager::Tile, "wc/tile/0"},
        {&LevelManager::hats, "wardrobe/hats/0"}};
    for (const auto& [field, name] : drawings) {
        const eng::SpritePtr& picture = manager.*field;
        // Checks every pointer on the way, since the next line follows them all and would crash on
        // a null one.
        ASSERT_TRUE(picture && picture->texture && picture->texture->picture) << name;
        EXPECT_EQ(picture->texture->picture->name, name);
    }
}

}  // namespace

namespace {

TEST(LevelUpArt, TheFanfareIsAShortAudibleClip) {
    eng::testing::Harness h;
    LevelManager& manager = h.scene().CreateObject("Managers").AddComponent<LevelManager>();
    // Wiring the panel is what gives the manager its sound; a manager without it has none to
    // compare.
    WireLevelUpPanel(manager, BuildLevelUpPanel(h.scene()));
    ASSERT_NE(manager.LevelUpSound, nullptr);
    // Asking for the fanfare again must give the very same clip, not a new one with equal samples.
    EXPECT_EQ(manager.LevelUpSound, LevelUpFanfare());
    EXPECT_GT(manager.LevelUpSound->length(), 0.5);
    EXPECT_LT(manager.LevelUpSound->length(), 2.0);
    // Finds the loudest sample, taking negative ones by their size. Above 0.3 it can be heard, and
    // up to 1.0 it stays within full scale, so playback does not clip it.
    float peak = 0.0f;
    for (float v : manager.LevelUpSound->data())
        peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
}

}  // namespace
