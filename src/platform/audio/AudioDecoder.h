#pragma once
// Reading sound files, behind a seam of its own (the output is another): what a file holds
// (its channels, rate and length) without decoding it, the whole file decoded into memory, or a
// stream that decodes it piece by piece. The kind of file is told from its first bytes, never
// from its name. Ogg Vorbis files stream and tell their length from their headers; other kinds
// (wave, mp3) are decoded whole, at their own rate, even to learn their length.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct AudioFileInfo {
    int channels = 0;      // 1 or 2
    int frequency = 0;     // frames a second
    int64_t frames = 0;    // length
    bool streams = false;  // the file can be read by an AudioStream
};

struct DecodedAudio {
    std::vector<float> samples;  // interleaved
    int channels = 0;
    int frequency = 0;
};

// Reads a file from a position on; one thread at a time.
class AudioStream {
  public:
    virtual ~AudioStream() = default;
    // Up to `frames` frames, interleaved in the file's channels; 0 at the end or on an error.
    virtual int Read(float* out, int frames) = 0;
    virtual bool Seek(int64_t frame) = 0;
};

class AudioDecoder {
  public:
    virtual ~AudioDecoder() = default;
    // The program's decoder.
    static AudioDecoder& Get();

    // false, with the reason in `error`, for a missing file, an unreadable one or no audio.
    virtual bool Probe(const std::string& path, AudioFileInfo& info, std::string& error) = 0;
    virtual bool Decode(const std::string& path, DecodedAudio& out, std::string& error) = 0;
    // nullptr (and `error`) when the file cannot be opened or is of a kind that does not stream.
    virtual std::unique_ptr<AudioStream> OpenStream(const std::string& path,
                                                    std::string& error) = 0;
};

}  // namespace platform
