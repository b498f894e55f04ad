// The start scene (scene 0): the loading display (the game's name, a picture and the
// percentage), the continue button of desktop runs without a host, the loading controller on the
// object "Loading" that the host answers, and the advert controller, made here once for the run.
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/art/IconArt.h"
#include "game/art/Palette.h"
#include "game/core/Loading.h"
#include "game/host/HostObjects.h"
#include "game/host/adsVanta.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/HomeBuild.h"

namespace {
namespace pal = art::pal;
using home::UiBox;
}  // namespace

void BuildAdvertController(eng::Scene& scene) {
    // Made once and then kept across scene loads; a later scene's copy would remove itself.
    if (scene.FindIncludingInactive(HostObjects::Ads)) return;
    eng::GameObject& ads = scene.CreateObject(HostObjects::Ads);
    ads.AddComponent<adsVanta>();
    scene.DontDestroyOnLoad(&ads);
}

void BuildStartScene(eng::Scene& scene) {
    eng::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<eng::Camera>();
    camera.orthographic = true;
    camera.backgroundColor = pal::Cream;

    eng::GameObject& canvas = eng::CreateCanvas(scene, "LoadingCanvas", {540.0f, 960.0f});
    eng::GameObject& display = home::UiFill(scene, "LoadingGO", &canvas);
    home::AddImage(display, nullptr, pal::Paper).raycastTarget = false;
    home::AddText(
        UiBox(scene, "LoadingTitle", &display, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 250}, {480, 90}),
        "Pet", 72, pal::Ink);
    home::AddImage(
        UiBox(scene, "LoadingPicture", &display, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {240, 240}),
        art::IconPicturePtr("heart"))
        .raycastTarget = false;
    eng::Text& percent = home::AddText(
        UiBox(scene, "LoadingText", &canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -170}, {300, 80}),
        "1%", 48, pal::Ink);

    eng::GameObject& controller = scene.CreateObject(HostObjects::Loading);
    Loading& loading = controller.AddComponent<Loading>();

    eng::Button& go = home::IconButton(scene, "ContinueBtn", &canvas, art::IconPicturePtr("play"),
                                       {0.5f, 0.5f}, {0, -60}, {160, 160});
    go.onClick.AddOperation(&controller, "OpenScene");
    home::AddText(
        UiBox(scene, "ContinueText", &go.gameObject(), {0.5f, 0}, {0.5f, 1}, {0, -10}, {300, 60}),
        "Tap to play", 32, pal::Ink);
    go.gameObject().SetActive(false);

    loading.LoadingGO = &display;
    loading.ContinueBtn = &go.gameObject();
    loading.text = &percent;

    BuildAdvertController(scene);
}
