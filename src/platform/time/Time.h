#pragma once
// Game time (scaled by timeScale) and real time, both taken from the frame loop's clock.
namespace platform {

struct Time {
    static float time();                  // game seconds since start-up, scaled
    static float deltaTime();             // game seconds of this frame
    static float unscaledTime();          // real seconds since start-up at this frame
    static float unscaledDeltaTime();     // real seconds of this frame
    static float realtimeSinceStartup();  // same as unscaledTime: replays stay exact
    static double timeAsDouble();
    static double realtimeAsDouble();
    static float timeScale();
    static void timeScale(float scale);  // 0 pauses game time, 10 runs it ten times faster
    static int frameCount();
    // A frame is never counted longer than this much real time (a stall does not jump the game).
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;
};

}  // namespace platform
