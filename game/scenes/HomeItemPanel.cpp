// The item panel of the customisation modes, along the bottom of the screen: the variant's title
// between two arrows, its price and unlock level, and the buy, use and unlock-now buttons; and
// the early-purchase card in the middle with the unlock level, the raised price and its buy and
// close buttons. Every control calls the arrangement manager on the managers' object by name.
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/IconArt.h"
#include "game/art/Palette.h"
#include "game/art/Shapes.h"
#include "game/customisation/ArrangementManager.h"
#include "game/scenes/HomeBackdrops.h"
#include "game/scenes/HomeBuild.h"
#include "game/scenes/HomeCustomisation.h"

namespace {

namespace pal = art::pal;
using home::UiBox;

eng::Text& Label(eng::Scene& scene, const std::string& name, eng::GameObject& parent,
                 glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, const std::string& text,
                 float fontSize, eng::Color color = pal::Ink) {
    eng::GameObject& o = UiBox(scene, name, &parent, anchor, {0.5f, 0.5f}, offset, size);
    eng::Text& t = home::AddText(o, text, fontSize, color);
    t.raycastTarget = false;
    return t;
}

// A soft pill of one colour with an ink rim, the body of the panel's word buttons.
eng::PicturePtr Pill(const char* name, eng::Color colour) {
    return eng::MakePicture(name, {170, 60}, [colour](eng::Painter& p) {
        art::Box(p, 3, 3, 164, 54, 26, colour);
        art::Shine(p, 52, 16, 30, 5);
    });
}

// A rounded button with an icon and a word.
eng::GameObject& WordButton(eng::Scene& scene, const std::string& name, eng::GameObject& parent,
                            glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, const char* icon,
                            const std::string& word, eng::Color colour, eng::GameObject& managers,
                            const char* operation) {
    eng::GameObject& o = UiBox(scene, name, &parent, anchor, {0.5f, 0.5f}, offset, size);
    home::AddImage(o, Pill(("pill-" + name).c_str(), colour)).preserveAspect = false;
    auto& button = o.AddComponent<eng::Button>();
    button.onClick.AddOperation(&managers, operation);
    home::AddImage(UiBox(scene, name + "Icon", &o, {0, 0.5f}, {0, 0.5f}, {10, 0}, {44, 44}),
                   art::IconPicturePtr(icon))
        .raycastTarget = false;
    Label(scene, name + "Text", o, {0.5f, 0.5f}, {22, 0}, {size.x - 60, size.y}, word, 24);
    return o;
}

}  // namespace

namespace home {

void BuildItemPanel(eng::Scene& scene, eng::GameObject& canvas, ArrangementManager& a) {
    eng::GameObject& managers = *scene.FindIncludingInactive("Managers");

    eng::GameObject& panel =
        UiBox(scene, "arrangementPanel", &canvas, {0.5f, 0}, {0.5f, 0}, {0, 8}, {524, 206});
    home::AddImage(panel, backdrop::PanelCard()).preserveAspect = false;
    a.arrangementPanel = &panel;

    home::IconButton(scene, "PreviousItemButton", &panel, art::IconPicturePtr("arrow-left"), {0, 1},
                     {46, -46}, {72, 72})
        .onClick.AddOperation(&managers, "CallPreviousItem");
    home::IconButton(scene, "NextItemButton", &panel, art::IconPicturePtr("arrow-right"), {1, 1},
                     {-46, -46}, {72, 72})
        .onClick.AddOperation(&managers, "CallNextItem");
    a.itemTitle = &Label(scene, "itemTitle", panel, {0.5f, 1}, {0, -46}, {360, 50}, "", 30);

    // The price: a coin and the number.
    eng::GameObject& price =
        UiBox(scene, "itemPrice", &panel, {0, 0.5f}, {0, 0.5f}, {24, -8}, {150, 50});
    home::AddImage(UiBox(scene, "itemPriceCoin", &price, {0, 0.5f}, {0, 0.5f}, {0, 0}, {42, 42}),
                   art::IconPicturePtr("coin"))
        .raycastTarget = false;
    a.itemPriceText = &Label(scene, "itemPriceText", price, {0, 0.5f}, {100, 0}, {100, 50}, "0", 30,
                             pal::GoldDark);

    // The unlock level: a star with the level, and a lock while it is out of reach.
    eng::GameObject& unlock =
        UiBox(scene, "levelUnlockDisplay", &panel, {1, 0.5f}, {1, 0.5f}, {-24, -8}, {170, 50});
    a.levelUnlockDisplay = &unlock;
    eng::GameObject& lock =
        UiBox(scene, "lockImage", &unlock, {0, 0.5f}, {0, 0.5f}, {0, 0}, {42, 42});
    home::AddImage(lock, art::IconPicturePtr("lock")).raycastTarget = false;
    a.lockImage = &lock;
    eng::GameObject& star =
        UiBox(scene, "unlockStar", &unlock, {1, 0.5f}, {1, 0.5f}, {0, 0}, {50, 50});
    home::AddImage(star, art::IconPicturePtr("level-star")).raycastTarget = false;
    a.itemUnlockLevelText =
        &Label(scene, "itemUnlockLevelText", star, {0.5f, 0.5f}, {0, 0}, {50, 50}, "1", 20);
    Label(scene, "unlockWord", unlock, {0, 0.5f}, {80, 0}, {66, 40}, "Level", 20, pal::InkSoft);

    // The buttons along the bottom: buy or use, and unlock now beside buy.
    a.buyButton = &WordButton(scene, "buyButton", panel, {0.5f, 0}, {-92, 40}, {170, 60}, "coin",
                              "Buy", pal::Mint, managers, "BuyItem");
    a.selectButton = &WordButton(scene, "selectButton", panel, {0.5f, 0}, {0, 40}, {170, 60},
                                 "check", "Use", pal::Sky, managers, "SelectItem");
    a.BuyNowButton = &WordButton(scene, "BuyNowButton", panel, {0.5f, 0}, {92, 40}, {170, 60},
                                 "lock", "Unlock", pal::Peach, managers, "OpenBuyNow");
    a.selectButton->SetActive(false);
    a.BuyNowButton->SetActive(false);

    // The early purchase, over the middle of the screen.
    eng::GameObject& now =
        UiBox(scene, "BuyNowPanel", &canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {420, 300});
    home::AddImage(now, backdrop::PanelCard()).preserveAspect = false;
    a.BuyNowPanel = &now;
    Label(scene, "BuyNowTitle", now, {0.5f, 1}, {0, -40}, {380, 44}, "Buy it now?", 30);
    eng::GameObject& level =
        UiBox(scene, "BuyNowLevel", &now, {0.5f, 1}, {0.5f, 0.5f}, {-70, -104}, {64, 64});
    home::AddImage(level, art::IconPicturePtr("level-star")).raycastTarget = false;
    a.TekstLevel = &Label(scene, "TekstLevel", level, {0.5f, 0.5f}, {0, 0}, {64, 64}, "1", 24);
    home::AddImage(
        UiBox(scene, "BuyNowLock", &now, {0.5f, 1}, {0.5f, 0.5f}, {-140, -104}, {48, 48}),
        art::IconPicturePtr("lock"))
        .raycastTarget = false;
    home::AddImage(UiBox(scene, "BuyNowCoin", &now, {0.5f, 1}, {0.5f, 0.5f}, {20, -104}, {48, 48}),
                   art::IconPicturePtr("coin"))
        .raycastTarget = false;
    a.PareText =
        &Label(scene, "PareText", now, {0.5f, 1}, {100, -104}, {110, 50}, "0", 32, pal::GoldDark);
    WordButton(scene, "BuyNowBuy", now, {0.5f, 0}, {-90, 56}, {170, 64}, "coin", "Buy", pal::Mint,
               managers, "BuyItem");
    WordButton(scene, "BuyNowClose", now, {0.5f, 0}, {90, 56}, {170, 64}, "close", "No", pal::Rose,
               managers, "Close");
    now.SetActive(false);
    panel.SetActive(false);
}

}  // namespace home
