#pragma once
// Finds the installed fonts (Debian's fonts-dejavu-core, fonts-noto-core, fonts-noto-cjk,
// fonts-thai-tlwg) that make the default fallback chain, at their usual paths or anywhere under
// the system font folders. A script with no font is logged once, naming what was looked for.
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Font;

struct SystemFonts {
    struct Candidate {
        std::string fileName;
        int faceIndex = 0;
    };
    struct Coverage {
        std::string script;                 // what the faces are for, for the log
        std::vector<Candidate> candidates;  // first found wins
    };
    // The chain in fallback order.
    static const std::vector<Coverage>& Wanted();
    // Font folders searched, in order.
    static std::vector<std::string> Folders();
    // Full path of a font file in the system folders, or "".
    static std::string Find(const std::string& fileName);
    // The chain from the fonts found under `folders`, logging each script left without a font.
    static std::shared_ptr<Font> Build(const std::vector<std::string>& folders);
    // Build(Folders()), once per process.
    static std::shared_ptr<Font> Default();
};

}  // namespace platform
