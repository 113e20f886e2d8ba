/*
 * Converts colours between float channels, bytes and hexadecimal text, and picks black or white
 * for text on a background. Parsing goes through HexByte and writing through TruncatedByte or the
 * bytes themselves, so the text forms share one digit order. The conversions keep no state.
 * GetContrastColor alone stores its answers, in a service owned by the current engine, and still
 * works without an engine.
 */
#include "framework/tools/MireloColorTools.h"

#include <cctype>
#include <cmath>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/Hex.h"

namespace framework {
namespace {

using platform::AppendHexByte;

// The byte at hex[at], hex[at + 1]; -1 when either is not a hexadecimal digit.
int HexByte(const std::string& hex, size_t at) {
    // The caller ensures that at + 1 lies inside the text; the readers below check the length
    // first. "7F" gives 7 x 16 + 15 = 127.
    int hi = platform::HexDigit(hex[at]), lo = platform::HexDigit(hex[at + 1]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

// One bad digit makes the whole pair 0: "G8" reads as 0, not 8.
uint8_t HexByteOrZero(const std::string& hex, size_t at) {
    int b = HexByte(hex, at);
    return static_cast<uint8_t>(b < 0 ? 0 : b);
}

// Channel x 255, truncated toward zero, kept inside a byte (a channel above 1 or below 0 would
// otherwise write more or fewer than two digits).
uint8_t TruncatedByte(float channel) {
    float scaled = channel * 255.0f;
    // Written as a negated comparison because every comparison with NaN is false; NaN thus ends
    // here and never reaches the cast, which is undefined for it.
    if (!(scaled > 0.0f))
        return 0;  // also NaN
    if (scaled >= 255.0f)
        return 255;
    // 0.5 gives 127.5 and is stored as 127.
    return static_cast<uint8_t>(scaled);
}

// Undoes the sRGB curve, since the luminance weights apply to linear light: 0.5 becomes about
// 0.214.
float LinearLight(float c) {
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// a plain char above 127 can have.
std::string Upper(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

platform::Color MireloColorTools::GetColor(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

platform::Color MireloColorTools::StringToColor(const std::string& hex) {
    if (hex.size() < 6)
        return platform::Color::clear();
    return GetColor(HexByteOrZero(hex, 0), HexByteOrZero(hex, 2), HexByteOrZero(hex, 4));
}

std::string MireloColorTools::ColorToString(platform::Color colour) {
    std::string out;
    AppendHexByte(out, TruncatedByte(colour.r));
    AppendHexByte(out, TruncatedByte(colour.g));
    AppendHexByte(out, TruncatedByte(colour.b));
    return out;
}

platform::Color32 MireloColorTools::StringToColor32(const std::string& hex) {
    if (hex.size() < 8)
        return {0, 0, 0, 0};
    return {HexByteOrZero(hex, 0), HexByteOrZero(hex, 2), HexByteOrZero(hex, 4),
            HexByteOrZero(hex, 6)};
}

// Lets a caller tell bad text from a real value: "00000000" gives a colour with four zero bytes,
// while "0000000G" gives nothing. Characters after the eighth are not looked at.
std::optional<platform::Color32> MireloColorTools::TryStringToColor32(const std::string& hex) {
    if (hex.size() < 8)
        return std::nullopt;
    for (size_t i = 0; i < 8; i += 2) {
        if (HexByte(hex, i) < 0)
            return std::nullopt;
    }
    return StringToColor32(hex);
}

std::string MireloColorTools::Color32ToString(platform::Color32 c) {
    std::string out;
    AppendHexByte(out, c.r);
    AppendHexByte(out, c.g);
    AppendHexByte(out, c.b);
    AppendHexByte(out, c.a);
    return out;
}

// The colour's own alpha is ignored; the byte passed in is used as it is.
platform::Color32 MireloColorTools::ColorToColor32(platform::Color colour, uint8_t alpha) {
    return {TruncatedByte(colour.r), TruncatedByte(colour.g), TruncatedByte(colour.b), alpha};
}

platform::Color MireloColorTools::Color32ToColor(platform::Color32 c) {
    return GetColor(c.r, c.g, c.b);
}

bool MireloColorTools::Color32Is0000(platform::Color32 c) {
    return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0;
}

// Compares texts, not parsed colours, so the name needs exactly six digits in either case:
// "ff0000" matches pure red, "FF0000FF" does not.
bool MireloColorTools::IsSameColor(platform::Color colour, const std::string& colorName) {
    return Upper(colorName) == ColorToString(colour);
}

bool MireloColorTools::IsSameColor(platform::Color32 colour, const std::string& colorName) {
    return Upper(colorName) == Color32ToString(colour);
}

// The run's answers: a new engine starts with none.
struct MireloColorTools::ContrastCacheState : platform::EngineService {
    // The index maps a text to its position in this list. Positions stay valid because entries are
    // only appended, whereas pointers would break when the vector grows.
    std::vector<std::pair<std::string, platform::Color>> cacheContrastColors;
    std::unordered_map<std::string, size_t> indexByText;
};

MireloColorTools::ContrastCacheState* MireloColorTools::Cache() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    return engine ? &engine->Service<ContrastCacheState>() : nullptr;
}

const std::vector<std::pair<std::string, platform::Color>>& MireloColorTools::ContrastCache() {
    // Static, so the returned reference outlives the call when there is no engine.
    static const std::vector<std::pair<std::string, platform::Color>> none;
    const ContrastCacheState* cache = Cache();
    return cache ? cache->cacheContrastColors : none;
}

// The cache key is the text as given, so "ff0000" and "FF0000" are two entries with the same
// answer.
platform::Color MireloColorTools::GetContrastColor(const std::string& backgroundColorName) {
    ContrastCacheState* cache = Cache();
    if (cache) {
        if (auto it = cache->indexByText.find(backgroundColorName); it != cache->indexByText.end())
            return cache->cacheContrastColors[it->second].second;
    }
    platform::Color c = StringToColor(backgroundColorName);
    // Weighted sum of the linear channels, 0 for black to 1 for white. "FF0000" gives 0.2126,
    // below the limit, so white; "00FF00" gives 0.7152, so black.
    float luminance =
        0.2126f * LinearLight(c.r) + 0.7152f * LinearLight(c.g) + 0.0722f * LinearLight(c.b);
    platform::Color answer =
        luminance >= 0.235f ? platform::Color::black() : platform::Color::white();
    if (cache) {
        // The index entry goes first because the list's size is then the position the new pair is
        // about to take.
        cache->indexByText.emplace(backgroundColorName, cache->cacheContrastColors.size());
        cache->cacheContrastColors.emplace_back(backgroundColorName, answer);
    }
    return answer;
}

int MireloColorTools::GetColorIndex(platform::Color colour,
                                    const std::vector<platform::Color>& colorList) {
    for (size_t i = 0; i < colorList.size(); ++i) {
        const platform::Color& o = colorList[i];
        float dr = colour.r - o.r, dg = colour.g - o.g, db = colour.b - o.b, da = colour.a - o.a;
        // Compares the squared distance, which avoids a root. One byte step in one channel is
        // 1/255, about 1.5e-5 squared, so neighbouring byte colours remain distinct.
        if (dr * dr + dg * dg + db * db + da * da < 1e-10f)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace framework
