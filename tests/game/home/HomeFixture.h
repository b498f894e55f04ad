#pragma once
// The real home scene on the test harness, with a scripted host whose calls the tests read.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/host/HostBridge.h"
#include "engine/host/ScriptedHost.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "game/core/Managers.h"
#include "game/core/PrefsKeys.h"
#include "game/home/RoomManager.h"
#include "game/host/HostObjects.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/WCManager.h"
#include "game/scenes/GameScenes.h"

namespace home_test {

// Sets a class-level flag for one test and puts it back afterwards.
class FlagFor {
  public:
    explicit FlagFor(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~FlagFor() { flag_ = old_; }
    FlagFor(const FlagFor&) = delete;
    FlagFor& operator=(const FlagFor&) = delete;

  private:
    bool& flag_;
    bool old_;
};

class HomeFixture : public ::testing::Test {
  protected:
    HomeFixture() {
        auto& bridge =
            h.engine().AddSubsystem<eng::HostBridge>(std::make_unique<eng::ScriptedHost>());
        host = bridge.hostAs<eng::ScriptedHost>();
        bridge.SetAcceptedAnswers(HostObjects::AcceptedAnswers());
        RegisterGameScenes(h.engine().scenes());
    }

    // A store of a game that has run before, last shown in `room`.
    void SetLaterRun(int room) {
        h.store().SetInt(PrefsKeys::firstLaunch, 1);
        h.store().SetInt(PrefsKeys::lastLoadedRoom, room);
        h.store().SetInt(PrefsKeys::isAwake, 1);
    }

    // Loads the home scene and lets the start-up and the last-room restore (0.1 s) run.
    void StartHome() {
        h.engine().LoadSceneNow(SceneNumbers::Home);
        h.Seconds(0.2);
    }

    // As when the pause after the last switch has run out: switches ask for interstitials.
    // (The first run's restore leaves them off until a switch's own pause runs out.)
    void AllowInterstitials() { room().NoInterstitial = false; }

    RoomManager& room() { return *Managers::Room(); }
    WCManager& toilet() { return *Managers::Player()->wc; }
    std::string petState() { return Managers::Player()->anim->GetCurrentStateName(); }
    glm::vec3 petPosition() { return h.Find("Character")->transform.GetPosition(); }

    bool Shown(const std::string& name) {
        eng::GameObject* o = h.Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o && o->activeSelf();
    }
    bool Interactable(const std::string& button) {
        return h.Get<eng::Button>(button)->interactable();
    }
    // Host calls of `method` with `argument` since the last ClearCalls.
    int Calls(const std::string& method, const std::string& argument) {
        int n = 0;
        const auto& calls = host->received();
        for (std::size_t i = seen_; i < calls.size(); ++i)
            n += calls[i].method == method && calls[i].argument == argument;
        return n;
    }
    int CallsOf(const std::string& method) {
        int n = 0;
        const auto& calls = host->received();
        for (std::size_t i = seen_; i < calls.size(); ++i)
            n += calls[i].method == method;
        return n;
    }
    void ClearCalls() { seen_ = host->received().size(); }

    eng::testing::Harness h;
    eng::ScriptedHost* host = nullptr;

  private:
    std::size_t seen_ = 0;
};

}  // namespace home_test
