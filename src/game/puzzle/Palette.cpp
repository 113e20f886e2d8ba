/*
 * Turns the first 256 texels of a texture's bottom row into opaque colours and looks them up by
 * index or by colour. A null source ends in an exception, while a failed lookup falls back to
 * black or to index 0.
 */
#include "game/puzzle/Palette.h"

#include <stdexcept>

#include "platform/render/Material.h"

namespace game {

Palette::Palette(const platform::Material* material) {
    Load(material);
}

Palette::Palette(const std::shared_ptr<platform::Texture2D>& texture) {
    if (!texture)
        throw std::invalid_argument("the palette needs its texture \"Palettes/palette\"");
    Load(*texture);
}

void Palette::Load(const platform::Material* material) {
    if (!material || !material->mainTexture())
        throw std::invalid_argument("the palette material has no main texture");
    Load(*material->mainTexture());
}

void Palette::Load(const platform::Texture2D& texture) {
    for (int x = 0; x < NUMBER_OF_COLORS; ++x) {
        platform::Color c = texture.GetPixel(x, 0);
        // GetColorIndex compares alpha too, so a strip with transparent texels would otherwise not
        // match opaque colours.
        c.a = 1.0f;
        colors.push_back(c);
    }
}

platform::Color Palette::GetColor(int index) const {
    if (index < 0 || index >= static_cast<int>(colors.size()))
        return {0, 0, 0, 1};
    return colors[index];
}

int Palette::GetColorIndex(platform::Color color) const {
    for (size_t i = 0; i < colors.size(); ++i) {
        const platform::Color& c = colors[i];
        float dr = c.r - color.r, dg = c.g - color.g, db = c.b - color.b, da = c.a - color.a;
        // The limit allows about 0.00001 of difference, far below one 8-bit step (1/255, about
        // 0.004).
        if (dr * dr + dg * dg + db * db + da * da < 1e-10f)
            return static_cast<int>(i);
    }
    return 0;
}

}  // namespace game
