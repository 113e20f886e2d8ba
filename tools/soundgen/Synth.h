#pragma once
// The building blocks of the game's synthesised sounds: oscillators, envelopes, filters, a room
// reverb and the mixing of sounds into a longer take. Everything is mono float at RATE.
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int RATE = 44100;  // the game mixes at 44100 Hz: no resampling on load, clean loop seams
using Samples = std::vector<float>;

// A small seeded generator, so every run writes the same files.
class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next();  // -1 .. 1
    float Uniform(float a, float b);
    int Below(int n);  // 0 .. n-1

  private:
    uint32_t state_;
};

int Frames(double seconds);
double NoteHz(int midi);  // 69 = A4 = 440 Hz

// envelopes: multiply a sound in place
void AttackRelease(Samples& s, double attack, double release);
void ExpDecay(Samples& s, double halfLife);

// filters, in place
void LowPass(Samples& s, double cutoffHz);
void HighPass(Samples& s, double cutoffHz);
void BandPass(Samples& s, double centreHz, double q);

// voices
Samples Sine(double hz, double seconds, double phase = 0.0);
Samples Tone(const std::vector<double>& partialHz, const std::vector<float>& partialGain,
             const std::vector<double>& partialHalfLife, double seconds);
Samples Bell(double hz, double seconds);
Samples Marimba(double hz, double seconds);
Samples Pluck(double hz, double seconds, Noise& noise, double brightness = 0.5);
Samples Pad(double hz, double seconds, double attack, double release);
Samples Bass(double hz, double seconds);
Samples WhiteNoise(double seconds, Noise& noise);

// takes
void MixAt(Samples& into, const Samples& sound, double atSeconds, float gain = 1.0f);
void Reverb(Samples& s, float wet, double roomSeconds);
void Normalize(Samples& s, float peak);
void FadeEdges(Samples& s, double seconds);  // no click at either end
// Cuts the inaudible end of a ringing tail (below `floor` of the peak), then fades out.
void TrimTail(Samples& s, float floor);
// Ends the sound at `endSeconds`, its last `fadeSeconds` falling to silence along a cosine.
void EndWithFade(Samples& s, double endSeconds, double fadeSeconds);
// Folds everything after `loopSeconds` back onto the start, so the take loops without a seam
// (the tails of the last notes ring on into the first).
void FoldLoop(Samples& s, double loopSeconds);
// For steady sounds (water, engines): crossfades the part after `loopSeconds` into the start.
void CrossfadeLoop(Samples& s, double loopSeconds);
// Turns a loop so that it starts `seconds` before its end: the seam moves off a downbeat, into a
// stretch where the wave and its level run on evenly on both sides.
void TurnLoop(Samples& s, double seconds);
// Removes a loop's DC offset (a constant shift keeps the seam whole).
void RemoveLoopDc(Samples& s);

}  // namespace soundgen
