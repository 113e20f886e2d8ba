// Clips from files and from samples, and the game's own sound files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "AudioTestSupport.h"
#include "support/ScratchDir.h"

using audiotest::AudioTest;
using platform::AudioClip;

// Writes small wave and MP3 files into a scratch directory, or hands over bare samples, and checks
// what AudioClip::Load and AudioClip::Create give back: the clip's shape and data, or no clip with
// a log line or an error string. The shipped sounds are then measured for length, peak and offset,
// and the looping ones go on to ExpectSeamless, which uses Rms and Percentile99 to compare the
// wrap from last sample to first with the clip's own inside. The last test plays a loaded clip on
// the fixture's frame clock. The tests share no files, so their order does not matter.
TEST_F(AudioTest, AWaveFileDecodesAtItsOwnRate) {
    testsupport::ScratchDir dir;
    std::vector<int16_t> left(11025), right(11025);
    for (size_t i = 0; i < left.size(); ++i) {
        left[i] = static_cast<int16_t>(16000.0 * std::sin(i * 0.05));
        // The right channel is the left one inverted at half level, so swapped, mixed or doubled
        // channels would all show in the stereo check below.
        right[i] = static_cast<int16_t>(-left[i] / 2);
    }
    audiotest::WriteWav(dir.File("tone.wav"), 22050, left);
    audiotest::WriteWav(dir.File("Stereo Tone.wav"), 22050, left, right);

    auto mono = AudioClip::Load(dir.File("tone.wav"));
    ASSERT_NE(mono, nullptr);
    EXPECT_EQ(mono->name(), "tone");
    EXPECT_EQ(mono->channels(), 1);
    EXPECT_EQ(mono->frequency(), 22050);  // the mixer resamples it as it plays
    EXPECT_FLOAT_EQ(mono->length(), 0.5f);
    EXPECT_EQ(mono->samples(), 11025);
    const float peak = *std::max_element(mono->data().begin(), mono->data().end());
    // The sine moves 0.05 rad per sample, so some sample lies within 0.025 rad of a crest and
    // misses 16000 by about 5 at most, far inside the tolerance.
    EXPECT_NEAR(peak, 16000.0f / 32768.0f, 0.001f);

    auto stereo = AudioClip::Load(dir.File("Stereo Tone.wav"));
    ASSERT_NE(stereo, nullptr);
    EXPECT_EQ(stereo->name(), "Stereo Tone");
    EXPECT_EQ(stereo->channels(), 2);
    const auto& d = stereo->data();
    // Frame 2000 has its left value at index 4000 and its right at 4001. The left is about -0.247
    // there, well away from zero, so the comparison means something.
    EXPECT_NEAR(d[2000 * 2 + 1], -0.5f * d[2000 * 2], 0.001f) << "channels stay apart";
}

TEST_F(AudioTest, AnMp3FileDecodes) {
    // Forty silent MPEG-1 layer III frames (128 kbit/s, 44.1 kHz, mono) of 1152 samples each.
    testsupport::ScratchDir dir;
    // A layer III frame takes 144 * 128000 / 44100 = 417.96 bytes, cut to 417 because the header's
    // padding bit is clear. A wrong length would put the next header where the decoder does not
    // expect it.
    std::string frame(417, '\0');
    frame[0] = '\xFF';
    frame[1] = '\xFB';
    frame[2] = '\x90';
    frame[3] = '\xC0';
    std::ofstream f(dir.File("quiet.mp3"), std::ios::binary);
    for (int i = 0; i < 40; ++i)
        f << frame;
    // Closing flushes the buffered tail; without it Load could meet a file shorter than the 40
    // frames.
    f.close();
    auto clip = AudioClip::Load(dir.File("quiet.mp3"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "quiet");
    // An exact 46080: no frame may be dropped or trimmed at either end.
    EXPECT_EQ(clip->samples(), 40 * 1152);
    EXPECT_EQ(clip->channels(), 1);
}

TEST_F(AudioTest, AFileThatCannotBeReadGivesNoClipAndALogLineNamingIt) {
    testsupport::ScratchDir dir;
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;  // empty name: no file at all
    };
    std::string header(44, '\0');
    // The count of 16 is needed because the size field holds zero bytes, which would end a C
    // string early. All after "fmt " stays zero, so the format chunk claims no bytes.
    std::copy_n("RIFF\x24\x00\x00\x00WAVEfmt ", 16, header.begin());
    const Case cases[] = {
        {"missing", "missing.ogg", ""},
        {"empty", "empty.wav", std::string()},
        {"not audio", "notes.mp3", "These are not the sounds you are looking for.\n"},
        {"wave header only", "cut.wav", header},
        {"ogg magic, no stream", "fake.ogg", std::string("OggS\0\x02", 6) + std::string(40, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(c.file);
        // The name decides, not the bytes: "empty" has no bytes either, but must exist as a file
        // of length zero.
        if (std::string(c.name) != "missing")
            std::ofstream(path, std::ios::binary) << c.bytes;
        audiotest::LogCapture log;
        EXPECT_EQ(AudioClip::Load(path), nullptr);
        EXPECT_TRUE(log.Has(path)) << (log.lines.empty() ? "no log line" : log.lines[0]);
        std::string error;
        EXPECT_EQ(AudioClip::Load(path, &error), nullptr);
        EXPECT_FALSE(error.empty());
        // The first Load wrote the one line; the call given an error string must add none, so the
        // count stays at 1.
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [&](const std::string& l) { return l.find(path) != l.npos; }),
                  1)
            << "the quiet form leaves the reporting to its caller";
    }
}

TEST_F(AudioTest, ClipsFromSamplesCheckWhatTheyAreGiven) {
    struct Case {
        const char* name;
        size_t samples;
        int channels;
        int frequency;
        bool ok;
    };
    // Nine samples cannot fill whole stereo frames, but they do divide by three, so "three
    // channels" is refused for its channel count and not for a remainder.
    const Case cases[] = {
        {"mono", 10, 1, 8000, true},
        {"stereo", 10, 2, 48000, true},
        {"no samples", 0, 1, 44100, false},
        {"ragged stereo", 9, 2, 44100, false},
        {"three channels", 9, 3, 44100, false},
        {"no rate", 10, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        audiotest::LogCapture log;
        auto clip =
            AudioClip::Create("c", std::vector<float>(c.samples, 0.1f), c.channels, c.frequency);
        EXPECT_EQ(clip != nullptr, c.ok);
        EXPECT_EQ(log.lines.empty(), c.ok);
        if (clip) {
            // samples() counts frames, not values: 10 stereo values give 5, and a length of 5 /
            // 48000 s.
            EXPECT_EQ(clip->samples(), static_cast<int>(c.samples) / c.channels);
            EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(clip->samples()) / c.frequency);
        }
    }
}

namespace {

// Root mean square over the half-open range [from, to). The range must not be empty, since its
// size is the divisor.
double Rms(const std::vector<float>& d, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i)
        sum += static_cast<double>(d[i]) * d[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

// Takes its own copy because nth_element reorders it. For 200 values it returns the one at sorted
// index 198; the vector must not be empty.
double Percentile99(std::vector<double> v) {
    const auto at = v.begin() + static_cast<long>(v.size() * 99 / 100);
    std::nth_element(v.begin(), at, v.end());
    return *at;
}

// A loop is heard end to start again and again: across the seam the wave's value and slope must
// run on as they do at almost every point inside (within the 99th percentile of its steps and
// bends), and the level must not jump.
void ExpectSeamless(const platform::AudioClip& clip) {
    const std::vector<float>& d = clip.data();
    // Neighbouring values are neighbours in time only in a mono clip; with two channels the steps
    // below would compare left with right.
    ASSERT_EQ(clip.channels(), 1);
    const size_t n = d.size();
    std::vector<double> steps, bends;
    for (size_t i = 2; i < n; ++i) {
        steps.push_back(std::fabs(d[i] - d[i - 1]));
        // The second difference is zero on a straight line and grows with a change of slope, so it
        // finds kinks that the plain step misses.
        bends.push_back(std::fabs(d[i] - 2.0 * d[i - 1] + d[i - 2]));
    }
    EXPECT_LE(std::fabs(d[0] - d[n - 1]), Percentile99(steps)) << "a step at the seam";
    // Two bends straddle the seam, one centred on the last sample and one on the first; the larger
    // is judged.
    const double bend = std::max(std::fabs(d[0] - 2.0 * d[n - 1] + d[n - 2]),
                                 std::fabs(d[1] - 2.0 * d[0] + d[n - 1]));
    EXPECT_LE(bend, Percentile99(bends)) << "a kink at the seam";
    const size_t window = 2205;  // 50 ms each side
    const double before = Rms(d, n - window, n), after = Rms(d, 0, window);
    // 3 dB allows a ratio from about 0.71 to 1.41 in either direction. Silence on either side
    // gives an infinity or a NaN, which fails too.
    EXPECT_LT(std::fabs(20.0 * std::log10(after / before)), 3.0) << "the level jumps at the seam";
}

}  // namespace

TEST_F(AudioTest, TheGameSoundsDecodeAndTheLoopsHaveNoSeam) {
    const std::filesystem::path root = std::filesystem::path(RUBBLEX_SOURCE_DIR) / "assets/Sounds";
    struct Case {
        const char* file;
        float minSeconds, maxSeconds;
        bool loops;
    };
    const Case cases[] = {
        {"Effects/Click", 0.01f, 0.3f, false},
        {"Effects/VoxelCrash", 0.05f, 1.0f, false},
        {"Effects/CoinCollect", 0.1f, 1.5f, false},
        {"Effects/TreasureOk", 0.3f, 2.5f, false},
        {"Effects/TreasureError", 0.3f, 2.5f, false},
        {"Effects/Reward", 0.5f, 3.0f, false},
        {"Effects/Goto", 0.05f, 1.0f, false},
        {"Effects/Whoosh", 0.2f, 1.5f, false},
        {"Effects/VendingMachine", 0.3f, 2.5f, false},
        {"Effects/BallMachine", 0.3f, 2.5f, false},
        {"Effects/Key", 0.3f, 1.5f, false},
        {"Effects/GateOpen", 1.0f, 3.0f, false},
        {"Effects/MissingKeys", 0.2f, 1.0f, false},
        {"Effects/HammerWorn", 0.2f, 1.0f, false},
        {"Effects/Walk", 0.05f, 0.5f, false},
        {"Ambient/CityTrain", 4.0f, 20.0f, true},
        {"Ambient/MedievalWaterfall", 4.0f, 20.0f, true},
        {"Music/Intro", 20.0f, 40.0f, true},
        {"Music/World", 20.0f, 40.0f, true},
        {"Music/Sculptor", 20.0f, 40.0f, true},
        {"Music/Level", 20.0f, 40.0f, true},
        {"Music/Universe", 20.0f, 40.0f, true},
        {"Music/End", 15.0f, 30.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto clip = AudioClip::Load((root / (std::string(c.file) + ".ogg")).string());
        // A clip that does not load ends the whole test here, so the cases after it are not
        // measured in that run.
        ASSERT_NE(clip, nullptr);
        EXPECT_GE(clip->length(), c.minSeconds);
        EXPECT_LE(clip->length(), c.maxSeconds);
        const auto& d = clip->data();
        float peak = 0.0f;
        for (float v : d)
            peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.05f) << "audible";
        EXPECT_LT(peak, 0.9f) << "soft, with headroom";
        double sum = 0.0;
        for (float v : d)
            sum += v;
        // A one-sided wave would use up headroom and click as it starts or stops; the mean may be
        // at most about 0.0005.
        EXPECT_LT(std::fabs(sum / static_cast<double>(d.size())), 16.0 / 32768) << "no DC offset";
        // A loop may end loud, since its own start follows. A sound played once must fade: its
        // last 220 values have to stay below an RMS of 0.01.
        if (c.loops)
            ExpectSeamless(*clip);
        else
            EXPECT_LT(Rms(d, d.size() - 220, d.size()), 0.01) << "ends without a click";
    }
}

TEST_F(AudioTest, ALoadedClipPlaysForItsLength) {
    testsupport::ScratchDir dir;
    audiotest::WriteWav(dir.File("half.wav"), 44100, std::vector<int16_t>(22050, 1000));
    platform::AudioSource* s = NewSource(AudioClip::Load(dir.File("half.wav")));
    s->Play();
    // 22050 samples at 44100 Hz last 0.5 s, which is 30 frames of 1/60 s. The count is exact, so
    // stopping a frame early or late fails.
    EXPECT_EQ(FramesUntilStopped(s), 30);
}
