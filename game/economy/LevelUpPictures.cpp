/*
 * Supplies the level manager with the art and sound of a level-up. AssignLevelUpArt walks the
 * manager's own table of picture kinds and fills each field with the first drawing of the matching
 * catalogue category, then sets the per-item lookup and the fanfare. A missing drawing gives null,
 * which the manager answers with its next fallback.
 */
#include "game/economy/LevelUpPictures.h"

#include <array>

#include "game/art/FurnitureArt.h"
#include "game/art/Sounds.h"
#include "game/art/Synth.h"
#include "game/economy/LevelManager.h"

namespace {

// The catalogue category whose first item pictures each field's kind.
struct FieldArt {
    // Must equal a field name in LevelManager::PictureKinds exactly, case included: "window" but
    // "Table". A name that differs leaves that picture null.
    std::string_view field;
    const char* section;
    const char* category;
};

constexpr std::array<FieldArt, 19> kFieldArt = {{
    {"Tv", "living-room", "tv"},
    {"Carpet", "living-room", "carpet"},
    {"Wall", "living-room", "wall"},
    {"Floor", "living-room", "floor"},
    {"Picture", "living-room", "picture"},
    {"Fridge", "kitchen", "fridge1"},
    {"window", "kitchen", "window"},
    {"Table", "kitchen", "table"},
    {"Tile", "wc", "tile"},
    {"Toilet", "wc", "toilet"},
    {"Curtain", "wc", "curtain"},
    {"Lamp", "bed-room", "lamp"},
    {"Posteljina", "bed-room", "posteljina"},
    {"Krevet", "bed-room", "bedclothes"},
    {"eyes", "wardrobe", "eyes"},
    {"glasses", "wardrobe", "glasses"},
    {"hats", "wardrobe", "hats"},
    {"clothes", "wardrobe", "clothes"},
    {"fur", "wardrobe", "fur"},
}};

// A short rising call and a held major chord, for when the art has no fanfare of its own.
art::synth::Samples ComposeFanfare() {
    using namespace art::synth;
    // One tone serves all three notes; only its frequency changes between renders. Three notes of
    // 0.11 s make a call of 0.33 s before the 0.7 s chord.
    Tone step;
    step.wave = Wave::Square;
    step.duty = 0.3f;
    step.seconds = 0.11f;
    step.volume = 0.35f;
    step.envelope = {0.004f, 0.04f, 0.6f, 0.03f};
    std::vector<Samples> call;
    for (const char* note : {"G4", "C5", "E5"}) {
        step.frequency = Note(note);
        call.push_back(Render(step));
    }
    Tone held;
    held.wave = Wave::Triangle;
    held.seconds = 0.7f;
    held.volume = 0.6f;
    held.envelope = {0.01f, 0.1f, 0.7f, 0.3f};
    held.vibratoHz = 5.5f;
    held.vibratoSemitones = 0.15f;
    call.push_back(Chord({Note("C5"), Note("E5"), Note("G5"), Note("C6")}, held));
    Samples fanfare = Concat(call);
    // Applied to the joined samples, not to each part, so the call keeps its lower volume against
    // the chord.
    Normalize(fanfare, 0.7f);
    Declick(fanfare);
    return fanfare;
}

}  // namespace

eng::SpritePtr LevelUpKindPicture(std::string_view field) {
    // Make-up and the bath tub have no catalogue category and no drawing: their rows keep the
    // template's picture.
    for (const FieldArt& art : kFieldArt)
        if (art.field == field && art::HasFurniturePicture(art.section, art.category))
            return eng::Sprite::FromPicture(art::FurniturePicturePtr(art.section, art.category, 0));
    return nullptr;
}

// The art's own clip is looked up on each call. The composed one is created once, the first time
// it is needed, and then shared.
eng::ClipPtr LevelUpFanfare() {
    if (art::HasSoundClip("fanfare")) return art::SoundClip("fanfare");
    static const eng::ClipPtr composed =
        art::synth::ToDeferredClip("LevelUpFanfare", &ComposeFanfare);
    return composed;
}

eng::SpritePtr LevelUpItemPicture(const std::string& itemId) {
    // Null makes AddItemRow fall back on the picture of the item's kind.
    if (!art::HasItemPicture(itemId)) return nullptr;
    return eng::Sprite::FromPicture(art::ItemPicturePtr(itemId));
}

void AssignLevelUpArt(LevelManager& manager) {
    manager.ItemPictureOf = &LevelUpItemPicture;
    // "Picture" comes up twice, for the kinds "picture" and "wallpictures"; both passes store the
    // same drawing.
    for (const LevelManager::PictureKind& kind : LevelManager::PictureKinds())
        manager.*kind.picture = LevelUpKindPicture(kind.field);
    manager.LevelUpSound = LevelUpFanfare();
}
