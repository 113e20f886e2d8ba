#pragma once
// Answers for the audio manager in place of the application object's (MireloAudioManager::
// SetAppLink): for tests, and for the store-asset simulator's question. Each answer given here
// wins; for the others the manager asks the application object, and without one counts on an app
// that plays everything: sound on, background music and ambient sounds, no screenshot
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
