#pragma once
// The ambient sounds of the world scenes: a voice on a scene object holding one of the game's
// ambient sound files ("Sounds/Ambient/<id>"), marked for the audio manager, which finds it when
// the scene starts and starts it then when it loops; the others wait until the game asks for
// their id (the city train's pass).
#include <string>

namespace platform {
class GameObject;
}

namespace content {

void AddAmbientSound(platform::GameObject& object, const std::string& id, bool loop, float volume);

}  // namespace content
