#pragma once
// What the player hears as a whole: the master volume over every voice, and a pause that holds
// every voice where it is (sources keep reporting isPlaying; their time stands still).
namespace platform {

struct AudioListener {
    static float volume();  // 0 .. 1, 1 at start
    static void volume(float volume);
    static bool pause();
    static void pause(bool paused);
};

}  // namespace platform
