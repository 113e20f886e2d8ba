#pragma once
// Bakes the content the game loads for each treasure model: the treasure matrix text (derived by
// the game's own calculator from the model's template standing in the cube) and the picture.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/puzzle/Palette.h"
#include "platform/core/Template.h"

namespace bake {

struct BakeOptions {
    std::string assets = "assets";
    std::string out;    // empty: the assets folder
    std::string world;  // empty: every world
    std::string model;  // empty: every model of the world(s)
    bool thumbnails = true;
    bool softwarePictures = false;  // draw pictures in software even when offscreen GL is there
    // Called with each log line as it is made (a long bake shows its progress); may be empty.
    std::function<void(const std::string&)> progress;
};

class TreasureBaker {
  public:
    // The matrix text of a treasure template placed in the cube with its origin at (5, 0, 5),
    // unturned, scale 1; nullopt (with `error` set) when the calculator refuses the model. Needs
    // a running engine; leaves nothing behind in it.
    static std::optional<std::string> BakeMatrixText(const platform::Template& treasureTemplate,
                                                     const game::Palette& palette,
                                                     std::string* error = nullptr);

    // In an engine of its own: sets the resource root, bakes what the options select, writes
    // Matrices/<World>/treasures/<name>.txt and Thumbnails/<World>/treasures/<name>.png under
    // the output folder. Returns the process exit code; progress and errors go to `log` (each
    // line also to `options.progress`), one line per treasure numbered "[k/n]", then the total
    // and the time it took.
    static int Run(const BakeOptions& options, std::vector<std::string>& log);
};

}  // namespace bake
