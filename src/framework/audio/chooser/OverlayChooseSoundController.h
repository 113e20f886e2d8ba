#pragma once
// The sound chooser: an overlay that lists the app's stock sounds and, when the app allows it,
// the sounds the user added (a second tab), previews each sound when it is selected, and hands
// the chosen one to its caller on OK. While it is open the sound is on (previews are heard);
// cancel puts the setting back as it was, OK leaves it on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace platform {
class Font;
class GameObject;
class ScrollRect;
class ToggleGroup;
}  // namespace platform

namespace framework {

class AudioElement;
class SoundChooserFrame;
class SoundChooserToggleController;

class OverlayChooseSoundController : public platform::Component {
  public:
    using Element = std::shared_ptr<AudioElement>;
    static constexpr int TAB_INDEX_DEFAULT = 0;
    static constexpr int TAB_INDEX_EXTERNAL = 1;

    platform::Template soundTemplate;  // one entry, with a SoundChooserToggleController
    platform::GameObject* soundGroup = nullptr;
    platform::ScrollRect* scrollRect = nullptr;
    platform::ToggleGroup* toggleGroup = nullptr;
    SoundChooserFrame* overlayTabController = nullptr;
    platform::Template addExternalSoundTemplate;  // the user's tab: the entry to add a sound

    void InitializeSoundOverlay(
        std::shared_ptr<platform::Font> titleFont, const std::string& titleText,
        Element currentSound, std::function<void(const Element&)> onOk,
        std::function<void(const Element&, const Element&)> onDeleteExternalSound,
        platform::GameObject* overlayBackground);

    bool ShouldShowTabs() const;
    std::vector<Element> GetTabSounds(int tabIndex) const;
    void OnTabLoaded(int tabIndex);
    void OnSelectSound(const Element& element);
    void OnDeleteExternalSound(const Element& element);
    void OnAddNewExternalSound() {}
    // The toggle of the first entry labelled with the element's friendly name.
    SoundChooserToggleController* FindToggleBySoundName(const Element& element) const;

    const Element& SelectedSound() const { return selectedSound; }
    const Element& CurrentSound() const { return currentSound; }
    const std::vector<platform::Ref<SoundChooserToggleController>>& SoundToggles() const {
        return soundToggles;
    }
    SoundChooserToggleController* HiddenToggle() const { return hiddenToggle.Get(); }

  private:
    void OnOk();
    void OnCancel();

    platform::Ref<SoundChooserToggleController> hiddenToggle;
    std::function<void(const Element&)> onOkCallback;
    std::function<void(const Element&, const Element&)> onDeleteExternalSoundCallback;
    Element selectedSound;
    Element currentSound;
    std::vector<platform::Ref<SoundChooserToggleController>> soundToggles;
    bool wasSoundEnabled = true;
};

}  // namespace framework
