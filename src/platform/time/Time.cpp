/*
 * Answers time queries from the current engine's time state. Without an engine, times and the
 * frame count read 0, the scale reads 1 and setting the scale does nothing.
 */
#include "platform/time/Time.h"

#include "platform/core/Engine.h"

namespace platform {
namespace {
Engine::TimeState* State() {
    Engine* e = Engine::CurrentOrNull();
    return e ? &e->time() : nullptr;
}
}  // namespace

float Time::time() {
    return State() ? static_cast<float>(State()->time) : 0.0f;
}
float Time::deltaTime() {
    return State() ? static_cast<float>(State()->deltaTime) : 0.0f;
}
float Time::unscaledTime() {
    return State() ? static_cast<float>(State()->unscaledTime) : 0.0f;
}
float Time::unscaledDeltaTime() {
    return State() ? static_cast<float>(State()->unscaledDeltaTime) : 0.0f;
}
float Time::realtimeSinceStartup() {
    return unscaledTime();
}
// Avoids the narrowing to float, whose steps near 100000 seconds are already about 0.008.
double Time::timeAsDouble() {
    return State() ? State()->time : 0.0;
}
double Time::realtimeAsDouble() {
    return State() ? State()->unscaledTime : 0.0;
}
float Time::timeScale() {
    return State() ? State()->timeScale : 1.0f;
}
void Time::timeScale(float scale) {
    // Negative scales are stored as 0, so -2 pauses game time.
    if (State())
        State()->timeScale = scale < 0.0f ? 0.0f : scale;
}
int Time::frameCount() {
    return State() ? State()->frameCount : 0;
}

}  // namespace platform
