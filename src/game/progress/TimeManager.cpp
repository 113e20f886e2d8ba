/*
 * Stops game time by setting the scale to zero and puts the remembered scale back on resume.
 */
#include "game/progress/TimeManager.h"

#include "platform/time/Time.h"

namespace game {

void TimeManager::Pause() {
    // A second pause would otherwise remember the zero scale, and Resume would leave time stopped.
    if (!running)
        return;
    lastScale = platform::Time::timeScale();
    platform::Time::timeScale(0.0f);
    running = false;
}

void TimeManager::Resume() {
    if (running)
        return;
    platform::Time::timeScale(lastScale);
    running = true;
}

void TimeManager::SetBaseScale(float baseScale) {
    // During a pause only the remembered value changes; Resume applies it.
    lastScale = baseScale;
    if (running)
        platform::Time::timeScale(baseScale);
}

}  // namespace game
