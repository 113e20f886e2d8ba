/*
 * Runs the ad-consent dialog and turns the player's answer into a stored status. Start fills in
 * the app's icon and name, shows the choice panel and gives the tracking-permission manager a
 * callback; the click handlers then swap panels. Button choices go through Choose and the
 * permission answer through AppTransparencyTrackingModal; both save the status first and then meet
 * in OnAdsAccepted, which refreshes the ad service and loads the start scene. Rejecting stores
 * Unknown and quits instead.
 */
#include "framework/ads/InterfaceAgreement.h"

#include "framework/ads/AttManager.h"
#include "framework/app/AppServices.h"
#include "framework/app/MireloApp.h"
#include "framework/text/FrameworkSettings.h"
#include "framework/text/TextProvider.h"
#include "framework/tools/MireloTools.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace framework {
namespace {
// A reference with no object behind it is skipped here, and IsShowing reports it as not showing,
// so a scene may leave a panel or button unset.
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* go = object.Get())
        go->SetActive(active);
}
bool IsShowing(const platform::Ref<platform::GameObject>& object) {
    platform::GameObject* go = object.Get();
    return go && go->activeInHierarchy();
}
}  // namespace

void InterfaceAgreement::Start() {
    MireloApp* app = MireloApp::Instance();
    for (auto& holder : imageAppIconHolders)
        if (platform::Image* image = holder.Get(); image && app && app->imageAgreementIcon)
            image->sprite = app->imageAgreementIcon;
    for (auto& holder : textAppNameHolders)
        if (platform::Text* text = holder.Get())
            text->text = TextProvider::GetText("AppName");
    // Without an application object there is nobody to allow personalized ads, so the button stays
    // hidden.
    SetActive(buttonPersonalized, app && app->AllowPersonalizedAds());
    SetActive(panelChooseAds, true);
    SetActive(panelPartners, false);
    SetActive(panelNonPersonalized, false);
    if (MireloTools::IsIosWithAppTrackingTransparencySupport())
        SetActive(buttonNonPersonalized, false);
    // The callback holds a Ref, not a bare pointer: an answer that arrives after this scene was
    // destroyed finds null and is dropped.
    if (AttManager* att = attManager.Get())
        att->InitializeAttManager(
            [ref = platform::Ref<InterfaceAgreement>(this)](const std::string& message) {
                if (InterfaceAgreement* self = ref.Get())
                    self->AppTransparencyTrackingModal(message);
            });
    // Registers last, because OnSceneStarted makes this the current scene and may start the
    // fade-in over its canvas; the panels must be in their first state by then.
    if (app)
        app->OnSceneStarted(this);
}

void InterfaceAgreement::Update() {
    // The base gives Escape to an open pop-up first. With none it calls OnSceneBack, which this
    // class does not override, so stepping back from a panel is done below.
    InterfaceScene::Update();
    if (!platform::Input::GetKeyUp(platform::KeyCode::Escape))
        return;
    if (IsShowing(panelPartners))
        OnClickFriendlyDialogPartnersBack();
    else if (IsShowing(panelNonPersonalized))
        OnClickFriendlyDialogNonPersonalizedBack();
}

void InterfaceAgreement::Choose(Gdpr::GdprStatus status) {
    MireloApp* app = MireloApp::Instance();
    if (app && app->IsFading())
        return;  // a choice is already on its way out
    AppServices::PlayButtonClick();
    // Saved before OnAdsAccepted, which refreshes the ad service and leaves the scene.
    Gdpr::SaveGdprStatus(status);
    OnAdsAccepted();
}

void InterfaceAgreement::OnClickFriendlyDialogChooseAdsPersonalized() {
    Choose(Gdpr::GdprStatus::Personalized);
}

// Stores nothing yet: it opens the explanation panel, whose agree button makes the choice through
// Choose.
void InterfaceAgreement::OnClickFriendlyDialogChooseAdsNonPersonalized() {
    AppServices::PlayButtonClick();
    SetActive(panelChooseAds, false);
    SetActive(panelNonPersonalized, true);
}

void InterfaceAgreement::OnClickFriendlyDialogChooseAdsPartners() {
    AppServices::PlayButtonClick();
    SetActive(panelChooseAds, false);
    SetActive(panelPartners, true);
}

void InterfaceAgreement::OnClickFriendlyDialogPartnersBack() {
    SetActive(panelPartners, false);
    SetActive(panelChooseAds, true);
}

void InterfaceAgreement::OnClickFriendlyDialogPartnersAppPolicy() {
    if (MireloApp* app = MireloApp::Instance())
        platform::Device::OpenURL(app->GetPrivacyPolicyUrl());
}

void InterfaceAgreement::OnClickFriendlyDialogPartnersAdProviders() {
    platform::Device::OpenURL(FrameworkSettings::Get(FrameworkSettings::AD_PROVIDER_LIST_URL));
}

void InterfaceAgreement::OnClickFriendlyDialogNonPersonalizedBack() {
    SetActive(panelNonPersonalized, false);
    SetActive(panelChooseAds, true);
}

void InterfaceAgreement::OnClickFriendlyDialogNonPersonalizedAppPolicy() {
    OnClickFriendlyDialogPartnersAppPolicy();
}

void InterfaceAgreement::OnClickFriendlyDialogNonPersonalizedAgree() {
    Choose(Gdpr::GdprStatus::Nonpersonalized);
}

void InterfaceAgreement::AcceptPersonalized() {
    Choose(Gdpr::GdprStatus::Personalized);
}

void InterfaceAgreement::AcceptNonPersonalized() {
    Choose(Gdpr::GdprStatus::Nonpersonalized);
}

void InterfaceAgreement::OnClickReject() {
    Gdpr::SaveGdprStatus(Gdpr::GdprStatus::Unknown);
    MireloApp::AddLineToLog("Consent rejected: closing the program");
    // Every value is already in the store (each set writes through); the program ends after
    // this frame and closes the store on its way out.
    if (platform::Engine* engine = platform::Engine::CurrentOrNull())
        engine->Quit();
}

void InterfaceAgreement::AppTransparencyTrackingModal(const std::string& message) {
    MireloApp::AddLineToLog("InterfaceAgreement recibido callback: " + message);
    // The match is exact and case-sensitive: "Authorized" gives Personalized, while any other
    // text, an empty one included, gives Nonpersonalized.
    Gdpr::SaveGdprStatus(message == "Authorized" ? Gdpr::GdprStatus::Personalized
                                                 : Gdpr::GdprStatus::Nonpersonalized);
    OnAdsAccepted();
}

void InterfaceAgreement::OnAdsAccepted() {
    // With no ad service installed the refresh is skipped and the start scene is loaded all the
    // same.
    if (AppAdService* ads = AppServices::Ads())
        ads->UpdateAdManagerStatus();
    MireloApp::LoadAppScene(MireloApp::START_SCENE_NAME);
}

}  // namespace framework
