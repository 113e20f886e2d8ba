#pragma once
// An axis-aligned rectangle in pixels or normalised units: camera viewports, UI areas, safe
// areas. (x, y) is the corner with the smallest coordinates (bottom-left on screen).
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position_, Vector2 size_)
        : x(position_.x), y(position_.y), width(size_.x), height(size_.y) {}

    static constexpr Rect zero() { return {0, 0, 0, 0}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    static constexpr Rect MinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    // The common part of two rectangles (empty, at the nearer corner, when they do not overlap).
    static Rect Intersect(const Rect& a, const Rect& b) {
        float x0 = a.xMin() > b.xMin() ? a.xMin() : b.xMin();
        float y0 = a.yMin() > b.yMin() ? a.yMin() : b.yMin();
        float x1 = a.xMax() < b.xMax() ? a.xMax() : b.xMax();
        float y1 = a.yMax() < b.yMax() ? a.yMax() : b.yMax();
        return {x0, y0, x1 > x0 ? x1 - x0 : 0.0f, y1 > y0 ? y1 - y0 : 0.0f};
    }

    // edges (a negative width or height swaps min and max, as a flipped rectangle has them)
    float xMin() const { return width < 0 ? x + width : x; }
    float yMin() const { return height < 0 ? y + height : y; }
    float xMax() const { return width < 0 ? x : x + width; }
    float yMax() const { return height < 0 ? y : y + height; }
    // Moving one edge keeps the opposite edge where it is.
    void xMin(float v) {
        float m = xMax();
        x = v;
        width = m - v;
    }
    void yMin(float v) {
        float m = yMax();
        y = v;
        height = m - v;
    }
    void xMax(float v) { width = v - x; }
    void yMax(float v) { height = v - y; }

    Vector2 position() const { return {x, y}; }
    void position(Vector2 p) {
        x = p.x;
        y = p.y;
    }
    Vector2 size() const { return {width, height}; }
    void size(Vector2 s) {
        width = s.x;
        height = s.y;
    }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    void center(Vector2 c) {
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }

    // The lower and left edges belong to the rectangle, the upper and right ones do not, so
    // rectangles that tile a screen never both contain a pixel.
    bool Contains(Vector2 p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    bool Contains(Vector3 p) const { return Contains(Vector2{p.x, p.y}); }
    bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    // normalised coordinates (0..1 across the rectangle) to points and back
    Vector2 NormalizedToPoint(Vector2 n) const { return {x + width * n.x, y + height * n.y}; }
    Vector2 PointToNormalized(Vector2 p) const {
        auto part = [](float v, float lo, float extent) {
            if (extent == 0.0f)
                return 0.0f;
            float t = (v - lo) / extent;
            return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        };
        return {part(p.x, x, width), part(p.y, y, height)};
    }

    // Equal within the tolerance of Vector2's comparison.
    bool operator==(const Rect& o) const {
        return position() == o.position() && size() == o.size();
    }
};

}  // namespace platform
