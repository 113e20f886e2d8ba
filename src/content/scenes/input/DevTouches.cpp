// Developer scene "DevTouches": prints every touch the game sees, one line a frame and touch,
// so input journals can be checked from the command line.
#include <cstdio>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace content {
namespace {

// The fallback stands after the switch, not in a default case, so compilers can still warn about
// an enumerator without a case.
const char* PhaseName(platform::TouchPhase phase) {
    switch (phase) {
        case platform::TouchPhase::Began:
            return "began";
        case platform::TouchPhase::Moved:
            return "moved";
        case platform::TouchPhase::Stationary:
            return "stationary";
        case platform::TouchPhase::Ended:
            return "ended";
        case platform::TouchPhase::Canceled:
            return "canceled";
    }
    return "?";
}

class TouchPrinter : public platform::Component {
  protected:
    void Update() override {
        for (const platform::Touch& t : platform::Input::touches()) {
            // A resting finger would print on every frame. Skipping it leaves gaps in the frame
            // numbers while a touch is held still.
            if (t.phase == platform::TouchPhase::Stationary)
                continue;
            // A finger going down gives, for example, "frame 12 touch 0 began 540 960".
            std::printf("frame %d touch %d %s %g %g\n", platform::Time::frameCount(), t.fingerId,
                        PhaseName(t.phase), t.position.x, t.position.y);
        }
        if (platform::Input::GetKeyDown(platform::KeyCode::Escape))
            std::printf("frame %d back\n", platform::Time::frameCount());
        if (float wheel = platform::Input::mouseScrollDelta().y; wheel != 0.0f)
            std::printf("frame %d wheel %g\n", platform::Time::frameCount(), wheel);
        // Stdout is usually block buffered when piped or sent to a file, so without the flush
        // lines would come late, or be lost if the process is killed.
        std::fflush(stdout);
    }
};

void BuildDevTouches() {
    platform::GameObject::Create("TouchPrinter")->AddComponent<TouchPrinter>();
}

// Constructed at static initialisation, which makes the scene known by name before any is loaded.
platform::SceneRegistration registration("DevTouches", &BuildDevTouches);

}  // namespace
}  // namespace content
