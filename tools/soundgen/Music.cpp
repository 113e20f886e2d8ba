// Calm music loops, one per kind of scene: a pad holds each bar's chord, a bass marks the
// roots, and a plucked, bell or marimba line plays phrases drawn from the chord and scale.
#include <algorithm>
#include <cmath>
#include <string>

#include "Sounds.h"

namespace soundgen {
namespace {

enum class Lead { Bell, Marimba, Pluck };

struct Chord {
    int root;                    // pitch class 0 = C
    std::vector<int> intervals;  // semitones above the root
};

struct Song {
    std::string file;
    double bpm;
    int bars;
    std::vector<Chord> chords;  // one a bar, repeated
    std::vector<int> scale;     // pitch classes the lead may use
    Lead lead;
    int leadLow, leadHigh;  // midi range of the lead
    double restChance;
    bool arpeggio;  // the lead climbs the chord instead of wandering
    bool bassOnThree;
    bool shaker;
    uint32_t seed;
    float padGain, leadGain;
    bool ends = false;  // plays once and closes on the home chord instead of looping
};

int InRange(int pitchClass, int low) {
    int n = low + ((pitchClass - low) % 12 + 12) % 12;
    return n;
}

bool InChord(int midi, const Chord& c) {
    for (int i : c.intervals) {
        if ((midi - c.root - i) % 12 == 0)
            return true;
    }
    return false;
}

Samples LeadNote(Lead lead, int midi, double seconds, Noise& noise) {
    switch (lead) {
        case Lead::Bell:
            return Bell(NoteHz(midi), std::max(seconds, 1.2));
        case Lead::Marimba:
            return Marimba(NoteHz(midi), std::max(seconds, 0.8));
        case Lead::Pluck:
            return Pluck(NoteHz(midi), std::max(seconds, 1.0), noise, 0.35);
    }
    return {};
}

Samples Render(const Song& song) {
    Noise noise(song.seed);
    const double beat = 60.0 / song.bpm;
    const double bar = 4 * beat;
    const double loop = song.bars * bar;
    Samples s(static_cast<size_t>(Frames(loop + 4.0)), 0.0f);

    // The lead's notes, from the scale within its range.
    std::vector<int> notes;
    for (int m = song.leadLow; m <= song.leadHigh; ++m) {
        if (std::find(song.scale.begin(), song.scale.end(), ((m % 12) + 12) % 12) !=
            song.scale.end())
            notes.push_back(m);
    }
    // A four-bar phrase of (step, note or -1) is drawn once, and each repeat changes its last bar.
    const int steps = 8;  // eighths in a bar
    std::vector<int> phrase;
    int at = static_cast<int>(notes.size()) / 2;
    for (int b = 0; b < song.bars; ++b) {
        const Chord& chord = song.chords[static_cast<size_t>(b) % song.chords.size()];
        const double t0 = b * bar;

        // pad: the chord, held a little over the bar so bars blend
        for (int i : chord.intervals) {
            Samples p = Pad(NoteHz(InRange(chord.root + i, 55)), bar + 0.6, 0.7, 0.9);
            MixAt(s, p, t0, 2.0f * song.padGain);
        }
        // bass
        const int bass = InRange(chord.root, 36);
        if (song.bassOnThree) {
            MixAt(s, Bass(NoteHz(bass), beat * 2.0), t0, 0.2f);
            MixAt(s, Bass(NoteHz(bass + 7 > 47 ? bass - 5 : bass + 7), beat * 2.0), t0 + 2 * beat,
                  0.15f);
        } else {
            MixAt(s, Bass(NoteHz(bass), bar), t0, 0.18f);
        }
        // shaker on the off-beats
        if (song.shaker) {
            for (int k = 0; k < 4; ++k) {
                Samples sh = WhiteNoise(0.06, noise);
                HighPass(sh, 5000.0);
                AttackRelease(sh, 0.01, 0.045);
                MixAt(s, sh, t0 + (k + 0.5) * beat, 0.05f);
            }
        }
        // lead
        const bool reuse =
            b % 4 != 3 && b >= 4 && static_cast<int>(phrase.size()) >= (b % 4 + 1) * steps;
        for (int k = 0; k < steps; ++k) {
            int note = -1;
            if (reuse) {
                note = phrase[static_cast<size_t>((b % 4) * steps + k)];
                if (note >= 0 && !InChord(note, chord) && k % 2 == 0)
                    note = -1;
            } else if (song.arpeggio) {
                if (k % 2 == 0 || noise.Uniform(0, 1) > 0.6f) {
                    const int idx = (k / 2 + (k % 2)) % static_cast<int>(chord.intervals.size());
                    note = InRange(chord.root + chord.intervals[static_cast<size_t>(idx)],
                                   song.leadLow) +
                           (k >= 4 ? 12 : 0);
                    if (note > song.leadHigh)
                        note -= 12;
                }
                if (noise.Uniform(0, 1) < song.restChance)
                    note = -1;
            } else {
                const bool strong = k % 2 == 0;
                if (noise.Uniform(0, 1) >=
                    (strong ? song.restChance * 0.5 : song.restChance + 0.3)) {
                    at = std::clamp(at + noise.Below(5) - 2, 0, static_cast<int>(notes.size()) - 1);
                    if (strong) {
                        // strong beats land on the chord
                        for (int d = 0; d < 6; ++d) {
                            const int up = std::min(at + d, static_cast<int>(notes.size()) - 1);
                            const int down = std::max(at - d, 0);
                            if (InChord(notes[static_cast<size_t>(up)], chord)) {
                                at = up;
                                break;
                            }
                            if (InChord(notes[static_cast<size_t>(down)], chord)) {
                                at = down;
                                break;
                            }
                        }
                    }
                    note = notes[static_cast<size_t>(at)];
                }
            }
            if (b < 4)
                phrase.push_back(note);
            if (note < 0)
                continue;
            const float accent = k == 0 ? 1.0f : (k % 2 == 0 ? 0.85f : 0.7f);
            MixAt(s, LeadNote(song.lead, note, beat * 1.5, noise), t0 + k * beat / 2,
                  song.leadGain * accent);
        }
    }
    if (song.ends) {
        // the home chord, held and ringing out: pads, a low root and the chord on bells
        const Chord& home = song.chords.front();
        for (int i : home.intervals) {
            MixAt(s, Pad(NoteHz(InRange(home.root + i, 55)), 2.0 * bar, 0.4, 1.5 * bar), loop,
                  2.0f * song.padGain);
            MixAt(s, LeadNote(song.lead, InRange(home.root + i, song.leadLow), 2.0 * bar, noise),
                  loop + 0.08 * i, song.leadGain * 0.8f);
        }
        MixAt(s, Bass(NoteHz(InRange(home.root, 36)), 2.0 * bar), loop, 0.2f);
    }
    Reverb(s, 0.3f, 2.2);
    if (song.ends) {
        // the home chord rings a bar and a half, its last two seconds fading out, so the track
        // closes well inside the scene it plays under
        EndWithFade(s, loop + 1.5 * bar, 2.0);
        TrimTail(s, 0.002f);
    } else {
        FoldLoop(s, loop);
        TurnLoop(s, beat / 4);  // the seam a sixteenth before the first downbeat
        RemoveLoopDc(s);
    }
    Normalize(s, 0.45f);
    return s;
}

const std::vector<int> MAJOR = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> MINOR = {0, 2, 3, 5, 7, 8, 10};

}  // namespace

std::vector<Sound> MakeMusic() {
    const std::vector<Song> songs = {
        // wonder before the adventure: D minor, slow bell arpeggios
        {"Music/Intro",
         72,
         8,
         {{2, {0, 3, 7}}, {10, {0, 4, 7}}, {5, {0, 4, 7}}, {0, {0, 4, 7}}},
         {2, 4, 5, 7, 9, 10, 0},
         Lead::Bell,
         62,
         81,
         0.25,
         true,
         false,
         false,
         101,
         0.05f,
         0.16f},
        // walking the map: C major, a plucked tune over a light shaker
        {"Music/World",
         92,
         12,
         {{0, {0, 4, 7}}, {9, {0, 3, 7}}, {5, {0, 4, 7}}, {7, {0, 4, 7}}},
         MAJOR,
         Lead::Pluck,
         64,
         81,
         0.3,
         false,
         true,
         true,
         202,
         0.045f,
         0.3f},
        // the sculptor's quiet workshop: sevenths on a marimba
        {"Music/Sculptor",
         66,
         8,
         {{5, {0, 4, 7, 11}}, {4, {0, 3, 7, 10}}, {2, {0, 3, 7, 10}}, {0, {0, 4, 7, 11}}},
         MAJOR,
         Lead::Marimba,
         60,
         79,
         0.3,
         true,
         false,
         false,
         303,
         0.04f,
         0.26f},
        // thinking over the cube: A minor, a marimba line that leaves room
        {"Music/Level",
         84,
         12,
         {{9, {0, 3, 7}}, {5, {0, 4, 7}}, {0, {0, 4, 7}}, {7, {0, 4, 7}}},
         [] {
             std::vector<int> aMinor;
             for (int pc : MINOR)
                 aMinor.push_back((pc + 9) % 12);
             return aMinor;
         }(),
         Lead::Marimba,
         64,
         79,
         0.45,
         false,
         false,
         false,
         404,
         0.045f,
         0.24f},
        // among the worlds: wide pads, a few high bells
        {"Music/Universe",
         56,
         8,
         {{0, {0, 4, 7, 11}}, {8, {0, 4, 7, 11}}, {10, {0, 4, 7, 14}}, {5, {0, 4, 7, 11}}},
         MAJOR,
         Lead::Bell,
         72,
         88,
         0.65,
         false,
         false,
         false,
         505,
         0.055f,
         0.13f},
        // the spell undone: C major, bell arpeggios rising to the home chord, which rings out
        {"Music/End",
         84,
         6,
         {{0, {0, 4, 7}},
          {9, {0, 3, 7}},
          {5, {0, 4, 7, 14}},
          {7, {0, 4, 7}},
          {5, {0, 4, 7}},
          {7, {0, 5, 7}}},
         MAJOR,
         Lead::Bell,
         67,
         88,
         0.15,
         true,
         false,
         false,
         606,
         0.05f,
         0.17f,
         true},
    };
    std::vector<Sound> out;
    for (const Song& song : songs)
        out.push_back({song.file, Render(song), !song.ends});
    return out;
}

}  // namespace soundgen
