#pragma once
// What the audio manager asks of the application, given to it by the application object at
// start-up (MireloAudioManager::SetAppLink). An answer that is not given counts as the answer of
// an app that plays everything: sound on, background music and ambient sounds, no screenshot
// simulation, and a counter of added sounds that is not kept.
#include <functional>

namespace framework {

struct MireloAudioAppLink {
    std::function<bool()> soundEnabled;        // the app's sound setting
    std::function<bool()> hasBackgroundMusic;  // read at InitializeAudio and every frame
    std::function<bool()> hasAmbientSounds;
    // A store-asset simulation of the screenshot type is running (sounds stay off meanwhile).
    std::function<bool()> screenshotSimulationRunning;
    // The app's lifetime count of sounds the user added.
    std::function<int()> numExternalAddedSounds;
    std::function<void(int)> setNumExternalAddedSounds;
};

}  // namespace framework
