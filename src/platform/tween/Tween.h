#pragma once
// The tween module: what the game may use.
//   Tween        "move to" tweens on scene objects with named parameters; pause, resume, stop
//   TweenArgs    the named parameters (Tween::Hash builds them)
//   Ease         easing curves by name ("linear", "easeInOutQuad", ...)
//   Operations   named operations of an object, called by "oncomplete", animation events and
//                timelines
//
// Parameters of MoveTo (names without regard to case):
//   position     Vector3 or Transform*: where the object goes (world space unless islocal)
//   time         seconds of game time; 0 arrives in the next frame (default 1)
//   speed        units per second, instead of time
//   delay        seconds to wait before moving (default 0)
//   easetype     an Ease name (default "linear")
//   islocal      true: position is in the parent's space
//   looktarget   Vector3 or Transform*: the object turns to face it while moving
//   looktime     seconds the turn takes (default: the tween's time); never longer than the move
//   oncomplete   the name of an operation (see Operations) or an action, run once at the end
//   oncompletetarget  GameObject* whose operation is called (default: the moved object)
#include <functional>

#include "platform/tween/Ease.h"
#include "platform/tween/Operations.h"
#include "platform/tween/TweenArgs.h"

namespace platform {

class GameObject;

class Tween {
  public:
    template <class... Args>
    static TweenArgs Hash(Args&&... args) {
        static_assert(sizeof...(Args) % 2 == 0, "Tween::Hash takes name/value pairs");
        TweenArgs out;
        detail::FillTweenArgs(out, std::forward<Args>(args)...);
        return out;
    }

    // Starts moving `target`; a move already running on it stops (without its completion).
    // False, with a log line naming the parameter, when the arguments are unusable; nothing
    // starts then.
    static bool MoveTo(GameObject* target, const TweenArgs& args);
    static bool MoveTo(GameObject* target, Vector3 position, float time);

    // Every running tween holds where it is; Resume lets them go on from there. Tweens started
    // while paused run.
    static void Pause();
    static void Resume();
    static void Pause(GameObject* target);
    static void Resume(GameObject* target);
    // Stops tweens without calling their completion.
    static void Stop();
    static void Stop(GameObject* target);

    static int Count();
    static int Count(GameObject* target);
};

}  // namespace platform
