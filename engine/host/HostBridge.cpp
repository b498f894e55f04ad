/*
 * Passes the game's calls to the host and the host's answers to the scene, keeping a bounded
 * history of both. Call and Query go through Record, which logs, runs the call and marks it if it
 * throws. Answers travel the other way in BeginFrame: the host advances, its outbox is taken, and
 * each answer is either refused by the accepted list or sent as a scene message.
 */
#include "engine/host/HostBridge.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/host/NoHost.h"

namespace eng {

// host_ is therefore set from the start, and the other methods use it without a null test.
HostBridge::HostBridge(std::unique_ptr<Host> host)
    : host_(host ? std::move(host) : std::make_unique<NoHost>()) {}

HostBridge& HostBridge::Of(Engine& engine) {
    if (auto* bridge = engine.GetSubsystem<HostBridge>()) return *bridge;
    throw HostCallError("no host bridge is running");
}

HostBridge& HostBridge::Current() {
    Engine* engine = Engine::Current();
    if (!engine) throw HostCallError("no engine is running, so no host bridge");
    return Of(*engine);
}

namespace {

// Makes room for one more, forgetting the oldest.
template <class T>
void KeepRoom(std::vector<T>& history) {
    // With 500 kept, 500 - 500 + 1 = 1 entry goes, leaving 499 so that the caller's push makes 500
    // again.
    if (history.size() >= HostBridge::kKept)
        history.erase(history.begin(),
                      history.begin() + static_cast<long>(history.size() - HostBridge::kKept + 1));
}

}  // namespace

// The call is logged before the host sees it, so a refused call is still on record.
template <class F>
void HostBridge::Record(HostCall call, F&& carryOut) {
    KeepRoom(calls_);
    ++callCount_;
    calls_.push_back(std::move(call));
    const std::size_t index = calls_.size() - 1;
    try {
        carryOut();
    } catch (...) {
        // Any exception marks the entry, not just HostCallError, and goes on to the caller.
        calls_[index].rejected = true;
        throw;
    }
}

void HostBridge::Call(const std::string& method) {
    Record(HostCall{method, std::nullopt}, [&] { host_->Call(method, std::nullopt); });
}

void HostBridge::Call(const std::string& method, const std::string& argument) {
    Record(HostCall{method, argument}, [&] { host_->Call(method, argument); });
}

bool HostBridge::Query(const std::string& method) {
    bool result = false;
    Record(HostCall{method, std::nullopt}, [&] { result = host_->Query(method); });
    return result;
}

void HostBridge::OpenUrl(const std::string& url) {
    calls_.push_back(HostCall{kOpenUrl, url});
    const bool safeScheme =
        url.starts_with("https://") || url.starts_with("http://") || url.starts_with("file://");
    if (!safeScheme) {
        // Unlike a refused Call, this does not throw: the entry is marked, the error logged, and
        // the caller carries on.
        calls_.back().rejected = true;
        LogError("not opening '" + url + "': only http, https and file addresses are opened");
        return;
    }
    if (desktop_ && !desktop_->OpenUrl(url)) LogError("the browser could not open " + url);
}

void HostBridge::AttachDesktop(DesktopServices* desktop) {
    // Held as a plain pointer and not owned, so the desktop must outlive its use here or be
    // detached with null.
    desktop_ = desktop;
    host_->AttachDesktop(desktop);
}

bool HostBridge::Accepts(const HostAnswer& answer) const {
    if (accepted_.empty()) return true;
    for (const auto& [object, method] : accepted_)
        if (object == answer.object && method == answer.method) return true;
    return false;
}

void HostBridge::BeginFrame(Engine& engine) {
    // Advancing first lets answers the host posts during this step go out in the same frame.
    host_->Advance(engine.time().unscaledDeltaTime);
    // Answers posted while these are delivered wait for the next frame.
    for (HostAnswer& answer : host_->TakeAnswers()) {
        if (!Accepts(answer)) {
            LogError("host answer " + answer.method + " to '" + answer.object +
                     "' refused: the game takes no such answer");
            KeepRoom(refused_);
            refused_.push_back(answer);
            continue;
        }
        KeepRoom(delivered_);
        // Recorded before the message is sent, so an answer whose handling fails is still listed.
        delivered_.push_back(answer);
        RunGuarded("host answer " + answer.method + " to '" + answer.object + "'", "delivery", [&] {
            engine.scene().SendMessage(answer.object, answer.method, answer.argument);
        });
    }
}

}  // namespace eng
