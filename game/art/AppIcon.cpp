#include "game/art/AppIcon.h"

#include "game/art/PetArt.h"
#include "game/art/Shapes.h"

namespace art {

namespace {

constexpr float kIconLine = 4.0f;  // icons draw a heavier outline than scene pictures
constexpr float kTile = 92.0f;
constexpr float kMargin = (100.0f - kTile) / 2.0f;
constexpr float kRadius = 24.0f;

void TilePath(eng::Painter& p) {
    p.NewPath();
    p.RoundedRect(kMargin, kMargin, kTile, kTile, kRadius);
}

}  // namespace

eng::VectorPicture AppIcon() {
    eng::VectorPicture icon;
    icon.name = "app-icon";
    icon.size = {100, 100};
    const eng::VectorPicture pet = PetPortrait(FurLook(0));
    icon.draw = [pet](eng::Painter& p) {
        TilePath(p);
        p.Fill(Lighten(pal::Mint, 0.25f));
        // The pet stands at the tile's foot, its head filling the top; the tile cuts its feet.
        p.Save();
        TilePath(p);
        p.Clip();
        GroundShadow(p, 50, 93, 34, 7);
        const float scale = 0.39f;
        p.Translate(50 - pet.size.x * scale / 2.0f, 100 - pet.size.y * scale);
        p.Scale(scale, scale);
        pet.draw(p);
        p.Restore();
        TilePath(p);
        p.Stroke(pal::Ink, kIconLine);
    };
    return icon;
}

}  // namespace art
