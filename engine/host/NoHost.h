#pragma once
// No host at all (desktop runs): every call is skipped, nothing is ever answered, and every
// yes/no query (such as a permission) counts as granted.
#include "engine/host/Host.h"

namespace eng {

class NoHost : public Host {
  public:
    std::string Kind() const override { return "none"; }
    void Call(const std::string&, const std::optional<std::string>&) override {}
    bool Query(const std::string&) override { return true; }
};

}  // namespace eng
