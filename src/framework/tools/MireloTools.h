#pragma once
// The framework's general tools: lists and shuffles, strings and URLs, Base64 and files, byte
// order and CRC-32, scene-object children, mail and rating requests, line breaking of Chinese and
// Japanese text, and the lookup of the game's own framework classes.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/tools/DerivedTypeRegistry.h"
#include "platform/math/Vector2.h"
#include "platform/random/Random.h"

namespace platform {
class Transform;
}

namespace framework {

class AppFeatures;

class MireloTools {
  public:
    // platform
    static bool IsIosWithAppTrackingTransparencySupport() { return false; }
    static int GetAndroidSdkLevel();

    // lists
    // `values` holds `val` (compared with ==, so a text can be looked for among strings).
    template <class T, class U>
    static bool In(const T& val, const std::vector<U>& values) {
        return std::find_if(values.begin(), values.end(), [&](const U& v) { return v == val; }) !=
               values.end();
    }
    static std::string ImplodeIntegerList(const std::string& glue, const std::vector<int>& list);
    // "" gives an empty list; so does any part that is not an integer.
    static std::vector<int> ExplodeIntegerList(char separator, const std::string& text);
    // `length` elements from `index`; a range reaching outside `data` keeps the part inside.
    template <class T>
    static std::vector<T> SubArray(const std::vector<T>& data, int index, int length) {
        if (index < 0 || length <= 0 || index >= static_cast<int>(data.size()))
            return {};
        size_t end =
            std::min(data.size(), static_cast<size_t>(index) + static_cast<size_t>(length));
        return std::vector<T>(data.begin() + index,
                              data.begin() + static_cast<std::ptrdiff_t>(end));
    }

    // shuffles (the program's random generator)
    // Moves every one of the first `maxSize` items (-1: all) off its place: a random cyclic
    // permutation, so two items always swap.
    template <class T>
    static void Shuffle(std::vector<T>& list, int maxSize) {
        if (maxSize == -1 || maxSize > static_cast<int>(list.size())) {
            maxSize = static_cast<int>(list.size());
        }
        while (maxSize > 1) {
            --maxSize;
            int k = platform::Random::Range(0, maxSize);
            std::swap(list[k], list[maxSize]);
        }
    }
    // Swaps each position of first..last with a random one of first..last (both included);
    // nothing unless 0 <= first < last < count.
    template <class T>
    static void ShuffleInterval(std::vector<T>& list, int first, int last) {
        if (first < 0 || first >= last || last >= static_cast<int>(list.size()))
            return;
        for (int p = first; p <= last; ++p) {
            int k = platform::Random::Range(first, last + 1);
            std::swap(list[k], list[p]);
        }
    }
    // Reorders the children through a Shuffle of their indices. Not uniform: two children keep
    // their order, three end as A B C or B C A.
    static void ShuffleChildren(platform::Transform* parent);
    // Destroys every direct child (removed at the end of the frame).
    static void DeleteAllChildren(platform::Transform* parent);

    // geometry
    // Angle in degrees from `from` to `to`, negative when the turn is clockwise.
    static float SignedAngle(platform::Vector2 from, platform::Vector2 to);

    // text
    // Breaks after every `charsPerLine` characters; closing punctuation that follows a break
    // joins the line before it.
    static std::string FormatChineseOrJapaneseText(const std::string& text, int charsPerLine);
    static std::string RemovePrefix(const std::string& text, const std::string& prefix);
    static std::string RemoveSuffix(const std::string& text, const std::string& suffix);
    static std::string RemovePrefixAndSuffix(const std::string& text, const std::string& prefix,
                                             const std::string& suffix);
    static std::string GetFileNameFromPath(const std::string& path);

    // mail and store pages (the device's URL opener)
    static void RequestRate();
    static void RequestSendEmail(const std::string& email, const std::string& subject,
                                 const std::string& body);
    // Form-style escaping of UTF-8 text with spaces as "%20".
    static std::string EscapeURL(const std::string& url);
    // The app object supplies its store page here for its run (the engine's; it is "" until
    // then, and RequestRate does nothing). Without an engine there is no run to keep it.
    static void SetAppRateLinkProvider(std::function<std::string()> provider);

    // bytes
    static int32_t ToBigEndian(int32_t value);
    // Reads the first 4 bytes, most significant first; on this little-endian machine the bytes
    // are reversed in place, as callers of the old byte-order helpers expect. 0 for fewer bytes.
    static int32_t ToIntFromBigEndian(std::vector<uint8_t>& bytes);
    static std::array<uint8_t, 4> Crc32(const std::vector<uint8_t>& bytes);
    static uint32_t Crc32Value(const uint8_t* data, size_t size);

    // Base64 (standard alphabet, padded) and files
    static std::string ToBase64(const std::string& text);
    static std::string FromBase64(const std::string& data);
    static std::string BytesToBase64(const uint8_t* data, size_t size);
    static std::optional<std::vector<uint8_t>> Base64ToBytes(const std::string& data);
    static std::string FileToBase64(const std::string& filePath);
    static bool SaveFileFromBase64String(const std::string& data, const std::string& filePath);

    // the game's own framework classes
    template <class T>
    static const std::vector<DerivedType<T>>& FindAllDerivedTypes() {
        return DerivedTypeRegistry<T>::Types();
    }
    template <class T>
    static std::optional<DerivedType<T>> GetDerivedAppClass() {
        const auto& types = FindAllDerivedTypes<T>();
        if (types.empty())
            return std::nullopt;
        return types.front();
    }
    // An instance of the game's class deriving from AppFeatures; nullptr when it has none.
    template <class Features = AppFeatures>
    static std::unique_ptr<Features> CreateSpecificAppFeatures() {
        auto type = GetDerivedAppClass<Features>();
        if (!type || !type->create)
            return nullptr;
        return type->create();
    }
};

}  // namespace framework
