#pragma once
// The program's icon in the sizes desktops ask for: one treasure's picture drawn at each size
// (not scaled from one picture, so the small ones keep their outline sharp).
#include <string>
#include <vector>

namespace bake {

struct IconOptions {
    std::string assets = "assets";
    std::string model;   // resource path of the treasure model, without ".rvox"
    std::string folder;  // rubblex-<size>.png go here
    std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};
    bool softwarePictures = false;
};

class IconBaker {
  public:
    // In an engine of its own. Returns the process exit code; one line per picture (or error)
    // goes to `log`.
    static int Run(const IconOptions& options, std::vector<std::string>& log);
};

}  // namespace bake
