#pragma once
// The game's bridge to the host: calls by method name with at most one string, a yes/no query,
// and the host's answers delivered as scene messages (object, operation, one string) in the
// first phase of the next frame. A refused call throws HostCallError, which ends the calling
// step. The most recent calls are kept, in order, for state dumps and tests, and all are counted
// (a long session would otherwise keep tens of thousands).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/host/DesktopServices.h"
#include "engine/host/Host.h"

namespace eng {

class HostBridge : public Subsystem {
  public:
    // The query that asks whether recording audio is allowed.
    static constexpr const char* kRecordingPermissionQuery = "HasAudioRecordingPremission";

    // Without a host the bridge uses NoHost.
    explicit HostBridge(std::unique_ptr<Host> host = nullptr);

    // The bridge of an engine, or of the running engine. Without one a call cannot be made:
    // these throw HostCallError, which ends the calling step like a refused call.
    static HostBridge& Of(Engine& engine);
    static HostBridge& Current();

    void Call(const std::string& method);
    void Call(const std::string& method, const std::string& argument);
    bool Query(const std::string& method);
    bool HasAudioRecordingPremission() { return Query(kRecordingPermissionQuery); }

    // The record name of an address opened in the browser.
    static constexpr const char* kOpenUrl = "OpenURL";
    // Opens an address in the system browser, whatever the host: the call is recorded, and the
    // desktop (when there is one) opens it. Only http, https and file addresses are opened.
    void OpenUrl(const std::string& url);
    // The desktop's browser and notification service; null in headless runs. The host hears it.
    void AttachDesktop(DesktopServices* desktop);
    DesktopServices* desktop() const { return desktop_; }

    // How many calls and answers are kept.
    static constexpr std::size_t kKept = 500;

    // The most recent calls and queries (at most kKept), in order (refused ones marked).
    const std::vector<HostCall>& calls() const { return calls_; }
    // Every call and query made since the start.
    std::size_t callCount() const { return callCount_; }
    // The most recent answers handed to the scene (at most kKept), in order of delivery.
    const std::vector<HostAnswer>& delivered() const { return delivered_; }

    // The answers the game takes: (object, operation) pairs. Once set, any other answer is refused
    // with one log line and never reaches the scene. Empty (the default): every answer is taken.
    void SetAcceptedAnswers(std::vector<std::pair<std::string, std::string>> accepted) {
        accepted_ = std::move(accepted);
    }
    bool Accepts(const HostAnswer& answer) const;
    // Answers refused by the list above, in order.
    const std::vector<HostAnswer>& refused() const { return refused_; }

    Host& host() const { return *host_; }
    template <class T>
    T* hostAs() const {
        return dynamic_cast<T*>(host_.get());
    }

    // Advances the host by the frame's real time, then delivers its answers.
    void BeginFrame(Engine& engine) override;

  private:
    template <class F>
    void Record(HostCall call, F&& carryOut);

    std::unique_ptr<Host> host_;
    std::vector<HostCall> calls_;
    std::size_t callCount_ = 0;
    std::vector<HostAnswer> delivered_;
    std::vector<HostAnswer> refused_;
    DesktopServices* desktop_ = nullptr;
    std::vector<std::pair<std::string, std::string>> accepted_;
};

}  // namespace eng
