/*
 * Maps scene numbers to builders and decides which scene is due to load; nothing is built here.
 * Direct requests and background loads both wait until TakeDueLoad hands out at most one number
 * per call.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {
namespace {
// A background load takes a few frames to reach its held-back point.
constexpr float kProgressPerFrame = 0.3f;
}  // namespace

void SceneManager::Register(int number, Builder builder) {
    builders_[number] = std::move(builder);
}

void SceneManager::LoadScene(int number) {
    if (!Has(number)) {
        LogError("scene " + std::to_string(number) + " does not exist");
        return;
    }
    requested_ = number;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int number, bool allowActivation) {
    auto load = std::make_shared<AsyncLoad>();
    load->sceneNumber = number;
    load->allowSceneActivation = allowActivation;
    if (!Has(number)) {
        LogError("scene " + std::to_string(number) + " does not exist");
        load->isDone = true;
        return load;
    }
    async_.push_back(load);
    return load;
}

// Progress goes 0, 0.3, 0.6, 0.9 over three calls, so a load can finish on the fourth at the
// earliest. A direct request goes first, and a ready background load then stays at 0.9 for a later
// call. Among several ready loads the earliest started wins.
std::optional<int> SceneManager::TakeDueLoad() {
    std::optional<int> due = std::exchange(requested_, std::nullopt);
    for (auto& load : async_) {
        if (load->progress < 0.9f) {
            load->progress = std::min(0.9f, load->progress + kProgressPerFrame);
        } else if (load->allowSceneActivation && !due) {
            load->progress = 1.0f;
            load->isDone = true;
            due = load->sceneNumber;
        }
    }
    std::erase_if(async_, [](const auto& l) { return l->isDone; });
    return due;
}

const SceneManager::Builder* SceneManager::BuilderFor(int number) const {
    auto it = builders_.find(number);
    return it == builders_.end() ? nullptr : &it->second;
}

}  // namespace eng
