#pragma once
// A picture for images: a texture and the part of it to show (pixels, bottom-left origin;
// an empty rectangle means the whole texture).
#include <memory>

#include "platform/image/Texture2D.h"
#include "platform/math/Rect.h"

namespace platform {

struct Sprite {
    std::shared_ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};  // normalised point of the picture that tools place by

    explicit operator bool() const { return texture != nullptr; }
    Rect pixelRect() const {
        if (!texture)
            return {};
        if (rect.width <= 0 || rect.height <= 0) {
            return {0, 0, static_cast<float>(texture->width()),
                    static_cast<float>(texture->height())};
        }
        return rect;
    }
    Rect uvRect() const {
        if (!texture || texture->width() <= 0 || texture->height() <= 0)
            return {0, 0, 1, 1};
        Rect p = pixelRect();
        float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        return {p.x / w, p.y / h, p.width / w, p.height / h};
    }
    Vector2 size() const { return pixelRect().size(); }
};

}  // namespace platform
