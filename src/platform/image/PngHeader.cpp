/*
 * Reads the first 26 bytes of a file and fills a PngHeader from them if they hold the PNG
 * signature and an IHDR chunk. Every failure goes through one local helper, which writes the
 * reason if the caller wants it and gives nullopt.
 */
#include "platform/image/PngHeader.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace platform {

namespace {
constexpr unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The signature, then the first chunk: its length (13), "IHDR", width, height, depth, colour.
constexpr size_t HEADER_BYTES = 26;

// Most significant byte first: 00 00 04 38 gives 4 * 256 + 56 = 1080. The casts keep the shifts
// unsigned.
uint32_t BigEndian(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
}  // namespace

std::optional<PngHeader> ReadPngHeader(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<PngHeader> {
        if (error)
            *error = "'" + path + "': " + why;
        return std::nullopt;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail("cannot be opened");
    unsigned char bytes[HEADER_BYTES] = {};
    in.read(reinterpret_cast<char*>(bytes), HEADER_BYTES);
    if (in.gcount() != static_cast<std::streamsize>(HEADER_BYTES) ||
        std::memcmp(bytes, SIGNATURE, sizeof SIGNATURE) != 0 ||
        std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return fail("not a PNG file");
    uint32_t width = BigEndian(bytes + 16), height = BigEndian(bytes + 20);
    // The upper bound keeps the casts to int below from turning negative.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu)
        return fail("a PNG header with no valid size");
    PngHeader header;
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    header.bitDepth = bytes[24];
    header.colourType = bytes[25];
    return header;
}

}  // namespace platform
