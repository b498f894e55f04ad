#include "game/art/ArcheryArt.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace art {
namespace {

inline constexpr eng::Color Wood = Hex(0xB8763F);
inline constexpr eng::Color WoodLight = Hex(0xD9995A);
inline constexpr eng::Color Steel = Hex(0xB7C2CC);
inline constexpr eng::Color HillNear = Hex(0x9CCB7A);
inline constexpr eng::Color HillFar = Hex(0xB9DCA0);

// A stroke with the ink outline around it: a wide ink stroke, then the colour on top.
void InkedCurve(eng::Painter& p, glm::vec2 from, glm::vec2 control, glm::vec2 to, float width,
                const eng::Color& color) {
    Curve(p, from, control, to, width + 2 * kLine, pal::Ink);
    Curve(p, from, control, to, width, color);
}

// Picture units per world unit, the same across and up, for a picture `units` wide drawn
// `world` wide.
constexpr float PerWorld(float units, float world) {
    return units / world;
}

}  // namespace

eng::PicturePtr BowPicture() {
    // 40 x 100 units over 1.2 x 3 world units; the bow's own origin sits at (20.7, 48.3).
    static const eng::PicturePtr picture =
        eng::MakePicture("archery-bow", {40, 100}, [](eng::Painter& p) {
            constexpr float k = PerWorld(40, kBowSize.x);
            auto at = [](float x, float y) { return glm::vec2((x + 0.62f) * k, (1.55f - y) * k); };
            // The limbs bend forward from the string's tips to the grip.
            InkedCurve(p, at(-0.44f, 1.43f), at(0.55f, 1.2f), at(0.3f, 0.05f), 4.0f, Wood);
            InkedCurve(p, at(0.3f, 0.05f), at(0.55f, -1.1f), at(-0.43f, -1.32f), 4.0f, Wood);
            Curve(p, at(-0.3f, 1.25f), at(0.4f, 1.05f), at(0.26f, 0.4f), 1.2f, WoodLight);
            // The grip, wrapped in red.
            const glm::vec2 g = at(0.32f, 0.28f);
            Box(p, g.x - 4.5f, g.y, 9.0f, 16.0f, 4.0f, pal::Red, 2.0f);
            // Tips.
            const glm::vec2 top = at(-0.44f, 1.43f);
            const glm::vec2 bottom = at(-0.43f, -1.32f);
            Disc(p, top.x, top.y, 2.2f, pal::Cream, 1.5f);
            Disc(p, bottom.x, bottom.y, 2.2f, pal::Cream, 1.5f);
        });
    return picture;
}

eng::PicturePtr ArrowShaftPicture() {
    // 100 x 18 units; the nock at the left end, the head's base at the right end.
    static const eng::PicturePtr picture =
        eng::MakePicture("archery-arrow", {100, 18}, [](eng::Painter& p) {
            Box(p, 6, 6.5f, 94, 5.0f, 2.5f, WoodLight, 1.8f);
            // Two feathers on each side of the nock.
            for (float dir : {-1.0f, 1.0f}) {
                const float base = 9.0f;
                Shape(p, {{2, base}, {9, base + dir * 8.5f}, {26, base + dir * 8.5f}, {22, base}},
                      dir < 0 ? pal::Red : pal::Teal, 1.8f);
            }
            Box(p, 0, 6.0f, 7, 6, 2, pal::Red, 1.6f);
        });
    return picture;
}

eng::PicturePtr ArrowHeadPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("archery-arrow-head", {30, 26}, [](eng::Painter& p) {
            Shape(p, {{2, 5}, {28, 13}, {2, 21}, {7, 13}}, Steel, 2.0f);
            Shine(p, 10, 11, 4, 2);
        });
    return picture;
}

eng::PicturePtr TargetPicture(const TargetRing* rings, int count) {
    std::vector<TargetRing> bands(rings, rings + count);
    // The outermost band first, so each inner one is painted over it.
    std::sort(bands.begin(), bands.end(),
              [](const TargetRing& a, const TargetRing& b) { return a.points < b.points; });
    return eng::MakePicture("archery-target", {40, 103.33f}, [bands](eng::Painter& p) {
        constexpr float k = PerWorld(40, kTargetSize.x);
        const float cy = kTargetSize.y / 2 * k;  // the target's centre, in picture units
        const float cx = 20.0f;
        const eng::Color colours[] = {pal::Cream, pal::InkSoft, pal::Blue, pal::Red, pal::Yellow};
        // The rim: a wooden back seen beyond the face.
        Blob(p, cx + 3.0f, cy, 14.0f, 1.5f * k + 2.0f, Wood, kLine);
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const TargetRing& r = bands[i];
            const float mid = cy - (r.low + r.high) / 2 * k;
            const float ry = (r.high - r.low) / 2 * k;
            const float rx = ry * 0.34f + 2.0f;
            Blob(p, cx - 2.0f, mid, rx, ry, colours[std::min<std::size_t>(i, 4)],
                 i == 0 ? kLine : 1.2f);
        }
        Shine(p, cx - 6.0f, cy - 1.0f * k, 2.5f, 8.0f);
    });
}

eng::PicturePtr TargetPostPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("archery-post", {10, 240}, [](eng::Painter& p) {
            Box(p, 2.5f, 0, 5, 240, 2, Wood, 1.6f);
            Line(p, 4, 4, 4, 236, 1.0f, WoodLight);
        });
    return picture;
}

eng::PicturePtr CloudPicture(int variant) {
    const int v = variant % 2;
    return eng::MakePicture("archery-cloud-" + std::to_string(v), {100, 47}, [v](eng::Painter& p) {
        const eng::Color fill = pal::White;
        if (v == 0) {
            Blob(p, 30, 30, 22, 14, fill, 2.0f);
            Blob(p, 52, 22, 24, 18, fill, 2.0f);
            Blob(p, 74, 31, 20, 12, fill, 2.0f);
            Box(p, 14, 28, 74, 16, 8, fill, 0);
        } else {
            Blob(p, 36, 27, 26, 17, fill, 2.0f);
            Blob(p, 66, 29, 24, 14, fill, 2.0f);
            Box(p, 16, 28, 70, 15, 7, fill, 0);
        }
        Shine(p, 40, 16, 10, 4);
    });
}

eng::PicturePtr HillsPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("archery-hills", {400, 60}, [](eng::Painter& p) {
            for (int i = 0; i < 6; ++i)
                Blob(p, 20.0f + 75.0f * static_cast<float>(i), 46, 52, 30, HillFar, 0);
            for (int i = 0; i < 7; ++i)
                Blob(p, 60.0f * static_cast<float>(i), 56, 44, 24, HillNear, 0);
            p.Rectangle(0, 52, 400, 8);
            p.Fill(HillNear);
        });
    return picture;
}

}  // namespace art
