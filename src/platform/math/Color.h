/*
 * Holds colours in float and 8-bit form, with implicit conversion in both directions, and does the
 * mixing, arithmetic and HSV work in floats. Float channels may leave 0..1 during arithmetic; they
 * are clamped when a Color becomes a Color32. The conversions are defined after both structs
 * because each needs the other type to be complete.
 */
#pragma once
// Colours: float channels (Color, 0..1) and 8-bit channels (Color32).
#include <cstdint>

namespace platform {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    Color(Color32 c);  // NOLINT(google-explicit-constructor): the two forms convert freely

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }

    static Color Lerp(Color x, Color y, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    // t is not limited: from 0.2 to 0.6, t = 1.5 gives 0.8.
    static Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    // Hue, saturation and value, each 0..1, to an opaque colour, and back.
    static Color HSVToRGB(float h, float s, float v);
    static void RGBToHSV(Color c, float& h, float& s, float& v);
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const {
        float m = r > g ? r : g;
        return m > b ? m : b;
    }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled as well, so half of an opaque colour is also half transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    // Equal when every channel is within 1e-5.
    bool operator==(const Color& o) const;
};

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    Color32(Color c);  // NOLINT(google-explicit-constructor)

    static Color32 Lerp(Color32 x, Color32 y, float t) { return Color32(Color::Lerp(x, y, t)); }

    constexpr bool operator==(const Color32&) const = default;
};

inline Color::Color(Color32 c)
    : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

inline Color32::Color32(Color c) {
    auto to8 = [](float v) {
        // Clamped first, since casting a float outside the target's range is undefined. Adding 0.5
        // rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<uint8_t>(v * 255.0f + 0.5f);
    };
    r = to8(c.r);
    g = to8(c.g);
    b = to8(c.b);
    a = to8(c.a);
}

inline Color Color::HSVToRGB(float h, float s, float v) {
    // Whole turns are dropped, keeping the sign: 1.25 becomes 0.25, while -0.25 stays and is
    // raised to 0.75 below.
    h = h - static_cast<float>(static_cast<int>(h));
    if (h < 0)
        h += 1.0f;
    s = s < 0 ? 0 : (s > 1 ? 1 : s);
    float h6 = h * 6.0f;
    // A tiny negative hue can round up to exactly 1 above, which makes h6 equal 6; the remainder
    // brings it back to sector 0.
    int sector = static_cast<int>(h6) % 6;
    float f = h6 - static_cast<float>(static_cast<int>(h6));
    // For h = 0.25 with s and v at 1, h6 is 1.5, so the sector is 1 and f = 0.5; p = 0 and q = 0.5
    // give (0.5, 1, 0).
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

inline void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    float mx = c.maxColorComponent();
    float mn = c.r < c.g ? c.r : c.g;
    mn = mn < c.b ? mn : c.b;
    float d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    // Greys have no hue; 0 stands in for it, and the division by d below is avoided.
    if (d <= 0) {
        h = 0;
        return;
    }
    // (0.5, 1, 0) has green on top and d = 1, so h = 2 - 0.5 = 1.5, then 0.25 after the division
    // by 6. Reds that lean to blue come out negative and are raised by 1.
    if (mx == c.r)
        h = (c.g - c.b) / d;
    else if (mx == c.g)
        h = 2.0f + (c.b - c.r) / d;
    else
        h = 4.0f + (c.r - c.g) / d;
    h /= 6.0f;
    if (h < 0)
        h += 1.0f;
}

inline bool Color::operator==(const Color& o) const {
    // 8-bit steps are about 0.0039 apart, far beyond this tolerance, so colours made from
    // different Color32 values stay unequal.
    auto near = [](float p, float q) { return p - q < 1e-5f && q - p < 1e-5f; };
    return near(r, o.r) && near(g, o.g) && near(b, o.b) && near(a, o.a);
}

}  // namespace platform
