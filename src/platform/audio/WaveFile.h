#pragma once
// Wave files (RIFF, WAVE) read by the engine itself: integer PCM of 8, 16, 24 or 32 bits and
// 32-bit float, in one or two channels, also in the extensible format's wrapping. Anything else
// (a compressed wave, a cut or inconsistent file) is refused with the reason.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/audio/AudioDecoder.h"

namespace platform {

// Whether the bytes begin as a wave file does ("RIFF" … "WAVE"); 12 bytes are enough.
bool LooksLikeWave(const uint8_t* data, size_t size);
// The samples of a whole wave file as float in [-1, 1], at the file's own rate and channels.
// false, with the reason in `error`, for anything it does not read.
bool ParseWave(const uint8_t* data, size_t size, DecodedAudio& out, std::string& error);

}  // namespace platform
