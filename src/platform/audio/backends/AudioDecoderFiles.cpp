// The program's decoder: Ogg Vorbis through libvorbisfile (probed from its headers, streamed),
// wave files by our own reader and mp3 through libmpg123 (both decoded whole, at their own rate).
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <mpg123.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/audio/AudioDecoder.h"
#include "platform/audio/WaveFile.h"

namespace platform {
namespace {

// Other is not a refusal: such files go to the mp3 decoder, which decides whether it can read
// them.
enum class FileKind { Ogg, Wave, Other };

// The kind of a file from its first bytes; nullopt, with the reason, when it cannot be opened.
std::optional<FileKind> KindOf(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "no such file or it cannot be opened";
        return std::nullopt;
    }
    uint8_t magic[12] = {};
    in.read(reinterpret_cast<char*>(magic), sizeof magic);
    // A file shorter than 12 bytes ends the read early, so the count of bytes that arrived is
    // checked before each comparison.
    const auto got = static_cast<size_t>(in.gcount());
    if (got >= 4 && std::memcmp(magic, "OggS", 4) == 0)
        return FileKind::Ogg;
    if (got >= 4 && std::memcmp(magic, "RIFF", 4) == 0)  // a RIFF file not of WAVE is refused there
        return FileKind::Wave;
    return FileKind::Other;
}

std::string VorbisError(int code) {
    switch (code) {
        case OV_EREAD:
            return "the file cannot be read";
        case OV_ENOTVORBIS:
            return "an Ogg file without Vorbis audio";
        case OV_EVERSION:
            return "a Vorbis version not understood";
        case OV_EBADHEADER:
            return "a broken Vorbis header";
        default:
            return "a broken Ogg Vorbis file (" + std::to_string(code) + ")";
    }
}

// One open Ogg Vorbis file with its own read position, used for probing, whole decoding and
// streaming alike. Open is the only way to make one, so an instance handed out has one or two
// channels, a positive rate and a known, positive length.
class VorbisStream : public AudioStream {
  public:
    static std::unique_ptr<VorbisStream> Open(const std::string& path, std::string& error) {
        std::unique_ptr<VorbisStream> s(new VorbisStream);
        if (int code = ov_fopen(path.c_str(), &s->file_); code != 0) {
            error = VorbisError(code);
            return nullptr;
        }
        // Set only after ov_fopen succeeded, because the destructor calls ov_clear on the strength
        // of it. The refusals below need no cleanup: the unique_ptr destroys the object, which
        // closes the file.
        s->open_ = true;
        const vorbis_info* vi = ov_info(&s->file_, -1);
        if (!vi || vi->channels < 1 || vi->channels > 2 || vi->rate <= 0) {
            error = vi ? std::to_string(vi->channels) + " channels (1 or 2 are played)"
                       : "no stream information";
            return nullptr;
        }
        s->channels_ = vi->channels;
        s->frequency_ = static_cast<int>(vi->rate);
        // With -1 the library gives the total over all logical streams in the file. Its error
        // codes are negative, so the test below catches a failed query as well as an empty file.
        s->frames_ = ov_pcm_total(&s->file_, -1);
        if (s->frames_ <= 0) {
            error = "no samples";
            return nullptr;
        }
        return s;
    }
    ~VorbisStream() override {
        if (open_)
            ov_clear(&file_);
    }

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int64_t frames() const { return frames_; }

    // The library usually hands over less than was asked for, so this loops until the request is
    // filled. A result shorter than `frames` therefore means the end or an error, not a small
    // packet.
    int Read(float* out, int frames) override {
        int done = 0;
        while (done < frames) {
            float** pcm = nullptr;
            int section = 0;
            long n = ov_read_float(&file_, &pcm, frames - done, &section);
            if (n == OV_HOLE)
                continue;  // a gap in the data: go on after it
            // 0 is the end and a negative value an error; in both cases the frames read so far are
            // still returned.
            if (n <= 0)
                break;
            for (long i = 0; i < n; ++i) {
                // The library delivers one array per channel, and this interleaves them: in
                // stereo, frame 3 of the right channel goes to index 3 * 2 + 1 = 7.
                for (int c = 0; c < channels_; ++c)
                    out[(done + i) * channels_ + c] = pcm[c][i];
            }
            done += static_cast<int>(n);
        }
        return done;
    }
    // Counted in frames, not in single values, and exact to the frame; the next Read goes on from
    // there.
    bool Seek(int64_t frame) override { return ov_pcm_seek(&file_, frame) == 0; }

  private:
    VorbisStream() = default;
    OggVorbis_File file_{};
    bool open_ = false;
    int channels_ = 0;
    int frequency_ = 0;
    int64_t frames_ = 0;
};

// Mp3 through libmpg123, decoded whole at the file's own rate as 16-bit samples.
class Mpg123Handle {
  public:
    // The handle can be null when the library fails to make one; the destructor allows for that
    // and DecodeMp3 checks it before use.
    Mpg123Handle() : handle_(mpg123_new(nullptr, nullptr)) {}
    ~Mpg123Handle() {
        if (handle_) {
            mpg123_close(handle_);
            mpg123_delete(handle_);
        }
    }
    // The handle has one owner: a copy would close and delete it a second time.
    Mpg123Handle(const Mpg123Handle&) = delete;
    Mpg123Handle& operator=(const Mpg123Handle&) = delete;
    mpg123_handle* get() const { return handle_; }

  private:
    mpg123_handle* handle_;
};

// Gathers the whole file as 16-bit values first and converts them at the end, so `out` is written
// only after every check has passed.
bool DecodeMp3(const std::string& path, DecodedAudio& out, std::string& error) {
    Mpg123Handle mp3;
    mpg123_handle* h = mp3.get();
    if (!h) {
        error = "the mp3 decoder cannot start";
        return false;
    }
    // Keeps the library from printing its own messages; the reason for a failure travels in
    // `error` instead.
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Every rate the decoder knows, mono or stereo, always as 16-bit samples.
    mpg123_format_none(h);
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(h, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    long rate = 0;
    int channels = 0, encoding = 0;
    // Asking for the format makes the library look for the first audio frame, so a file that is no
    // mp3 at all is normally refused here, before the read loop.
    if (mpg123_open(h, path.c_str()) != MPG123_OK ||
        mpg123_getformat(h, &rate, &channels, &encoding) != MPG123_OK) {
        error = std::string("not audio of a kind this game reads (") + mpg123_strerror(h) + ")";
        return false;
    }
    std::vector<int16_t> pcm;
    std::vector<unsigned char> buffer(32768);
    for (;;) {
        size_t done = 0;
        int code = mpg123_read(h, buffer.data(), buffer.size(), &done);
        const auto* samples = reinterpret_cast<const int16_t*>(buffer.data());
        // `done` counts bytes, so a full buffer of 32768 adds 16384 values. They are appended
        // before the code is examined, because the final call may bring data along with its end
        // code.
        pcm.insert(pcm.end(), samples, samples + done / sizeof(int16_t));
        if (code == MPG123_DONE)
            break;
        if (code == MPG123_NEW_FORMAT) {
            mpg123_getformat(h, &rate, &channels, &encoding);
            continue;
        }
        if (code != MPG123_OK) {
            error = std::string("a broken mp3 file (") + mpg123_strerror(h) + ")";
            return false;
        }
    }
    // Must come before the rounding below, which divides by the channel count.
    if (channels < 1 || channels > 2 || rate <= 0) {
        error = std::to_string(channels) + " channels (1 or 2 are played)";
        return false;
    }
    // Cuts a last frame that lacks a channel: 7 values in stereo become 6. Code that divides the
    // sample count by the channels relies on whole frames.
    pcm.resize(pcm.size() - pcm.size() % static_cast<size_t>(channels));
    if (pcm.empty()) {
        error = "no samples";
        return false;
    }
    out.channels = channels;
    out.frequency = static_cast<int>(rate);
    out.samples.resize(pcm.size());
    // The same scale as 16-bit wave samples: -32768 gives -1 and 32767 just under 1.
    for (size_t i = 0; i < pcm.size(); ++i)
        out.samples[i] = pcm[i] / 32768.0f;
    return true;
}

// A wave or an mp3 file, decoded whole.
bool DecodeWhole(const std::string& path, FileKind kind, DecodedAudio& out, std::string& error) {
    if (kind != FileKind::Wave)
        return DecodeMp3(path, out, error);
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    // KindOf opened the file separately, so it may have gone since; a failed opening sets the fail
    // bit without end-of-file and is reported here.
    if (!in && !in.eof()) {
        error = "the file cannot be read";
        return false;
    }
    return ParseWave(bytes.data(), bytes.size(), out, error);
}

class FileDecoder : public AudioDecoder {
  public:
    bool Probe(const std::string& path, AudioFileInfo& info, std::string& error) override {
        // An earlier call may have left a reason in the caller's string; clearing it keeps a
        // success from carrying an old message.
        error.clear();
        std::optional<FileKind> kind = KindOf(path, error);
        if (!kind)
            return false;
        if (*kind == FileKind::Ogg) {
            auto s = VorbisStream::Open(path, error);
            if (!s)
                return false;
            info = {s->channels(), s->frequency(), s->frames(), true};
            return true;
        }
        DecodedAudio decoded;
        if (!DecodeWhole(path, *kind, decoded, error))
            return false;
        // Both whole-file decoders refuse a channel count of 0, so the division is defined: 88200
        // values in stereo are 44100 frames.
        info = {decoded.channels, decoded.frequency,
                static_cast<int64_t>(decoded.samples.size() / decoded.channels), false};
        return true;
    }

    bool Decode(const std::string& path, DecodedAudio& out, std::string& error) override {
        error.clear();
        std::optional<FileKind> kind = KindOf(path, error);
        if (!kind)
            return false;
        if (*kind != FileKind::Ogg)
            return DecodeWhole(path, *kind, out, error);
        auto s = VorbisStream::Open(path, error);
        if (!s)
            return false;
        out.channels = s->channels();
        out.frequency = s->frequency();
        // Sized from the length the file states, as Read fills a buffer the caller provides.
        out.samples.assign(static_cast<size_t>(s->frames() * s->channels()), 0.0f);
        const int got = s->Read(out.samples.data(), static_cast<int>(s->frames()));
        if (got <= 0) {
            error = "no samples";
            return false;
        }
        // Gaps or damage can make the decoded part shorter than stated; the tail that was never
        // filled is cut off, so the clip does not end in false silence.
        out.samples.resize(static_cast<size_t>(got) * static_cast<size_t>(s->channels()));
        return true;
    }

    std::unique_ptr<AudioStream> OpenStream(const std::string& path, std::string& error) override {
        error.clear();
        std::optional<FileKind> kind = KindOf(path, error);
        if (!kind)
            return nullptr;
        if (*kind != FileKind::Ogg) {
            error = "only Ogg Vorbis files stream";
            return nullptr;
        }
        // Each call opens the file anew, so several streams of one file keep separate positions.
        return VorbisStream::Open(path, error);
    }
};

}  // namespace

AudioDecoder& AudioDecoder::Get() {
    // Built on the first call, which the language makes safe from several threads. FileDecoder has
    // no fields, so calls through the shared instance leave nothing behind for one another.
    static FileDecoder decoder;
    return decoder;
}

}  // namespace platform
