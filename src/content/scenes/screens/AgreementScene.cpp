// The consent screen ("Agreement"): the main panel with the choices, the panel about the ad
// partners and the panel that confirms non-personalised ads.
#include "content/scenes/screens/ScreenParts.h"
#include "content/ui/CommonUiParts.h"
#include "content/ui/Look.h"
#include "framework/ads/AttManager.h"
#include "framework/ads/InterfaceAgreement.h"
#include "framework/app/Scenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {
using namespace platform;
using namespace content::screens;
using framework::InterfaceAgreement;

namespace {

// Shortens the wiring of this screen's buttons: f takes the controller by reference, and the
// result is a handler without arguments, as the button helpers want it.
template <class F>
std::function<void()> Do(InterfaceAgreement* agreement, F f) {
    return ui::On(agreement, f);
}

// The top of all three panels. Each call adds one icon and one name to the controller's lists, so
// after the scene is built each list has three entries, in the order the panels were made.
Image* AppHeader(Transform* card, InterfaceAgreement* agreement) {
    Image* icon = UiImage("AppIcon", card, At(0.5f, 1, {0, -60}, {240, 240}), Color::white());
    // The frame is a 240 square; an icon of another shape is fitted into it instead of stretched.
    icon->preserveAspect = true;
    agreement->imageAppIconHolders.emplace_back(icon);
    // The name is left empty here; the list entry below is how the controller gets at the text to
    // set it.
    Text* name = UiText("AppName", card, At(0.5f, 1, {0, -320}, {800, 110}), "", 76, look::PURPLE);
    agreement->textAppNameHolders.emplace_back(name);
    return icon;
}

// Texts are placed from the card's top edge with negative offsets, the choices from its bottom
// edge with positive ones. A change of the card's height therefore widens or narrows the gap in
// the middle and leaves both groups as they are. Texts 860 wide on a 980 card leave 60 at each
// side.
GameObject* BuildMainPanel(Transform* parent, InterfaceAgreement* a) {
    Image* card = Card("PanelChooseAds", parent, At(0.5f, 0.5f, {0, 0}, {980, 1700}));
    Transform* t = card->transform();
    AppHeader(t, a);
    WrappedText("WeCare", t, At(0.5f, 1, {0, -450}, {860, 200}), "ConsentPanelWeCare", 44, INK);
    WrappedText("CanTailorAds", t, At(0.5f, 1, {0, -660}, {860, 150}), "ConsentPanelCanTailorAds",
                54, look::PURPLE);
    WrappedText("CanChangeChoice", t, At(0.5f, 1, {0, -820}, {860, 230}),
                "ConsentPanelCanChangeChoice", 36, INK);
    LinkButton("DiscoverPartners", t, At(0.5f, 1, {0, -1060}, {860, 110}),
               "ConsentPanelDiscoverPartners", 38,
               Do(a, [](InterfaceAgreement& x) { x.OnClickFriendlyDialogChooseAdsPartners(); }));
    Button* personalized = UiLocalButton(
        "AcceptPersonalized", t, At(0.5f, 0, {0, 330}, {860, 150}),
        "ConsentPanelAcceptPersonalized", look::GREEN,
        Do(a, [](InterfaceAgreement& x) { x.OnClickFriendlyDialogChooseAdsPersonalized(); }));
    // Sits 170 below the button above; both are 150 tall, which leaves a gap of 20. A taller
    // button needs the offsets moved as well.
    Button* nonPersonalized = UiLocalButton(
        "AcceptNonPersonalized", t, At(0.5f, 0, {0, 160}, {860, 150}),
        "ConsentPanelAcceptNonPersonalized", look::BLUE,
        Do(a, [](InterfaceAgreement& x) { x.OnClickFriendlyDialogChooseAdsNonPersonalized(); }));
    LinkButton("Reject", t, At(0.5f, 0, {0, 30}, {500, 100}), "AgreementReject", 40,
               Do(a, [](InterfaceAgreement& x) { x.OnClickReject(); }));
    // Only the two consent buttons are handed over as objects, so the controller can reach them
    // later; the reject and partner links are known to it just through their clicks.
    a->buttonPersonalized = personalized->gameObject();
    a->buttonNonPersonalized = nonPersonalized->gameObject();
    return card->gameObject();
}

// The panel doesn't switch itself off: its links and its Back button only call the controller,
// which holds all three panels.
GameObject* BuildPartnersPanel(Transform* parent, InterfaceAgreement* a) {
    Image* card = Card("PanelPartners", parent, At(0.5f, 0.5f, {0, 0}, {980, 1400}));
    Transform* t = card->transform();
    AppHeader(t, a);
    WrappedText("DataUsage", t, At(0.5f, 1, {0, -470}, {860, 120}), "ConsentPanelPartnersDataUsage",
                56, look::PURPLE);
    WrappedText("CanChange", t, At(0.5f, 1, {0, -640}, {860, 200}), "ConsentPanelPartnersCanChange",
                42, INK);
    LinkButton("AdProviders", t, At(0.5f, 1, {0, -820}, {860, 110}),
               "ConsentPanelPartnersCheckAdproviderList", 40,
               Do(a, [](InterfaceAgreement& x) { x.OnClickFriendlyDialogPartnersAdProviders(); }));
    // The non-personalised panel has a link of the same name and text but with a handler of its
    // own, so the two are not interchangeable.
    LinkButton("AppPolicy", t, At(0.5f, 1, {0, -950}, {860, 100}), "PrivacyPolicy", 40,
               Do(a, [](InterfaceAgreement& x) { x.OnClickFriendlyDialogPartnersAppPolicy(); }));
    UiLocalButton("Back", t, At(0.5f, 0, {0, 90}, {600, 150}), "ConsentPanelPartnersBack",
                  look::BLUE,
                  Do(a, [](InterfaceAgreement& x) { x.OnClickFriendlyDialogPartnersBack(); }));
    return card->gameObject();
}

// Same frame as the partners panel, but it ends in two buttons: one agrees and one goes back, each
// with its own handler on the controller.
GameObject* BuildNonPersonalizedPanel(Transform* parent, InterfaceAgreement* a) {
    Image* card = Card("PanelNonPersonalized", parent, At(0.5f, 0.5f, {0, 0}, {980, 1400}));
    Transform* t = card->transform();
    AppHeader(t, a);
    WrappedText("DataUsage", t, At(0.5f, 1, {0, -460}, {860, 120}),
                "ConsentPanelNonPersonalizedDataUsage", 56, look::PURPLE);
    WrappedText("UniqueIdentifier", t, At(0.5f, 1, {0, -600}, {860, 340}),
                "ConsentPanelNonPersonalizedUniqueIdentifier", 40, INK);
    LinkButton(
        "AppPolicy", t, At(0.5f, 1, {0, -950}, {860, 90}), "PrivacyPolicy", 40,
        Do(a, [](InterfaceAgreement& x) { x.OnClickFriendlyDialogNonPersonalizedAppPolicy(); }));
    UiLocalButton(
        "Agree", t, At(0.5f, 0, {0, 200}, {700, 150}), "ConsentPanelNonPersonalizedAccept",
        look::GREEN,
        Do(a, [](InterfaceAgreement& x) { x.OnClickFriendlyDialogNonPersonalizedAgree(); }));
    UiLocalButton(
        "Back", t, At(0.5f, 0, {0, 50}, {600, 130}), "ConsentPanelNonPersonalizedBack", look::BLUE,
        Do(a, [](InterfaceAgreement& x) { x.OnClickFriendlyDialogNonPersonalizedBack(); }));
    return card->gameObject();
}

// The controller comes first because the panel builders need it: they fill its lists and bind
// their clicks to it. The tracking manager sits on the same object.
void BuildAgreementScene() {
    Canvas* canvas = ScreenCanvas();
    auto* controller = GameObject::Create("InterfaceAgreement")->AddComponent<InterfaceAgreement>();
    controller->mainCanvas = canvas;
    controller->attManager = controller->gameObject()->AddComponent<framework::AttManager>();
    Transform* t = canvas->transform();
    controller->panelChooseAds = BuildMainPanel(t, controller);
    controller->panelPartners = BuildPartnersPanel(t, controller);
    controller->panelNonPersonalized = BuildNonPersonalizedPanel(t, controller);
    // All three panels are built active and in full, then two are hidden, so the screen opens on
    // the main panel while the controller already holds the icons and names of the hidden ones.
    controller->panelPartners.Get()->SetActive(false);
    controller->panelNonPersonalized.Get()->SetActive(false);
}

// Registers the builder under the scene's name during static initialisation, so the scene can be
// opened by name.
SceneRegistration registration(framework::Scenes::AGREEMENT, &BuildAgreementScene);

}  // namespace
}  // namespace content
