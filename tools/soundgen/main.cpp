// soundgen: writes the game's synthesised sounds under the given folder (assets/Sounds):
// Effects/*.ogg, Ambient/*.ogg and Music/*.ogg, mono at 44100 Hz.
#include <cstdio>
#include <filesystem>
#include <string>

#include "OggWriter.h"
#include "Sounds.h"

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fprintf(stderr, "usage: soundgen <sounds folder>\n");
        return argc == 2 ? 0 : 2;
    }
    const std::filesystem::path root = argv[1];
    bool ok = true;
    auto write = [&](const std::vector<soundgen::Sound>& sounds, float quality) {
        for (const soundgen::Sound& s : sounds) {
            const std::filesystem::path file = root / (s.file + ".ogg");
            std::error_code ec;
            std::filesystem::create_directories(file.parent_path(), ec);
            if (!(s.loops ? soundgen::WriteLoopOgg(file.string(), s.samples, quality)
                          : soundgen::WriteOgg(file.string(), s.samples, quality))) {
                ok = false;
                continue;
            }
            std::printf("%-32s %6.2f s %8ju bytes\n", s.file.c_str(),
                        static_cast<double>(s.samples.size()) / soundgen::RATE,
                        static_cast<uintmax_t>(std::filesystem::file_size(file, ec)));
        }
    };
    write(soundgen::MakeEffects(), 0.3f);
    write(soundgen::MakeAmbient(), 0.0f);
    write(soundgen::MakeMusic(), 0.1f);
    return ok ? 0 : 1;
}
