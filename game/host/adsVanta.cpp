#include "game/host/adsVanta.h"

#include "engine/core/Engine.h"
#include "engine/host/HostBridge.h"

namespace {
void CallHost(const char* method, const std::string& argument) {
    eng::Engine* engine = eng::Engine::Current();
    if (!engine || !engine->GetSubsystem<eng::HostBridge>()) return;
    eng::HostBridge::Of(*engine).Call(method, argument);
}
}  // namespace

void adsVanta::ShowInterstitial(const std::string& ReklamePozicija) {
    CallHost("Zazaved_Reklame", ReklamePozicija);
}

void adsVanta::ShowBanner() {
    CallHost("ShowBanner", "");
}

void adsVanta::HideBanner() {
    CallHost("HideBanner", "");
}
