/*
 * Fills the list of information blocks and answers taps on them and the Escape key. Start has the
 * manager create one row per block the application supplies; a tapped row either opens its address
 * itself or passes its details text back to the manager through a callback. The manager then runs
 * a built-in action or shows the text in the overlay, whose active state decides what Escape does
 * next.
 */
#include "framework/screens/InterfaceAbout.h"

#include "framework/ads/Gdpr.h"
#include "framework/app/AppServices.h"
#include "framework/app/MireloApp.h"
#include "framework/device/MireloToolsPlugin.h"
#include "framework/device/ui/MireloToast.h"
#include "framework/text/Reflow.h"
#include "framework/text/TextProvider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace framework {

// blocks

void AboutBlockController::InitializeBlock(const AboutBlock& block,
                                           std::function<void(const std::string&)> onShow) {
    aboutBlock = block;
    onShowDetails = std::move(onShow);
    if (platform::Text* t = text.Get())
        t->text = aboutBlock.Text();
}

void AboutBlockController::OnClick() {
    // Details win over the address: a block that has both does not open its URL, and one that has
    // neither ignores the tap.
    if (!aboutBlock.DetailsText().empty()) {
        if (onShowDetails)
            onShowDetails(aboutBlock.DetailsText());
    } else if (!aboutBlock.Url().empty()) {
        platform::Device::OpenURL(aboutBlock.Url());
    }
}

void AboutBlockManager::InitializeBlocks() {
    MireloApp* app = MireloApp::Instance();
    platform::Transform* parent = content.Get();
    if (!app || !parent)
        return;
    // The row callbacks capture this Ref instead of a raw pointer and test it on each call, so a
    // tap does nothing once the Ref gives null.
    platform::Ref<AboutBlockManager> self = this;
    for (const AboutBlock& block : app->GetAppAboutBlocks()) {
        platform::GameObject* row = platform::Instantiate(aboutBlockTemplate, parent);
        row->transform()->localScale({1, 1, 1});
        if (auto* controller = row->GetComponent<AboutBlockController>())
            controller->InitializeBlock(block, [self](const std::string& details) {
                if (AboutBlockManager* m = self.Get())
                    m->OnShowDetails(details);
            });
    }
}

void AboutBlockManager::OnShowDetails(const std::string& detailsText) {
    AppServices::PlayButtonClick();
    // Two details texts are commands, not content: each acts and returns before the overlay is
    // touched.
    if (detailsText == AboutBlock::DETAILS_GDPR) {
        Gdpr::ResetConsent();
        return;
    }
    if (detailsText == AboutBlock::COPY_LOG) {
        if (MireloApp* app = MireloApp::Instance())
            MireloToolsPlugin::CopyToClipboard(app->GetLogContents());
        MireloToast::ShowToast(TextProvider::GetText("LogCopiedToClipboard"), true);
        return;
    }
    if (platform::Text* t = textDetails.Get())
        t->text = ReflowLines(detailsText);  // the screen wraps the paragraphs
    // One scroll view serves all blocks, so its position is set again for each text; otherwise a
    // new text would open at the offset the last one was left at.
    if (platform::ScrollRect* scroll = scrollRectDetails.Get())
        scroll->verticalNormalizedPosition(1.0f);
    if (platform::GameObject* overlay = detailsOverlay.Get())
        overlay->SetActive(true);
}

bool AboutBlockManager::IsShowingDetailsOverlay() const {
    platform::GameObject* overlay = detailsOverlay.Get();
    // A missing overlay counts as closed, so Escape then leaves the screen.
    return overlay && overlay->activeInHierarchy();
}

void AboutBlockManager::CloseDetailsOverlay() {
    if (platform::GameObject* overlay = detailsOverlay.Get())
        overlay->SetActive(false);
}

// the screen

void InterfaceAbout::Start() {
    if (platform::RectTransform* rt = viewport.Get()) {
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->pivot = {0, 1};
    }
    if (AboutBlockManager* blocks = aboutBlockManager.Get()) {
        blocks->InitializeBlocks();
        // Closed explicitly so that the screen opens on the list even when the scene has the
        // overlay active.
        blocks->CloseDetailsOverlay();
    }
    if (MireloApp* app = MireloApp::Instance())
        app->OnSceneStarted(this);
}

void InterfaceAbout::Update() {
    InterfaceScene::Update();
    if (!platform::Input::GetKeyUp(platform::KeyCode::Escape))
        return;
    AboutBlockManager* blocks = aboutBlockManager.Get();
    if (blocks && blocks->IsShowingDetailsOverlay())
        blocks->CloseDetailsOverlay();
    else
        OnClickBack();
}

void InterfaceAbout::OnClickBack() {
    // The flag is not cleared again, so a repeated Escape while the next scene loads does not
    // request a second load.
    if (leaving)
        return;
    MireloApp* app = MireloApp::Instance();
    leaving = true;
    MireloApp::LoadAppScene(app ? app->GetSceneToReturnFromAbout() : MireloApp::START_SCENE_NAME);
}

}  // namespace framework
