// The engine's own wave reader: the sample formats it reads come out as the same float samples,
// and every cut, inconsistent or unread file is refused with its reason.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/audio/WaveFile.h"

using platform::DecodedAudio;
using platform::ParseWave;
using namespace std::string_literals;  // "..."s keeps the zero bytes

namespace {

// Builds wave files byte by byte in strings and runs them through ParseWave. Put16 and Put32
// append little-endian fields, FormatBody lays out a format chunk from them, Chunk adds id and
// size, and Riff wraps the joined chunks as a file for Parse to hand over. The good files must
// give exact float samples; the bad ones must be refused for the expected reason. The helpers keep
// no state, so a test can nest them freely or spoil a single byte of their result.
void Put16(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
// The low half goes first: 1000, or 0x3E8, becomes E8 03 00 00.
void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// A format chunk's body: tag, channels, rate, block and bits (the extensible one with its
// sub-format when `subTag` is given).
std::string FormatBody(uint16_t tag, int channels, uint32_t rate, int bits, int subTag = -1) {
    std::string f;
    Put16(f, tag);
    Put16(f, static_cast<uint32_t>(channels));
    Put32(f, rate);
    Put32(f, rate * static_cast<uint32_t>(channels * bits / 8));
    // Bytes in one frame: 4 for 16-bit stereo. The division rounds down, so the 12-bit mono case
    // gets 1.
    Put16(f, static_cast<uint32_t>(channels * bits / 8));
    Put16(f, static_cast<uint32_t>(bits));
    if (subTag >= 0) {
        // The bytes that follow this field: 2 for the bits, 4 for the speakers, 2 for the
        // sub-format tag and 14 for the rest of its GUID. The whole body grows from 16 bytes to
        // 40.
        Put16(f, 22);
        Put16(f, static_cast<uint32_t>(bits));
        Put32(f, channels == 2 ? 3 : 4);  // speaker positions
        Put16(f, static_cast<uint32_t>(subTag));
        f += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    return f;
}

std::string Chunk(const std::string& id, const std::string& body) {
    std::string c = id;
    Put32(c, static_cast<uint32_t>(body.size()));
    c += body;
    // Chunks start on even offsets, and the pad byte is not counted in the size. "abc" is written
    // with size 3 but takes 12 bytes in all; a reader that skipped only 3 of body would look for
    // the next id one byte early.
    if (body.size() % 2)
        c.push_back('\0');
    return c;
}

std::string Riff(const std::string& chunks) {
    std::string w = "RIFF";
    // The size leaves out the 8 bytes of "RIFF" and itself but includes "WAVE", hence the 4.
    Put32(w, static_cast<uint32_t>(4 + chunks.size()));
    return w + "WAVE" + chunks;
}

bool Parse(const std::string& bytes, DecodedAudio& out, std::string& error) {
    return ParseWave(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out, error);
}

}  // namespace

TEST(WaveFile, EachSampleFormatGivesTheSameFloatSamples) {
    // Full scale down, zero, half scale up, in each format.
    struct Case {
        const char* name;
        uint16_t tag;
        int bits;
        int subTag;
        std::string data;
    };
    // 8-bit samples are unsigned around 0x80: 0 gives -128 / 128 = -1 and 0xC0 gives 64 / 128 =
    // 0.5. The explicit length keeps the leading zero byte.
    std::string pcm8 = std::string("\x00\x80\xC0", 3);
    std::string pcm16, pcm24, pcm32, float32, float64;
    // Read as signed, 0x8000 is -32768 and 0x4000 is 16384, so the scale must be 1 / 32768 to
    // reach -1 and 0.5 exactly.
    for (uint32_t v : {0x8000u, 0u, 0x4000u})
        Put16(pcm16, v);
    for (uint32_t v : {0x800000u, 0u, 0x400000u}) {
        pcm24.push_back(static_cast<char>(v & 0xFF));
        pcm24.push_back(static_cast<char>((v >> 8) & 0xFF));
        pcm24.push_back(static_cast<char>(v >> 16));
    }
    for (uint32_t v : {0x80000000u, 0u, 0x40000000u})
        Put32(pcm32, v);
    // The host's own bytes are copied, so the float cases count on a little-endian machine.
    for (float v : {-1.0f, 0.0f, 0.5f})
        float32.append(reinterpret_cast<const char*>(&v), 4);
    for (double v : {-1.0, 0.0, 0.5})
        float64.append(reinterpret_cast<const char*>(&v), 8);
    const Case cases[] = {
        {"8-bit unsigned", 1, 8, -1, pcm8},
        {"16-bit", 1, 16, -1, pcm16},
        {"24-bit", 1, 24, -1, pcm24},
        {"32-bit", 1, 32, -1, pcm32},
        {"32-bit float", 3, 32, -1, float32},
        {"64-bit float", 3, 64, -1, float64},
        {"extensible 16-bit", 0xFFFE, 16, 1, pcm16},
        {"extensible float", 0xFFFE, 32, 3, float32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A chunk the reader does not know (odd-sized, so padded) before the data.
        const std::string file = Riff(Chunk("fmt ", FormatBody(c.tag, 1, 8000, c.bits, c.subTag)) +
                                      Chunk("LIST", "abc") + Chunk("data", c.data));
        DecodedAudio out;
        std::string error;
        ASSERT_TRUE(Parse(file, out, error)) << error;
        EXPECT_EQ(out.channels, 1);
        EXPECT_EQ(out.frequency, 8000);
        // Compared without tolerance, since -1, 0 and 0.5 are exact in every format used here.
        EXPECT_EQ(out.samples, (std::vector<float>{-1.0f, 0.0f, 0.5f}));
    }
}

TEST(WaveFile, StereoFramesStayInterleavedAndAHalfFrameAtTheEndIsDropped) {
    std::string data;
    // Ten bytes with a block of 4 hold two whole frames; the last two bytes, 0x1000, must not
    // become a lone left sample.
    for (uint32_t v : {0x4000u, 0xC000u, 0x2000u, 0xE000u, 0x1000u})  // two frames and a half
        Put16(data, v);
    DecodedAudio out;
    std::string error;
    ASSERT_TRUE(
        Parse(Riff(Chunk("fmt ", FormatBody(1, 2, 44100, 16)) + Chunk("data", data)), out, error))
        << error;
    EXPECT_EQ(out.channels, 2);
    EXPECT_EQ(out.samples, (std::vector<float>{0.5f, -0.5f, 0.25f, -0.25f}));
}

TEST(WaveFile, BadFilesAreRefusedWithTheirReason) {
    const std::string fmt16 = Chunk("fmt ", FormatBody(1, 1, 22050, 16));
    const std::string samples = Chunk("data", std::string(8, '\x01'));
    // Put together by hand because Chunk would write the true size.
    std::string longData = "data";
    Put32(longData, 1000);  // says more than the file holds
    longData += std::string(10, '\0');
    std::string badBlock = FormatBody(1, 2, 22050, 16);
    // Byte 12 is the low byte of the block field, after tag (2), channels (2), rate (4) and byte
    // rate (4). The right value would be 4.
    badBlock[12] = 3;  // a block of 3 bytes for two 16-bit channels
    std::string unknownSub = FormatBody(0xFFFE, 1, 22050, 16, 1);
    // The GUID's fixed part starts at byte 26, so this changes its fifth byte. The sub-format tag
    // before it still says 1, so a reader that checked only the tag would accept the file.
    unknownSub[30] = 0x11;  // not the standard GUID
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;  // a part of the error
    };
    // The literals with zero bytes need the s suffix to keep their full length. "AVI " stands in a
    // literal of its own because its A is a hex digit and would be drawn into the \x00 before it.
    const Case cases[] = {
        {"empty", "", "not a wave file"},
        {"RIFF of another kind",
         "RIFF\x04\x00\x00\x00"
         "AVI "s,
         "not a wave file"},
        {"header only", Riff(""), "no format chunk"},
        {"format chunk cut", Riff("fmt \x10\x00\x00\x00\x01\x00"s), "past the file's end"},
        {"format chunk too small", Riff(Chunk("fmt ", std::string(8, '\0'))), "format chunk of 8"},
        {"no data chunk", Riff(fmt16), "no data chunk"},
        {"data before format", Riff(samples + fmt16), "before the format chunk"},
        {"data cut", Riff(fmt16 + longData), "runs past the file's end"},
        {"no whole frame", Riff(fmt16 + Chunk("data", "x")), "no samples"},
        {"compressed (ADPCM)", Riff(Chunk("fmt ", FormatBody(2, 1, 22050, 4)) + samples),
         "compressed"},
        {"three channels", Riff(Chunk("fmt ", FormatBody(1, 3, 22050, 16)) + samples),
         "3 channels"},
        {"no rate", Riff(Chunk("fmt ", FormatBody(1, 1, 0, 16)) + samples), "sample rate of 0"},
        {"12-bit integers", Riff(Chunk("fmt ", FormatBody(1, 1, 22050, 12)) + samples), "12-bit"},
        {"16-bit floats", Riff(Chunk("fmt ", FormatBody(3, 1, 22050, 16)) + samples), "16-bit"},
        {"block and channels disagree", Riff(Chunk("fmt ", badBlock) + samples), "a block of 3"},
        {"unknown extensible sub-format", Riff(Chunk("fmt ", unknownSub) + samples), "sub-format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodedAudio out;
        std::string error;
        EXPECT_FALSE(Parse(c.bytes, out, error));
        // Looking for the reason, and not just for a failure, catches a file refused by the wrong
        // check.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}
