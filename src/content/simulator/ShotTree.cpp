/*
 * Finds the screenshot folders of one version on disk and returns them in the order of the
 * requested languages and resolutions. It first maps each pair of language and size to its folder,
 * looking through all package folders, then looks up the requested pairs. Pairs with no folder, or
 * with a resolution that does not parse, are left out; a folder without shots is still returned.
 */
#include "content/simulator/ShotTree.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "content/simulator/SimulateCommand.h"

namespace content {

namespace fs = std::filesystem;

namespace {
// "12.png" → 12; -1 for any other name.
long ShotNumber(const fs::path& file) {
    std::string stem = file.stem().string();
    // At most six digits, so the number fits even a 32-bit long and stol cannot overflow.
    if (file.extension() != ".png" || stem.empty() || stem.size() > 6 ||
        stem.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stol(stem);
}
}  // namespace

std::vector<ShotFolder> ReadShotTree(const fs::path& out, const std::string& version,
                                     const std::vector<std::string>& languages,
                                     const std::vector<std::string>& resolutions) {
    std::map<std::pair<std::string, std::string>, fs::path> found;  // (language, W~H) → folder
    std::error_code ec;
    fs::path root = out / "screenshots" / ("v" + version);
    for (const auto& package : fs::directory_iterator(root, ec)) {
        if (!package.is_directory())
            continue;
        // With `ec` given, a path that cannot be opened as a folder yields an empty loop and no
        // exception. If two packages hold the same pair, emplace keeps the first one met.
        for (const auto& language : fs::directory_iterator(package.path(), ec))
            for (const auto& size : fs::directory_iterator(language.path(), ec))
                if (size.is_directory())
                    found.emplace(std::make_pair(language.path().filename().string(),
                                                 size.path().filename().string()),
                                  size.path());
    }
    std::vector<ShotFolder> folders;
    for (const std::string& language : languages)
        for (const std::string& resolution : resolutions) {
            auto size = ParseResolution(resolution);
            std::string name = resolution;
            // Folder names carry a tilde where the resolution has a colon: "1080:1920" is looked
            // up as "1080~1920".
            std::replace(name.begin(), name.end(), ':', '~');
            auto it = found.find({language, name});
            if (!size || it == found.end())
                continue;
            ShotFolder folder{language, resolution, size->first, size->second, it->second, {}};
            std::vector<std::pair<long, fs::path>> numbered;
            for (const auto& file : fs::directory_iterator(it->second, ec))
                if (long n = ShotNumber(file.path()); n >= 0 && file.is_regular_file())
                    numbered.emplace_back(n, file.path());
            // Sorted by number, so 2.png comes before 10.png, which sorting by name would reverse.
            std::sort(numbered.begin(), numbered.end());
            for (auto& [n, path] : numbered)
                folder.shots.push_back(path);
            folders.push_back(std::move(folder));
        }
    return folders;
}

}  // namespace content
