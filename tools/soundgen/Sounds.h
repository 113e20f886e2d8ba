#pragma once
// The game's sounds, each a recipe of the synth's building blocks: short effects, steady ambient
// loops and a calm music loop per kind of scene.
#include <string>
#include <vector>

#include "Synth.h"

namespace soundgen {

struct Sound {
    std::string file;  // path under the sounds folder, without extension
    Samples samples;
    bool loops = false;
};

std::vector<Sound> MakeEffects();
std::vector<Sound> MakeAmbient();
std::vector<Sound> MakeMusic();

}  // namespace soundgen
