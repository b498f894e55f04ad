/*
 * Plays the pet's sounds when animation events call the exposed hooks. Each sound hook passes its
 * clip, a volume and a guard to Play, which decides whether and how the pet's one audio source
 * sounds. The clips come from LoadClips, which walks ClipNames and finds the matching field
 * through ClipField, so those two lists must stay in step. Awake fetches the source, and without
 * one the sound hooks have no effect. The hook popisulja plays nothing and only clears a flag of
 * pisaj.
 */
#include "game/interaction/CharacterSoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Managers.h"
#include "game/customisation/ArrangementManager.h"
#include "game/interaction/pisaj.h"
#include "game/minigames/MiniGames.h"

namespace {

// A missing manager counts as not arranging, so guarded sounds still play in a scene without one.
bool ArrangementOn() {
    const ArrangementManager* a = Managers::Arrangement();
    return a != nullptr && a->isActiveArrangment;
}

}  // namespace

CharacterSoundPlayer::CharacterSoundPlayer() {
    // Animation events find the hooks by these names.
    using C = CharacterSoundPlayer;
    Expose("PlayAnim_1", &C::PlayAnim_1);
    Expose("PlayAnim_2", &C::PlayAnim_2);
    Expose("PlayAnim_3", &C::PlayAnim_3);
    Expose("PlayAnim_4", &C::PlayAnim_4);
    Expose("PlayAnim_5", &C::PlayAnim_5);
    Expose("PlayAnim_5_2", &C::PlayAnim_5_2);
    Expose("PlayAnim_5_3", &C::PlayAnim_5_3);
    Expose("PlayAnim_6", &C::PlayAnim_6);
    Expose("PlayAnim_6_2", &C::PlayAnim_6_2);
    Expose("PlayAnim_8", &C::PlayAnim_8);
    Expose("PlayAnim_10", &C::PlayAnim_10);
    Expose("PlayAnim_12", &C::PlayAnim_12);
    Expose("PlayAnim_13", &C::PlayAnim_13);
    Expose("PlayAnim_14", &C::PlayAnim_14);
    Expose("PlayAnim_16", &C::PlayAnim_16);
    Expose("PlayAnim_17", &C::PlayAnim_17);
    Expose("PlayAnim_18_2", &C::PlayAnim_18_2);
    Expose("PlayAnim_19", &C::PlayAnim_19);
    Expose("PlayAnim_20", &C::PlayAnim_20);
    Expose("PlayAnim_tegovi", &C::PlayAnim_tegovi);
    Expose("Tezii", &C::Tezii);
    Expose("Dancing", &C::Dancing);
    Expose("PlayDrink", &C::PlayDrink);
    Expose("PlayDrink1", &C::PlayDrink1);
    Expose("PlayDrink2", &C::PlayDrink2);
    Expose("PlayDrink3", &C::PlayDrink3);
    Expose("PlayDrink4", &C::PlayDrink4);
    Expose("PlayDrink5", &C::PlayDrink5);
    Expose("PlayDrink6", &C::PlayDrink6);
    Expose("PlayDrink7", &C::PlayDrink7);
    Expose("PlayDrink8", &C::PlayDrink8);
    Expose("PlayDrink9", &C::PlayDrink9);
    Expose("PlayDrink10", &C::PlayDrink10);
    Expose("PlayDrink11", &C::PlayDrink11);
    Expose("PlayDrink12", &C::PlayDrink12);
    Expose("PlayDrink13", &C::PlayDrink13);
    Expose("_Udarac1", &C::_Udarac1);
    Expose("_Udarac2", &C::_Udarac2);
    Expose("_Udarac3", &C::_Udarac3);
    Expose("Nonono1", &C::Nonono1);
    Expose("ToiletFlush", &C::ToiletFlush);
    Expose("popisulja", &C::popisulja);
}

const std::vector<std::string>& CharacterSoundPlayer::ClipNames() {
    // Built once on the first call and kept, so the returned reference stays valid. The order
    // matters: ClipField uses a name's position here as the index of its field.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {
            "Anim_1",   "Anim_2",  "Anim_3",   "Anim_4",       "Anim_5",  "Anim_5_2",
            "Anim_5_3", "Anim_6",  "Anim_6_2", "Anim_10",      "Anim_12", "Anim_13",
            "Anim_14",  "Anim_16", "Anim_17",  "Anim_18_2",    "Anim19",  "Dancing1",
            "Anim20",   "Tegovi",  "Tezi",     "ToiletFlush1", "Drink"};
        // 23 names are listed above, 13 numbered drinks follow and 4 more close the list, 40 in
        // all. "Drink1" lands at index 23, right after "Drink".
        for (int i = 1; i <= 13; ++i)
            n.push_back("Drink" + std::to_string(i));
        for (const char* rest : {"Udarac1", "Udarac2", "Udarac3", "Nonono"})
            n.push_back(rest);
        return n;
    }();
    return names;
}

// Returns the address of this object's own field, so the caller can read or replace the clip. The
// array repeats the order of ClipNames: "Tegovi" is index 19 in both.
eng::ClipPtr* CharacterSoundPlayer::ClipField(const std::string& name) {
    eng::ClipPtr* fields[] = {
        &Anim_1,   &Anim_2,   &Anim_3,  &Anim_4,  &Anim_5,  &Anim_5_2,     &Anim_5_3, &Anim_6,
        &Anim_6_2, &Anim_10,  &Anim_12, &Anim_13, &Anim_14, &Anim_16,      &Anim_17,  &Anim_18_2,
        &Anim19,   &Dancing1, &Anim20,  &Tegovi,  &Tezi,    &ToiletFlush1, &Drink,    &Drink1,
        &Drink2,   &Drink3,   &Drink4,  &Drink5,  &Drink6,  &Drink7,       &Drink8,   &Drink9,
        &Drink10,  &Drink11,  &Drink12, &Drink13, &Udarac1, &Udarac2,      &Udarac3,  &Nonono};
    const std::vector<std::string>& names = ClipNames();
    // This checks only the number of fields. The names are counted at run time and drive the loop,
    // so a new clip needs an entry at the same position in both lists and a new number here.
    static_assert(sizeof(fields) / sizeof(fields[0]) == 40);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return fields[i];
    return nullptr;
}

void CharacterSoundPlayer::LoadClips(
    const std::function<eng::ClipPtr(const std::string&)>& clipByName) {
    // ClipField can return null for an unknown name, but these names come from its own list, so
    // the result is dereferenced directly. Whatever clipByName returns replaces the earlier clip.
    for (const std::string& name : ClipNames())
        *ClipField(name) = clipByName(name);
}

void CharacterSoundPlayer::Awake() {
    // The source must sit on the same object as this component. The lack of one is logged here
    // once, and Play then returns without a message on each call.
    _audioSrc = gameObject().GetComponent<eng::AudioSource>();
    if (_audioSrc == nullptr)
        eng::LogWarning(DescribeForLog() + ": no audio source on the pet, its sounds stay silent");
}

void CharacterSoundPlayer::Play(const eng::ClipPtr& clip, float volume, Guard guard, Mode mode) {
    // A blocked sound returns before the source is touched, so whatever is playing goes on
    // unchanged.
    if (guard == Guard::Arrangement && ArrangementOn()) return;
    if (_audioSrc == nullptr) return;
    if (mode == Mode::OneShot) {
        // Switching the clip of a playing source would cut it; the one-shot goes over it instead.
        if (!_audioSrc->isPlaying()) _audioSrc->SetClip(clip);
        // The source has one volume, so a one-shot also replaces the level set for a clip still
        // playing beneath it.
        _audioSrc->volume = volume;
        _audioSrc->PlayOneShot(clip, 0.5f);
        return;
    }
    _audioSrc->SetClip(clip);
    // Set on every call because the source keeps its last value: after PlayAnim_tegovi at 0.1, the
    // next sound would otherwise stay that quiet.
    _audioSrc->volume = volume;
    _audioSrc->Play();
}

void CharacterSoundPlayer::PlayAnim_1() {
    // An open mini-game panel mutes this sound instead of skipping it: Play still runs and leaves
    // the source's volume at 0 until another sound sets it.
    Play(Anim_1, MiniGames::OpenMiniPanel ? 0.0f : 1.0f, Guard::None);
}
void CharacterSoundPlayer::PlayAnim_2() {
    // Guard::Arrangement keeps this sound from starting while the arrangement mode is active.
    Play(Anim_2, 0.5f, Guard::Arrangement);
}
void CharacterSoundPlayer::PlayAnim_3() {
    Play(Anim_3, 0.5f, Guard::Arrangement);
}
void CharacterSoundPlayer::PlayAnim_4() {
    Play(Anim_4, 0.5f, Guard::Arrangement);
}
void CharacterSoundPlayer::PlayAnim_5() {
    Play(Anim_5, 0.5f, Guard::Arrangement);
}
void CharacterSoundPlayer::PlayAnim_5_2() {
    Play(Anim_5_2, 0.5f, Guard::Arrangement);
}
void CharacterSoundPlayer::PlayAnim_5_3() {
    Play(Anim_5_3, 0.5f, Guard::Arrangement);
}
void CharacterSoundPlayer::PlayAnim_6() {
    // This hook and PlayAnim_6_2 ask for a one-shot, so they sound over a clip already playing
    // instead of replacing it.
    Play(Anim_6, 0.5f, Guard::Arrangement, Mode::OneShot);
}
void CharacterSoundPlayer::PlayAnim_6_2() {
    Play(Anim_6_2, 0.5f, Guard::Arrangement, Mode::OneShot);
}
void CharacterSoundPlayer::PlayAnim_8() {
    // Shares the clip Anim_1, as ClipNames has no "Anim_8". Unlike PlayAnim_1 it plays at half
    // volume, obeys the arrangement guard and ignores the mini-game panel.
    Play(Anim_1, 0.5f, Guard::Arrangement);
}
void CharacterSoundPlayer::PlayAnim_10() {
    Play(Anim_10, 0.5f, Guard::Arrangement);
}
void CharacterSoundPlayer::PlayAnim_12() {
    Play(Anim_12, 0.5f, Guard::Arrangement);
}
void CharacterSoundPlayer::PlayAnim_13() {
    Play(Anim_13, 0.5f, Guard::Arrangement);
}
void CharacterSoundPlayer::PlayAnim_14() {
    // Without a guard this sound starts during the arrangement mode too, as do the following hooks
    // up to PlayAnim_20.
    Play(Anim_14, 0.5f, Guard::None);
}
void CharacterSoundPlayer::PlayAnim_16() {
    Play(Anim_16, 0.5f, Guard::None);
}
void CharacterSoundPlayer::PlayAnim_17() {
    Play(Anim_17, 0.5f, Guard::None);
}
void CharacterSoundPlayer::PlayAnim_18_2() {
    Play(Anim_18_2, 0.5f, Guard::None);
}
void CharacterSoundPlayer::PlayAnim_19() {
    Play(Anim19, 0.5f, Guard::None);
}
void CharacterSoundPlayer::PlayAnim_20() {
    Play(Anim20, 0.5f, Guard::None);
}
void CharacterSoundPlayer::PlayAnim_tegovi() {
    // A fifth of the 0.5 that most hooks use.
    Play(Tegovi, 0.1f, Guard::Arrangement);
}
void CharacterSoundPlayer::Tezii() {
    Play(Tezi, 0.5f, Guard::Arrangement);
}
void CharacterSoundPlayer::Dancing() {
    Play(Dancing1, 0.5f, Guard::Arrangement);
}
void CharacterSoundPlayer::PlayDrink() {
    // The drink hooks differ only in their clip; none is held back by the arrangement mode.
    Play(Drink, 0.5f, Guard::None);
}
void CharacterSoundPlayer::PlayDrink1() {
    Play(Drink1, 0.5f, Guard::None);
}
void CharacterSoundPlayer::PlayDrink2() {
    Play(Drink2, 0.5f, Guard::None);
}
void CharacterSoundPlayer::PlayDrink3() {
    Play(Drink3, 0.5f, Guard::None);
}
void CharacterSoundPlayer::PlayDrink4() {
    Play(Drink4, 0.5f, Guard::None);
}
void CharacterSoundPlayer::PlayDrink5() {
    Play(Drink5, 0.5f, Guard::None);
}
void CharacterSoundPlayer::PlayDrink6() {
    Play(Drink6, 0.5f, Guard::None);
}
void CharacterSoundPlayer::PlayDrink7() {
    Play(Drink7, 0.5f, Guard::None);
}
void CharacterSoundPlayer::PlayDrink8() {
    Play(Drink8, 0.5f, Guard::None);
}
void CharacterSoundPlayer::PlayDrink9() {
    Play(Drink9, 0.5f, Guard::None);
}
void CharacterSoundPlayer::PlayDrink10() {
    Play(Drink10, 0.5f, Guard::None);
}
void CharacterSoundPlayer::PlayDrink11() {
    Play(Drink11, 0.5f, Guard::None);
}
void CharacterSoundPlayer::PlayDrink12() {
    Play(Drink12, 0.5f, Guard::None);
}
void CharacterSoundPlayer::PlayDrink13() {
    Play(Drink13, 0.5f, Guard::None);
}
void CharacterSoundPlayer::_Udarac1() {
    // A C++ class can't give a field and a method the same name, hence the underscore beside the
    // clip field Udarac1. Events must use the hook's name, LoadClips the field's.
    Play(Udarac1, 0.5f, Guard::None);
}
void CharacterSoundPlayer::_Udarac2() {
    Play(Udarac2, 0.5f, Guard::None);
}
void CharacterSoundPlayer::_Udarac3() {
    Play(Udarac3, 0.5f, Guard::None);
}
void CharacterSoundPlayer::Nonono1() {
    // Full volume, twice that of the hooks at 0.5.
    Play(Nonono, 1.0f, Guard::None);
}
void CharacterSoundPlayer::ToiletFlush() {
    Play(ToiletFlush1, 1.0f, Guard::None);
}
void CharacterSoundPlayer::popisulja() {
    // Needs no audio source, so it works on a silent pet as well.
    pisaj::pisaj1 = false;
}
