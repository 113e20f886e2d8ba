#pragma once
// A contact sheet: every picture of a folder in one grid, each with its name under it, on a
// light background, so that a set of treasures can be reviewed at a glance.
#include <memory>
#include <string>
#include <vector>

#include "platform/image/Texture2D.h"

namespace bake {

struct ContactSheetOptions {
    int cell = 160;   // pixels of each picture's square (pictures are scaled to it)
    int columns = 6;  // pictures per row
};

class ContactSheet {
  public:
    // The PNG files of `folder` (not its subfolders), sorted by name.
    static std::vector<std::string> Pictures(const std::string& folder);
    // The sheet of those pictures; nullptr with `error` set when the folder holds none or a
    // picture cannot be read. Names are drawn when a system font is found (else a note goes
    // into `error` and the sheet has no names).
    static std::shared_ptr<platform::Texture2D> Make(const std::string& folder,
                                                     const ContactSheetOptions& options,
                                                     std::string* error);
    // Make, then write the sheet to `file`. Returns the exit code for the tool (0 written,
    // 1 failed); what happened goes into `log`.
    static int Write(const std::string& folder, const std::string& file,
                     const ContactSheetOptions& options, std::vector<std::string>& log);
};

}  // namespace bake
