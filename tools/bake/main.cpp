// rubblex_bake: turns the treasure models of the resource root into the matrix texts and pictures
// the game loads (its output under assets/ is committed), and draws contact sheets of pictures
// for review.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/bake/ContactSheet.h"
#include "tools/bake/IconBaker.h"
#include "tools/bake/TreasureBaker.h"

namespace {

// The defaults and icon sizes quoted here repeat the values in ContactSheetOptions, IconOptions
// and BakeOptions, so change them together.
const char* USAGE =
    "usage: rubblex_bake [--assets DIR] [--world W] [--model NAME] [--out DIR] [--no-thumbnails]\n"
    "                    [--software]\n"
    "       rubblex_bake --contact-sheet FOLDER SHEET.png [--columns N] [--cell PIXELS]\n"
    "       rubblex_bake --icon MODEL FOLDER [--assets DIR] [--software]\n"
    "  --assets DIR     resource root holding Models/Worlds/<World>/treasures/*.rvox (default: "
    "assets)\n"
    "  --world W        bake only this world's treasures (\"Sculptor\" for the sculptor's)\n"
    "  --model NAME     bake only the model of this name\n"
    "  --out DIR        write Matrices/ and Thumbnails/ under DIR (default: the assets folder)\n"
    "  --no-thumbnails  write the matrix texts only\n"
    "  --software       draw the pictures in software, not with the engine's renderer\n"
    "  --contact-sheet FOLDER SHEET.png\n"
    "                   every PNG picture of FOLDER in one grid, names under them\n"
    "  --columns N      pictures per row of the sheet (default 6)\n"
    "  --cell PIXELS    size of each picture on the sheet (default 160)\n"
    "  --icon MODEL FOLDER\n"
    "                   the program's icon: the model (a resource path such as\n"
    "                   Models/Worlds/Medieval/treasures/sword) drawn at 16 ... 512 pixels\n"
    "                   into FOLDER/rubblex-<size>.png\n";

// Accepts whole numbers from 1 up. `out` is written only on success, so a default survives a bad
// value.
bool ToCount(const std::string& s, int& out) {
    try {
        size_t used = 0;
        int v = std::stoi(s, &used);
        // stoi stops at the first character it cannot use: "12px" uses 2 of 4 characters and is
        // refused, as are "0" and "-3".
        if (used != s.size() || v < 1)
            return false;
        out = v;
        return true;
    } catch (...) {
        // stoi throws for text without a number and for one too large for int; both count as a bad
        // value.
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    bake::BakeOptions options;
    bake::ContactSheetOptions sheetOptions;
    std::string sheetFolder, sheetFile;
    bool sheet = false;
    bake::IconOptions iconOptions;
    bool icon = false;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves `i` onto it, so the loop's own step then goes past it.
        // `a` still refers to the option itself, which the error message below relies on.
        auto value = [&](std::string& target) {
            if (i + 1 >= args.size())
                return false;
            target = args[++i];
            return true;
        };
        // A missing number and a malformed one both return false and lead to the same message.
        auto count = [&](int& target) {
            std::string text;
            return value(text) && ToCount(text, target);
        };
        bool ok = true;
        if (a == "--help" || a == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        } else if (a == "--assets")
            ok = value(options.assets);
        else if (a == "--world")
            ok = value(options.world);
        else if (a == "--model")
            ok = value(options.model);
        else if (a == "--out")
            ok = value(options.out);
        else if (a == "--no-thumbnails")
            options.thumbnails = false;
        else if (a == "--software")
            options.softwarePictures = true;
        else if (a == "--contact-sheet") {
            sheet = true;
            // && reads left to right, so the folder is taken first and the file is not looked for
            // when the folder is missing.
            ok = value(sheetFolder) && value(sheetFile);
        } else if (a == "--icon") {
            icon = true;
            ok = value(iconOptions.model) && value(iconOptions.folder);
        } else if (a == "--columns")
            ok = count(sheetOptions.columns);
        else if (a == "--cell")
            ok = count(sheetOptions.cell);
        else {
            std::fprintf(stderr, "rubblex_bake: unknown option '%s'\n%s", a.c_str(), USAGE);
            return 2;
        }
        if (!ok) {
            std::fprintf(stderr, "rubblex_bake: %s needs %s\n%s", a.c_str(),
                         a == "--contact-sheet" ? "a folder and a file"
                         : a == "--icon"        ? "a model and a folder"
                                                : "a value",
                         USAGE);
            // Wrong usage exits with 2 before any work has started.
            return 2;
        }
    }
    std::vector<std::string> log;
    // The sheet is tested first, so it wins when --icon is given as well. Options that belong to
    // another mode are accepted and have no effect.
    if (sheet) {
        int code = bake::ContactSheet::Write(sheetFolder, sheetFile, sheetOptions, log);
        for (const std::string& line : log)
            std::fprintf(code == 0 ? stdout : stderr, "%s\n", line.c_str());
        return code;
    }
    if (icon) {
        // Copied only after all arguments are read, so --assets and --software work on either side
        // of --icon.
        iconOptions.assets = options.assets;
        iconOptions.softwarePictures = options.softwarePictures;
        int code = bake::IconBaker::Run(iconOptions, log);
        for (const std::string& line : log)
            std::fprintf(code == 0 ? stdout : stderr, "%s\n", line.c_str());
        return code;
    }
    // Each line as it comes: a full bake takes a while.
    options.progress = [](const std::string& line) {
        // Searched anywhere in the line, since a counter may come first, as in "[ 3/12] error:
        // ...".
        bool bad = line.find("error: ") != std::string::npos;
        std::fprintf(bad ? stderr : stdout, "%s\n", line.c_str());
        // Output to a pipe or file is usually buffered in blocks; flushing lets each line appear
        // as its treasure is done.
        std::fflush(bad ? stderr : stdout);
    };
    // `log` receives the same lines again but is not printed, as the progress callback has already
    // shown them.
    return bake::TreasureBaker::Run(options, log);
}
