/*
 * Calls and queries take the same path: the refusal check first, then the record, then the result,
 * so received_ holds one entry per attempt in order of arrival. The rules set beforehand are
 * looked up at the moment of the call, so changing one affects later calls but not answers already
 * posted.
 */
#include "engine/host/ScriptedHost.h"

#include <algorithm>

namespace eng {

void ScriptedHost::RefuseIfRejected(HostCall& call) {
    if (!rejected_.contains(call.method)) return;
    call.rejected = true;
    // Recorded here because the throw below keeps the caller from reaching its own push_back.
    received_.push_back(call);
    throw HostCallError("host refused the call '" + call.method + "'");
}

void ScriptedHost::Call(const std::string& method, const std::optional<std::string>& argument) {
    HostCall call{method, argument};
    RefuseIfRejected(call);
    received_.push_back(call);
    // One method may have several answers; the multimap keeps equal keys in insertion order, so
    // they are posted in the order AnswerOn added them.
    auto [first, last] = autoAnswers_.equal_range(method);
    for (auto it = first; it != last; ++it)
        Post(it->second);
}

bool ScriptedHost::Query(const std::string& method) {
    HostCall call{method, std::nullopt};
    RefuseIfRejected(call);
    received_.push_back(call);
    auto it = queryResults_.find(method);
    return it != queryResults_.end() && it->second;
}

void ScriptedHost::Answer(const std::string& object, const std::string& method,
                          const std::string& argument) {
    Post(HostAnswer{object, method, argument});
}

void ScriptedHost::AnswerOn(const std::string& method, HostAnswer answer) {
    autoAnswers_.emplace(method, std::move(answer));
}

void ScriptedHost::Reject(const std::string& method) {
    rejected_.insert(method);
}
void ScriptedHost::Accept(const std::string& method) {
    rejected_.erase(method);
}

void ScriptedHost::SetQueryResult(const std::string& method, bool result) {
    queryResults_[method] = result;
}

int ScriptedHost::CountOf(const std::string& method) const {
    return static_cast<int>(std::count_if(received_.begin(), received_.end(),
                                          [&](const HostCall& c) { return c.method == method; }));
}

}  // namespace eng
