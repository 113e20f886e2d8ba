#pragma once
// Treasure pictures drawn by the engine's own renderer in an offscreen GL context: the model's
// template is placed in an empty scene under the picture's camera and light, drawn over black and
// over white (the difference gives the coverage), then finished like the software pictures.
#include <memory>
#include <string>

#include "content/treasures/VoxelModel.h"
#include "platform/core/Template.h"
#include "platform/image/Texture2D.h"

namespace platform {
class Camera;
class Window;
}  // namespace platform

namespace bake {

class GlThumbnail {
  public:
    // Opens the offscreen context in the current engine; nullptr, with `error` set, when the
    // machine has none.
    static std::unique_ptr<GlThumbnail> Open(int size, std::string* error);
    ~GlThumbnail();

    // The picture of `treasureTemplate`, whose voxel model is `model`.
    std::shared_ptr<platform::Texture2D> Render(const platform::Template& treasureTemplate,
                                                const content::VoxelModel& model);

  private:
    explicit GlThumbnail(int size);

    int size_;
    std::unique_ptr<platform::Window> window_;
    platform::Camera* camera_ = nullptr;
};

}  // namespace bake
