#pragma once
// The framework's application object: one instance for the whole run, kept across scene loads,
// with the in-memory debug log and the per-game hooks the game's application answers.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace framework {

class MireloApp : public platform::Component {
  public:
    // The surviving instance, or nullptr.
    static MireloApp* Instance();

    // The in-memory debug log (copied to the clipboard from the about screen).
    static void AddLineToLog(const std::string& line);
    static const std::vector<std::string>& GetLog();

    // Whether a scene fade is running (taps on maps and voxels are ignored meanwhile).
    bool IsFading() const { return fadingOut || fadingIn; }
    // Runs the one-time start-up now if it has not run yet (it runs on the object's first frame
    // otherwise); for callers that hand state to the application before that frame.
    void EnsureInitialized();

    // Loads a scene by name (with the fades when the scene flow has them).
    static void LoadAppScene(const std::string& sceneName);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // hooks for the game
    virtual void FirstTimeSpecificInitialization() {}

    bool fadingOut = false;
    bool fadingIn = false;

  private:
    bool initialized = false;
};

}  // namespace framework
