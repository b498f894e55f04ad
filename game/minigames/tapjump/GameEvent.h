#pragma once
// An event without data: handlers subscribe and unsubscribe by the token they were given; raising
// it calls every handler subscribed at that moment, in the order they subscribed.
#include <functional>
#include <utility>
#include <vector>

namespace tapjump {

class GameEvent {
  public:
    using Token = int;

    Token Subscribe(std::function<void()> handler) {
        handlers_.push_back({next_, std::move(handler)});
        return next_++;
    }
    void Unsubscribe(Token token) {
        std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; });
    }
    void Raise() const {
        // A copy: a handler may unsubscribe (or the scene may unload) while the event runs.
        const std::vector<Entry> now = handlers_;
        for (const Entry& e : now)
            e.handler();
    }
    void Clear() { handlers_.clear(); }
    std::size_t size() const { return handlers_.size(); }

  private:
    struct Entry {
        Token token;
        std::function<void()> handler;
    };
    std::vector<Entry> handlers_;
    Token next_ = 1;
};

}  // namespace tapjump
