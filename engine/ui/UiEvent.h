#pragma once
// A widget event (a click, a new value): code listeners added at run time, and operations wired
// by name to scene objects (the scene's "this button calls UIController.OnButtonClicks('Play')").
// Each listener runs behind its own exception boundary, so one failing listener does not stop the
// others. Listeners added or removed while the event runs take effect the next time.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Scene.h"

namespace eng {

template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        entries_.push_back({++lastId_, std::move(listener), {}, {}, {}});
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    // Removes the code listeners; operations wired by name stay (they belong to the scene).
    void RemoveAllListeners() {
        std::erase_if(entries_, [](const Entry& e) { return static_cast<bool>(e.listener); });
    }
    // Calls `operation` on the components of `target` that expose it (see Scene::SendMessageTo).
    void AddOperation(GameObject* target, std::string operation) {
        entries_.push_back({++lastId_, nullptr, ObjectRef(target), std::move(operation), {}});
    }
    void AddOperation(GameObject* target, std::string operation, std::string argument) {
        entries_.push_back(
            {++lastId_, nullptr, ObjectRef(target), std::move(operation), std::move(argument)});
    }
    int listenerCount() const { return static_cast<int>(entries_.size()); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            if (e.listener) {
                RunGuarded("interface event", "listener", [&] { e.listener(args...); });
            } else if (GameObject* target = e.target.get()) {
                RunGuarded("interface event", e.operation.c_str(), [&] {
                    target->scene().SendMessageTo(*target, e.operation,
                                                  e.argument ? &*e.argument : nullptr);
                });
            }
        }
    }

  private:
    struct Entry {
        int id = 0;
        Listener listener;
        ObjectRef target;
        std::string operation;
        std::optional<std::string> argument;
    };
    std::vector<Entry> entries_;
    int lastId_ = 0;
};

}  // namespace eng
