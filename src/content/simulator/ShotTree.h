#pragma once
// The screenshot tree a simulator run leaves on disk, read back for what comes after the run
// (contact sheets, the overview page, the stores' export):
//   <out>/screenshots/v<version>/<package>/<language>/<W>~<H>/<N>.png
#include <filesystem>
#include <string>
#include <vector>

namespace content {

struct ShotFolder {
    std::string language;    // "ca"
    std::string resolution;  // "1080:1920"
    int width = 0, height = 0;
    std::filesystem::path folder;
    std::vector<std::filesystem::path> shots;  // 0.png, 1.png, … in number order
};

// The folders of `languages` × `resolutions` (codes and "W:H", in the order given) found under
// `out` for `version`; folders not found are left out.
std::vector<ShotFolder> ReadShotTree(const std::filesystem::path& out, const std::string& version,
                                     const std::vector<std::string>& languages,
                                     const std::vector<std::string>& resolutions);

}  // namespace content
