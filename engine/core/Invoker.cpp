#include "engine/core/Invoker.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

namespace eng {

void Invoker::Invoke(Behaviour* owner, const std::string& name, double delay, double rate) {
    if (!owner->HasOperation(name)) return;  // an unregistered name does nothing
    calls_.push_back({owner, name, time_.time + std::max(0.0, delay), rate});
}

void Invoker::Cancel(const Behaviour* owner) {
    for (auto& c : calls_)
        if (c.owner == owner) c.cancelled = true;
}

void Invoker::Cancel(const Behaviour* owner, const std::string& name) {
    for (auto& c : calls_)
        if (c.owner == owner && c.name == name) c.cancelled = true;
}

bool Invoker::IsInvoking(const Behaviour* owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner == owner && c.name == name;
    });
}

void Invoker::RunDue() {
    std::size_t n = calls_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (calls_[i].cancelled || time_.time + 1e-6 < calls_[i].due) continue;
        Behaviour* owner = calls_[i].owner;
        std::string name = calls_[i].name;
        if (calls_[i].rate > 0)
            calls_[i].due += calls_[i].rate;
        else
            calls_[i].cancelled = true;
        // Delayed calls run even on disabled components, but not on inactive objects.
        if (owner->gameObject().activeInHierarchy())
            RunGuarded(owner->DescribeForLog(), name.c_str(), [&] { owner->CallOperation(name); });
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace eng
