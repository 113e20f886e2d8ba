// rubblex_bake: turns the treasure models of the resource root into the matrix texts and pictures
// the game loads. Its output under assets/ is committed.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tools/bake/TreasureBaker.h"

namespace {

const char* USAGE =
    "usage: rubblex_bake [--assets DIR] [--world W] [--model NAME] [--out DIR] [--no-thumbnails]\n"
    "  --assets DIR     resource root holding Models/Worlds/<World>/treasures/*.rvox (default: "
    "assets)\n"
    "  --world W        bake only this world's treasures (\"Sculptor\" for the sculptor's)\n"
    "  --model NAME     bake only the model of this name\n"
    "  --out DIR        write Matrices/ and Thumbnails/ under DIR (default: the assets folder)\n"
    "  --no-thumbnails  write the matrix texts only\n"
    "  --software       draw the pictures in software, not with the engine's renderer\n";

}  // namespace

int main(int argc, char** argv) {
    bake::BakeOptions options;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& target) {
            if (i + 1 >= args.size())
                return false;
            target = args[++i];
            return true;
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
        else {
            std::fprintf(stderr, "rubblex_bake: unknown option '%s'\n%s", a.c_str(), USAGE);
            return 2;
        }
        if (!ok) {
            std::fprintf(stderr, "rubblex_bake: %s needs a value\n%s", a.c_str(), USAGE);
            return 2;
        }
    }
    std::vector<std::string> log;
    int code = bake::TreasureBaker::Run(options, log);
    for (const std::string& line : log)
        std::fprintf(code == 0 ? stdout : stderr, "%s\n", line.c_str());
    return code;
}
