// The program's decoder: Ogg Vorbis through libvorbisfile (probed from its headers, streamed),
// every other kind through SDL_mixer (decoded whole at the mixer's rate).
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/audio/AudioDecoder.h"
#include "platform/audio/backends/SdlAudio.h"

namespace platform {
namespace {

// False has two meanings: with `error` set the file did not open, with `error` untouched it is
// some other kind. Callers clear `error` first and look at it afterwards. The content decides, not
// the file extension.
bool IsOgg(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "no such file or it cannot be opened";
        return false;
    }
    char magic[4] = {};
    in.read(magic, 4);
    // A file shorter than four bytes counts as not Ogg, without an error.
    return in.gcount() == 4 && std::memcmp(magic, "OggS", 4) == 0;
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

class VorbisStream : public AudioStream {
  public:
    static std::unique_ptr<VorbisStream> Open(const std::string& path, std::string& error) {
        std::unique_ptr<VorbisStream> s(new VorbisStream);
        // On failure open_ stays false, so the destructor does not call ov_clear on a file that
        // never opened.
        if (int code = ov_fopen(path.c_str(), &s->file_); code != 0) {
            error = VorbisError(code);
            return nullptr;
        }
        // From here on each early return closes the file through the destructor.
        s->open_ = true;
        const vorbis_info* vi = ov_info(&s->file_, -1);
        if (!vi || vi->channels < 1 || vi->channels > 2 || vi->rate <= 0) {
            error = vi ? std::to_string(vi->channels) + " channels (1 or 2 are played)"
                       : "no stream information";
            return nullptr;
        }
        s->channels_ = vi->channels;
        s->frequency_ = static_cast<int>(vi->rate);
        // The total over all links of the file; libvorbisfile answers with a negative code when it
        // cannot tell, which the check below catches together with an empty file.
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

    // Counts in frames, not floats, so `out` needs room for frames * channels_ values. Returns
    // fewer than asked at the end of the file or on an error.
    int Read(float* out, int frames) override {
        int done = 0;
        while (done < frames) {
            float** pcm = nullptr;
            int section = 0;
            // One call may give fewer frames than asked for, hence the loop. The samples come as
            // one array per channel and are interleaved below: in stereo with done = 100, i = 2
            // and c = 1, the value goes to out[205].
            long n = ov_read_float(&file_, &pcm, frames - done, &section);
            if (n == OV_HOLE)
                continue;  // a gap in the data: go on after it
            // Zero is the end and other negative codes are errors; both keep what was read so far.
            if (n <= 0)
                break;
            for (long i = 0; i < n; ++i) {
                for (int c = 0; c < channels_; ++c)
                    out[(done + i) * channels_ + c] = pcm[c][i];
            }
            done += static_cast<int>(n);
        }
        return done;
    }
    bool Seek(int64_t frame) override { return ov_pcm_seek(&file_, frame) == 0; }

  private:
    VorbisStream() = default;
    OggVorbis_File file_{};
    bool open_ = false;
    int channels_ = 0;
    int frequency_ = 0;
    int64_t frames_ = 0;
};

// Wave, mp3 and whatever else SDL_mixer reads, as float stereo at the mixer's rate; a file whose
// two channels come out equal (every mono file) is kept mono.
bool DecodeWithMixer(const std::string& path, DecodedAudio& out, std::string& error) {
    // Loading a chunk needs SDL_mixer open, because it converts to the open format; the dummy
    // driver is enough for that.
    if (!sdlaudio::Open(false, error))
        return false;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        error = SDL_GetError();
        return false;
    }
    // The 1 makes SDL_mixer close `file`, also when loading fails.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1);
    if (!chunk) {
        error = Mix_GetError();
        return false;
    }
    // alen is in bytes. An odd float at the end is dropped so that the loops below see whole
    // pairs: 4100 bytes are 1025 floats, of which 1024 are used, or 512 frames.
    size_t count = chunk->alen / sizeof(float);
    count -= count % 2;
    const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
    bool mono = true;
    // Stops at the first pair that differs, so only a mono result costs a pass over the whole
    // file.
    for (size_t i = 0; i < count && mono; i += 2)
        mono = samples[i] == samples[i + 1];
    out.frequency = sdlaudio::RATE;
    out.channels = mono ? 1 : 2;
    out.samples.resize(mono ? count / 2 : count);
    if (mono) {
        for (size_t i = 0; i < count / 2; ++i)
            out.samples[i] = samples[2 * i];
    } else {
        std::memcpy(out.samples.data(), samples, count * sizeof(float));
    }
    Mix_FreeChunk(chunk);
    if (out.samples.empty()) {
        error = "no samples";
        return false;
    }
    return true;
}

// Sends each file by its first bytes to libvorbisfile or SDL_mixer. It keeps no state between
// calls.
class FileDecoder : public AudioDecoder {
  public:
    bool Probe(const std::string& path, AudioFileInfo& info, std::string& error) override {
        error.clear();
        if (IsOgg(path, error)) {
            auto s = VorbisStream::Open(path, error);
            if (!s)
                return false;
            info = {s->channels(), s->frequency(), s->frames(), true};
            return true;
        }
        if (!error.empty())
            return false;
        // There is no header to ask on this path, so the whole file is decoded just to be
        // measured. The info describes the decoded sound: a 48000 Hz wave file is reported at
        // sdlaudio::RATE, with its frames counted at that rate.
        DecodedAudio decoded;
        if (!DecodeWithMixer(path, decoded, error))
            return false;
        info = {decoded.channels, decoded.frequency,
                static_cast<int64_t>(decoded.samples.size() / decoded.channels), false};
        return true;
    }

    bool Decode(const std::string& path, DecodedAudio& out, std::string& error) override {
        error.clear();
        // A file that did not open has its error already and must not go on to SDL_mixer.
        if (!IsOgg(path, error))
            return error.empty() && DecodeWithMixer(path, out, error);
        auto s = VorbisStream::Open(path, error);
        if (!s)
            return false;
        out.channels = s->channels();
        out.frequency = s->frequency();
        // Makes room for the full length the file claims, since Read writes straight into the
        // vector.
        out.samples.assign(static_cast<size_t>(s->frames() * s->channels()), 0.0f);
        const int got = s->Read(out.samples.data(), static_cast<int>(s->frames()));
        if (got <= 0) {
            error = "no samples";
            return false;
        }
        // Cuts off what was claimed but not decoded: for 1000 stereo frames of which 900 were
        // read, 2000 floats shrink to 1800.
        out.samples.resize(static_cast<size_t>(got) * static_cast<size_t>(s->channels()));
        return true;
    }

    std::unique_ptr<AudioStream> OpenStream(const std::string& path, std::string& error) override {
        error.clear();
        if (!IsOgg(path, error)) {
            // An empty error means the file opened but is another kind; a failure to open keeps
            // its own message.
            if (error.empty())
                error = "only Ogg Vorbis files stream";
            return nullptr;
        }
        return VorbisStream::Open(path, error);
    }
};

}  // namespace

AudioDecoder& AudioDecoder::Get() {
    static FileDecoder decoder;
    return decoder;
}

}  // namespace platform
