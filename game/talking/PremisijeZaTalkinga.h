#pragma once
// The recording permission, on the object the host answers ("RecordingPermission"). At
// creation it asks the host whether recording is allowed: allowed, the microphone controls show
// and the voice repeat is enabled; not allowed, they hide, the repeat is disabled and the host is
// asked for the permission 6 s later. The host's answer arrives as
// GivePremissionToRecordAudioFromAS("True" / "False", any letter case).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class PremisijeZaTalkinga : public eng::Component<PremisijeZaTalkinga> {
  public:
    static constexpr double kAskDelay = 6.0;

    // The permission is held; false until known, for the whole run.
    static inline bool hasRecPremission = false;

    // Scene value: the microphone controls.
    std::vector<eng::ObjectRef> microphoneObjects;

    PremisijeZaTalkinga();
    void Awake() override;

    // Enables the repeat when the permission is held; otherwise asks the host for it.
    static void AskForRecordingPremission();
    void turnOnMicObjects();
    void turnOffMicObjects();
    void GivePremissionToRecordAudioFromAS(const std::string& itsBool);

  private:
    void AskLater() { AskForRecordingPremission(); }
    void Show(bool shown);
};
