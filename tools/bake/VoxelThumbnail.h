#pragma once
// The picture of a treasure for the solution buttons: a three-quarter view from the front left
// and above, with a dark outline and a soft shadow on a transparent background. The model's
// faces come either from the engine's renderer (GlThumbnail) or from the software drawing here,
// which needs no GL context; both share the view and the finishing steps.
#include <memory>
#include <vector>

#include "content/treasures/VoxelModel.h"
#include "platform/image/Texture2D.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace bake {

// The camera of a picture in cube space (cell (x, y, z) spans x ... x + 1 and so on): its axes,
// and the scale and offset that fit the model into a square of `pixels`.
struct ThumbnailView {
    platform::Vector3 right, up, forward;
    float scale = 1, offsetX = 0, offsetY = 0;

    // Picture position (pixels, y up) and depth of a point of cube space.
    platform::Vector3 Project(platform::Vector3 p) const;
    // The cube-space point that lands in the middle of the picture, at depth 0.
    platform::Vector3 Center(int pixels) const;
};

class VoxelThumbnail {
  public:
    static constexpr int DEFAULT_SIZE = 256;
    static constexpr int SUPERSAMPLE = 4;

    // The view that fits `model` into a square of `pixels`.
    static ThumbnailView Fit(const content::VoxelModel& model, int pixels);
    // Unit vector from the model towards the light (upper left front).
    static platform::Vector3 ToLight();
    // Software drawing. `colors`: the palette (index i is colour i); other indices draw black.
    static std::shared_ptr<platform::Texture2D> Render(const content::VoxelModel& model,
                                                       const std::vector<platform::Color>& colors,
                                                       int size = DEFAULT_SIZE);
    // Adds outline and shadow to faces drawn at SUPERSAMPLE times `size` in the view of
    // Fit(model, size * SUPERSAMPLE) (row 0 at the bottom, alpha 0 where nothing was drawn), and
    // scales the result down to `size`.
    static std::shared_ptr<platform::Texture2D> Finish(const content::VoxelModel& model,
                                                       std::vector<platform::Color> faces,
                                                       int size);
};

}  // namespace bake
