#pragma once
// The other-apps screen ("Apps"): a scrolling catalogue of the maker's apps as the application
// lists them, heading rows and app rows; a row opens the app's store page. Back returns to the
// scene that opened it ("Start" when none is remembered).
#include <vector>

#include "framework/app/InterfaceScene.h"
#include "framework/screens/AppInfo.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace framework {

class SlotAppController : public platform::Component {
  public:
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Image> imageIcon;
    platform::Ref<platform::Text> textName;
    platform::Ref<platform::Text> textDescription;
    std::optional<AppInfo> appInfo;

    void InitializeSlotApp(const AppInfo& info);
    void OnClick();
};

class SlotTextController : public platform::Component {
  public:
    platform::Ref<platform::Text> text;
    void InitializeSlotText(const std::string& value);
};

class InterfaceApps : public InterfaceScene {
  public:
    platform::Ref<platform::Transform> content;
    platform::Ref<platform::RectTransform> rectTransformViewport;
    platform::Template slotAppTemplate;
    platform::Template slotTextTemplate;
    // one icon per app id (iconRubblex is icons[Rubblex])
    std::vector<platform::Sprite> icons;

    void ClickBack();

  protected:
    void Start() override;
    void Update() override;

  private:
    bool leaving = false;
};

}  // namespace framework
