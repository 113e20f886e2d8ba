/*
 * Builds fallback chains of font faces from a fixed list of scripts and the families that can
 * serve them. Build walks that list in order, asks the lookup for a family's file and appends the
 * first face that loads, so list order becomes chain order. Default and DefaultBold pass Find as
 * the lookup and each keep their chain in a static. A script left without a face is logged and
 * skipped, and a Font is still returned.
 */
#include "platform/ui/SystemFonts.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/ui/Font.h"
#include "platform/ui/backends/FontLookup.h"

namespace platform {

const std::vector<SystemFonts::Coverage>& SystemFonts::Wanted() {
    static const std::vector<Coverage> wanted = {
        {"Latin, Cyrillic, Greek", {"Open Sans", "Noto Sans"}},
        {"Latin (extended)", {"Noto Sans"}},
        {"Chinese, Japanese, Korean", {"Noto Sans CJK JP", "Noto Serif CJK JP"}},
        {"Thai", {"Laksaman", "Noto Sans Thai", "Garuda", "Loma"}},
        {"Devanagari", {"Noto Sans Devanagari", "Noto Serif Devanagari"}},
        {"Bengali", {"Noto Sans Bengali", "Noto Serif Bengali"}},
        {"Arabic", {"Noto Sans Arabic", "Noto Naskh Arabic"}},
        {"Hebrew", {"Noto Sans Hebrew", "Noto Serif Hebrew"}},
    };
    return wanted;
}

std::optional<SystemFonts::File> SystemFonts::Find(const std::string& family, bool bold) {
    return LookUpInstalledFont(family, bold);
}

std::shared_ptr<Font> SystemFonts::Build(bool bold, const Lookup& lookup) {
    std::vector<std::shared_ptr<FontFace>> faces;
    std::vector<std::string> used;
    // the face of one family: loaded once however many scripts it serves
    auto add = [&](const File& file) {
        // The face index is part of the key because one file can hold several faces. If Open Sans
        // is missing, the first two entries both resolve to Noto Sans, and the second counts as
        // served without loading it again.
        std::string key = file.path + "#" + std::to_string(file.faceIndex);
        if (std::find(used.begin(), used.end(), key) != used.end())
            return true;
        std::string error;
        if (auto face = FontFace::Load(file.path, file.faceIndex, &error)) {
            faces.push_back(face);
            used.push_back(key);
            return true;
        }
        // Returning false sends the search on to the next family, so a damaged file does not end
        // it.
        Log::Warning("ui: font " + error);
        return false;
    };
    for (const Coverage& cov : Wanted()) {
        bool ok = false;
        // the bold faces first when bold is asked for; a family without one draws regular
        for (bool weight : bold ? std::vector<bool>{true, false} : std::vector<bool>{false}) {
            // Weight is the outer loop: a bold second family is preferred to a regular first one.
            for (const std::string& family : cov.families) {
                std::optional<File> file = lookup(family, weight);
                if (file && add(*file)) {
                    ok = true;
                    break;
                }
            }
            if (ok)
                break;
        }
        if (!ok) {
            std::string names;
            for (const std::string& family : cov.families)
                names += (names.empty() ? "" : ", ") + family;
            Log::Error("ui: no font for " + cov.script + " (looked for " + names +
                       "); those characters will show as boxes");
        }
    }
    if (faces.empty())
        Log::Error("ui: no font installed at all; texts will not show");
    return std::make_shared<Font>(std::move(faces));
}

std::shared_ptr<Font> SystemFonts::Default() {
    // Built on the first call; fonts installed later are not picked up by this process.
    static const std::shared_ptr<Font> chain = Build(false, &SystemFonts::Find);
    return chain;
}

std::shared_ptr<Font> SystemFonts::DefaultBold() {
    static const std::shared_ptr<Font> chain = Build(true, &SystemFonts::Find);
    return chain;
}

}  // namespace platform
