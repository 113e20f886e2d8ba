#pragma once
// The player's whole progress as a file, and back: every stored key of the game (cleared levels
// and worlds, keys, inventory, statistics, tutorials, placement, daily reward, the settings),
// one "key:value" line each after a header naming the game, and a CRC-32 of everything before
// it on the last line. An import checks the whole file first; a file that is not ours, damaged,
// edited, too big or holding a value the game cannot have is refused and the store stays as
// it was. An accepted import makes the
// store equal to the exported one for every key of the game (keys absent from the file go), in
// one store action: a kill during it leaves the store before or after, never between.
#include <string>
#include <vector>

#include "game/progress/ProgressKeys.h"

namespace game {

class ProgressTransfer {
  public:
    static constexpr const char* APP_ID = "rubblex";
    static constexpr int FORMAT_VERSION = 1;
    static constexpr const char* FILE_NAME = "rubblex-progress.txt";
    static constexpr size_t MAX_FILE_BYTES = 1 << 20;

    // Every key an export carries, for the worlds of the catalogue (ProgressKeys).
    static std::vector<ProgressKey> ExportableKeys();
    // The export text of the store as it is now.
    static std::string ExportText();
    // "" when the text is accepted (and then applied); otherwise why it was refused.
    static std::string ImportText(const std::string& text);

    // Files: "" on success, else the reason (the store is untouched on any failure).
    static std::string ExportToFile(const std::string& path);
    static std::string ImportFromFile(const std::string& path);
    // The desktop's documents folder + FILE_NAME.
    static std::string DefaultPath();
};

}  // namespace game
