#include "OggWriter.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace soundgen {
namespace {

// With flush set, a part-filled page is forced out too; without it, packets wait in the stream
// until libogg has enough for a page. A short fwrite counts as failure.
bool WritePages(ogg_stream_state& stream, std::FILE* file, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file) !=
                static_cast<size_t>(page.header_len) ||
            std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file) !=
                static_cast<size_t>(page.body_len))
            return false;
    }
    return true;
}

}  // namespace

bool WriteOgg(const std::string& path, const Samples& samples, float quality) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, RATE, quality) != 0) {
        std::fprintf(stderr, "soundgen: the encoder refuses mono %d Hz at quality %.2f\n", RATE,
                     quality);
        // Only the info exists at this point, so it and the file are all there is to release.
        vorbis_info_clear(&info);
        std::fclose(file);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "rubblex soundgen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x52424c58);  // any serial number; one stream per file

    ogg_packet header, commentPacket, codebook;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebook);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebook);
    // Flushing here ends the header pages, so the first audio packet starts on a fresh page, as
    // the Vorbis format requires.
    bool ok = WritePages(stream, file, true);

    constexpr size_t CHUNK = 4096;
    size_t at = 0;
    bool ended = false;
    while (ok && !ended) {
        // Once at reaches the end n is 0, which makes one last round to drain the encoder. An
        // empty take goes straight to that round.
        const size_t n = std::min(CHUNK, samples.size() - at);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            std::copy(samples.begin() + static_cast<long>(at),
                      samples.begin() + static_cast<long>(at + n), buffer[0]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            at += n;
        }
        // One chunk may yield no block or several, so blocks are drained until the encoder wants
        // more input.
        while (ok && vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (ok && vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                ok = WritePages(stream, file, false);
                if (packet.e_o_s)
                    ended = true;
            }
        }
        if (n == 0)
            ended = true;
    }
    ok = ok && WritePages(stream, file, true);

    // The block and dsp state refer to the info, so the info is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // fclose writes out what stdio still buffers, so a full disk may show up only here.
    if (std::fclose(file) != 0)
        ok = false;
    if (!ok)
        std::fprintf(stderr, "soundgen: writing %s failed\n", path.c_str());
    return ok;
}

namespace {

Samples Decode(const std::string& path) {
    Samples out;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        return out;
    float** pcm = nullptr;
    int section = 0;
    long n = 0;
    while ((n = ov_read_float(&file, &pcm, 4096, &section)) > 0)
        out.insert(out.end(), pcm[0], pcm[0] + n);
    ov_clear(&file);
    return out;
}

double Percentile99(std::vector<double> v) {
    const auto at = v.begin() + static_cast<long>(v.size() * 99 / 100);
    std::nth_element(v.begin(), at, v.end());
    return *at;
}

}  // namespace

double SeamRoughness(const Samples& s) {
    const size_t n = s.size();
    if (n < 16)
        return 1e9;
    std::vector<double> steps, bends;
    for (size_t i = 2; i < n; ++i) {
        steps.push_back(std::fabs(s[i] - s[i - 1]));
        bends.push_back(std::fabs(s[i] - 2.0 * s[i - 1] + s[i - 2]));
    }
    const double step = std::fabs(s[0] - s[n - 1]);
    const double bend = std::max(std::fabs(s[0] - 2.0 * s[n - 1] + s[n - 2]),
                                 std::fabs(s[1] - 2.0 * s[0] + s[n - 1]));
    return std::max(step / std::max(Percentile99(steps), 1e-9),
                    bend / std::max(Percentile99(bends), 1e-9));
}

bool WriteLoopOgg(const std::string& path, const Samples& take, float quality) {
    const std::string trial = path + ".trial";
    double best = 1e18;
    Samples turned = take;
    const size_t by = static_cast<size_t>(Frames(0.003));
    for (int k = 0; k < 12 && best > 0.5; ++k) {
        if (!WriteOgg(trial, turned, quality))
            return false;
        const double rough = SeamRoughness(Decode(trial));
        if (rough < best) {
            best = rough;
            std::error_code ec;
            std::filesystem::rename(trial, path, ec);
            if (ec) {
                std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
                return false;
            }
        }
        std::rotate(turned.begin(), turned.begin() + static_cast<long>(by), turned.end());
    }
    std::error_code ec;
    std::filesystem::remove(trial, ec);
    return true;
}

}  // namespace soundgen
