#pragma once
// What a PNG file's header says: its size and how its pixels are stored, read without decoding
// the pixels (the stores' checks of a screenshot file: its exact size, no alpha channel).
#include <optional>
#include <string>

namespace platform {

struct PngHeader {
    // The colour types of the format: 2 is RGB, 6 is RGBA; 4 grey with alpha, 0 grey, 3 indexed.
    static constexpr int COLOUR_RGB = 2;
    static constexpr int COLOUR_RGBA = 6;

    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = 0;

    // Whether pixels carry an alpha channel (a transparency chunk is not looked for).
    bool HasAlphaChannel() const { return colourType == 4 || colourType == COLOUR_RGBA; }
};

// The header of the PNG file at `path`; nullopt, with the reason in `error`, when the file cannot
// be read or does not start as a PNG file does.
std::optional<PngHeader> ReadPngHeader(const std::string& path, std::string* error = nullptr);

}  // namespace platform
