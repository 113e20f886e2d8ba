/*
 * Splits the text at its single star and lets the constructor lower the extension's case, whether
 * it was given or taken from the path.
 */
#include "framework/device/FileOpenHelper.h"

#include <algorithm>
#include <cctype>

namespace framework {

FileOpenHelperFileData::FileOpenHelperFileData(std::string path, const std::string& extension)
    : Path(std::move(path)), OriginalExtension(extension) {
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(OriginalExtension.begin(), OriginalExtension.end(), OriginalExtension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

FileOpenHelperFileData FileOpenHelperFileData::CreateFromString(const std::string& text) {
    size_t star = text.find('*');
    if (star == std::string::npos || text.find('*', star + 1) != std::string::npos)
        return {};
    std::string extension = text.substr(0, star);
    std::string path = text.substr(star + 1);
    if (extension.empty())
        extension = GetExtension(path);
    return {path, extension};
}

std::string FileOpenHelperFileData::GetExtension(const std::string& path) {
    // Folders are cut off first, so "/a.b/file" gives "" and not "b/file".
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(dot + 1);
}

}  // namespace framework
