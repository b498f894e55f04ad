#pragma once
// A host driven by test code: it records what reaches it, answers when told to (or
// automatically when a given method is called), refuses the methods it is told to refuse and
// returns the yes/no results it is given.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/host/Host.h"

namespace eng {

class ScriptedHost : public Host {
  public:
    std::string Kind() const override { return "scripted"; }
    void Call(const std::string& method, const std::optional<std::string>& argument) override;
    bool Query(const std::string& method) override;

    // Queues an answer now; the bridge delivers it at the start of the next frame.
    void Answer(const std::string& object, const std::string& method,
                const std::string& argument = "");
    // From now on every call of `method` is followed by this answer.
    void AnswerOn(const std::string& method, HostAnswer answer);
    // Calls and queries of `method` throw HostCallError until accepted again.
    void Reject(const std::string& method);
    void Accept(const std::string& method);
    // The result of a query; a query nobody set returns false.
    void SetQueryResult(const std::string& method, bool result);

    // Everything that reached this host (queries without an argument), refused ones included.
    const std::vector<HostCall>& received() const { return received_; }
    int CountOf(const std::string& method) const;

  private:
    void RefuseIfRejected(HostCall& call);

    std::vector<HostCall> received_;
    std::set<std::string> rejected_;
    std::map<std::string, bool> queryResults_;
    std::multimap<std::string, HostAnswer> autoAnswers_;
};

}  // namespace eng
