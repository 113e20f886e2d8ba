#pragma once
// How a surface looks: a colour, an optional main texture with its offset and scale, lit by the
// scene's light or unlit, opaque or blended. Renderers share materials; a renderer that changes
// its own look takes a copy first (Renderer::material()).
#include <memory>
#include <string>

#include "platform/image/Texture2D.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace platform {

class Material {
  public:
    Material() = default;
    explicit Material(Color color) : color_(color) {}

    std::string name;

    Color color() const { return color_; }
    void color(Color value) { color_ = value; }

    // null: the plain colour
    const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
    void mainTexture(std::shared_ptr<Texture2D> value) { mainTexture_ = std::move(value); }
    // Texture coordinates are uv * scale + offset.
    Vector2 mainTextureOffset() const { return mainTextureOffset_; }
    void mainTextureOffset(Vector2 value) { mainTextureOffset_ = value; }
    Vector2 mainTextureScale() const { return mainTextureScale_; }
    void mainTextureScale(Vector2 value) { mainTextureScale_ = value; }

    // Lit surfaces take the directional light and the ambient light; unlit ones show their colour.
    bool lit() const { return lit_; }
    void lit(bool value) { lit_ = value; }
    // Transparent surfaces blend with what is behind them (colour alpha times texture alpha) and
    // are drawn after the opaque ones, farthest first.
    bool transparent() const { return transparent_; }
    void transparent(bool value) { transparent_ = value; }

  private:
    Color color_ = Color::white();
    std::shared_ptr<Texture2D> mainTexture_;
    Vector2 mainTextureOffset_ = Vector2::zero();
    Vector2 mainTextureScale_ = Vector2::one();
    bool lit_ = true;
    bool transparent_ = false;
};

}  // namespace platform
