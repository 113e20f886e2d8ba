#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {
constexpr double PI = 3.14159265358979323846;
}  // namespace

// The shifts never turn a nonzero state into zero, and the constructor replaces a zero seed, so
// the sequence cannot get stuck.
float Noise::Next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 4294967295.0 * 2.0 - 1.0);
}
float Noise::Uniform(float a, float b) {
    return a + (b - a) * (Next() * 0.5f + 0.5f);
}
// Next can return exactly 1, which would give n itself; the min folds that case into n - 1. With n
// = 5, a draw of 0 maps to 2.5 and gives 2.
int Noise::Below(int n) {
    return std::min(n - 1, static_cast<int>((Next() * 0.5f + 0.5f) * n));
}

// Rounds to the nearest sample, and negative times become 0: 0.5 s is 22050 frames.
int Frames(double seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds * RATE)));
}
double NoteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// envelopes

void AttackRelease(Samples& s, double attack, double release) {
    // Quarter-sine ramps, at least one frame each, so the first and last samples become exactly
    // zero. Where a short sound makes the ramps overlap, their gains multiply.
    const int a = std::max(1, Frames(attack));
    const int r = std::max(1, Frames(release));
    const int n = static_cast<int>(s.size());
    for (int i = 0; i < n; ++i) {
        double g = 1.0;
        if (i < a)
            g = std::sin(0.5 * PI * i / a);
        if (n - 1 - i < r)
            g *= std::sin(0.5 * PI * (n - 1 - i) / r);
        s[static_cast<size_t>(i)] *= static_cast<float>(g);
    }
}

void ExpDecay(Samples& s, double halfLife) {
    // k is the log of the gain per sample, so the gain is 0.5 after halfLife * RATE samples.
    // halfLife must be above zero.
    const double k = std::log(0.5) / (halfLife * RATE);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] *= static_cast<float>(std::exp(k * i));
}

// filters

void LowPass(Samples& s, double cutoffHz) {
    // One-pole smoothing: y moves the fraction a of the way to each input. A cutoff of 5000 Hz
    // gives a of about 0.51.
    const float a = static_cast<float>(1.0 - std::exp(-2.0 * PI * cutoffHz / RATE));
    float y = 0.0f;
    for (float& x : s)
        x = y += a * (x - y);
}

void HighPass(Samples& s, double cutoffHz) {
    const float a = static_cast<float>(1.0 - std::exp(-2.0 * PI * cutoffHz / RATE));
    float y = 0.0f;
    for (float& x : s) {
        // y follows the low part of the sound and must be updated before x is overwritten; what
        // remains after subtracting it is the high part.
        y += a * (x - y);
        x -= y;
    }
}

void BandPass(Samples& s, double centreHz, double q) {
    // A two-pole filter with gain 1 at the centre; a larger q narrows the band. The centre is held
    // to 19845 Hz, below half the rate.
    const double w = 2.0 * PI * std::min(centreHz, RATE * 0.45) / RATE;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0;
    const double a1 = -2.0 * std::cos(w) / a0, a2 = (1.0 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& v : s) {
        const double x = v;
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        v = static_cast<float>(y);
    }
}

// voices

Samples Sine(double hz, double seconds, double phase) {
    Samples s(static_cast<size_t>(Frames(seconds)));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(std::sin(phase + 2.0 * PI * hz * i / RATE));
    return s;
}

// The three lists run in parallel, so the gains and half-lives need an entry for each frequency.
// Partials at 19845 Hz or above are dropped instead of folding back as false tones.
Samples Tone(const std::vector<double>& partialHz, const std::vector<float>& partialGain,
             const std::vector<double>& partialHalfLife, double seconds) {
    Samples s(static_cast<size_t>(Frames(seconds)), 0.0f);
    for (size_t p = 0; p < partialHz.size(); ++p) {
        if (partialHz[p] >= RATE * 0.45)
            continue;  // above what the rate can carry
        const double k = std::log(0.5) / (partialHalfLife[p] * RATE);
        for (size_t i = 0; i < s.size(); ++i)
            s[i] +=
                partialGain[p] *
                static_cast<float>(std::exp(k * i) * std::sin(2.0 * PI * partialHz[p] * i / RATE));
    }
    AttackRelease(s, 0.004, std::min(0.05, seconds / 4));
    return s;
}

// The stretched, non-integer ratios give the metallic colour, and higher partials die away sooner.
Samples Bell(double hz, double seconds) {
    return Tone({hz, hz * 2.01, hz * 3.0, hz * 4.16, hz * 5.43}, {1.0f, 0.45f, 0.22f, 0.1f, 0.05f},
                {0.45, 0.28, 0.16, 0.09, 0.05}, seconds);
}

Samples Marimba(double hz, double seconds) {
    return Tone({hz, hz * 3.93, hz * 9.6}, {1.0f, 0.22f, 0.04f}, {0.22, 0.05, 0.02}, seconds);
}

Samples Pluck(double hz, double seconds, Noise& noise, double brightness) {
    // The ring holds one period of the note, so its length sets the pitch: 440 Hz gives 100
    // samples. Filling it takes one draw per sample, so a change of pitch also shifts later draws
    // from the same generator.
    const int period = std::max(2, static_cast<int>(std::lround(RATE / hz)));
    std::vector<float> ring(static_cast<size_t>(period));
    for (float& v : ring)
        v = noise.Next();
    Samples burst(ring.begin(), ring.end());
    // A duller burst gives a softer pluck; brightness 0.35 puts the cutoff at 2900 Hz.
    LowPass(burst, 800.0 + brightness * 6000.0);
    std::copy(burst.begin(), burst.end(), ring.begin());
    Samples s(static_cast<size_t>(Frames(seconds)));
    size_t at = 0;
    for (float& out : s) {
        const size_t next = (at + 1) % ring.size();
        out = ring[at];
        // Averaging neighbours wears down the high partials first, and the factor 0.497, just
        // under a half, makes the whole string die away.
        ring[at] = 0.497f * (ring[at] + ring[next]);
        at = next;
    }
    AttackRelease(s, 0.002, std::min(0.08, seconds / 4));
    return s;
}

Samples Pad(double hz, double seconds, double attack, double release) {
    Samples s(static_cast<size_t>(Frames(seconds)), 0.0f);
    const double detune[] = {0.997, 1.0, 1.004};
    for (double d : detune) {
        // Phase is counted in cycles, not radians. Its fraction f traces the triangle: 0 gives -1,
        // 0.25 gives 0, 0.5 gives 1. Dividing by 3 keeps the sum of three within -1 .. 1.
        double phase = d * 0.37;
        const double step = hz * d / RATE;
        for (float& v : s) {
            phase += step;
            const double f = phase - std::floor(phase);
            v += static_cast<float>((f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f) / 3.0);  // triangle
        }
    }
    // Filtering comes before the envelope, so the ends still reach zero afterwards.
    LowPass(s, hz * 3.0);
    AttackRelease(s, attack, release);
    return s;
}

Samples Bass(double hz, double seconds) {
    Samples s = Sine(hz, seconds);
    Samples h = Sine(hz * 2.0, seconds);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] += 0.2f * h[i];
    AttackRelease(s, 0.02, std::min(0.25, seconds / 3));
    return s;
}

Samples WhiteNoise(double seconds, Noise& noise) {
    Samples s(static_cast<size_t>(Frames(seconds)));
    for (float& v : s)
        v = noise.Next();
    return s;
}

// takes

void MixAt(Samples& into, const Samples& sound, double atSeconds, float gain) {
    const size_t start = static_cast<size_t>(Frames(atSeconds));
    // The take grows when a sound runs past its end, so late tails are kept.
    if (into.size() < start + sound.size())
        into.resize(start + sound.size(), 0.0f);
    for (size_t i = 0; i < sound.size(); ++i)
        into[start + i] += gain * sound[i];
}

void Reverb(Samples& s, float wet, double roomSeconds) {
    // Four combs into two all-passes; the comb feedback gives the room its decay time.
    const double combMs[] = {29.7, 37.1, 41.1, 43.7};
    const double passMs[] = {5.0, 1.7};
    // The result is longer than the input by this tail, so a loop has to be folded after the
    // reverb.
    const size_t tail = static_cast<size_t>(Frames(roomSeconds));
    Samples dry = s;
    dry.resize(s.size() + tail, 0.0f);
    Samples wetSum(dry.size(), 0.0f);
    for (double ms : combMs) {
        const size_t delay = static_cast<size_t>(Frames(ms / 1000.0));
        // Each pass round the comb multiplies by g, chosen so that the level falls by 60 dB in
        // roomSeconds. For 29.7 ms and 2.2 s, g is about 0.91. The damping below makes high
        // frequencies fade faster.
        const float g = static_cast<float>(std::pow(10.0, -3.0 * (ms / 1000.0) / roomSeconds));
        Samples line(delay, 0.0f);
        float damp = 0.0f;
        for (size_t i = 0; i < dry.size(); ++i) {
            // The slot still holds the value from delay samples ago, so it must be read before it
            // is overwritten.
            const float out = line[i % delay];
            damp += 0.4f * (out - damp);
            line[i % delay] = dry[i] + g * damp;
            wetSum[i] += out * 0.25f;
        }
    }
    for (double ms : passMs) {
        const size_t delay = static_cast<size_t>(Frames(ms / 1000.0));
        Samples line(delay, 0.0f);
        size_t at = 0;
        for (float& v : wetSum) {
            const float buffered = line[at];
            const float in = v;
            // The all-pass smears echoes in time while leaving the balance of frequencies alone.
            v = -0.5f * in + buffered;
            line[at] = in + 0.5f * v;
            at = (at + 1) % delay;
        }
    }
    for (size_t i = 0; i < dry.size(); ++i)
        dry[i] = (1.0f - wet) * dry[i] + wet * wetSum[i];
    s.swap(dry);
}

void Normalize(Samples& s, float peak) {
    float most = 0.0f;
    for (float v : s)
        most = std::max(most, std::fabs(v));
    // Silence has no peak to scale by and would divide by zero.
    if (most <= 0.0f)
        return;
    for (float& v : s)
        v *= peak / most;
}

void FadeEdges(Samples& s, double seconds) {
    AttackRelease(s, seconds, seconds);
}

void TrimTail(Samples& s, float floor) {
    float most = 0.0f;
    for (float v : s)
        most = std::max(most, std::fabs(v));
    size_t end = s.size();
    // The threshold is relative to the peak. In a silent take it is 0, nothing is below it, and
    // the length stays.
    while (end > 0 && std::fabs(s[end - 1]) < floor * most)
        --end;
    s.resize(end);
    const size_t fade = std::min(s.size(), static_cast<size_t>(Frames(0.02)));
    for (size_t i = 0; i < fade; ++i)
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void EndWithFade(Samples& s, double endSeconds, double fadeSeconds) {
    s.resize(std::min(s.size(), static_cast<size_t>(Frames(endSeconds))));
    const size_t fade = std::min(s.size(), static_cast<size_t>(Frames(fadeSeconds)));
    for (size_t i = 0; i < fade; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(fade);  // 0 at the end
        s[s.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(PI * t));
    }
}

void FoldLoop(Samples& s, double loopSeconds) {
    const size_t loop = static_cast<size_t>(Frames(loopSeconds));
    if (s.size() < loop)
        s.resize(loop, 0.0f);
    // The modulo wraps tails longer than a whole loop: with a loop of 10 frames, sample 23 lands
    // on 3. The loop must be at least one frame long. Sums can raise the peak, so normalise
    // afterwards.
    for (size_t i = loop; i < s.size(); ++i)
        s[i % loop] += s[i];
    s.resize(loop);
}

void TurnLoop(Samples& s, double seconds) {
    const size_t by = std::min(s.size(), static_cast<size_t>(Frames(seconds)));
    std::rotate(s.begin(), s.end() - static_cast<long>(by), s.end());
}

void RemoveLoopDc(Samples& s) {
    if (s.empty())
        return;
    double sum = 0.0;
    for (float v : s)
        sum += v;
    const auto mean = static_cast<float>(sum / static_cast<double>(s.size()));
    for (float& v : s)
        v -= mean;
}

void CrossfadeLoop(Samples& s, double loopSeconds) {
    const size_t loop = static_cast<size_t>(Frames(loopSeconds));
    // The fade is as long as the surplus after the loop, up to half the loop: a 5 s take with a 4
    // s loop fades over 1 s. A take no longer than the loop gets no fade.
    const size_t fade = std::min(s.size() - std::min(s.size(), loop), loop / 2);
    for (size_t i = 0; i < fade; ++i) {
        const double t = static_cast<double>(i) / fade;
        // At i = 0 the output is s[loop], the natural successor of the loop's last sample, which
        // hides the seam. The sine and cosine weights keep the power steady for noise-like sounds.
        s[i] = static_cast<float>(s[i] * std::sin(0.5 * PI * t) +
                                  s[loop + i] * std::cos(0.5 * PI * t));
    }
    s.resize(std::min(s.size(), loop));
}

}  // namespace soundgen
