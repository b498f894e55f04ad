/*
 * Slides the shower curtain under the finger and plays its opening and closing with sound. The
 * press switches the curtain's animator off and stores the depth and offset that the drag then
 * uses; the release switches the animator on again. Opening and closing are exposed by name and
 * share one flag that holds which of the two came last.
 */
#include "game/interaction/DragObject.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/core/Managers.h"
#include "game/home/RoomManager.h"
#include "game/interaction/BathContext.h"
#include "game/interaction/ScreenDrag.h"

DragObject::DragObject() {
    Expose("OpenCurtain", &DragObject::OpenCurtain);
    Expose("CloseCurtain", &DragObject::CloseCurtain);
    Expose("PlayAnim_1", &DragObject::PlayAnim_1);
    Expose("PlayAnim_2", &DragObject::PlayAnim_2);
}

void DragObject::Awake() {
    anim = gameObject().GetComponent<eng::Animator>();
}

void DragObject::OnPointerDown() {
    if (bath::PetOnToilet()) return;
    if (anim) anim->SetEnabled(false);
    bath::TakeDragPoint(*this, screenPoint, offset);
}

void DragObject::OnPointerDrag() {
    if (bath::PetOnToilet()) return;
    if (_audioSrc) _audioSrc->SetClip(Anim_1);
    glm::vec3 finger;
    if (!bath::FingerAt(*this, screenPoint.z, finger)) return;
    glm::vec3 p = transform().GetPosition();
    // Only x follows the finger, held between the two limits: with -3.3 and -2.64, a wanted x of
    // -3.5 becomes -3.3.
    p.x = std::clamp(finger.x + offset.x, minPosition, maxPosition);
    transform().SetPosition(p);
}

void DragObject::OnPointerUp() {
    if (!bath::PetOnToilet() && anim) anim->SetEnabled(true);
}

// Goes through the room's source as a one-shot, so it does not replace the clip on the curtain's
// own source. A missing manager, source or clip means no sound.
void DragObject::PlayOnGlobalSource(const eng::ClipPtr& clip) {
    RoomManager* room = Managers::Room();
    if (room && room->GlobalAudioSource && clip) room->GlobalAudioSource->PlayOneShot(clip);
}

// The flag keeps a repeated call from restarting the animation and the room sound; PlayAnim_1 runs
// on each call.
void DragObject::OpenCurtain() {
    if (!_isCurtainOpen) {
        if (RoomManager* room = Managers::Room()) PlayOnGlobalSource(room->ShowerCurtainClose);
        if (anim) anim->Play("zavesaOtvori");
    }
    PlayAnim_1();
    _isCurtainOpen = true;
}

void DragObject::CloseCurtain() {
    if (_isCurtainOpen) {
        if (RoomManager* room = Managers::Room()) PlayOnGlobalSource(room->ShowerCurtainClose);
        if (anim) anim->Play("zavesaZatvori");
    }
    _isCurtainOpen = false;
}

void DragObject::PlayAnim_1() {
    if (_audioSrc == nullptr) return;
    _audioSrc->SetClip(Anim_1);
    _audioSrc->volume = 1.0f;
    _audioSrc->Play();
}

void DragObject::PlayAnim_2() {
    if (_audioSrc == nullptr) return;
    _audioSrc->SetClip(Anim_2);
    // The volume is set on each play because both hooks share one source, and PlayAnim_1 leaves it
    // at 1.
    _audioSrc->volume = 0.5f;
    _audioSrc->Play();
}
