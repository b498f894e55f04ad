#include "game/art/PlaytimeArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace art {

eng::PicturePtr ConsolePicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("play-console", {100, 100}, [](eng::Painter& p) {
            GroundShadow(p, 50, 92, 40, 6);
            Box(p, 8, 22, 84, 66, 16, pal::Teal);
            Box(p, 26, 30, 48, 30, 6, pal::Navy, 2.5f);
            Shine(p, 38, 38, 8, 4);
            Box(p, 16, 66, 16, 6, 2, pal::Cream, 2);
            Box(p, 21, 61, 6, 16, 2, pal::Cream, 2);
            Disc(p, 72, 66, 5, pal::Red, 2);
            Disc(p, 82, 74, 5, pal::Yellow, 2);
        });
    return picture;
}

eng::PicturePtr ColourWheelPicture(const std::array<eng::Color, 4>& colours) {
    std::string name = "play-wheel";
    for (const eng::Color& c : colours)
        name += "-" + std::to_string(static_cast<int>(c.r * 255)) +
                std::to_string(static_cast<int>(c.g * 255)) +
                std::to_string(static_cast<int>(c.b * 255));
    return eng::MakePicture(name, {100, 100}, [colours](eng::Painter& p) {
        constexpr float kQuarter = std::numbers::pi_v<float> / 2.0f;
        Disc(p, 50, 50, 47, pal::Cream, 3);
        for (int i = 0; i < 4; ++i) {
            // Picture y runs down, so the world's anticlockwise angle a is -a here.
            const float a0 = -kQuarter * static_cast<float>(i + 1);
            const float a1 = -kQuarter * static_cast<float>(i);
            WedgePath(p, 50, 50, 44, a0, a1);
            FillOutlined(p, colours[static_cast<std::size_t>(i)], 2.5f);
        }
        Disc(p, 50, 50, 11, pal::Cream, 3);
        Shine(p, 30, 28, 10, 6);
    });
}

eng::PicturePtr ColourPointerPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("play-pointer", {100, 100}, [](eng::Painter& p) {
            // A drop whose tip points up at the wheel.
            DropPath(p, 50, 52, 80);
            FillOutlined(p, pal::White, 4);
            Shine(p, 40, 58, 8, 10);
        });
    return picture;
}

}  // namespace art
