#pragma once
// A pop-up frame with a title, a row of tabs and OK/back actions, used by the colour chooser.
// OK calls its OK callback, back (or the back key) its cancel callback; either closes and
// destroys the overlay. Opened without a tab index it hides the tab row and shows tab 0 alone.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Font;
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace framework {

class TabInfo : public platform::Component {
  public:
    platform::Ref<platform::Image> activeImage;
    platform::Ref<platform::GameObject> activeBorder;
    platform::Ref<platform::Text> text;
};

class OverlayTabController : public platform::Component {
  public:
    static constexpr int ACTIVE_ALPHA = 255;
    static constexpr int INACTIVE_ALPHA = 160;

    platform::Ref<platform::GameObject> tabHeader;
    platform::Ref<platform::RectTransform> rectTransformBody;
    int currentTabIndex = 0;
    std::function<void(int)> onTabLoadedCallback;
    std::vector<platform::Ref<TabInfo>> tabInfoList;
    platform::Ref<platform::GameObject> overlayBackground;
    std::function<void()> onOkCallback;
    std::function<void()> onCancelCallback;
    platform::Ref<platform::Text> textTitle;
    platform::Ref<platform::GameObject> okButton;

    void Initialize(std::function<void(int)> onTabLoaded, int initialTabIndex,
                    std::shared_ptr<platform::Font> titleFont, platform::GameObject* background,
                    const std::string& titleText);
    void LoadTab(int tabIndex);
    void ReloadCurrentTab() { LoadTab(currentTabIndex); }
    void OnTabClick(int index);
    void OnClickOk();
    void OnClickBack() { Cancel(); }
    void Cancel();
    void OnClose();

  protected:
    void Update() override;

  private:
    bool closed = false;
};

}  // namespace framework
