// Renders the game's icon for the desktop: PNGs at the sizes menus ask for and an SVG, laid out
// as the hicolor icon theme wants them.
//   pet-icons OUTDIR APP_ID    writes OUTDIR/<n>x<n>/apps/APP_ID.png and
//                              OUTDIR/scalable/apps/APP_ID.svg
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/platform/PictureFile.h"
#include "game/art/AppIcon.h"

namespace fs = std::filesystem;

namespace {

// Each entry is both the pixel side of one PNG and the name of its folder, so 48 gives a 48 by 48
// picture under 48x48/apps.
constexpr int kSizes[] = {32, 48, 64, 128, 256};
constexpr int kSvgSide = 256;

// Calls writeFile with the path and a string for its error text, once the parent folder exists; a
// failure of either step is printed here, so callers only pass on the result.
bool Write(const fs::path& file, const auto& writeFile) {
    std::error_code ec;
    // With ec this reports failure instead of throwing, and a folder that already exists is no
    // error, so a rerun into the same OUTDIR works.
    fs::create_directories(file.parent_path(), ec);
    std::string error;
    if (ec || !writeFile(file.string(), &error)) {
        std::cerr << "pet-icons: " << (ec ? "cannot create " + file.parent_path().string() : error)
                  << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pet-icons OUTDIR APP_ID\n";
        return 2;
    }
    const fs::path out = argv[1];
    const std::string id = argv[2];
    const eng::VectorPicture icon = art::AppIcon();
    for (int side : kSizes) {
        const std::string folder = std::to_string(side) + "x" + std::to_string(side);
        // The extension is appended to the id, not substituted, so an id containing dots stays
        // whole.
        const bool ok = Write(out / folder / "apps" / (id + ".png"), [&](const std::string& path,
                                                                         std::string* error) {
            return eng::platform::WritePicturePng(icon, path, side, side, error);
        });
        // The first failure ends the run; sizes already written stay on disk.
        if (!ok) return 1;
    }
    const bool ok = Write(out / "scalable" / "apps" / (id + ".svg"), [&](const std::string& path,
                                                                         std::string* error) {
        return eng::platform::WritePictureSvg(icon, path, kSvgSide, kSvgSide, error);
    });
    return ok ? 0 : 1;
}
