#pragma once
// The pet's voice and body sounds. It sits on the pet beside the animator; the pet's animation
// states call its hooks by name at timed moments (see game/art/PetController), and each hook plays
// one clip through the pet's own audio source.
//
// Most hooks restart the source with their clip ("replace"); PlayAnim_6 and PlayAnim_6_2 add
// theirs over whatever plays, at half the source volume. Hooks marked guarded keep quiet while the
// arrangement mode is on.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace eng {
class AudioSource;
}

class CharacterSoundPlayer : public eng::Component<CharacterSoundPlayer> {
  public:
    CharacterSoundPlayer();

    // One clip per sound (scene values). PlayAnim_8 reuses Anim_1.
    eng::ClipPtr Anim_1, Anim_2, Anim_3, Anim_4, Anim_5, Anim_5_2, Anim_5_3, Anim_6, Anim_6_2;
    eng::ClipPtr Anim_10, Anim_12, Anim_13, Anim_14, Anim_16, Anim_17, Anim_18_2, Anim19;
    eng::ClipPtr Dancing1, Anim20, Tegovi, Tezi, ToiletFlush1, Drink;
    eng::ClipPtr Drink1, Drink2, Drink3, Drink4, Drink5, Drink6, Drink7, Drink8, Drink9, Drink10,
        Drink11, Drink12, Drink13;
    eng::ClipPtr Udarac1, Udarac2, Udarac3, Nonono;

    // The pet's audio source, fetched from this object when it is created.
    eng::AudioSource* _audioSrc = nullptr;

    // The clip fields by name ("Anim_1" ... "Nonono"), in field order; null for another name.
    static const std::vector<std::string>& ClipNames();
    eng::ClipPtr* ClipField(const std::string& name);
    // Fills every clip field from a source of clips by field name (the scene: art::PetVoiceClip).
    void LoadClips(const std::function<eng::ClipPtr(const std::string&)>& clipByName);

    void Awake() override;

    // --- hooks (every one is also callable by name) ---
    // Silent (volume 0) while the mini-game panel is open, else full volume; never guarded.
    void PlayAnim_1();
    // Guarded, 0.5.
    void PlayAnim_2();
    void PlayAnim_3();
    void PlayAnim_4();
    void PlayAnim_5();
    void PlayAnim_5_2();
    void PlayAnim_5_3();
    // Guarded, one-shot over what plays.
    void PlayAnim_6();
    void PlayAnim_6_2();
    // Guarded, 0.5, the clip of PlayAnim_1.
    void PlayAnim_8();
    void PlayAnim_10();
    void PlayAnim_12();
    void PlayAnim_13();
    // Not guarded, 0.5.
    void PlayAnim_14();
    void PlayAnim_16();
    void PlayAnim_17();
    void PlayAnim_18_2();
    void PlayAnim_19();
    void PlayAnim_20();
    // Guarded: the weights at 0.1, the strain and the dance at 0.5.
    void PlayAnim_tegovi();
    void Tezii();
    void Dancing();
    // Not guarded, 0.5.
    void PlayDrink();
    void PlayDrink1();
    void PlayDrink2();
    void PlayDrink3();
    void PlayDrink4();
    void PlayDrink5();
    void PlayDrink6();
    void PlayDrink7();
    void PlayDrink8();
    void PlayDrink9();
    void PlayDrink10();
    void PlayDrink11();
    void PlayDrink12();
    void PlayDrink13();
    void _Udarac1();
    void _Udarac2();
    void _Udarac3();
    // Not guarded, full volume.
    void Nonono1();
    void ToiletFlush();
    // Clears the toilet flag of the toilet room's press reaction; plays nothing.
    void popisulja();

  private:
    enum class Guard { None, Arrangement };
    enum class Mode { Replace, OneShot };
    void Play(const eng::ClipPtr& clip, float volume, Guard guard, Mode mode = Mode::Replace);
};
