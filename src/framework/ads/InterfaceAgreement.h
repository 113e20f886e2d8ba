#pragma once
// The consent screen ("Agreement"): a short dialog that explains how data is used for ads and
// offers the choices; any acceptance returns to "Start", a rejection closes the program (with
// the choice stored, so the next start asks again).
#include <string>
#include <vector>

#include "framework/ads/Gdpr.h"
#include "framework/app/InterfaceScene.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace framework {

class AttManager;

class InterfaceAgreement : public InterfaceScene {
  public:
    platform::Ref<platform::GameObject> panelChooseAds;
    platform::Ref<platform::GameObject> buttonPersonalized;
    platform::Ref<platform::GameObject> buttonNonPersonalized;
    platform::Ref<platform::GameObject> panelPartners;
    platform::Ref<platform::GameObject> panelNonPersonalized;
    platform::Ref<AttManager> attManager;
    std::vector<platform::Ref<platform::Image>> imageAppIconHolders;
    std::vector<platform::Ref<platform::Text>> textAppNameHolders;

    void OnClickFriendlyDialogChooseAdsPersonalized();
    void OnClickFriendlyDialogChooseAdsNonPersonalized();
    void OnClickFriendlyDialogChooseAdsPartners();
    void OnClickFriendlyDialogPartnersBack();
    void OnClickFriendlyDialogPartnersAppPolicy();
    void OnClickFriendlyDialogPartnersAdProviders();
    void OnClickFriendlyDialogNonPersonalizedBack();
    void OnClickFriendlyDialogNonPersonalizedAppPolicy();
    void OnClickFriendlyDialogNonPersonalizedAgree();
    void OnClickAcceptPersonalized() { AcceptPersonalized(); }
    void AcceptPersonalized();
    void OnClickAcceptNonPersonalized() { AcceptNonPersonalized(); }
    void AcceptNonPersonalized();
    void OnClickReject();

    // the tracking-permission answer
    void AppTransparencyTrackingModal(const std::string& message);

  protected:
    void Start() override;
    void Update() override;

  private:
    void OnAdsAccepted();
    void Choose(Gdpr::GdprStatus status);
};

}  // namespace framework
