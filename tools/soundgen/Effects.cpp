// Short effects and ambient loops.
#include <cmath>

#include "Sounds.h"

namespace soundgen {
namespace {

constexpr float EFFECT_PEAK = 0.5f;  // soft: about -6 dB below full scale

Samples Click() {
    // A small wooden tick: a high blip over a breath of filtered noise.
    Noise noise(11);
    Samples s = Tone({2400.0, 4700.0}, {1.0f, 0.3f}, {0.006, 0.003}, 0.05);
    Samples grain = WhiteNoise(0.02, noise);
    BandPass(grain, 3500.0, 1.5);
    ExpDecay(grain, 0.003);
    MixAt(s, grain, 0.0, 0.6f);
    LowPass(s, 7000.0);
    return s;
}

Samples StoneCrunch() {
    // A low knock, then a scatter of gritty grains that fall off.
    Noise noise(23);
    Samples s = Tone({90.0, 140.0}, {1.0f, 0.5f}, {0.04, 0.025}, 0.25);
    for (int i = 0; i < 18; ++i) {
        const double at = 0.005 + 0.18 * std::pow(i / 18.0, 1.6) + noise.Uniform(0.0f, 0.01f);
        Samples grain = WhiteNoise(0.03, noise);
        BandPass(grain, noise.Uniform(700.0f, 2600.0f), 2.0);
        ExpDecay(grain, noise.Uniform(0.004f, 0.01f));
        MixAt(s, grain, at, 0.9f * static_cast<float>(std::exp(-i / 7.0)));
    }
    Samples body = WhiteNoise(0.3, noise);
    LowPass(body, 900.0);
    ExpDecay(body, 0.05);
    MixAt(s, body, 0.0, 0.8f);
    LowPass(s, 5000.0);
    FadeEdges(s, 0.003);
    return s;
}

Samples Coin() {
    // Two bright metal pings, the second a fourth up.
    Samples s;
    const double partials[] = {1.0, 2.76, 5.4, 8.93};
    for (int k = 0; k < 2; ++k) {
        const double hz = k == 0 ? NoteHz(83) : NoteHz(88);  // B5, E6
        Samples ping =
            Tone({hz * partials[0], hz * partials[1], hz * partials[2], hz * partials[3]},
                 {1.0f, 0.35f, 0.15f, 0.06f}, {0.12, 0.06, 0.03, 0.02}, 0.45);
        MixAt(s, ping, k * 0.07, k == 0 ? 0.7f : 1.0f);
    }
    Reverb(s, 0.15f, 0.6);
    return s;
}

Samples RightChime() {
    // A rising major arpeggio on bells: C, E, G, C.
    Samples s;
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        MixAt(s, Bell(NoteHz(notes[i]), 0.9), i * 0.09, i == 3 ? 1.0f : 0.75f);
    Reverb(s, 0.25f, 1.0);
    return s;
}

Samples WrongChime() {
    // Two soft, low tones falling a tritone: not harsh, just "no".
    Samples s;
    const int notes[] = {64, 58};
    for (int i = 0; i < 2; ++i) {
        Samples t = Tone({NoteHz(notes[i]), NoteHz(notes[i]) * 2.0, NoteHz(notes[i]) * 3.0},
                         {1.0f, 0.25f, 0.08f}, {0.18, 0.1, 0.06}, 0.45);
        LowPass(t, 2500.0);
        MixAt(s, t, i * 0.16, 1.0f);
    }
    Reverb(s, 0.2f, 0.8);
    return s;
}

Samples Fanfare() {
    // A little brass-like call, G C E, held G over a C chord, with a bell on top.
    Samples s;
    auto horn = [](int midi, double seconds) {
        Samples h(static_cast<size_t>(Frames(seconds)), 0.0f);
        const double hz = NoteHz(midi);
        for (int k = 1; k <= 6; ++k) {
            Samples p = Sine(hz * k, seconds);
            for (size_t i = 0; i < h.size(); ++i)
                h[i] += p[i] / static_cast<float>(k * k) * 1.5f;
        }
        AttackRelease(h, 0.03, std::min(0.2, seconds / 3));
        LowPass(h, 3000.0);
        return h;
    };
    MixAt(s, horn(67, 0.16), 0.00);
    MixAt(s, horn(72, 0.16), 0.15);
    MixAt(s, horn(76, 0.16), 0.30);
    MixAt(s, horn(79, 0.9), 0.45);
    MixAt(s, horn(72, 0.9), 0.45, 0.6f);
    MixAt(s, horn(64, 0.9), 0.45, 0.5f);
    MixAt(s, Bell(NoteHz(91), 1.0), 0.45, 0.35f);
    Reverb(s, 0.25f, 1.2);
    return s;
}

Samples Footstep(Noise& noise, float weight);

Samples Step() {
    // Two soft footsteps on a path, as the walk sets off.
    Noise noise(37);
    Samples s;
    for (int k = 0; k < 2; ++k)
        MixAt(s, Footstep(noise, k == 0 ? 1.0f : 0.8f), k * 0.24);
    LowPass(s, 4000.0);
    return s;
}

Samples Whoosh() {
    // Air rushing past: band-passed noise whose centre sweeps up and back, swelling and fading.
    Noise noise(41);
    const double seconds = 0.55;
    Samples raw = WhiteNoise(seconds, noise);
    Samples s(raw.size(), 0.0f);
    // Sweep by filtering short overlapping slices at moving centres.
    const int slice = Frames(0.02);
    for (size_t start = 0; start < raw.size(); start += static_cast<size_t>(slice / 2)) {
        const double t = static_cast<double>(start) / raw.size();
        Samples part(raw.begin() + static_cast<long>(start),
                     raw.begin() + static_cast<long>(std::min(raw.size(), start + 2 * slice)));
        BandPass(part, 400.0 + 1800.0 * std::sin(3.14159 * t), 1.2);
        AttackRelease(part, 0.5 * slice / RATE, 0.5 * slice / RATE);
        MixAt(s, part, static_cast<double>(start) / RATE);
    }
    s.resize(raw.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / s.size();
        s[i] *= static_cast<float>(std::pow(std::sin(3.14159 * t), 1.5));
    }
    return s;
}

Samples VendingMachine() {
    // A motor hums up, whirrs, and a can drops with a clunk.
    Noise noise(53);
    const double seconds = 1.0;
    Samples motor(static_cast<size_t>(Frames(0.7)), 0.0f);
    double phase = 0.0;
    for (size_t i = 0; i < motor.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double hz =
            70.0 + 40.0 * std::min(1.0, t / 0.15) + 3.0 * std::sin(2 * 3.14159 * 9 * t);
        phase += hz / RATE;
        const double f = phase - std::floor(phase);
        motor[i] = static_cast<float>(2.0 * f - 1.0);  // saw
    }
    LowPass(motor, 600.0);
    LowPass(motor, 900.0);
    AttackRelease(motor, 0.08, 0.12);
    Samples s;
    MixAt(s, motor, 0.0, 0.7f);
    Samples clunk = Tone({65.0, 110.0, 230.0}, {1.0f, 0.6f, 0.3f}, {0.05, 0.04, 0.03}, 0.3);
    Samples rattle = WhiteNoise(0.12, noise);
    BandPass(rattle, 1200.0, 1.0);
    ExpDecay(rattle, 0.02);
    MixAt(clunk, rattle, 0.0, 0.5f);
    MixAt(s, clunk, 0.68, 1.0f);
    s.resize(static_cast<size_t>(Frames(seconds)), 0.0f);
    FadeEdges(s, 0.005);
    return s;
}

Samples Crank() {
    // A handle turned once: a ratchet's clicks speed up then slow, over a wooden creak.
    Noise noise(61);
    const double seconds = 1.1;
    Samples s(static_cast<size_t>(Frames(seconds)), 0.0f);
    double t = 0.02;
    for (int i = 0; t < seconds - 0.1; ++i) {
        Samples tick =
            Tone({1900.0 + noise.Uniform(-80, 80), 3100.0}, {1.0f, 0.4f}, {0.004, 0.002}, 0.03);
        Samples knock = Tone({260.0}, {1.0f}, {0.01}, 0.04);
        MixAt(tick, knock, 0.0, 0.6f);
        MixAt(s, tick, t, 0.6f);
        const double speed = std::sin(3.14159 * t / seconds);  // fastest mid-turn
        t += 0.11 - 0.07 * speed;
    }
    Samples creak = WhiteNoise(seconds, noise);
    BandPass(creak, 420.0, 6.0);
    for (size_t i = 0; i < creak.size(); ++i)
        creak[i] *= static_cast<float>(0.5 + 0.5 * std::sin(2 * 3.14159 * 13 * i / RATE));
    AttackRelease(creak, 0.1, 0.2);
    MixAt(s, creak, 0.0, 0.5f);
    s.resize(static_cast<size_t>(Frames(seconds)));
    FadeEdges(s, 0.005);
    return s;
}

Samples Footstep(Noise& noise, float weight) {
    // One soft step on a path: a dull thud with a little gravel.
    Samples thud = Tone({85.0, 160.0}, {1.0f, 0.4f}, {0.025, 0.015}, 0.12);
    Samples scuff = WhiteNoise(0.09, noise);
    BandPass(scuff, 1800.0, 0.8);
    AttackRelease(scuff, 0.01, 0.06);
    MixAt(thud, scuff, 0.0, 0.35f);
    for (float& v : thud)
        v *= weight;
    return thud;
}

Samples Walk() {
    // A single light step, heard at each node the figure passes on its walk.
    Noise noise(39);
    Samples s = Footstep(noise, 0.8f);
    LowPass(s, 3500.0);
    return s;
}

Samples KeyJingle() {
    // A ring of keys shaken: small bright metal clinks, irregular, over a little shimmer.
    Noise noise(91);
    Samples s;
    const double partials[] = {1.0, 2.4, 4.1};
    for (int i = 0; i < 7; ++i) {
        const double hz = noise.Uniform(2200.0f, 3400.0f);
        Samples clink = Tone({hz * partials[0], hz * partials[1], hz * partials[2]},
                             {1.0f, 0.4f, 0.15f}, {0.05, 0.03, 0.015}, 0.25);
        MixAt(s, clink, 0.02 + i * 0.055 + noise.Uniform(0.0f, 0.02f),
              0.5f + 0.5f * static_cast<float>(std::sin(i * 0.7)));
    }
    MixAt(s, Bell(NoteHz(96), 0.8), 0.05, 0.25f);
    Reverb(s, 0.2f, 0.7);
    return s;
}

Samples GateOpen() {
    // The final gate swings open: a deep wooden creak over a stone rumble, then a rising chime.
    Noise noise(97);
    const double seconds = 1.6;
    Samples creak = WhiteNoise(1.0, noise);
    BandPass(creak, 300.0, 8.0);
    for (size_t i = 0; i < creak.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        creak[i] *= static_cast<float>(0.6 + 0.4 * std::sin(2 * 3.14159 * (9 + 6 * t) * t));
    }
    AttackRelease(creak, 0.15, 0.3);
    Samples rumble = WhiteNoise(1.1, noise);
    LowPass(rumble, 140.0);
    LowPass(rumble, 200.0);
    AttackRelease(rumble, 0.1, 0.5);
    Samples s(static_cast<size_t>(Frames(seconds)), 0.0f);
    MixAt(s, creak, 0.0, 0.7f);
    MixAt(s, rumble, 0.0, 2.5f);
    const int notes[] = {67, 72, 76, 79, 84};
    for (int i = 0; i < 5; ++i)
        MixAt(s, Bell(NoteHz(notes[i]), 0.7), 0.7 + i * 0.08, 0.35f);
    Reverb(s, 0.3f, 1.2);
    return s;
}

Samples MissingKeys() {
    // A locked gate: the latch rattles twice against its bar, a dull metal clunk each time.
    Noise noise(101);
    Samples s;
    for (int k = 0; k < 2; ++k) {
        Samples clunk = Tone({180.0, 410.0, 960.0}, {1.0f, 0.5f, 0.2f}, {0.04, 0.025, 0.012}, 0.2);
        Samples rattle = WhiteNoise(0.08, noise);
        BandPass(rattle, 1600.0, 2.0);
        ExpDecay(rattle, 0.015);
        MixAt(clunk, rattle, 0.0, 0.5f);
        MixAt(s, clunk, k * 0.17, k == 0 ? 1.0f : 0.8f);
    }
    LowPass(s, 5000.0);
    return s;
}

Samples HammerWorn() {
    // The hammer's handle gives way: a sharp wooden crack, then the head's dull drop.
    Noise noise(107);
    Samples crack = WhiteNoise(0.05, noise);
    BandPass(crack, 2600.0, 1.2);
    ExpDecay(crack, 0.006);
    Samples splinter = WhiteNoise(0.12, noise);
    BandPass(splinter, 1400.0, 3.0);
    ExpDecay(splinter, 0.02);
    Samples s;
    MixAt(s, crack, 0.0, 1.0f);
    MixAt(s, splinter, 0.01, 0.6f);
    Samples drop = Tone({110.0, 175.0}, {1.0f, 0.5f}, {0.05, 0.03}, 0.25);
    MixAt(s, drop, 0.22, 0.9f);
    LowPass(s, 6000.0);
    return s;
}

Samples Train() {
    // A city train passing on its loop: wheels over rail joints (da-dum ... da-dum) on a rumble.
    Noise noise(71);
    const double loop = 8.0;
    Samples s = WhiteNoise(loop + 1.0, noise);
    LowPass(s, 180.0);
    LowPass(s, 240.0);
    CrossfadeLoop(s, loop);  // the rumble loops by itself; the clacks' tails fold over below
    for (float& v : s)
        v *= 2.5f;
    for (double t = 0.1; t < loop; t += 0.9) {
        for (double offset : {0.0, 0.16}) {
            Samples clack = Tone({120.0, 310.0}, {1.0f, 0.5f}, {0.03, 0.015}, 0.12);
            Samples grit = WhiteNoise(0.05, noise);
            BandPass(grit, 2200.0, 1.5);
            ExpDecay(grit, 0.01);
            MixAt(clack, grit, 0.0, 0.4f);
            MixAt(s, clack, t + offset, 0.7f);
        }
    }
    FoldLoop(s, loop);
    return s;
}

Samples Waterfall() {
    // Falling water: layers of filtered noise with a slow shimmer.
    Noise noise(83);
    const double loop = 8.0, fade = 1.0;
    Samples low = WhiteNoise(loop + fade, noise);
    LowPass(low, 500.0);
    Samples high = WhiteNoise(loop + fade, noise);
    BandPass(high, 2500.0, 0.7);
    Samples s(low.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        s[i] = 1.6f * low[i] +
               0.5f * high[i] * static_cast<float>(0.8 + 0.2 * std::sin(2 * 3.14159 * t / 2.0));
    }
    CrossfadeLoop(s, loop);
    return s;
}

}  // namespace

std::vector<Sound> MakeEffects() {
    std::vector<Sound> out = {
        {"Effects/Click", Click()},
        {"Effects/VoxelCrash", StoneCrunch()},
        {"Effects/CoinCollect", Coin()},
        {"Effects/TreasureOk", RightChime()},
        {"Effects/TreasureError", WrongChime()},
        {"Effects/Reward", Fanfare()},
        {"Effects/Goto", Step()},
        {"Effects/Whoosh", Whoosh()},
        {"Effects/VendingMachine", VendingMachine()},
        {"Effects/BallMachine", Crank()},
        {"Effects/Key", KeyJingle()},
        {"Effects/GateOpen", GateOpen()},
        {"Effects/MissingKeys", MissingKeys()},
        {"Effects/HammerWorn", HammerWorn()},
        {"Effects/Walk", Walk()},
    };
    for (Sound& s : out) {
        // no DC offset: the low thuds and the motor's saw leave one otherwise
        HighPass(s.samples, 25.0);
        TrimTail(s.samples, 0.003f);
        Normalize(s.samples, EFFECT_PEAK);
    }
    return out;
}

std::vector<Sound> MakeAmbient() {
    std::vector<Sound> out = {
        {"Ambient/CityTrain", Train()},
        {"Ambient/MedievalWaterfall", Waterfall()},
    };
    for (Sound& s : out) {
        s.loops = true;
        RemoveLoopDc(s.samples);
        Normalize(s.samples, 0.35f);
    }
    return out;
}

}  // namespace soundgen
