/*
 * Queues the host's answers until they are taken, swapping the outbox empty each time.
 */
#include "engine/host/Host.h"

#include <utility>

namespace eng {

std::vector<HostAnswer> Host::TakeAnswers() {
    std::vector<HostAnswer> out;
    out.swap(outbox_);
    return out;
}

void Host::Post(HostAnswer answer) {
    outbox_.push_back(std::move(answer));
}

}  // namespace eng
