/*
 * Builds the catalogue from the application's list and opens a store page when an app row is
 * clicked. Start walks the entries in order and puts a heading row or an app row under the content
 * for each one it can resolve. App rows keep their own AppInfo, which the click handler reads
 * later.
 */
#include "framework/screens/InterfaceApps.h"

#include "framework/app/AppServices.h"
#include "framework/app/MireloApp.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace framework {

void SlotAppController::InitializeSlotApp(const AppInfo& info) {
    // A copy is kept because the caller's info lives only for one pass of its loop, while OnClick
    // needs the address later.
    appInfo = info;
    if (platform::Image* icon = imageIcon.Get())
        icon->sprite = info.Image();
    if (platform::Text* t = textName.Get())
        t->text = info.Name();
    if (platform::Text* t = textDescription.Get())
        t->text = info.Description();
    // Meant to run once per row: each call adds another listener, so after two calls one click
    // would open the page twice.
    if (platform::Button* b = button.Get()) {
        platform::Ref<SlotAppController> self = this;
        b->onClick.AddListener([self] {
            if (SlotAppController* s = self.Get())
                s->OnClick();
        });
    }
}

void SlotAppController::OnClick() {
    // A row without an Android address stays silent: neither the click sound nor a page.
    if (appInfo && appInfo->IsInAndroid()) {
        AppServices::PlayButtonClick();
        platform::Device::OpenURL(appInfo->AndroidUrl());
    }
}

void SlotTextController::InitializeSlotText(const std::string& value) {
    if (platform::Text* t = text.Get())
        t->text = value;
}

void InterfaceApps::Start() {
    if (platform::RectTransform* rt = rectTransformViewport.Get()) {
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->anchoredPosition = {0, 0};
    }
    MireloApp* app = MireloApp::Instance();
    if (app && content) {
        for (const AppListEntry& entry : app->GetAppList()) {
            // Stays null when AppInfo::Create gives nothing for the entry's id; that entry is
            // skipped and the loop goes on.
            platform::GameObject* row = nullptr;
            if (entry.IsHeading()) {
                row = platform::Instantiate(slotTextTemplate, content.Get());
                if (auto* slot = row->GetComponent<SlotTextController>())
                    slot->InitializeSlotText(entry.heading);
            } else if (auto info = AppInfo::Create(entry.appId, this)) {
                row = platform::Instantiate(slotAppTemplate, content.Get());
                if (auto* slot = row->GetComponent<SlotAppController>())
                    slot->InitializeSlotApp(*info);
            }
            // Only x and y are forced to 1 and z is kept: a scale of (0.8, 0.8, 2) becomes (1, 1,
            // 2).
            if (row)
                row->transform()->localScale({1, 1, row->transform()->localScale().z});
        }
    }
    if (app)
        app->OnSceneStarted(this);
}

void InterfaceApps::Update() {
    InterfaceScene::Update();
    if (platform::Input::GetKeyUp(platform::KeyCode::Escape))
        ClickBack();
}

void InterfaceApps::ClickBack() {
    if (leaving)
        return;
    leaving = true;
    MireloApp* app = MireloApp::Instance();
    // Empty stands both for no application and for no remembered scene, so one test below covers
    // the two.
    std::string scene = app ? app->SceneToReturnFromApps() : "";
    MireloApp::LoadAppScene(scene.empty() ? MireloApp::START_SCENE_NAME : scene);
}

}  // namespace framework
