#pragma once
// Writes mono samples at RATE as an Ogg Vorbis file.
#include <string>

#include "Synth.h"

namespace soundgen {

// quality: -0.1 (smallest) .. 1.0. False and a message on stderr when the file cannot be written.
bool WriteOgg(const std::string& path, const Samples& samples, float quality);

}  // namespace soundgen
