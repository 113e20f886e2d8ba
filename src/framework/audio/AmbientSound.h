#pragma once
// Marks an audio source of a scene as one of the scene's ambient sounds: the audio manager finds
// it when the scene starts, starts it at once when it loops, and otherwise plays it when asked
// for its id. Its values come with the scene; it has no behaviour of its own.
#include <string>

#include "platform/core/Component.h"

namespace platform {
class AudioSource;
}

namespace framework {

class AmbientSound : public platform::Component {
  public:
    platform::AudioSource* audioSource = nullptr;
    std::string id;
    bool loop = false;
};

}  // namespace framework
