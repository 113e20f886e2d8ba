#pragma once
// The game's 256 colours, read from the bottom texel row of the palette strip. Colour index i is
// texel (i, 0); voxels show a colour by offsetting the same texture.
#include <memory>
#include <vector>

#include "platform/image/Texture2D.h"
#include "platform/math/Color.h"

namespace platform {
class Material;
}

namespace game {

class Palette {
  public:
    static constexpr int NUMBER_OF_COLORS = 256;

    // Throws std::invalid_argument when there is no material or it has no main texture: the game
    // cannot run without its palette.
    explicit Palette(const platform::Material* material);
    explicit Palette(const std::shared_ptr<platform::Texture2D>& texture);

    void Load(const platform::Material* material);
    void Load(const platform::Texture2D& texture);
    // Opaque black outside 0 ... count - 1.
    platform::Color GetColor(int index) const;
    // The first index whose colour equals `color` (squared distance below 1e-10), 0 when none.
    int GetColorIndex(platform::Color color) const;
    const std::vector<platform::Color>& Colors() const { return colors; }

  private:
    std::vector<platform::Color> colors;
};

}  // namespace game
