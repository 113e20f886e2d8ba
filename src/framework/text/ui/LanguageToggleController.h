#pragma once
// One entry of the settings screen's language list: a toggle labelled with the language's own
// name. Turning it on switches the app to that language, stores it and refreshes every text
// of the loaded scenes.
#include <functional>
#include <string>

#include "framework/text/MireloLanguage.h"
#include "platform/core/Component.h"

namespace platform {
class Button;
class Text;
class Toggle;
class ToggleGroup;
class Transform;
}  // namespace platform

namespace framework {

class LanguageToggleController : public platform::Component {
  public:
    platform::Toggle* toggle = nullptr;
    platform::Text* textLabel = nullptr;
    platform::Button* buttonLabel = nullptr;  // over the label, so a tap on the name counts too
    MireloLanguage language = MireloLanguage::English;
    std::function<void()> onChangeLanguageCallback;
    bool isEnabled = false;

    void Initialize(platform::Transform* transformParent, platform::ToggleGroup* toggleGroup,
                    MireloLanguage language, const std::string& languageLabel,
                    std::function<void()> onChangeLanguage);
    void OnClickLabel();
    void OnValueChanged(bool newValue);
    void DisableCallback() { isEnabled = false; }

  protected:
    // Connects the toggle and the label button to the handlers above.
    void Awake() override;
};

}  // namespace framework
