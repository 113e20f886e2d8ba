/*
 * Turns the bytes of a wave file already in memory into interleaved float samples. ParseWave walks
 * the RIFF chunks in file order, has ReadFormat check the format chunk and then converts the data
 * chunk value by value through Sample, which can therefore rely on a tag and bit depth already
 * checked. The format chunk must come before the data chunk, and the first data chunk ends the
 * walk, for good or bad. Nothing is kept between calls, and a refused file leaves the caller's
 * DecodedAudio as it was.
 */
#include "platform/audio/WaveFile.h"

#include <cstring>
#include <optional>

namespace platform {
namespace {

constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_FLOAT = 3;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
// The extensible format's sub-format is a GUID whose first two bytes are the format tag and
// whose other fourteen are always these.
constexpr uint8_t GUID_TAIL[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                   0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
// Besides refusing absurd headers, this bound keeps the later cast of the rate to int in range.
constexpr uint32_t MAX_RATE = 768000;

// Little-endian, put together byte by byte, so it works at any address and on any host: bytes 0x44
// 0xAC give 0xAC44, which is 44100.
uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
// Each byte is widened to unsigned before the shift; as a plain int, a top byte of 0x80 or more
// would be shifted into the sign bit.
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

struct Format {
    uint16_t tag = 0;  // PCM or float, the extensible wrapping taken off
    int channels = 0;
    uint32_t rate = 0;
    int bits = 0;
};

// The "fmt " chunk, checked; nullopt with the reason in `error`.
std::optional<Format> ReadFormat(const uint8_t* p, uint32_t size, std::string& error) {
    if (size < 16) {
        error = "a format chunk of " + std::to_string(size) + " bytes (16 at least)";
        return std::nullopt;
    }
    Format f;
    f.tag = U16(p);
    f.channels = U16(p + 2);
    f.rate = U32(p + 4);
    const uint16_t blockAlign = U16(p + 12);
    f.bits = U16(p + 14);
    if (f.tag == FORMAT_EXTENSIBLE) {
        // The tag at 24 and the GUID tail from 26 end at byte 40, which is also 18 plus the 22
        // bytes of extension announced at 16. The size test stands first so the other two never
        // read past the chunk.
        if (size < 40 || U16(p + 16) < 22 || std::memcmp(p + 26, GUID_TAIL, 14) != 0) {
            error = "an extensible format chunk without a known sub-format";
            return std::nullopt;
        }
        // From here on the checks and Sample see only the inner tag.
        f.tag = U16(p + 24);
    }
    if (f.tag != FORMAT_PCM && f.tag != FORMAT_FLOAT) {
        error = "compressed wave data (format " + std::to_string(f.tag) +
                "; integer PCM and float are read)";
        return std::nullopt;
    }
    if (f.channels < 1 || f.channels > 2) {
        error = std::to_string(f.channels) + " channels (1 or 2 are played)";
        return std::nullopt;
    }
    if (f.rate == 0 || f.rate > MAX_RATE) {
        error = "a sample rate of " + std::to_string(f.rate);
        return std::nullopt;
    }
    const bool bitsOk = f.tag == FORMAT_PCM
                            ? (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32)
                            : (f.bits == 32 || f.bits == 64);
    if (!bitsOk) {
        error = std::to_string(f.bits) + "-bit " + (f.tag == FORMAT_PCM ? "integer" : "float") +
                " samples";
        return std::nullopt;
    }
    // ParseWave steps through the data by bits / 8 without padding, so the header has to agree:
    // two channels of 24 bits need a block of 6, and one of 8 is refused.
    if (blockAlign != f.channels * f.bits / 8) {
        error = "a block of " + std::to_string(blockAlign) + " bytes for " +
                std::to_string(f.channels) + " channels of " + std::to_string(f.bits) + " bits";
        return std::nullopt;
    }
    return f;
}

float Sample(const uint8_t* p, const Format& f) {
    if (f.tag == FORMAT_FLOAT) {
        if (f.bits == 32) {
            float v;
            // Copied rather than cast, since p can lie at an address not aligned for a float.
            std::memcpy(&v, p, 4);
            return v;
        }
        double v;
        std::memcpy(&v, p, 8);
        return static_cast<float>(v);
    }
    switch (f.bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255
            // gives about 0.992.
            return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16:
            return static_cast<int16_t>(U16(p)) / 32768.0f;
        case 24: {
            // The three bytes go into the top of the word so that their sign bit lands in bit 31
            // and no separate sign extension is needed. Bytes 00 00 80 become 0x80000000, which is
            // -1.0.
            const uint32_t v = static_cast<uint32_t>(p[0]) << 8 |
                               static_cast<uint32_t>(p[1]) << 16 |
                               static_cast<uint32_t>(p[2]) << 24;
            return static_cast<float>(static_cast<int32_t>(v) / 2147483648.0);
        }
        default:
            return static_cast<float>(static_cast<int32_t>(U32(p)) / 2147483648.0);
    }
}

}  // namespace

bool LooksLikeWave(const uint8_t* data, size_t size) {
    return size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0;
}

bool ParseWave(const uint8_t* data, size_t size, DecodedAudio& out, std::string& error) {
    if (!LooksLikeWave(data, size)) {
        error = "not a wave file (no RIFF WAVE header)";
        return false;
    }
    std::optional<Format> format;
    size_t at = 12;
    // A chunk header takes 8 bytes; this test also guarantees that size - body below cannot wrap
    // around.
    while (at + 8 <= size) {
        const uint8_t* chunk = data + at;
        const uint32_t chunkSize = U32(chunk + 4);
        const size_t body = at + 8;
        const bool fits = chunkSize <= size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (!fits) {
                error = "the format chunk runs past the file's end";
                return false;
            }
            format = ReadFormat(data + body, chunkSize, error);
            if (!format)
                return false;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!format) {
                error = "sample data before the format chunk";
                return false;
            }
            if (!fits) {
                error = "the data chunk runs past the file's end (" + std::to_string(chunkSize) +
                        " bytes said, " + std::to_string(size - body) + " there)";
                return false;
            }
            const size_t bytes = static_cast<size_t>(format->bits / 8);
            // The division drops an incomplete last frame: 10 bytes of 16-bit stereo give 2
            // frames, and the last 2 bytes are ignored.
            const size_t frames = chunkSize / (bytes * static_cast<size_t>(format->channels));
            if (frames == 0) {
                error = "no samples";
                return false;
            }
            out.channels = format->channels;
            out.frequency = static_cast<int>(format->rate);
            out.samples.resize(frames * static_cast<size_t>(format->channels));
            const uint8_t* p = data + body;
            for (float& s : out.samples) {
                s = Sample(p, *format);
                p += bytes;
            }
            return true;
        }
        // A cut chunk of another kind ends the walk without an error of its own; the message below
        // then names the chunk that was not reached.
        if (!fits)
            break;
        at = body + chunkSize + (chunkSize & 1);  // chunks start on even bytes
    }
    error = format ? "no data chunk" : "no format chunk";
    return false;
}

}  // namespace platform
