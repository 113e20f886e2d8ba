/*
 * Builds a fallback font chain by matching a fixed list of file names against the files found
 * under the font folders. Build scans the folders it is given into a name-to-path map, then takes
 * the first loadable candidate for each coverage entry, in list order. Default caches one such
 * chain, while Find answers from a separate cached scan of the system folders.
 */
#include "platform/ui/SystemFonts.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/core/Log.h"
#include "platform/ui/Font.h"

namespace platform {

// Order matters twice: entries become the chain's order of preference, and candidates within an
// entry are alternatives of which at most one is loaded.
const std::vector<SystemFonts::Coverage>& SystemFonts::Wanted() {
    static const std::vector<Coverage> wanted = {
        {"Latin, Cyrillic, Greek", {{"DejaVuSans.ttf"}, {"NotoSans-Regular.ttf"}}},
        {"Latin (extended)", {{"NotoSans-Regular.ttf"}}},
        {"Chinese, Japanese, Korean",
         {{"NotoSansCJK-Regular.ttc", 0}, {"NotoSerifCJK-Regular.ttc", 0}}},
        {"Thai", {{"NotoSansThai-Regular.ttf"}, {"Garuda.ttf"}, {"Loma.ttf"}, {"Norasi.ttf"}}},
        {"Devanagari", {{"NotoSansDevanagari-Regular.ttf"}, {"NotoSerifDevanagari-Regular.ttf"}}},
        {"Bengali", {{"NotoSansBengali-Regular.ttf"}, {"NotoSerifBengali-Regular.ttf"}}},
        {"Arabic", {{"NotoSansArabic-Regular.ttf"}, {"NotoNaskhArabic-Regular.ttf"}}},
        {"Hebrew", {{"NotoSansHebrew-Regular.ttf"}, {"NotoSerifHebrew-Regular.ttf"}}},
    };
    return wanted;
}

// Earlier folders win when a file name occurs twice. Without HOME only the two system-wide folders
// are returned.
std::vector<std::string> SystemFonts::Folders() {
    std::vector<std::string> out = {"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME"))
        out.push_back(std::string(home) + "/.local/share/fonts");
    return out;
}

namespace {

// file name -> full path of every file under the folders (the first folder wins)
std::map<std::string, std::string> Scan(const std::vector<std::string>& folders) {
    std::map<std::string, std::string> found;
    for (const std::string& folder : folders) {
        // Error codes are used in place of exceptions: a missing folder is skipped, and an error
        // during the walk ends that folder but keeps what was already found.
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec))
            continue;
        auto it = std::filesystem::recursive_directory_iterator(
            folder, std::filesystem::directory_options::skip_permission_denied, ec);
        for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            // emplace does not overwrite, which is what gives the first folder precedence. Within
            // one folder, duplicate names resolve by directory order, which is unspecified.
            if (it->is_regular_file(ec))
                found.emplace(it->path().filename().string(), it->path().string());
        }
    }
    return found;
}

// Scanned on first use and kept for the life of the process, so fonts installed later are not seen
// by Find.
const std::map<std::string, std::string>& SystemFiles() {
    static const std::map<std::string, std::string> files = Scan(SystemFonts::Folders());
    return files;
}

}  // namespace

// The match is on the exact file name, including case and extension.
std::string SystemFonts::Find(const std::string& fileName) {
    auto it = SystemFiles().find(fileName);
    return it == SystemFiles().end() ? "" : it->second;
}

std::shared_ptr<Font> SystemFonts::Build(const std::vector<std::string>& folders) {
    const std::map<std::string, std::string> scanned = Scan(folders);
    std::string where;
    for (const std::string& f : folders)
        where += (where.empty() ? "" : ", ") + f;
    std::vector<std::shared_ptr<FontFace>> faces;
    std::vector<std::string> used;
    for (const Coverage& cov : Wanted()) {
        bool ok = false;
        for (const Candidate& c : cov.candidates) {
            auto found = scanned.find(c.fileName);
            if (found == scanned.end())
                continue;
            // The face index is part of the key because one collection file can hold several
            // faces.
            std::string key = found->second + "#" + std::to_string(c.faceIndex);
            // A face already in the chain covers this entry too. Without DejaVuSans.ttf the first
            // entry loads NotoSans-Regular.ttf, and the extended Latin entry then finds the same
            // key and adds nothing.
            if (std::find(used.begin(), used.end(), key) != used.end()) {
                ok = true;
                break;
            }
            std::string error;
            if (auto face = FontFace::Load(found->second, c.faceIndex, &error)) {
                faces.push_back(face);
                used.push_back(key);
                ok = true;
                break;
            }
            // A file that exists but does not load is only a warning, since the next candidate may
            // still serve; the error below comes once all have failed.
            Log::Warning("ui: font " + error);
        }
        if (!ok) {
            std::string names;
            for (const Candidate& c : cov.candidates)
                names += (names.empty() ? "" : ", ") + c.fileName;
            Log::Error("ui: no font for " + cov.script + " (looked for " + names + " under " +
                       where + "); those characters will show as boxes");
        }
    }
    if (faces.empty())
        Log::Error("ui: no font found at all under " + where + "; texts will not show");
    // The result is non-null even with no faces, so callers have to test for an empty font, as
    // Text::Populate does.
    return std::make_shared<Font>(std::move(faces));
}

// The first call pays for the folder scan and for loading the faces; later calls share the same
// chain.
std::shared_ptr<Font> SystemFonts::Default() {
    static const std::shared_ptr<Font> chain = Build(Folders());
    return chain;
}

}  // namespace platform
