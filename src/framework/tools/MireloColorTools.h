#pragma once
// Colours as the hexadecimal texts that settings, the colour chooser and the data export store,
// and the black-or-white choice for text drawn on a coloured background.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Color.h"

namespace framework {

class MireloColorTools {
  public:
    static platform::Color GetColor(int r, int g, int b);

    // Texts are read in either case and written in upper case. A character pair that is not
    // hexadecimal reads as 0: the texts come from files the player supplies.
    // RRGGBB; fewer than 6 characters give transparent black; characters after the 6th are ignored.
    static platform::Color StringToColor(const std::string& hex);
    // RRGGBB; each channel x 255 truncated; alpha is not written.
    static std::string ColorToString(platform::Color colour);
    // RRGGBBAA; fewer than 8 characters give (0, 0, 0, 0).
    static platform::Color32 StringToColor32(const std::string& hex);
    static std::string Color32ToString(platform::Color32 c);
    // RRGGBBAA when all eight leading characters are hexadecimal digits; empty otherwise.
    static std::optional<platform::Color32> TryStringToColor32(const std::string& hex);

    static platform::Color32 ColorToColor32(platform::Color colour, uint8_t alpha);
    // The 32-bit alpha is dropped: the result is opaque.
    static platform::Color Color32ToColor(platform::Color32 c);
    static bool Color32Is0000(platform::Color32 c);
    static bool IsSameColor(platform::Color colour, const std::string& colorName);
    static bool IsSameColor(platform::Color32 colour, const std::string& colorName);

    // Black or white, whichever reads better on the background; cached per background text.
    static platform::Color GetContrastColor(const std::string& backgroundColorName);
    // First index whose colour equals `colour` (all four channels within 1e-10 squared), -1 if
    // none.
    static int GetColorIndex(platform::Color colour, const std::vector<platform::Color>& colorList);

    // (background text, answer) pairs in the order they were first asked in this run (the
    // engine's); never trimmed. An index by text keeps lookups quick however many backgrounds
    // were asked for. Without an engine nothing is cached and the list is empty.
    static const std::vector<std::pair<std::string, platform::Color>>& ContrastCache();

  private:
    struct ContrastCacheState;
    static ContrastCacheState* Cache();  // the run's, or null without an engine
};

}  // namespace framework
