// rubblex: the game's program.
#include <string>
#include <vector>

#include "platform/app/Runner.h"

#ifndef RUBBLEX_VERSION
#define RUBBLEX_VERSION "0.0.0"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    platform::GameInfo info;
    info.version = RUBBLEX_VERSION;
    info.assetsMarker = "Palettes/palette.png";         // the cube cannot be drawn without it
    info.icon = "Thumbnails/Medieval/treasures/sword";  // as the desktop's icon
    return platform::RunProgram(args, info);
}
