#pragma once
// The shower curtain: dragged sideways within x -3.3 to -2.64 (y and z stay), except while the
// pet does its toilet business. Its own state machine is off while the finger holds it, so the
// curtain's animations do not fight the finger.
#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

class DragObject : public eng::Component<DragObject> {
  public:
    float minPosition = -3.3f;
    float maxPosition = -2.64f;
    eng::ClipPtr Anim_1;  // the rings sliding along the rail
    eng::ClipPtr Anim_2;  // the curtain settling
    eng::AudioSource* _audioSrc = nullptr;
    glm::vec3 screenPoint{0.0f};
    glm::vec3 offset{0.0f};
    eng::Animator* anim = nullptr;
    bool _isCurtainOpen = false;

    DragObject();
    void Awake() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

    void OpenCurtain();
    void CloseCurtain();
    void PlayAnim_1();
    void PlayAnim_2();

  private:
    void PlayOnGlobalSource(const eng::ClipPtr& clip);
};
