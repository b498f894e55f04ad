/*
 * Runs the start screen as a chain of steps. Start requests the home scene, Update moves the
 * counter once per frame and then launches Check a single time, and Check chooses who may
 * continue. Both ways on end in OpenScene, which releases the load kept in async.
 */
#include "game/core/Loading.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/host/HostBridge.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "game/host/adsVanta.h"

namespace {
constexpr int kHomeScene = 1;
// Starting from 1, the counter gets here after 197 steps of 0.5, and 99.5 is shown as 100%.
constexpr float kCounterEnd = 99.5f;
constexpr float kCounterStep = 0.5f;
constexpr double kHandOverWait = 0.1;

void Show(const eng::ObjectRef& o, bool value) {
    if (o) o->SetActive(value);
}
}  // namespace

Loading::Loading() {
    Expose("nastaviContinueIzAS", &Loading::nastaviContinueIzAS);
    Expose("OpenScene", &Loading::OpenScene);
    ExposeSequence(kCheck, &Loading::Check);
}

// Even numbers therefore stay longer: 1.5, 2 and 2.5 all give 2%, while just 3 gives 3%.
std::string Loading::PercentText(float value) {
    // std::nearbyint rounds halves to the even neighbour in the default rounding mode.
    return std::to_string(static_cast<int>(std::nearbyint(value))) + "%";
}

// A missing bridge counts the same as a host of kind "none".
bool Loading::DesktopRun() const {
    auto* bridge = engine().GetSubsystem<eng::HostBridge>();
    return !bridge || bridge->host().Kind() == "none";
}

void Loading::Awake() {
    isFocus1 = true;
    eng::Screen::SetOrientation(eng::ScreenOrientation::Portrait);
}

void Loading::Start() {
    async = engine().scenes().LoadSceneAsync(kHomeScene, false);
    counter = 1.0f;
    AdOk = false;
    Show(LoadingGO, true);
    Show(ContinueBtn, false);
    adsVanta::HideBanner();
}

void Loading::Update() {
    if (counter < kCounterEnd) {
        counter += kCounterStep;
        if (text) text->text = PercentText(counter);
        return;
    }
    // Latches the hand-over; without it each later frame would start another Check.
    if (AdOk) return;
    adsVanta::HideBanner();
    AdOk = true;
    if (text) text->gameObject().SetActive(false);
    StartSequence(kCheck);
}

eng::Sequence Loading::Check() {
    co_await eng::WaitSeconds(kHandOverWait);
    const bool desktop = DesktopRun();
    if (desktop) Show(ContinueBtn, true);
    Show(LoadingGO, false);
    if (!desktop) eng::HostBridge::Of(engine()).Call("prikaziContinue", "");
}

void Loading::nastaviContinueIzAS(std::string) {
    StartSequence(OpenSoon());
}

eng::Sequence Loading::OpenSoon() {
    co_await eng::WaitSeconds(kHandOverWait);
    OpenScene();
}

// Does nothing before Start has made the request, and a repeated call merely sets the flag again.
void Loading::OpenScene() {
    if (async) async->allowSceneActivation = true;
}
