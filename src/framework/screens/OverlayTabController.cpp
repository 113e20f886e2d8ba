/*
 * Marks the active tab, tells the owner which tab to fill, and takes the whole overlay down on OK
 * or cancel. Initialize stores the owner's callback and loads the first tab before it returns, so
 * the owner must be ready to build content when it calls. The closed flag lets only the first OK
 * or cancel reach its callback.
 */
#include "framework/screens/OverlayTabController.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace framework {

void OverlayTabController::Initialize(std::function<void(int)> onTabLoaded, int initialTabIndex,
                                      std::shared_ptr<platform::Font> titleFont,
                                      platform::GameObject* background,
                                      const std::string& titleText) {
    onTabLoadedCallback = std::move(onTabLoaded);
    overlayBackground = background;
    if (platform::Text* title = textTitle.Get()) {
        if (titleFont)
            title->font = std::move(titleFont);
        title->text = titleText;
    }
    if (initialTabIndex != -1) {
        LoadTab(initialTabIndex);
        return;
    }
    platform::GameObject* header = tabHeader.Get();
    platform::RectTransform* body = rectTransformBody.Get();
    if (header && body) {
        header->SetActive(false);
        // With the header hidden, a top offset of 0 lets the body reach its upper anchor and fill
        // the freed space.
        platform::Vector2 offsetMax = body->offsetMax();
        offsetMax.y = 0;
        body->offsetMax(offsetMax);
    }
    LoadTab(0);
}

void OverlayTabController::LoadTab(int tabIndex) {
    for (size_t i = 0; i < tabInfoList.size(); ++i) {
        TabInfo* tab = tabInfoList[i].Get();
        if (!tab)
            continue;
        // An index outside the list marks every tab inactive, yet the callback still receives it.
        bool active = static_cast<int>(i) == tabIndex;
        platform::Color colour(1, 1, 1, (active ? ACTIVE_ALPHA : INACTIVE_ALPHA) / 255.0f);
        if (platform::Text* label = tab->text.Get())
            label->color = colour;
        if (platform::Image* image = tab->activeImage.Get())
            image->color = colour;
        if (platform::GameObject* border = tab->activeBorder.Get())
            border->SetActive(active);
    }
    if (onTabLoadedCallback)
        onTabLoadedCallback(tabIndex);
    currentTabIndex = tabIndex;  // after the callback: it still sees the previous tab
}

void OverlayTabController::OnTabClick(int index) {
    // A click on the open tab does nothing; ReloadCurrentTab goes to LoadTab directly to rebuild
    // it.
    if (index != currentTabIndex)
        LoadTab(index);
}

void OverlayTabController::OnClickOk() {
    if (closed)
        return;
    // The callback runs before anything is hidden or destroyed, so it can still read the overlay's
    // state.
    if (onOkCallback)
        onOkCallback();
    OnClose();
}

void OverlayTabController::Cancel() {
    if (closed)
        return;
    if (onCancelCallback)
        onCancelCallback();
    OnClose();
}

void OverlayTabController::OnClose() {
    closed = true;
    gameObject()->SetActive(false);
    // The background was passed in by the caller, so it is only hidden and not destroyed.
    if (platform::GameObject* background = overlayBackground.Get())
        background->SetActive(false);
    platform::Destroy(gameObject());
}

void OverlayTabController::Update() {
    if (platform::Input::GetKeyUp(platform::KeyCode::Escape))
        Cancel();
}

}  // namespace framework
