// The activities of the home: the gym (treadmill and weights) and the guitar stage in the
// living room, the music mode (drums and xylophone) opened by the side icon "KsilofonIkonica",
// the television's jingle, the background music and the interface's sounds.
#include <array>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/PictureRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/IconArt.h"
#include "game/art/MusicSounds.h"
#include "game/art/Palette.h"
#include "game/art/PlaytimeArt.h"
#include "game/art/Sounds.h"
#include "game/interaction/GymWorkOut.h"
#include "game/interaction/PlayGuitar.h"
#include "game/interaction/PlayHii.h"
#include "game/interaction/Tv.h"
#include "game/interaction/UISoundPlayer.h"
#include "game/interaction/Xylophone.h"
#include "game/interaction/changeRandomBGSOUND.h"
#include "game/interaction/ksilofon.h"
#include "game/minigames/kit/MiniGameKit.h"
#include "game/scenes/HomeBuild.h"
#include "game/scenes/HomeLayout.h"

namespace {

namespace pal = art::pal;
using namespace HomeLayout;

// A thing of the room that works as a button: a press calls an operation on another object.
class PressCalls : public eng::Component<PressCalls> {
  public:
    // Tested at each press, so a press with no target set does nothing.
    eng::ObjectRef target;
    // Sent by name at the press, so it must match an operation of the target exactly; the compiler
    // cannot catch a misspelling.
    std::string operation;

    void OnPointerDown() override {
        if (target) scene().SendMessageTo(*target, operation, nullptr);
    }
};

// Slides the stage curtain by its state machine: down over the stage in "Zavesa", up out of
// view in "zavesanagore" and while resting ("gore").
class CurtainLook : public eng::Component<CurtainLook> {
  public:
    // Local heights of the lowered and the raised curtain. BuildStage places the curtain at 8, the
    // same as upY, so it does not jump on the first frame; change the two together.
    float downY = 0.0f;
    float upY = 8.0f;

    void LateUpdate() override {
        const auto* anim = gameObject().GetComponent<eng::Animator>();
        if (!anim) return;
        // Capped at 1 so that a state that has run past its end holds the curtain at its final
        // height instead of carrying it further.
        const float t = static_cast<float>(std::min(anim->GetNormalizedTime(), 1.0));
        // Any state other than the two moving ones leaves the curtain up. A quarter of the way
        // through "Zavesa" y is 8 + (0 - 8) * 0.25 = 6; a quarter through "zavesanagore" it is 0 +
        // 8 * 0.25 = 2.
        float y = upY;
        if (anim->IsName("Zavesa")) y = upY + (downY - upY) * t;
        if (anim->IsName("zavesanagore")) y = downY + (upY - downY) * t;
        transform().localPosition.y = y;
    }
};

eng::GameObject& Thing(eng::Scene& scene, const char* name, eng::GameObject* parent,
                       eng::PicturePtr picture, glm::vec2 size, glm::vec3 position) {
    return home::WorldPicture(scene, name, parent, std::move(picture), size, position);
}

// A thing of the room that answers a press with an operation of `target`.
void Pressable(eng::GameObject& thing, glm::vec2 size, eng::GameObject& target,
               const char* operation) {
    // The collider gives the press something to hit. It is as wide and high as the size passed in,
    // which the callers keep equal to the picture's.
    thing.AddComponent<eng::BoxCollider>(glm::vec3(size.x, size.y, 0.3f));
    auto& press = thing.AddComponent<PressCalls>();
    press.target = &target;
    press.operation = operation;
}

// The card hangs under the HUD canvas, so the canvas must exist by now. The text area of 380 by 70
// leaves margins of 20 at the sides and 25 above and below inside the card of 420 by 120.
eng::GameObject& Hint(eng::Scene& scene, const char* name, const char* text) {
    eng::GameObject* hud = scene.FindIncludingInactive("HudCanvas");
    eng::GameObject& card = minigame::Card(scene, name, hud, {420, 120}, false);
    minigame::Label(scene, std::string(name) + "Text", &card, text, 32, {0.5f, 0.5f}, {0, 0},
                    {380, 70}, pal::Ink);
    return card;
}

// The workout component sits on an object of its own, while the pictures are children of the room.
// The two icons send their presses to it, and it gets pointers to everything it works with.
void BuildGym(eng::Scene& scene, eng::GameObject& room) {
    eng::GameObject& gym = scene.CreateObject("Gym");
    GymWorkOut& workout = gym.AddComponent<GymWorkOut>();

    eng::GameObject& treadmill = Thing(scene, "TrakaIcon", &room, art::TreadmillPicture(),
                                       {0.95f, 0.95f}, {-4.25f, -0.3f, FurnitureZ - 1.5f});
    Pressable(treadmill, {0.95f, 0.95f}, gym, "Run");
    eng::GameObject& weights = Thing(scene, "TegIcon", &room, art::DumbbellPicture(), {0.8f, 0.8f},
                                     {-4.25f, -1.35f, FurnitureZ - 0.5f});
    Pressable(weights, {0.8f, 0.8f}, gym, "PressTegici");

    // The dumbbells stand 0.8 to each side of x = -2, which is also the belt's centre. In depth
    // they are on one side of the pet and the belt is on the other.
    eng::GameObject& left = Thing(scene, "Tegovi1", &room, art::DumbbellPicture(), {0.6f, 0.6f},
                                  {-2.8f, -1.7f, PetZ - 0.5f});
    eng::GameObject& right = Thing(scene, "Tegovi2", &room, art::DumbbellPicture(), {0.6f, 0.6f},
                                   {-1.2f, -1.7f, PetZ - 0.5f});
    // The dumbbells and the belt start hidden; only the two icons on the left show from the start.
    left.SetActive(false);
    right.SetActive(false);
    eng::GameObject& belt = Thing(scene, "Traka", &room, art::TreadmillBeltPicture(), {2.6f, 0.78f},
                                  {-2.0f, -3.15f, PetZ + 0.5f});
    belt.SetActive(false);

    workout.TegIcon = &weights;
    workout.TrakaIcon = &treadmill;
    workout.MaxPotion = &Hint(scene, "GymPotionHint", "Too tired or hungry!");
    // Looked up by name once and kept, so the character and the camera must be in the scene before
    // the gym is built.
    workout.Character = scene.FindIncludingInactive("Character");
    workout.CameraGym = scene.FindIncludingInactive("Main Camera");
    // The gym is part of the living room: the camera stays where it is and the pet runs on
    // the spot where it stands.
    workout.CameraGymPositionRun = CameraPosition;
    workout.CameraGymRotatioRun = {0, 0, 0};
    workout.GymRun = CharacterLivingRoomPostion;
    workout.GymRunRotation = CharacterLivingRoomRotation;
    workout.Tegovi1 = &left;
    workout.Tegovi2 = &right;
    workout.Traka = &belt;
}

// Builds the curtain's state machine. CurtainLook compares these state names as strings, so
// renaming one here alone would leave the curtain up during that state. The greeting refers to
// this scene's pet, which is why a controller is made for each stage: a shared one would keep the
// pet of the scene it was first made for.
std::shared_ptr<const eng::AnimatorController> CurtainController(eng::GameObject* pet) {
    auto c = std::make_shared<eng::AnimatorController>("StageCurtain");
    c->AddState("gore", 1.0, true);  // resting out of view
    c->AddState("Zavesa", 1.0);      // drops over the stage
    auto hello = std::make_shared<PlayHii>();
    hello->tmp = pet;
    // The pet greets the audience when the curtain rises.
    c->AddState("zavesanagore", 1.0).OnEnter(hello);
    return c;
}

// A press on the guitar icon sends "ZavesaDrop" to the stage object, where PlayGuitar holds the
// curtain, its animator, the guitar and the song.
void BuildStage(eng::Scene& scene, eng::GameObject& room) {
    eng::GameObject& stage = scene.CreateObject("Stage");
    PlayGuitar& show = stage.AddComponent<PlayGuitar>();

    // Leaning on the wall right of the plant.
    eng::GameObject& icon = Thing(scene, "GuitarIcon", &room, art::GuitarPicture(), {0.8f, 0.8f},
                                  {0.33f, -1.45f, FurnitureZ - 1.5f});
    Pressable(icon, {0.8f, 0.8f}, stage, "ZavesaDrop");

    eng::GameObject& guitar = Thing(scene, "GitaraObjekat", &stage, art::GuitarPicture(),
                                    {1.5f, 1.5f}, {-2.0f, -2.0f, PetZ - 0.4f});
    guitar.AddComponent<eng::AudioSource>();
    // Centred on the camera and 0.4 wider than the view, so 0.2 hangs over at each side and no gap
    // shows at the edges.
    eng::GameObject& curtain =
        Thing(scene, "Zavesa", &stage, art::StageCurtainPicture(), {ViewWidth + 0.4f, 9.0f},
              {CameraPosition.x, 8.0f, FrontZ - 1.0f});
    eng::GameObject* pet = scene.FindIncludingInactive("Character");
    // The animator and CurtainLook must share this object, since CurtainLook reads the animator
    // beside it and does nothing without one.
    curtain.AddComponent<eng::Animator>(CurtainController(pet));
    curtain.AddComponent<CurtainLook>();

    show.GitaraObjekat = &guitar;
    show.Zavesa = &curtain;
    show._anim = curtain.GetComponent<eng::Animator>();
    show.Gitara = guitar.GetComponent<eng::AudioSource>();
    show.Song = art::MusicClip("guitar-song");
    // Slot i of Ikonica gets the object named by entry i. The loop runs to the size of Ikonica, so
    // this list must hold at least that many names. A name that is not in the scene leaves a null
    // in its slot.
    const char* icons[] = {"Play",     "ArrangeIcon", "WarderobeIcon", "KsilofonIkonica",
                           "Settings", "MicObject",   "Volume"};
    for (std::size_t i = 0; i < show.Ikonica.size(); ++i)
        show.Ikonica[i] = scene.FindIncludingInactive(icons[i]);
}

// One object carries the mode, the bars and two audio sources, and every key, drum and button
// sends its operation to that object. The sources are handed over one by one, because a lookup by
// type could not tell the drums' from the notes'.
void BuildMusicMode(eng::Scene& scene, eng::GameObject& room) {
    eng::GameObject* hud = scene.FindIncludingInactive("HudCanvas");
    eng::GameObject& music = scene.CreateObject("Xylophone");
    Xylophone& mode = music.AddComponent<Xylophone>();
    ksilofon& bars = music.AddComponent<ksilofon>();
    auto& drums = music.AddComponent<eng::AudioSource>();
    auto& notes = music.AddComponent<eng::AudioSource>();

    eng::GameObject& instruments = Thing(scene, "KsilofonObject", &room, art::InstrumentsPicture(),
                                         {3.2f, 2.0f}, {-2.0f, -2.9f, PetZ - 0.6f});
    instruments.SetActive(false);

    // The keys across the top of the screen, where the display was, and the two drums below.
    eng::GameObject& keys = minigame::Box(scene, "Dirke", hud, {0.5f, 1}, {0, -150}, {540, 300});
    // Each name is used three times: H5 makes the button "KeyH5", the operation "H5_func" and the
    // clip "xyl-H5". A change must therefore match the operations of ksilofon and the clip names.
    // H is the Central European name for the note B.
    const char* notesNames[] = {"C5", "D5", "E5", "F5", "G5", "A5", "H5", "C6"};
    const eng::Color colours[] = {pal::Red,  pal::Orange, pal::Yellow, pal::Green,
                                  pal::Teal, pal::Blue,   pal::Purple, pal::Rose};
    for (int i = 0; i < 8; ++i) {
        const std::string note = notesNames[i];
        // The heights fall from 170 to 114. Subtracting half the height from -20 keeps all the top
        // edges in line while the lower ends step up. The centres are 65 apart and the bars 62
        // wide, leaving gaps of 3; the last bar ends at 526 of the box's 540.
        const float height = 170.0f - 8.0f * static_cast<float>(i);
        eng::Button& key = minigame::PictureButton(
            scene, "Key" + note, &keys, art::XylophoneKeyPicture(colours[i]), {0, 1},
            {40.0f + 65.0f * i, -20.0f - height / 2}, {62, height});
        key.onClick.AddOperation(&music, note + "_func");
        // Bars, each a little shorter than the one before.
        key.gameObject().GetComponent<eng::Image>()->preserveAspect = false;
    }
    minigame::PictureButton(scene, "Drum1", &keys, art::DrumKeyPicture(pal::Cream), {0, 0},
                            {90, 40}, {110, 110})
        .onClick.AddOperation(&music, "OneTap");
    minigame::PictureButton(scene, "Drum2", &keys, art::DrumKeyPicture(pal::Sand), {1, 0},
                            {-90, 40}, {110, 110})
        .onClick.AddOperation(&music, "TwoTap");
    // The keys and the back button are built and wired in full, then hidden.
    keys.SetActive(false);
    eng::Button& back = home::IconButton(scene, "KsilBack", hud, art::IconPicturePtr("back"),
                                         {0, 1}, {56, -380}, {84, 84});
    back.onClick.AddOperation(&music, "Quit");
    back.gameObject().SetActive(false);

    // "HUD" is a separate object from "HudCanvas", which is the parent of the keys and the back
    // button.
    mode.PlayerUI = scene.FindIncludingInactive("HUD");
    mode.KsilofonObject = &instruments;
    mode.KsilBack = &back.gameObject();
    mode.Dirke = &keys;
    mode.KsilIcon = scene.FindIncludingInactive("KsilofonIkonica");
    mode.Bubanj = &drums;
    mode.JedanUdarac = art::MusicClip("drum-1");
    mode.DrugiUdarac = art::MusicClip("drum-2");
    // The icon may be absent, and then nothing opens the mode from here; if it is there, it must
    // carry a Button.
    if (mode.KsilIcon)
        mode.KsilIcon->GetComponent<eng::Button>()->onClick.AddOperation(&music, "GoXyl");

    bars.Ksilofon = &notes;
    // Pointers to the clip members, in the same order as notesNames, so one index joins each
    // member to its sound: entry 0 gets "xyl-C5", entry 7 "xyl-C6".
    eng::ClipPtr* clips[] = {&bars.C5, &bars.D5, &bars.E5, &bars.F5,
                             &bars.G5, &bars.A5, &bars.H5, &bars.C6};
    for (int i = 0; i < 8; ++i)
        *clips[i] = art::MusicClip(std::string("xyl-") + notesNames[i]);
}

void BuildSounds(eng::Scene& scene) {
    // The television is optional: without it the other sounds are still set up. The collider lets
    // it be pressed, and its source is passed to the component directly.
    if (eng::GameObject* tv = scene.FindIncludingInactive("Tv")) {
        tv->AddComponent<eng::BoxCollider>(glm::vec3(2.0f, 1.6f, 0.3f));
        auto& source = tv->AddComponent<eng::AudioSource>();
        Tv& set = tv->AddComponent<Tv>();
        set.MusicLive = &source;
        set.Anim_1 = art::MusicClip("tv-jingle");
    }
    eng::GameObject& bg = scene.CreateObject("BGMusic");
    auto& music = bg.AddComponent<eng::AudioSource>();
    music.loop = true;
    music.volume = 0.18f;  // quiet under the pet's voice
    bg.AddComponent<changeRandomBGSOUND>().bgMusics = HomeTunes();

    // The confirmation is added to buttons that already exist, beside the operations they have:
    // "KsilofonIkonica" both opens the music mode and sounds. Names not found are skipped without
    // a word, so a renamed button merely goes silent. A button that is found must carry a Button
    // component.
    eng::GameObject& ui = scene.CreateObject("UISound");
    ui.AddComponent<eng::AudioSource>();
    UISoundPlayer& player = ui.AddComponent<UISoundPlayer>();
    player.ConfirmationSound = art::MusicClip("confirm");
    player.CoinSound = art::SoundClip("coin");
    // The panel's launchers and the activity icons answer with the confirmation.
    for (const char* button :
         {"CircleLauncher", "JumpLauncher", "MazeLauncher", "CarLauncher", "ArcheryLauncher",
          "ShooterLauncher", "SnakeLauncher", "ClockLauncher", "StoreLauncher1", "StoreLauncher2",
          "KsilofonIkonica", "KsilBack"})
        if (eng::GameObject* o = scene.FindIncludingInactive(button))
            o->GetComponent<eng::Button>()->onClick.AddOperation(&ui, "PlayConfirmationSound");
}

}  // namespace

// The one list of background tunes, shared by the home's music and by the early making of a tune,
// so the two cannot drift apart.
std::vector<eng::ClipPtr> HomeTunes() {
    return {art::MusicClip("bg-1"), art::MusicClip("bg-2"), art::MusicClip("bg-3")};
}

// Takes no scene, so it can be called before the home is built.
void MakeFirstHomeTuneSoon() {
    changeRandomBGSOUND::MakeNextTuneSoon(HomeTunes());
}

void BuildHomeActivities(eng::Scene& scene) {
    // Used at once without a check, so the living room must exist before this call, as must the
    // HUD canvas and the character that the builders look up.
    eng::GameObject& room = *scene.FindIncludingInactive("livingRoom");
    BuildGym(scene, room);
    BuildStage(scene, room);
    BuildMusicMode(scene, room);
    // Comes after the music mode because it adds the confirmation to "KsilBack", which that step
    // creates; run earlier, it would not find the button.
    BuildSounds(scene);
}
