/*
 * Paints the snake game's pieces, seen from above, out of the shared shape helpers. Head, segment
 * and apple never vary and are each kept in a static. Grass, fence and buttons depend on
 * arguments, so they carry the size or direction in their name and call MakePicture each time.
 * Their painters capture plain values, which leaves no tie to the caller's variables.
 */
#include "game/art/SnakeArt.h"

#include <cmath>

#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace art {

eng::PicturePtr SnakeHeadPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("snake-head", {100, 100}, [](eng::Painter& p) {
            // A forked tongue out in front, then a round head a little longer than wide.
            Line(p, 84, 50, 97, 50, 4, pal::Tongue);
            Line(p, 97, 50, 100, 44, 3, pal::Tongue);
            Line(p, 97, 50, 100, 56, 3, pal::Tongue);
            // Covers the root of the tongue, which starts at x = 84 while the head reaches x = 88.
            Blob(p, 48, 50, 40, 36, pal::Teal, 4);
            Blob(p, 42, 50, 26, 22, Lighten(pal::Teal, 0.3f), 0);
            Shine(p, 34, 28, 12, 6);
            // Eyes on top, looking ahead.
            Disc(p, 58, 30, 11, pal::White, 3);
            Disc(p, 58, 70, 11, pal::White, 3);
            // The irises sit 4 units ahead of the eye centres, which makes the head look right,
            // the way its tongue points.
            Disc(p, 62, 30, 5.5f, pal::Iris, 0);
            Disc(p, 62, 70, 5.5f, pal::Iris, 0);
            Disc(p, 60, 28, 2, pal::White, 0);
            Disc(p, 60, 68, 2, pal::White, 0);
            // Cheeks.
            Disc(p, 74, 40, 4, pal::Blush, 0);
            Disc(p, 74, 60, 4, pal::Blush, 0);
        });
    return picture;
}

eng::PicturePtr SnakeSegmentPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("snake-segment", {100, 100}, [](eng::Painter& p) {
            Disc(p, 50, 50, 44, pal::Teal, 4);
            Disc(p, 50, 50, 20, pal::Yellow, 0);
            Shine(p, 36, 32, 12, 7);
        });
    return picture;
}

eng::PicturePtr SnakeApplePicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("snake-apple", {100, 100}, [](eng::Painter& p) {
            GroundShadow(p, 50, 92, 30, 5);
            // The stalk's lower end at y = 30 is hidden by the apple, whose top is at y = 24, so
            // the stalk has to come first.
            Line(p, 50, 30, 56, 10, 5, pal::WoodDark);
            Blob(p, 66, 16, 14, 7, pal::Green, 3);
            Blob(p, 50, 58, 38, 34, pal::Red, 4);
            Shine(p, 36, 44, 9, 12);
        });
    return picture;
}

eng::PicturePtr SnakeGrassPicture(int columns, int rows) {
    constexpr float kCell = 20.0f;
    // Ten columns by six rows make a picture of 200 x 120 units.
    const glm::vec2 size{kCell * static_cast<float>(columns), kCell * static_cast<float>(rows)};
    return eng::MakePicture(
        "snake-grass-" + std::to_string(columns) + "x" + std::to_string(rows), size,
        [columns, rows, kCell](eng::Painter& p) {
            const eng::Color light = Lighten(pal::Green, 0.45f);
            const eng::Color dark = Lighten(pal::Green, 0.3f);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c) {
                    p.NewPath();
                    p.MoveTo(kCell * static_cast<float>(c), kCell * static_cast<float>(r));
                    p.LineTo(kCell * static_cast<float>(c + 1), kCell * static_cast<float>(r));
                    p.LineTo(kCell * static_cast<float>(c + 1), kCell * static_cast<float>(r + 1));
                    p.LineTo(kCell * static_cast<float>(c), kCell * static_cast<float>(r + 1));
                    p.ClosePath();
                    // Row plus column changes by one between side neighbours, so the greens
                    // alternate like a chessboard, with the light one in the top left cell.
                    p.Fill((r + c) % 2 == 0 ? light : dark);
                }
        });
}

eng::PicturePtr SnakeFencePicture(float length, float thickness) {
    // 100 units per world unit.
    const glm::vec2 size{100.0f * length, 100.0f * thickness};
    return eng::MakePicture("snake-fence-" + std::to_string(static_cast<int>(size.x)) + "x" +
                                std::to_string(static_cast<int>(size.y)),
                            size, [size](eng::Painter& p) {
                                // A rail of 3 x 0.5 is 300 x 50 units, giving a corner radius of
                                // 22.5, close to half its height, and so nearly round ends. The
                                // grain line starts and stops one radius from the ends to stay off
                                // those curves.
                                const float r = size.y * 0.45f;
                                // The inset of 1.5 is half the outline's width, so the ink stays
                                // within the picture.
                                Box(p, 1.5f, 1.5f, size.x - 3, size.y - 3, r, pal::Wood, 3);
                                Line(p, r, size.y * 0.35f, size.x - r, size.y * 0.35f, 2,
                                     Lighten(pal::Wood, 0.35f));
                            });
}

eng::PicturePtr SnakeArrowButtonPicture(const std::string& direction) {
    // The turn counts half circles clockwise from pointing right: "up" is 1.5, or 270°. A string
    // other than these three leaves the arrow pointing right.
    const float turn = direction == "down"   ? 0.5f
                       : direction == "left" ? 1.0f
                       : direction == "up"   ? 1.5f
                                             : 0.0f;
    return eng::MakePicture("snake-button-" + direction, {100, 100}, [turn](eng::Painter& p) {
        // The darker disc lies 4 units lower than the face and shows as a thick lower edge, like a
        // raised button.
        Disc(p, 50, 52, 44, Shade(pal::Mint, 0.25f), 0);
        Disc(p, 50, 48, 44, pal::Mint, 4);
        Shine(p, 34, 26, 14, 7);
        // The arrow turns around the face's centre at (50, 48), so it stays in the middle of the
        // button in all four directions.
        p.Save();
        p.Translate(50, 48);
        p.Rotate(turn * 3.14159265f);
        // An arrow pointing right before the turn.
        Shape(p, {{-20, -9}, {2, -9}, {2, -22}, {26, 0}, {2, 22}, {2, 9}, {-20, 9}}, pal::White, 4);
        p.Restore();
    });
}

}  // namespace art
