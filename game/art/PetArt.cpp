// The pet's parts: a round cat head with tabby stripes and whiskers, pointed ears, a pear body
// with a light belly, paws, feet and a curling tail.
#include "game/art/PetArt.h"

#include <array>

#include "game/art/Shapes.h"
#include "game/art/WardrobeArt.h"

namespace art {
namespace {

// The outline is four curves mirrored about x = 75, with its sides at 8 and 142, so a change to
// one half needs the same change in the other. Layers go back to front: fur, stripes, muzzle,
// nose, whiskers.
void Head(eng::Painter& p, const PetLook& l) {
    p.NewPath();
    p.MoveTo(75, 8);
    p.CurveTo(128, 8, 146, 48, 142, 78);
    p.CurveTo(138, 110, 104, 121, 75, 121);
    p.CurveTo(46, 121, 12, 110, 8, 78);
    p.CurveTo(4, 48, 22, 8, 75, 8);
    p.ClosePath();
    FillOutlined(p, l.fur, 3.5f);
    if (l.stripes) {
        Curve(p, {75, 12}, {73, 22}, {75, 32}, 5, l.furShade);
        Curve(p, {60, 14}, {62, 22}, {64, 28}, 4, l.furShade);
        Curve(p, {90, 14}, {88, 22}, {86, 28}, 4, l.furShade);
        Curve(p, {10, 66}, {18, 68}, {24, 66}, 4, l.furShade);
        Curve(p, {140, 66}, {132, 68}, {126, 66}, 4, l.furShade);
    }
    Blob(p, 75, 96, 32, 20, l.furLight, 0);
    // Nose.
    p.NewPath();
    p.MoveTo(68, 84);
    p.CurveTo(68, 80, 82, 80, 82, 84);
    p.CurveTo(82, 87, 77, 91, 75, 91);
    p.CurveTo(73, 91, 68, 87, 68, 84);
    p.ClosePath();
    FillOutlined(p, l.inner, 2);
    // Whiskers.
    for (int side = -1; side <= 1; side += 2) {
        // Whiskers run from 30 to 62 units off the centre and fan out: starts at y 92, 98 and 104
        // end at 86, 98 and 110.
        for (int i = 0; i < 3; ++i) {
            const float y = 92 + i * 6.0f;
            Line(p, 75 + side * 30.0f, y, 75 + side * 62.0f, y - 6 + i * 6.0f, 1.6f, pal::InkSoft);
        }
    }
}

// Serves both ears. The outer shape takes the limb colour rather than the fur, and the inner one
// has no outline.
void Ear(eng::Painter& p, const PetLook& l) {
    p.NewPath();
    p.MoveTo(6, 52);
    p.CurveTo(8, 30, 20, 8, 30, 4);
    p.CurveTo(38, 8, 46, 30, 46, 52);
    p.ClosePath();
    FillOutlined(p, l.limbs, 3.5f);
    p.NewPath();
    p.MoveTo(15, 50);
    p.CurveTo(16, 34, 24, 18, 29, 14);
    p.CurveTo(34, 18, 38, 34, 38, 50);
    p.ClosePath();
    p.Fill(l.inner);
}

// Mirrored about x = 55, narrow at the top and widest low down, so both halves must be edited
// together.
void Body(eng::Painter& p, const PetLook& l) {
    p.NewPath();
    p.MoveTo(55, 4);
    p.CurveTo(84, 4, 98, 40, 103, 70);
    p.CurveTo(108, 96, 88, 103, 55, 103);
    p.CurveTo(22, 103, 2, 96, 7, 70);
    p.CurveTo(12, 40, 26, 4, 55, 4);
    p.ClosePath();
    FillOutlined(p, l.fur, 3.5f);
}

// The zero outline width leaves the light patch without an edge of its own, so it blends into the
// fur behind it.
void Belly(eng::Painter& p, const PetLook& l) {
    Blob(p, 33, 30, 30, 26, l.furLight, 0);
    Curve(p, {22, 40}, {33, 46}, {44, 40}, 1.5f, Shade(l.furLight, 0.12f));
}

void Foot(eng::Painter& p, const PetLook& l) {
    Blob(p, 21, 13, 19, 10, l.limbs, 3.5f);
    Line(p, 15, 8, 15, 15, 2, pal::InkSoft);
    Line(p, 27, 8, 27, 15, 2, pal::InkSoft);
}

void Hand(eng::Painter& p, const PetLook& l) {
    // An arm hanging from the shoulder (top) with a round paw (bottom).
    Box(p, 5, 2, 20, 32, 10, l.limbs, 3.5f);
    Disc(p, 15, 30, 11, l.limbs, 3.5f);
    Blob(p, 15, 32, 5, 4, l.inner, 0);
    // Paints over the arc of the paw's outline that crosses the arm. The paw's top is at 30 - 11 =
    // 19 and this box reaches down to 22, so arm and paw read as one shape; it has to come after
    // the disc.
    Box(p, 7, 4, 16, 18, 8, l.limbs, 0);
}

void Tail(eng::Painter& p, const PetLook& l) {
    // The base is at the lower right (the pivot), curling up and left.
    const auto path = [](eng::Painter& q) {
        q.NewPath();
        q.MoveTo(54, 84);
        q.CurveTo(20, 86, 4, 60, 18, 40);
        q.CurveTo(28, 24, 16, 12, 10, 10);
    };
    p.SetLineCap(eng::LineCap::Round);
    // The outline is a wide ink stroke under a narrower fur stroke along the same path, which
    // leaves (17 - 11) / 2 = 3 units of ink on each side. The path is laid down afresh for each
    // stroke.
    path(p);
    p.Stroke(pal::Ink, 17);
    path(p);
    p.Stroke(l.fur, 11);
    if (l.stripes) {
        Line(p, 30, 82, 34, 76, 3, l.furShade);
        Line(p, 12, 62, 20, 60, 3, l.furShade);
        Line(p, 16, 34, 24, 38, 3, l.furShade);
    }
    Disc(p, 11, 11, 5, l.furShade, 0);
}

// Brows and cheeks keep the same colours in every look; the unnamed parameter is there to fit the
// PartDraw signature.
void Brow(eng::Painter& p, const PetLook&) {
    Curve(p, {4, 6}, {11, 1}, {18, 6}, 3, pal::InkSoft);
}

void Cheek(eng::Painter& p, const PetLook&) {
    Blob(p, 12, 7.5f, 11, 6.5f, pal::Blush, 0);
    Line(p, 6, 9, 8, 6, 1.2f, pal::White.WithAlpha(0.7f));
    Line(p, 11, 9, 13, 6, 1.2f, pal::White.WithAlpha(0.7f));
}

using PartDraw = void (*)(eng::Painter&, const PetLook&);

// Left and right parts share one drawing. Parts not listed, the eyes and mouth among them, give
// null, which PetPartPicture passes on as no picture, so a new part stays undrawn until it has a
// case here.
PartDraw DrawOf(PetPart part) {
    switch (part) {
        case PetPart::Head:
            return &Head;
        case PetPart::EarLeft:
        case PetPart::EarRight:
            return &Ear;
        case PetPart::Body:
            return &Body;
        case PetPart::Belly:
            return &Belly;
        case PetPart::FootLeft:
        case PetPart::FootRight:
            return &Foot;
        case PetPart::HandLeft:
        case PetPart::HandRight:
            return &Hand;
        case PetPart::Tail:
            return &Tail;
        case PetPart::BrowLeft:
        case PetPart::BrowRight:
            return &Brow;
        case PetPart::CheekLeft:
        case PetPart::CheekRight:
            return &Cheek;
        default:
            return nullptr;
    }
}

// The mouth sits under the nose; (17, 5) is the point just below it.
void Mouth(eng::Painter& p, MouthShape shape) {
    const eng::Color inside = Hex(0x7A2E2E);
    p.SetLineCap(eng::LineCap::Round);
    // A stem comes down from the nose to (17, 8), where two hanging curves meet. The plain smile
    // and the tongue-out shape both use it.
    auto smile = [&p] {
        Line(p, 17, 2, 17, 8, 2.2f, pal::Ink);
        Curve(p, {8, 7}, {12, 14}, {17, 8}, 2.2f, pal::Ink);
        Curve(p, {17, 8}, {22, 14}, {26, 7}, 2.2f, pal::Ink);
    };
    switch (shape) {
        case MouthShape::Smile:
            smile();
            break;
        case MouthShape::Grin:
            p.NewPath();
            p.MoveTo(7, 6);
            p.CurveTo(8, 22, 26, 22, 27, 6);
            p.ClosePath();
            FillOutlined(p, inside, 2);
            Blob(p, 17, 16, 5, 2.5f, pal::Tongue, 0);
            break;
        case MouthShape::Open:
            Blob(p, 17, 12, 6, 8, inside, 2);
            Blob(p, 17, 17, 4, 2, pal::Tongue, 0);
            break;
        case MouthShape::Chew:
            Curve(p, {9, 10}, {13, 6}, {17, 10}, 2.2f, pal::Ink);
            Curve(p, {17, 10}, {21, 14}, {25, 10}, 2.2f, pal::Ink);
            break;
        case MouthShape::Frown:
            // y grows downwards, so a middle point at 4, above the ends at 15, bends the line into
            // an arch.
            Curve(p, {9, 15}, {17, 4}, {25, 15}, 2.2f, pal::Ink);
            break;
        case MouthShape::Flat:
            Line(p, 10, 10, 24, 10, 2.2f, pal::Ink);
            break;
        case MouthShape::Yawn:
            Blob(p, 17, 12, 9, 11, inside, 2);
            Blob(p, 17, 19, 6, 3, pal::Tongue, 0);
            break;
        case MouthShape::Angry:
            Box(p, 7, 5, 20, 13, 5, inside, 2);
            // The zigzag between y 6 and 10 fills as two teeth pointing down from the top of the
            // mouth.
            Shape(p, {{9, 6}, {13, 10}, {17, 6}, {21, 10}, {25, 6}}, pal::White, 0);
            break;
        default:  // Tongue out.
            // The tongue goes first so that the smile's lines lie over it.
            Blob(p, 17, 12, 4, 5, pal::Tongue, 1.8f);
            smile();
            break;
    }
}

}  // namespace

// The picture keeps the draw function and its own copy of the look, so it can be drawn after the
// caller's look is gone. A part 1.5 world units wide gets a picture 150 units wide.
eng::PicturePtr PetPartPicture(PetPart part, const PetLook& look) {
    PartDraw draw = DrawOf(part);
    if (!draw) return nullptr;
    const glm::vec2 size = PetPartRest(part).size * 100.0f;
    std::string name = std::string("pet-") + PetPartName(part) + "-" + look.fur.ToHex() +
                       look.limbs.ToHex() + (look.stripes ? "s" : "");
    return eng::MakePicture(std::move(name), size,
                            [draw, look](eng::Painter& p) { draw(p, look); });
}

eng::PicturePtr MouthPicture(MouthShape shape) {
    static std::array<eng::PicturePtr, static_cast<std::size_t>(MouthShape::Count)> made;
    // Each shape has a slot, filled on first request and held for the rest of the run, so later
    // calls return the same picture. The modulo keeps the index inside the array.
    auto& slot = made[static_cast<std::size_t>(shape) % made.size()];
    if (!slot) {
        const glm::vec2 size = PetPartRest(PetPart::Mouth).size * 100.0f;
        slot = eng::MakePicture(std::string("pet-mouth-") + MouthShapeName(shape), size,
                                [shape](eng::Painter& p) { Mouth(p, shape); });
    }
    return slot;
}

eng::VectorPicture PetPortrait(const PetLook& look, MouthShape mouth) {
    eng::VectorPicture pic;
    pic.name = "pet-portrait-" + look.fur.ToHex() + "-" + MouthShapeName(mouth);
    pic.size = {200, 240};
    // Look and mouth are captured by value because the drawing runs later than this call. Part
    // pictures are asked for again on every draw, while the mouth comes from its cache.
    pic.draw = [look, mouth](eng::Painter& p) {
        // Draws each part at its rest place; pictures are 100 units per world unit and the
        // portrait's origin (the pet's feet) is at (100, 236), y down.
        auto origin = [](PetPart part) {
            glm::vec2 at(0.0f);
            // Climbs from the part to the top, where the parent is Count, adding up rest
            // positions. Only positions are summed: a parent's rotation does not carry down to its
            // children here.
            for (PetPart q = part; q != PetPart::Count; q = PetPartParent(q)) {
                const glm::vec3 r = PetPartRest(q).position;
                at += glm::vec2(r.x, r.y);
            }
            return at;
        };
        // Back to front, later parts covering earlier ones: the ears go under the head, the face
        // on top of it, and the hands over everything else.
        const PetPart order[] = {PetPart::Tail,      PetPart::EarLeft,   PetPart::EarRight,
                                 PetPart::Body,      PetPart::Belly,     PetPart::FootLeft,
                                 PetPart::FootRight, PetPart::Head,      PetPart::EyeLeft,
                                 PetPart::EyeRight,  PetPart::BrowLeft,  PetPart::BrowRight,
                                 PetPart::Mouth,     PetPart::CheekLeft, PetPart::CheekRight,
                                 PetPart::HandLeft,  PetPart::HandRight};
        for (PetPart part : order) {
            const PartRest& rest = PetPartRest(part);
            const glm::vec2 at = origin(part);
            const glm::vec2 size = rest.size * 100.0f;
            p.Save();
            // Turns y from up to down: a part at (0, 1) world units lands at (100, 136).
            p.Translate(100 + at.x * 100.0f, 236 - at.y * 100.0f);
            // Degrees become radians, negated because y points down. The turn has to sit between
            // the two translations so that the part rotates about its pivot; a pivot of (0.5, 0)
            // then moves the picture left by half its width and up by its full height.
            p.Rotate(-rest.rotation * 3.14159265f / 180.0f);
            // The picture's pivot (from its bottom-left) sits at the part's origin.
            p.Translate(-rest.pivot.x * size.x, -(1.0f - rest.pivot.y) * size.y);
            if (part == PetPart::EyeLeft || part == PetPart::EyeRight) {
                // DrawEye works in kEyeWidth by kEyeHeight units, and this scale fits them to the
                // eye's rest size.
                p.Scale(size.x / kEyeWidth, size.y / kEyeHeight);
                DrawEye(p, 0, part == PetPart::EyeLeft ? EyeSide::Left : EyeSide::Right);
            } else if (part == PetPart::Mouth) {
                // The mouth needs its own branch because PetPartPicture gives null for it.
                MouthPicture(mouth)->draw(p);
            } else if (auto pic = PetPartPicture(part, look)) {
                pic->draw(p);
            }
            p.Restore();
        }
    };
    return pic;
}

}  // namespace art
