// Writes the palette strip: 256 x 1 texels, 16 ramps of 16 shades. Index = 16 * ramp + shade;
// shade 0 is the lightest, shade 7 the full colour, shade 15 the darkest. Every colour is
// different, since the bake tool maps texels back to the first index of equal colour.
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <tuple>

#include "platform/image/Texture2D.h"
#include "platform/math/Color.h"

namespace {

using platform::Color;
using platform::Color32;

constexpr int RAMPS = 16;
constexpr int SHADES = 16;

// A ramp in hue, saturation and value: shade 0 is pale, the full colour sits at shade 7, and
// the hue drifts a little towards `darkHue` as the shades darken (as painters shade).
struct Ramp {
    const char* name;
    float hue, darkHue;  // degrees
    float palestSaturation, saturation;
    float darkestValue;
    float brightness;  // dull ramps (browns, woods) start below full value
};

constexpr Ramp RAMP_TABLE[RAMPS] = {
    {"greys", 0, 0, 0, 0, 0, 1.0f},  // made separately below
    {"reds", 358, 350, 0.22f, 0.88f, 0.30f, 1.0f},
    {"oranges", 24, 14, 0.25f, 0.92f, 0.34f, 1.0f},
    {"golds", 44, 34, 0.28f, 0.88f, 0.34f, 1.0f},
    {"yellows", 55, 48, 0.25f, 0.90f, 0.40f, 1.0f},
    {"limes", 80, 90, 0.25f, 0.82f, 0.30f, 1.0f},
    {"greens", 125, 140, 0.25f, 0.75f, 0.24f, 1.0f},
    {"teals", 172, 182, 0.25f, 0.80f, 0.26f, 1.0f},
    {"sky blues", 196, 204, 0.22f, 0.78f, 0.32f, 1.0f},
    {"blues", 222, 232, 0.22f, 0.80f, 0.30f, 1.0f},
    {"purples", 272, 280, 0.20f, 0.68f, 0.28f, 1.0f},
    {"pinks", 326, 332, 0.18f, 0.62f, 0.32f, 1.0f},
    {"browns", 24, 16, 0.30f, 0.66f, 0.16f, 0.86f},
    {"woods", 34, 28, 0.22f, 0.55f, 0.28f, 0.94f},
    {"skin and land", 0, 0, 0, 0, 0, 1.0f},  // made separately below
    {"metals", 212, 216, 0.04f, 0.14f, 0.16f, 1.0f},
};

Color RampShade(const Ramp& ramp, int shade) {
    const int full = 7;
    float hue, s, v;
    if (shade <= full) {
        float t = shade / static_cast<float>(full);
        hue = ramp.hue;
        s = ramp.palestSaturation + (ramp.saturation - ramp.palestSaturation) * t;
        v = 1.0f - 0.04f * t;
    } else {
        float t = (shade - full) / static_cast<float>(SHADES - 1 - full);
        hue = ramp.hue + (ramp.darkHue - ramp.hue) * t;
        s = ramp.saturation + (1.0f - ramp.saturation) * 0.35f * t;
        v = 0.96f + (ramp.darkestValue - 0.96f) * t;
    }
    v *= ramp.brightness;
    hue = std::fmod(hue + 360.0f, 360.0f);
    return Color::HSVToRGB(hue / 360.0f, s, v);
}

// White-grey default, white, greys, black.
Color Grey(int shade) {
    if (shade == 0)
        return Color(0.87f, 0.87f, 0.85f);
    if (shade == 1)
        return Color(1.0f, 1.0f, 1.0f);
    if (shade == 15)
        return Color(0.07f, 0.07f, 0.08f);
    float v = 0.95f - (shade - 2) * 0.064f;  // 2 -> 0.95 ... 14 -> 0.18
    return Color(v, v, v * 0.99f);
}

// Ramp 14, shades 0 ... 7: skin, light to dark, warm and olive undertones.
constexpr Color32 SKIN[8] = {
    {255, 228, 210, 255}, {250, 214, 190, 255}, {246, 200, 170, 255}, {238, 190, 158, 255},
    {230, 176, 140, 255}, {224, 162, 120, 255}, {214, 150, 106, 255}, {198, 134, 92, 255},
};

// Ramp 14, shades 8 ... 15: the landscape colours the worlds need that the ramps lack. Indices
// 232 sand, 233 dune, 234 red rock, 235 leaf, 236 dark leaf, 237 sea, 238 deep sea, 239 ice.
constexpr Color32 LAND[8] = {
    {238, 214, 160, 255}, {212, 174, 110, 255}, {190, 92, 56, 255}, {82, 158, 58, 255},
    {40, 100, 44, 255},   {36, 126, 196, 255},  {22, 72, 132, 255}, {196, 232, 246, 255},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fprintf(stderr, "usage: rubblex_palette <output.png>\n");
        return argc == 2 ? 0 : 2;
    }
    platform::Texture2D strip(RAMPS * SHADES, 1);
    std::set<std::tuple<int, int, int>> seen;
    for (int ramp = 0; ramp < RAMPS; ++ramp) {
        for (int shade = 0; shade < SHADES; ++shade) {
            Color32 c;
            if (ramp == 0)
                c = Color32(Grey(shade));
            else if (ramp == 14)
                c = shade < 8 ? SKIN[shade] : LAND[shade - 8];
            else
                c = Color32(RampShade(RAMP_TABLE[ramp], shade));
            c.a = 255;
            // Two equal texels would make the second index unreachable for the bake tool.
            while (!seen.insert({c.r, c.g, c.b}).second)
                c.b = static_cast<uint8_t>(c.b + 1);
            strip.SetPixel(ramp * SHADES + shade, 0, c);
        }
    }
    if (!strip.SavePng(argv[1])) {
        std::fprintf(stderr, "rubblex_palette: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
