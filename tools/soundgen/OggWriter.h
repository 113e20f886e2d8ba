#pragma once
// Writes mono samples at RATE as an Ogg Vorbis file.
#include <string>

#include "Synth.h"

namespace soundgen {

// quality: -0.1 (smallest) .. 1.0. False and a message on stderr when the file cannot be written.
bool WriteOgg(const std::string& path, const Samples& samples, float quality);
// A loop: the codec's error differs at the file's two ends, so the decoded seam can step where
// the take had none. Tries the take turned by a few milliseconds at a time and keeps the file
// whose decoded seam is smoothest (see SeamRoughness).
bool WriteLoopOgg(const std::string& path, const Samples& take, float quality);
// How much the decoded wave jumps at the seam, against how it moves inside: the larger of the
// seam's step and its change of slope, each over the 99th percentile of the same measure
// inside the take. 1 or less: the seam is like any other point of the loop.
double SeamRoughness(const Samples& s);

}  // namespace soundgen
