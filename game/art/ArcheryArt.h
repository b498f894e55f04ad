#pragma once
// The archery scene's drawings: the bow, the arrow's shaft and head, the target with its rings,
// its post, a cloud and the far hills. Each picture is drawn to the world size the scene gives it
// (the sizes below), so the rings line up with the target's point bands.
#include <glm/glm.hpp>

#include "engine/render/VectorPicture.h"

namespace art {

// World sizes of the pictures.
inline constexpr glm::vec2 kBowSize{1.2f, 3.0f};
inline constexpr glm::vec2 kArrowShaftSize{1.85f, 0.34f};
inline constexpr glm::vec2 kArrowHeadSize{0.36f, 0.312f};
inline constexpr glm::vec2 kTargetSize{1.2f, 3.1f};
inline constexpr glm::vec2 kTargetPostSize{0.5f, 12.0f};
inline constexpr glm::vec2 kCloudSize{3.2f, 1.5f};
inline constexpr glm::vec2 kHillsSize{80.0f, 12.0f};

// One ring band of the target face: from `low` to `high` world units above the target's
// centre, worth `points`.
struct TargetRing {
    float low;
    float high;
    int points;
};

eng::PicturePtr BowPicture();
eng::PicturePtr ArrowShaftPicture();
eng::PicturePtr ArrowHeadPicture();
// The target seen from the side: its rings are the bands between `low` and `high`.
eng::PicturePtr TargetPicture(const TargetRing* rings, int count);
eng::PicturePtr TargetPostPicture();
eng::PicturePtr CloudPicture(int variant);
eng::PicturePtr HillsPicture();

}  // namespace art
