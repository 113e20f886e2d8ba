#pragma once
// The description of a file handed to the app ("<extension>*<path>"), and the marker
// component of the object that receives file-open messages.
#include <string>

#include "platform/core/Component.h"

namespace framework {

class FileOpenHelperFileData {
  public:
    FileOpenHelperFileData() = default;
    // The extension is kept in lower case.
    FileOpenHelperFileData(std::string path, const std::string& originalExtension);
    std::string Path;
    std::string OriginalExtension;

    // Exactly one "*": the extension before it (taken from the path when empty), the path
    // after it; anything else gives an empty path and extension.
    static FileOpenHelperFileData CreateFromString(const std::string& text);
    // The text after the last "." of the path's last part; "" without one.
    static std::string GetExtension(const std::string& path);
};

class FileOpenHelper : public platform::Component {};

}  // namespace framework
