#pragma once
// The base of every scene's controller: it sets its scene up, registers with the application
// object at the end of its start-up (OnSceneStarted), handles the back key and keeps the stack
// of pop-ups shown over the scene.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Canvas;
}

namespace framework {

class PopUpController;

class InterfaceScene : public platform::Component {
  public:
    static constexpr float VIDEO_RECTTRANSFORM_WIDTH = -700.0f;

    // editor reference; may be absent
    platform::Ref<platform::Canvas> mainCanvas;

    // `mainCanvas` when set, else the first canvas of the scene.
    platform::Canvas* GetMainCanvas() const;

    // pop-ups
    bool IsPopUpVisible() const { return !popUps.empty(); }
    void RegisterPopUp(PopUpController* popUp);
    void OnPopUpClosed();
    // Closes the top pop-up when it may be cancelled; one that may not stays.
    void CancelCurrentPopUp();

    virtual bool IsInterfaceStart() const { return false; }
    virtual void OnSceneResolutionChanged() {}
    virtual void OnSceneBack() {}
    // The scene was kept under the screens on top and is on screen again, as it was (its Start
    // does not run again); the application object calls it at the start of the first frame
    // after. The base registers with the application object as a scene start does (which fades
    // it in); a controller that adds its own steps (texts in the language chosen meanwhile,
    // music, panels) calls it last.
    virtual void OnSceneReturned();
    // Puts the scene's canvas on the video background for a recorded video; returns the canvas.
    virtual platform::Canvas* PrepareSceneForVideoSimulation();

  protected:
    // Controllers with their own per-frame work call this first.
    void Update() override;

  private:
    std::vector<platform::Ref<PopUpController>> popUps;
};

}  // namespace framework
