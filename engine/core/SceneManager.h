#pragma once
// Scenes by number: a builder function per number creates the scene's objects.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace eng {

class Scene;

// A background load. It reports progress while it "loads"; with activation held back it stops
// at 0.9 until allowSceneActivation is set, then the scene replaces the current one at the end
// of that frame.
struct AsyncLoad {
    int sceneNumber = -1;
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
};

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    void Register(int number, Builder builder);
    bool Has(int number) const { return builders_.count(number) > 0; }
    // Loads at the end of this frame. An unknown number is logged and ignored.
    void LoadScene(int number);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(int number, bool allowActivation = true);
    void ReloadActive() { LoadScene(active_); }
    int ActiveSceneNumber() const { return active_; }

    // --- engine side ---
    // Advances background loads; returns the scene to load now, if any.
    std::optional<int> TakeDueLoad();
    const Builder* BuilderFor(int number) const;
    void SetActive(int number) { active_ = number; }

  private:
    std::map<int, Builder> builders_;
    std::optional<int> requested_;
    std::vector<std::shared_ptr<AsyncLoad>> async_;
    int active_ = -1;
};

}  // namespace eng
