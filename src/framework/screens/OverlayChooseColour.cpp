/*
 * Builds the swatch grid and tracks which colour is selected. ShowColorChooser stores the request
 * and starts the tab frame, which calls back into OnTabLoaded to create one swatch per entry of
 * colorList. A swatch reports its index to PickColour, which updates currentColor and passes it to
 * onColorChanged; the frame's OK later hands currentColor to onOkAction. The callbacks hold Refs
 * instead of raw pointers, so they do nothing once their target is gone.
 */
#include "framework/screens/OverlayChooseColour.h"

#include "framework/screens/OverlayTabController.h"
#include "framework/tools/MireloColorTools.h"
#include "framework/tools/MireloTools.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace framework {
using platform::Color;

namespace {
// The colour as 8-bit channels and back.
Color Rounded(Color c) {
    // Clamps to 0..1 and rounds to the nearest of 256 steps, so colours less than a step apart can
    // compare equal: 0.5 gives 127.5 + 0.5 = 128, hence 128/255, and 1.2 is first cut to 1.
    auto q = [](float v) {
        float clamped = v < 0 ? 0 : v > 1 ? 1 : v;
        return static_cast<float>(static_cast<int>(clamped * 255.0f + 0.5f)) / 255.0f;
    };
    return Color(q(c.r), q(c.g), q(c.b), q(c.a));
}
}  // namespace

void OverlayChooseColorItem::InitializePaletteColour(
    platform::Transform* parent, platform::ToggleGroup* group,
    std::vector<platform::Ref<platform::Toggle>>& toggleButtons, Color color, int index,
    std::function<void(int)> onPick, bool isEnabled) {
    callback = std::move(onPick);
    colourIndex = index;
    platform::Toggle* t = toggle.Get();
    if (t)
        t->interactable(isEnabled);
    if (platform::Image* b = border.Get())
        b->gameObject()->SetActive(isEnabled);
    if (platform::Image* background = imageBackground.Get()) {
        Color shown = color;
        if (!isEnabled)
            shown.a = DISABLED_ALPHA;
        background->color = shown;
    }
    if (platform::Image* check = imageCheckmark.Get())
        check->color = MireloColorTools::GetContrastColor(MireloColorTools::ColorToString(color));
    transform()->SetParent(parent, false);
    transform()->localScale({1, 1, 1});
    if (t) {
        t->group(group);
        platform::Ref<OverlayChooseColorItem> self = this;
        t->onValueChanged.AddListener([self](bool value) {
            if (OverlayChooseColorItem* item = self.Get())
                item->OnValueChanged(value);
        });
        // Disabled swatches are added too, which keeps a toggle's position equal to its colour
        // index; this relies on each swatch having a toggle.
        toggleButtons.emplace_back(t);
    }
}

// The new value is ignored, so a toggle going off reports its index just like one going on;
// PickColour then checks whether the group still has a selection.
void OverlayChooseColorItem::OnValueChanged(bool) {
    if (callback)
        callback(colourIndex);
}

void OverlayChooseColour::ShowColorChooser(bool allowCustomColors, const std::vector<Color>& colors,
                                           std::shared_ptr<platform::Font> titleFont,
                                           const std::string& titleText, Color initialColor,
                                           std::function<void(Color)> onOk,
                                           const std::vector<Color>* excluded,
                                           platform::GameObject* overlayBackground,
                                           std::function<void(Color)> onChanged) {
    // The request is stored before the frame is initialised, because Initialize loads a tab at
    // once and OnTabLoaded reads colorList, excludedColors and currentColor.
    currentColor = initialColor;
    colorList = colors;
    int initialIndex = MireloColorTools::GetColorIndex(initialColor, colorList);
    platform::Ref<OverlayChooseColour> self = this;
    OverlayTabController* frame = overlayTabController.Get();
    if (frame) {
        frame->onOkCallback = [self] {
            if (OverlayChooseColour* c = self.Get())
                c->OnColorChosen();
        };
        frame->onCancelCallback = [self] {
            if (OverlayChooseColour* c = self.Get())
                c->OnCancel();
        };
    }
    // A null list means nothing is excluded; otherwise the entries are copied, so the caller's
    // vector need not outlive this call.
    excludedColors = excluded ? *excluded : std::vector<Color>{};
    onOkAction = std::move(onOk);
    onColorChanged = std::move(onChanged);
    if (overlayBackground)
        overlayBackground->SetActive(true);
    if (!frame) {
        OnTabLoaded(TAB_INDEX_STOCK);
        return;
    }
    // With custom colours the stock tab opens only for a colour found past the first place.
    int initialTab = !allowCustomColors  ? -1
                     : initialIndex >= 1 ? TAB_INDEX_STOCK
                                         : TAB_INDEX_CUSTOM;
    frame->Initialize(
        [self](int tab) {
            if (OverlayChooseColour* c = self.Get())
                c->OnTabLoaded(tab);
        },
        initialTab, std::move(titleFont), overlayBackground, titleText);
}

// Runs for each tab load. The old content goes first, and toggleButtons is cleared with it,
// because its entries belong to the deleted swatches. Only the stock tab goes on to build a grid.
void OverlayChooseColour::OnTabLoaded(int tabIndex) {
    MireloTools::DeleteAllChildren(transformViewport.Get());
    toggleButtons.clear();
    toggleGroup = nullptr;
    if (tabIndex != TAB_INDEX_STOCK || !transformViewport)
        return;
    platform::GameObject* stock =
        platform::Instantiate(stockTabContentTemplate, transformViewport.Get());
    auto* palette = stock->GetComponent<OverlayChooseColorPaletteController>();
    platform::ToggleGroup* group = palette ? palette->toggleGroupPaletteGrid.Get() : nullptr;
    toggleGroup = group;
    platform::Transform* parent = group ? group->transform() : stock->transform();
    platform::Ref<OverlayChooseColour> self = this;
    for (size_t k = 0; k < colorList.size(); ++k) {
        Color rounded = Rounded(colorList[k]);
        bool excluded = false;
        // Both sides are rounded, so an excluded 0.5001 still matches a listed 0.5: each becomes
        // 128/255.
        for (const Color& e : excludedColors)
            if (Rounded(e).r == rounded.r && Rounded(e).g == rounded.g &&
                Rounded(e).b == rounded.b && Rounded(e).a == rounded.a)
                excluded = true;
        platform::GameObject* swatch = platform::Instantiate(colorItemTemplate, parent);
        if (auto* item = swatch->GetComponent<OverlayChooseColorItem>())
            item->InitializePaletteColour(
                parent, group, toggleButtons, colorList[k], static_cast<int>(k),
                [self](int index) {
                    if (OverlayChooseColour* c = self.Get())
                        c->PickColour(index);
                },
                !excluded);
    }
    // Needs the complete toggleButtons, so it follows the loop. An index outside that list selects
    // nothing.
    SetActiveToggle(MireloColorTools::GetColorIndex(currentColor, colorList));
    if (platform::ScrollRect* scroll = scrollRect.Get()) {
        scroll->vertical = verticalScroll;
        scroll->content = stock->GetComponent<platform::RectTransform>();
    }
}

void OverlayChooseColour::PickColour(int colourIndex) {
    if (colourIndex < 0 || colourIndex >= static_cast<int>(colorList.size()))
        return;
    currentColor = colorList[static_cast<size_t>(colourIndex)];
    if (onColorChanged)
        onColorChanged(currentColor);
    platform::ToggleGroup* group = toggleGroup.Get();
    // When the press switched the selected swatch off and none is left on, it is switched back on,
    // so the grid keeps a selection. Any callback this sets off finds a toggle on and only reports
    // the colour again.
    if (group && !group->AnyTogglesOn())
        SetActiveToggle(colourIndex);
}

// Takes a colour directly, without checking it against colorList and without moving the toggle
// selection.
void OverlayChooseColour::PickColour(Color color) {
    currentColor = color;
    if (onColorChanged)
        onColorChanged(color);
}

void OverlayChooseColour::SetActiveToggle(int index) {
    if (index < 0 || index >= static_cast<int>(toggleButtons.size()))
        return;
    if (platform::Toggle* t = toggleButtons[static_cast<size_t>(index)].Get())
        t->isOn(true);
}

platform::Toggle* OverlayChooseColour::GetToggleByColor(Color c) const {
    int index = MireloColorTools::GetColorIndex(c, colorList);
    // toggleButtons is empty until the stock tab has been loaded, so a listed colour can still
    // give null here.
    if (index < 0 || index >= static_cast<int>(toggleButtons.size()))
        return nullptr;
    return toggleButtons[static_cast<size_t>(index)].Get();
}

void OverlayChooseColour::OnColorChosen() {
    if (onOkAction)
        onOkAction(currentColor);
}

bool OverlayChooseColour::IsShown() const {
    return gameObject()->activeInHierarchy();
}

}  // namespace framework
