#pragma once
// The feedback screen ("Feedback"): asks for a rating or a mail. Either one switches the start
// panel's feedback offer off before it leaves; back returns to "Start".
#include "framework/app/InterfaceScene.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
}

namespace framework {

class InterfaceFeedback : public InterfaceScene {
  public:
    platform::Ref<platform::Image> imageFeedback;

    void Initialize();
    void OnClickBack();
    void OnRate();
    void OnContact();
    void RemoveFeedbackHeart();

  protected:
    void Start() override;
    void Update() override;

  private:
    bool leaving = false;
};

}  // namespace framework
