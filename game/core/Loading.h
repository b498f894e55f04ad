#pragma once
// The start scene's loading controller: it loads the home scene in the background with its
// activation held back, counts a percentage up on screen (2% to 100% over 197 frames, whatever
// the real progress), then hands over to the host, whose continue step answers
// "nastaviContinueIzAS"; only then is the home scene let in. Without a host (a desktop run) a
// continue button leads on instead.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
struct AsyncLoad;
class Text;
}  // namespace eng

class Loading : public eng::Component<Loading> {
  public:
    // Set when the loading controller is created; stays set for the life of the process.
    static inline bool isFocus1 = false;
    // The name of the hand-over sequence.
    static constexpr const char* kCheck = "Check";

    eng::ObjectRef ContinueBtn;
    eng::ObjectRef LoadingGO;
    eng::Text* text = nullptr;
    float counter = 1.0f;
    bool AdOk = false;
    std::shared_ptr<eng::AsyncLoad> async;

    Loading();
    void Awake() override;
    void Start() override;
    void Update() override;

    // Host callback: after 0.1 s the home scene comes in; the argument is not read.
    void nastaviContinueIzAS(std::string nesto);
    // Lets the held-back load of the home scene activate.
    void OpenScene();
    eng::Sequence Check();

    // The percentage label for a counter value: rounded to a whole number, halves to the even
    // neighbour, then "%".
    static std::string PercentText(float counter);

  private:
    eng::Sequence OpenSoon();
    // A desktop run: no host program answers, so the continue button leads on.
    bool DesktopRun() const;
};
