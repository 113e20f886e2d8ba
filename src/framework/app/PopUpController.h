#pragma once
// A generic pop-up panel over a scene: it registers on its scene controller's pop-up stack when
// shown, and its buttons close it with an answer. The back key cancels the top pop-up when it
// may be cancelled.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace framework {

class InterfaceScene;

class PopUpController : public platform::Component {
  public:
    bool destroyWhenClosed = true;

    framework::InterfaceScene* InterfaceScene() const { return interfaceScene.Get(); }

    void ShowPopUp();
    void OnPopUpOk();
    void OnPopUpCancel();
    void ClosePopUp();

    virtual bool IsCancelablePopUp() const { return true; }
    // A derived pop-up reacts to the answer here.
    virtual void OnBeforePopUpClosed(bool /*ok*/) {}

  private:
    platform::Ref<framework::InterfaceScene> interfaceScene;
};

}  // namespace framework
