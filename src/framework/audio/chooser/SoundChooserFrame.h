#pragma once
// What the sound chooser needs of the tabbed overlay frame it sits in (a title, a row of tabs,
// OK and back): the frame calls onTabLoaded with the index of each tab it loads, and its OK and
// cancel actions, then closes. With the initial tab −1 it hides its tab row and loads tab 0.
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Font;
class GameObject;
}  // namespace platform

namespace framework {

class SoundChooserFrame {
  public:
    virtual ~SoundChooserFrame() = default;
    virtual void SetOkAction(std::function<void()> onOk) = 0;
    virtual void SetCancelAction(std::function<void()> onCancel) = 0;
    virtual void Initialize(std::function<void(int)> onTabLoaded, int initialTabIndex,
                            std::shared_ptr<platform::Font> titleFont,
                            platform::GameObject* overlayBackground,
                            const std::string& titleText) = 0;
    virtual int CurrentTabIndex() const = 0;
    virtual void ReloadCurrentTab() = 0;
};

}  // namespace framework
