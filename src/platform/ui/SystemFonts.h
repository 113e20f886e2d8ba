#pragma once
// The installed fonts (Debian's fonts-open-sans, fonts-noto-core, fonts-noto-cjk,
// fonts-thai-tlwg) that make the default fallback chains, regular and bold, found by family
// name through the platform's font lookup. A script with no font is logged once, naming the
// families looked for.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Font;

struct SystemFonts {
    struct Coverage {
        std::string script;                 // what the faces are for, for the log
        std::vector<std::string> families;  // first installed wins
    };
    struct File {
        std::string path;
        int faceIndex = 0;
    };
    // Finds the upright face of a family in the regular or the bold weight.
    using Lookup = std::function<std::optional<File>(const std::string& family, bool bold)>;

    // The chain in fallback order.
    static const std::vector<Coverage>& Wanted();
    // The installed file of a family, or none.
    static std::optional<File> Find(const std::string& family, bool bold = false);
    // The chain of the fonts `lookup` finds, in the bold weight where a family has one; logs
    // each script left without a font.
    static std::shared_ptr<Font> Build(bool bold, const Lookup& lookup);
    // Build with Find, once per process for each weight.
    static std::shared_ptr<Font> Default();
    static std::shared_ptr<Font> DefaultBold();
};

}  // namespace platform
