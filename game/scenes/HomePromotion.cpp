// The house interstitial: a full-screen panel with the promotion pager. Six pages show the
// game's four featured mini-games (pages 0 and 5 are copies of pages 4 and 1, for the wrap), with
// a row of page indicators, previous and next buttons and a close button. A tap on a page leaves
// the panel for the mini-games.
#include <array>
#include <stdexcept>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/art/IconArt.h"
#include "game/art/Palette.h"
#include "game/art/PromoArt.h"
#include "game/art/Shapes.h"
#include "game/home/Settings1.h"
#include "game/host/HouseInterstitial.h"
#include "game/host/ScrollSnapRect.h"
#include "game/host/zainter.h"
#include "game/scenes/HomeBackdrops.h"
#include "game/scenes/HomeBuild.h"
#include "game/scenes/HomePanels.h"
#include "game/scenes/HomeSounds.h"

namespace {

namespace pal = art::pal;
using home::UiBox;

struct Promotion {
    const char* picture;
    const char* line;
};
// Pages 1 to 4.
constexpr std::array<Promotion, 4> kPromotions = {{
    {"promo-archery", "Archery: hit the bull's eye!"},
    {"promo-colour-circle", "Colour circle: match the colours"},
    {"promo-snake", "Snake: eat and grow long"},
    {"promo-car-dodge", "Car dodge: keep clear of the cars"},
}};

// Each page is as wide as the screen, so that the neighbours stay out of sight; its card is
// narrower.
constexpr glm::vec2 kView{540.0f, 560.0f};
constexpr glm::vec2 kCard{440.0f, 540.0f};

eng::SpritePtr Dot(const char* name, eng::Color fill, float radius) {
    return eng::Sprite::FromPicture(
        eng::MakePicture(name, {2 * radius + 4, 2 * radius + 4}, [fill, radius](eng::Painter& p) {
            art::Disc(p, radius + 2, radius + 2, radius, fill, 2.0f);
        }));
}

void Page(eng::Scene& scene, eng::GameObject& content, int index, const Promotion& promo,
          eng::GameObject& ads) {
    eng::GameObject& page = UiBox(scene, "PromoPage" + std::to_string(index), &content,
                                  {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kView);
    eng::GameObject& card = UiBox(scene, "PromoCard" + std::to_string(index), &page, {0.5f, 0.5f},
                                  {0.5f, 0.5f}, {0, 0}, kCard);
    home::AddImage(card, home::backdrop::PanelCard()).preserveAspect = false;
    eng::Button& open = card.AddComponent<eng::Button>();
    open.onClick.AddOperation(&ads, "CloseInterstitial");
    home::AddImage(UiBox(scene, "PromoPicture" + std::to_string(index), &card, {0.5f, 1}, {0.5f, 1},
                         {0, -40}, {300, 300}),
                   art::PromoPicturePtr(promo.picture))
        .raycastTarget = false;
    home::AddText(UiBox(scene, "PromoLine" + std::to_string(index), &card, {0.5f, 0}, {0.5f, 0},
                        {0, 60}, {400, 130}),
                  promo.line, 30, pal::Ink)
        .wrap = true;
}

}  // namespace

void BuildPromotionPanel(eng::Scene& scene) {
    eng::GameObject& panel = home::NeedObject(scene, "InterStitial");
    InterStitial& silence = panel.AddComponent<InterStitial>();
    silence.mixer = scene.engine().GetSubsystem<eng::AudioMixer>();

    home::AddText(UiBox(scene, "PromoTitle", &panel, {0.5f, 1}, {0.5f, 1}, {0, -40}, {460, 60}),
                  "Our games", 40, pal::Ink);

    // The close button and the page-turn click live on one object.
    eng::GameObject& closer =
        UiBox(scene, "InterStitialClose", &panel, {1, 1}, {0.5f, 0.5f}, {-56, -70}, {80, 80});
    home::AddImage(closer, art::IconPicturePtr("close"));
    closer.AddComponent<eng::Button>().onClick.AddOperation(&closer, "CloseInterstitial");
    zainter& click = closer.AddComponent<zainter>();
    click.Zvuk = &closer.AddComponent<eng::AudioSource>();
    click.Pesma = HomeSounds::NextItem();

    // The scroll view, its content and the six pages.
    eng::GameObject& view =
        UiBox(scene, "PromoPager", &panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, kView);
    eng::ScrollRect& scroll = view.AddComponent<eng::ScrollRect>();
    scroll.vertical = false;
    scroll.inertia = false;
    scroll.movementType = eng::ScrollMovement::Unrestricted;
    eng::GameObject& content =
        UiBox(scene, "PromoContent", &view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kView);
    scroll.SetContent(&content);
    Page(scene, content, 0, kPromotions[3], closer);
    for (int i = 0; i < 4; ++i)
        Page(scene, content, i + 1, kPromotions[static_cast<std::size_t>(i)], closer);
    Page(scene, content, 5, kPromotions[0], closer);

    ScrollSnapRect& pager = view.AddComponent<ScrollSnapRect>();
    pager.selectedPage = Dot("page-dot-on", pal::Gold, 11);
    pager.unselectedPage = Dot("page-dot-off", pal::Cream, 7);
    eng::GameObject& dots =
        UiBox(scene, "PromoDots", &panel, {0.5f, 0}, {0.5f, 0.5f}, {0, 150}, {300, 40});
    for (int i = 0; i < 6; ++i) {
        eng::GameObject& dot = UiBox(scene, "PromoDot" + std::to_string(i), &dots, {0.5f, 0.5f},
                                     {0.5f, 0.5f}, {-100 + 40 * i, 0}, {18, 18});
        home::AddImage(dot, nullptr).sprite = pager.unselectedPage;
        // The twin pages never show as marked: their dots stay out of sight.
        dot.SetActive(i != 0 && i != 5);
    }
    pager.pageSelectionIcons = &dots;
    pager.prevButton =
        &home::IconButton(scene, "PromoPrevious", &panel, art::IconPicturePtr("arrow-left"), {0, 0},
                          {70, 150}, {90, 90});
    pager.nextButton =
        &home::IconButton(scene, "PromoNext", &panel, art::IconPicturePtr("arrow-right"), {1, 0},
                          {-70, 150}, {90, 90});

    // The promotion icon shows the first featured game; the settings map its picture to a page.
    eng::GameObject& icon = home::NeedObject(scene, "MarketingIcon");
    if (eng::Image* image = icon.GetComponent<eng::Image>())
        image->sprite = eng::Sprite::FromPicture(art::PromoPicturePtr(kPromotions[0].picture));
    Settings1& settings = *home::NeedObject(scene, "GameManagers").GetComponent<Settings1>();
    for (int i = 0; i < 4; ++i)
        settings.iconPages.emplace_back(kPromotions[static_cast<std::size_t>(i)].picture, i + 1);
}
