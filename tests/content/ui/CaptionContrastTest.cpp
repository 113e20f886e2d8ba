// The texts that stand over a moving 3D scene (the intro's caption, the start panel's band, the
// ending's closing text) sit on a backing of their own: with the backing composited over the
// brightest and the darkest scene, every text keeps the 4.5:1 contrast that small text needs.
#include <gtest/gtest.h>

#include <cmath>

#include "content/ui/Look.h"

namespace {
using platform::Color;

double Linear(float c) {
    return c <= 0.03928f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(Color c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}
double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
Color Over(Color top, Color under) {
    return Color::Lerp(under, Color(top.r, top.g, top.b), top.a);
}

TEST(CaptionContrast, TextsOverTheScenesReadOnTheirBackingsOverAnyScene) {
    using namespace content::look;
    struct Case {
        const char* name;
        Color text, backing;
    };
    const Case cases[] = {
        {"the intro's caption", CREAM, PANEL_SOLID},
        {"the ending's title", GOLD, PANEL_SOLID},
        {"the ending's closing text", CREAM, PANEL_SOLID},
        {"the start panel's tagline", CREAM, PANEL},
        {"the start panel's title", GOLD, PANEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Color scene : {Color::white(), Color(0.55f, 0.78f, 0.95f), Color::black()})
            EXPECT_GE(Contrast(c.text, Over(c.backing, scene)), 4.5);
    }
}

}  // namespace
