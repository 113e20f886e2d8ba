/*
 * Collects stateless helpers for lists, child objects, angles, text layout, links, byte order,
 * checksums and Base64. The string and file forms of Base64 all pass through BytesToBase64 and
 * Base64ToBytes, so the format's rules sit in those two. Text to be wrapped is first split into
 * UTF-8 characters by Utf8Length. The one piece of run state is the rating link's provider, kept
 * in an engine service: it must be set before RequestRate can open anything. Bad input mostly
 * gives an empty or zero result, not an exception.
 */
#include "framework/tools/MireloTools.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "framework/tools/Conversions.h"
#include "platform/core/Engine.h"
#include "platform/core/Hex.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"

namespace framework {
namespace {

// The rating link of the run's application object.
struct RateLinkRun : platform::EngineService {
    // Held by the engine's service, so the provider belongs to that engine's run and not to the
    // whole process.
    std::function<std::string()> provider;
};

// Length of the UTF-8 sequence at text[i]; a byte that starts no valid sequence counts as one
// character on its own, so broken text is copied through unchanged.
size_t Utf8Length(const std::string& text, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    // The lead byte's high bits state the length: 0xE3 shifted right by 4 is 0xE, so three bytes.
    // A continuation byte such as 0x81 matches no case and gives 0.
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    // Also catches a sequence cut off by the end of the text, so the loop below never reads past
    // it.
    if (length == 0 || i + length > text.size())
        return 1;
    for (size_t k = 1; k < length; ++k) {
        // Every byte after the lead must have the form 10xxxxxx.
        if ((byte(i + k) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

// Closing punctuation that stays on the line it closes.
bool IsClosingPunctuation(const std::string& character) {
    // Each entry is several bytes long, so it is compared with a whole character as Utf8Length
    // splits it, not with a single char.
    static const char* const CLOSERS[] = {"。", "，", "”", "）", "》", "•", "」", "、"};
    for (const char* closer : CLOSERS) {
        if (character == closer)
            return true;
    }
    return false;
}

constexpr char BASE64_ALPHABET[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of the alphabet above. '=' is not a digit and gives -1, which is how padding in the
// wrong place gets rejected.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// An empty file gives an empty vector; nullopt means that there was no path or that opening or
// reading failed.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& filePath) {
    if (filePath.empty())
        return std::nullopt;
    std::ifstream in(filePath, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

}  // namespace

int MireloTools::GetAndroidSdkLevel() {
    return platform::Device::AndroidSdkLevel();
}

// lists

std::string MireloTools::ImplodeIntegerList(const std::string& glue, const std::vector<int>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += glue;
        out += Conversions::IntToString(list[i]);
    }
    return out;
}

// All or nothing: one part that is not an integer empties the whole result, so "1,x,3" gives no
// values instead of two. A separator at the end leaves an empty last part and has the same effect.
// Callers can't tell malformed text from an empty list.
std::vector<int> MireloTools::ExplodeIntegerList(char separator, const std::string& text) {
    std::vector<int> values;
    if (text.empty())
        return values;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        std::string_view part(text.data() + start,
                              (end == std::string::npos ? text.size() : end) - start);
        auto value = Conversions::ParseInt(part);
        if (!value)
            return {};
        values.push_back(*value);
        if (end == std::string::npos)
            return values;
        start = end + 1;
    }
}

void MireloTools::ShuffleChildren(platform::Transform* parent) {
    if (!parent)
        return;
    int n = parent->childCount();
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i)
        order[i] = i;
    Shuffle(order, -1);
    for (int k = n - 1; k >= 0; --k) {
        int p = static_cast<int>(std::find(order.begin(), order.end(), k) - order.begin());
        parent->GetChild(p)->SetSiblingIndex(k);
    }
}

void MireloTools::DeleteAllChildren(platform::Transform* parent) {
    if (!parent)
        return;
    // The children are gathered before any is destroyed, so the walk by index does not depend on
    // when Destroy takes a child out of its parent.
    std::vector<platform::Transform*> children;
    for (int i = 0; i < parent->childCount(); ++i)
        children.push_back(parent->GetChild(i));
    for (platform::Transform* child : children)
        platform::Destroy(child->gameObject());
}

// geometry

float MireloTools::SignedAngle(platform::Vector2 from, platform::Vector2 to) {
    // Square root of the product of both squared lengths, which is the product of the lengths with
    // one root instead of two.
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    // A zero vector has no direction; returning 0 also avoids dividing by zero.
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos would return
    // NaN.
    float c = std::clamp(platform::Vector2::Dot(from, to) / denominator, -1.0f, 1.0f);
    float angle = std::acos(c) * 57.29577951308232f;
    // The cross product gives the sign: from (1, 0) to (0, 1) it is 1, so +90 degrees; the other
    // way round gives -90. Opposite vectors have a cross product of 0 and give +180.
    return from.x * to.y - from.y * to.x < 0.0f ? -angle : angle;
}

// text

std::string MireloTools::FormatChineseOrJapaneseText(const std::string& text, int charsPerLine) {
    // Also guards the remainder below against a division by zero.
    if (charsPerLine <= 0)
        return text;
    // Lines are measured in characters, not bytes, and a break can never split a UTF-8 sequence.
    std::vector<std::string> characters;
    for (size_t i = 0; i < text.size();) {
        size_t length = Utf8Length(text, i);
        characters.push_back(text.substr(i, length));
        i += length;
    }
    std::string out;
    out.reserve(text.size() + text.size() / 8 + 1);
    int count = 0;  // punctuation held on the line before, which shifts the following breaks
    bool joining = false;
    const int n = static_cast<int>(characters.size());
    for (int i = 0; i < n; ++i) {
        out += characters[i];
        // With 3 per line, "ABC。DEF" fills its line at C, but the closer follows, so the break
        // waits until after it. Count is then 1, and D at index 4 starts the new line as (4 - 1) %
        // 3 = 0. The result is "ABC。\nDEF\n": a full last line gets its break too.
        if (joining || (i - count) % charsPerLine == charsPerLine - 1) {
            // The test for the last character must come first, since characters[i + 1] does not
            // exist there. Several closers in a row all stay on the line, because joining remains
            // set until a different character follows.
            if (i != n - 1 && IsClosingPunctuation(characters[i + 1])) {
                ++count;
                joining = true;
            } else {
                out += '\n';
                joining = false;
            }
        } else {
            joining = false;
        }
    }
    return out;
}

// Removes one occurrence at most: "aab" without "a" is "ab".
std::string MireloTools::RemovePrefix(const std::string& text, const std::string& prefix) {
    if (!prefix.empty() && text.starts_with(prefix))
        return text.substr(prefix.size());
    return text;
}

std::string MireloTools::RemoveSuffix(const std::string& text, const std::string& suffix) {
    if (!suffix.empty() && text.ends_with(suffix))
        return text.substr(0, text.size() - suffix.size());
    return text;
}

std::string MireloTools::RemovePrefixAndSuffix(const std::string& text, const std::string& prefix,
                                               const std::string& suffix) {
    // The suffix is looked for in what the prefix left over, so the two can't claim the same
    // characters: "aba" without "ab" and "ba" gives "a".
    return RemoveSuffix(RemovePrefix(text, prefix), suffix);
}

// Splits at '/' only; a path that ends in '/' gives an empty name.
std::string MireloTools::GetFileNameFromPath(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// mail and store pages

void MireloTools::SetAppRateLinkProvider(std::function<std::string()> provider) {
    // Without a current engine there is nowhere to keep the provider, and it is dropped.
    if (platform::Engine* engine = platform::Engine::CurrentOrNull())
        engine->Service<RateLinkRun>().provider = std::move(provider);
}

void MireloTools::RequestRate() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    const RateLinkRun* run = engine ? engine->FindService<RateLinkRun>() : nullptr;
    // The provider is asked at each request, so the link may change during the run. Its own check
    // matters because calling an empty std::function throws.
    std::string link = run && run->provider ? run->provider() : "";
    if (!link.empty())
        platform::Device::OpenURL(link);
}

void MireloTools::RequestSendEmail(const std::string& email, const std::string& subject,
                                   const std::string& body) {
    // Subject and body are escaped because a bare '&' in either would end its field and start
    // another.
    platform::Device::OpenURL("mailto:" + email + "?subject=" + EscapeURL(subject) +
                              "&body=" + EscapeURL(body));
}

std::string MireloTools::EscapeURL(const std::string& url) {
    std::string out;
    out.reserve(url.size() * 3);
    // Works byte by byte, so a character outside ASCII becomes one escape per UTF-8 byte: "é"
    // turns into "%C3%A9". The loop variable is unsigned because std::isalnum is undefined for
    // negative values.
    for (unsigned char c : url) {
        // The 0x80 limit keeps the result independent of the locale, in which higher bytes could
        // count as letters.
        if (std::isalnum(c) && c < 0x80) {
            out += static_cast<char>(c);
        } else if (c == '*' || c == '-' || c == '.' || c == '_') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";  // form escaping writes "+", which mail programs would show as is
        } else {
            out += '%';
            platform::AppendHexByte(out, c);
        }
    }
    return out;
}

// bytes

int32_t MireloTools::ToBigEndian(int32_t value) {
    if constexpr (std::endian::native == std::endian::little) {
        // Swapped as unsigned, since shifting a negative number right would drag its sign bit into
        // the other bytes. 0x01020304 becomes 0x04030201, which lies in memory as 01 02 03 04.
        uint32_t u = static_cast<uint32_t>(value);
        u = (u >> 24) | ((u >> 8) & 0xFF00u) | ((u << 8) & 0xFF0000u) | (u << 24);
        return static_cast<int32_t>(u);
    }
    return value;
}

int32_t MireloTools::ToIntFromBigEndian(std::vector<uint8_t>& bytes) {
    // Too few bytes give 0, the same as a stored zero, so check the size first where that matters.
    if (bytes.size() < 4)
        return 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Reverses the caller's own vector, so on a little-endian device its first four bytes stay
        // changed and a second call reads another number. 00 00 01 00 becomes 00 01 00 00 and
        // reads as 256.
        std::reverse(bytes.begin(), bytes.begin() + 4);
    }
    int32_t value = 0;
    // Copied instead of read through a cast pointer, which would break the aliasing rules.
    std::memcpy(&value, bytes.data(), 4);
    return value;
}

uint32_t MireloTools::Crc32Value(const uint8_t* data, size_t size) {
    // Built on the first call and then reused. This is the common reflected CRC-32 found in PNG
    // and zlib: the ASCII text "123456789" gives 0xCBF43926, and no data gives 0.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    // Each step folds one byte into the low end of the register and replaces eight single-bit
    // steps with a table lookup.
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::array<uint8_t, 4> MireloTools::Crc32(const std::vector<uint8_t>& bytes) {
    uint32_t crc = Crc32Value(bytes.data(), bytes.size());
    // Most significant byte first on every device, as the shifts work on the value and not on its
    // memory: 0xCBF43926 gives CB F4 39 26.
    return {static_cast<uint8_t>(crc >> 24), static_cast<uint8_t>(crc >> 16),
            static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc)};
}

// Base64 and files

std::string MireloTools::BytesToBase64(const uint8_t* data, size_t size) {
    std::string out;
    // Rounds up to whole groups of three: 4 bytes take (4 + 2) / 3 x 4 = 8 characters.
    out.reserve((size + 2) / 3 * 4);
    for (size_t i = 0; i < size; i += 3) {
        // Missing bytes of the last group count as 0. The single byte 4D gives the digits 19 and
        // 16, "TQ", and two '=' fill the group.
        uint32_t chunk = static_cast<uint32_t>(data[i]) << 16;
        if (i + 1 < size)
            chunk |= static_cast<uint32_t>(data[i + 1]) << 8;
        if (i + 2 < size)
            chunk |= data[i + 2];
        out += BASE64_ALPHABET[(chunk >> 18) & 63];
        out += BASE64_ALPHABET[(chunk >> 12) & 63];
        out += i + 1 < size ? BASE64_ALPHABET[(chunk >> 6) & 63] : '=';
        out += i + 2 < size ? BASE64_ALPHABET[chunk & 63] : '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> MireloTools::Base64ToBytes(const std::string& data) {
    // Line breaks and blanks between groups are allowed; the rest must be whole groups of four,
    // with at most two '=' at the very end.
    std::string symbols;
    symbols.reserve(data.size());
    for (char c : data) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        symbols += c;
    }
    // Counted after the blanks are gone, so line breaks may fall anywhere, even inside a group.
    if (symbols.size() % 4 != 0)
        return std::nullopt;
    size_t padding = 0;
    // Stops at two; a third '=' stays among the symbols and makes the decoding fail.
    while (padding < symbols.size() && padding < 2 &&
           symbols[symbols.size() - 1 - padding] == '=') {
        ++padding;
    }
    std::vector<uint8_t> out;
    out.reserve(symbols.size() / 4 * 3);
    uint32_t chunk = 0;
    int bits = 0;
    for (size_t i = 0; i < symbols.size() - padding; ++i) {
        int v = Base64Value(symbols[i]);
        if (v < 0)
            return std::nullopt;
        // Old bits simply fall off the top of the unsigned chunk; only the lowest `bits` of it are
        // still waiting for output.
        chunk = (chunk << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // For "TQ==" the chunk is 19 x 64 + 16 = 1232 with 12 bits; 1232 >> 4 = 77 is the byte
            // 4D, and the 4 bits left over are dropped.
            out.push_back(static_cast<uint8_t>(chunk >> bits));
        }
    }
    return out;
}

std::string MireloTools::ToBase64(const std::string& text) {
    return BytesToBase64(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

std::string MireloTools::FromBase64(const std::string& data) {
    auto bytes = Base64ToBytes(data);
    // Malformed data and encoded empty text both give "".
    if (!bytes)
        return "";
    return std::string(bytes->begin(), bytes->end());
}

std::string MireloTools::FileToBase64(const std::string& filePath) {
    auto bytes = ReadWholeFile(filePath);
    // An unreadable file and an empty one both give ""; ReadWholeFile tells them apart, this
    // result does not.
    if (!bytes)
        return "";
    return BytesToBase64(bytes->data(), bytes->size());
}

bool MireloTools::SaveFileFromBase64String(const std::string& data, const std::string& filePath) {
    if (filePath.empty())
        return false;
    // Decoded before the file is opened, because opening truncates it: bad data leaves an existing
    // file as it was.
    auto bytes = Base64ToBytes(data);
    if (!bytes) {
        platform::Log::Warning("SaveFileFromBase64String: not Base64 text for '" + filePath + "'");
        return false;
    }
    std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
    if (!out) {
        platform::Log::Warning("SaveFileFromBase64String: cannot write '" + filePath + "'");
        return false;
    }
    out.write(reinterpret_cast<const char*>(bytes->data()),
              static_cast<std::streamsize>(bytes->size()));
    // Closing writes out what is still buffered, so a late failure such as a full disk shows up in
    // the check that follows.
    out.close();
    return !out.fail();
}

}  // namespace framework
