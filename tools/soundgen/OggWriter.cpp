/*
 * Encodes one mono take as Vorbis and writes it page by page to a file. Samples go through the
 * encoder in chunks: the analysis state cuts them into blocks, blocks become packets, and the Ogg
 * stream gathers packets into pages that WritePages puts on disk. The three header packets must
 * come before the audio. A failed write clears ok, which stops the loops but still runs the
 * teardown.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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

}  // namespace soundgen
