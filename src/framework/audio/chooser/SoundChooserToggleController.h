#pragma once
// One entry of the sound chooser's list: a toggle with the sound's name, a lock over a sound
// that cannot be chosen (it still previews) and a bin for the user's own sounds.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"

namespace platform {
class Button;
class GameObject;
class RectTransform;
class Text;
class Toggle;
class ToggleGroup;
class Transform;
}  // namespace platform

namespace framework {

class AudioElement;

class SoundChooserToggleController : public platform::Component {
  public:
    using Element = std::shared_ptr<AudioElement>;

    platform::Toggle* toggleSound = nullptr;
    platform::Text* textLabel = nullptr;
    platform::GameObject* lockObject = nullptr;
    platform::GameObject* trashBinObject = nullptr;
    platform::RectTransform* rectTransform = nullptr;
    // buttons over the label, the lock and the bin
    platform::Button* buttonLabel = nullptr;
    platform::Button* buttonLock = nullptr;
    platform::Button* buttonDelete = nullptr;

    std::function<void(const Element&)> onSoundSelectedCallback;
    std::function<void(const Element&)> onExternalSoundDeletedCallback;
    bool isEnabled = false;

    const Element& ResultSound() const { return resultSound; }

    void Initialize(platform::Transform* transformParent, platform::ToggleGroup* toggleGroup,
                    const std::string& text, bool isOn, Element soundElement,
                    std::function<void(const Element&)> onSoundSelected,
                    std::function<void(const Element&)> onExternalSoundDeleted);
    // An invisible entry that is on: the group's selection when no listed sound is.
    void InitializeHidden(platform::Transform* transformParent, platform::ToggleGroup* toggleGroup);

    void OnValueChanged(bool newValue);
    void OnClickLabel();
    void OnClickLock();
    void OnSoundSelected();
    void OnClickDelete();
    void DisableCallback() { isEnabled = false; }

  protected:
    void Awake() override;

  private:
    Element resultSound;
};

}  // namespace framework
