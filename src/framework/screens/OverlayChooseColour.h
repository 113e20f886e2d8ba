/*
 * Declares the chooser and the two components that its templates carry. OverlayChooseColour owns
 * the colours, the callbacks and the list of toggles; a swatch knows only its own parts, its index
 * and whom to call, and the palette controller merely points at the group that the toggles join.
 * ShowColorChooser has to run first, as it supplies the list and callbacks that the other methods
 * work with.
 */
#pragma once
// The colour chooser: a pop-up grid of colour swatches that act as exclusive toggles, inside the
// tabbed overlay frame. Every change of the selection is reported, and OK reports the chosen
// colour; back leaves the selection as it was. Colours in the excluded list show faded and
// cannot be picked.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/math/Color.h"

namespace platform {
class Font;
class GameObject;
class Image;
class ScrollRect;
class Toggle;
class ToggleGroup;
}  // namespace platform

namespace framework {

class OverlayTabController;

class OverlayChooseColorPaletteController : public platform::Component {
  public:
    platform::Ref<platform::ToggleGroup> toggleGroupPaletteGrid;
};

class OverlayChooseColorItem : public platform::Component {
  public:
    // Alpha of an excluded swatch, about 0.125; its red, green and blue stay as they are.
    static constexpr float DISABLED_ALPHA = 32.0f / 255.0f;
    platform::Ref<platform::Image> imageBackground;
    platform::Ref<platform::Image> imageCheckmark;
    platform::Ref<platform::Toggle> toggle;
    platform::Ref<platform::Image> border;
    std::function<void(int)> callback;
    // Position in the chooser's colorList, handed to callback on every toggle change.
    int colourIndex = 0;

    // Expects a freshly instantiated swatch: each call adds one more listener and one more entry
    // in toggleButtons.
    void InitializePaletteColour(platform::Transform* parent, platform::ToggleGroup* toggleGroup,
                                 std::vector<platform::Ref<platform::Toggle>>& toggleButtons,
                                 platform::Color color, int colourIndex,
                                 std::function<void(int)> callback, bool isEnabled);
    void OnValueChanged(bool value);
};

class OverlayChooseColour : public platform::Component {
  public:
    static constexpr int TAB_INDEX_STOCK = 0;
    static constexpr int TAB_INDEX_CUSTOM = 1;

    platform::Template colorItemTemplate;  // carries an OverlayChooseColorItem
    platform::Ref<platform::Transform> transformViewport;
    platform::Ref<OverlayTabController> overlayTabController;
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Template stockTabContentTemplate;  // carries an OverlayChooseColorPaletteController
    // Copied to the scroll rect each time the stock tab is built, so a later change waits for the
    // next load.
    bool verticalScroll = true;

    void ShowColorChooser(bool allowCustomColors, const std::vector<platform::Color>& colorList,
                          std::shared_ptr<platform::Font> titleFont, const std::string& titleText,
                          platform::Color initialColor, std::function<void(platform::Color)> onOk,
                          const std::vector<platform::Color>* excludedColors,
                          platform::GameObject* overlayBackground,
                          std::function<void(platform::Color)> onColorChanged);
    void OnTabLoaded(int tabIndex);
    void PickColour(int colourIndex);
    void PickColour(platform::Color color);
    void SetActiveToggle(int index);
    platform::Toggle* GetToggleByColor(platform::Color c) const;
    void OnColorChosen();
    // Nothing is undone: changes already reported through onColorChanged stand, and onOkAction is
    // not called.
    void OnCancel() {}
    const std::vector<platform::Color>& GetColorList() const { return colorList; }
    bool IsShown() const;
    platform::Color CurrentColor() const { return currentColor; }
    const std::vector<platform::Ref<platform::Toggle>>& ToggleButtons() const {
        return toggleButtons;
    }

  private:
    // The latest pick, or the initial colour until there is one; it need not occur in colorList.
    platform::Color currentColor;
    std::vector<platform::Color> colorList;
    std::vector<platform::Color> excludedColors;
    std::function<void(platform::Color)> onOkAction;
    std::function<void(platform::Color)> onColorChanged;
    platform::Ref<platform::ToggleGroup> toggleGroup;
    // Refilled on each stock tab load in colorList order, and empty on other tabs.
    std::vector<platform::Ref<platform::Toggle>> toggleButtons;
};

}  // namespace framework
