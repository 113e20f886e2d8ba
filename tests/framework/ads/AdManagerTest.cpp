// The ad manager's banner on the desktop's house-ad provider: consent-dependent start-up and
// requests, the state machine through asynchronous loads (including loads that fail and banners
// no longer wanted before they loaded), and a consent withdrawal.
#include <gtest/gtest.h>

#include "AdsTestApp.h"
#include "framework/ads/AdManager.h"
#include "framework/ads/Gdpr.h"
#include "framework/ads/HouseAdSdk.h"
#include "framework/app/AppServices.h"
#include "framework/text/MireloLanguageTools.h"
#include "framework/text/TextProvider.h"
#include "platform/image/Texture2D.h"
#include "platform/resources/Resources.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Text.h"
#include "support/ScratchDir.h"

using framework::AdManager;
using framework::Gdpr;
using State = framework::AdManager::BannerState;
using platform::Prefs;

namespace {

// Start builds the application, the manager and a provider with one house ad; Consent stores an
// answer and makes the manager act on it; Loaded brings a finished load into the manager. Tests
// call them in that order and steer the provider through house and the wishes through the fields
// of app.
class Banner : public adstest::AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        platform::Screen::SetSize(540, 960);
        platform::Texture2D icon(4, 4);
        icon.SavePng(dir.File("icon.png"));
        Gdpr::InstallService();
    }
    // The application with the ad manager on its object; one frame starts them.
    void Start(const std::string& iconFile = "") {
        // MakeApp fills app, which the next line uses. The provider is set before the first frame,
        // since that frame starts the manager.
        MakeApp();
        manager = app->gameObject()->AddComponent<AdManager>();
        auto sdk = std::make_unique<framework::HouseAdSdk>(std::vector<framework::HouseAd>{
            {"AppNameMarbleway", "AppDescMarbleway",
             iconFile.empty() ? dir.File("icon.png") : iconFile,
             "https://play.google.com/store/apps/details?id=com.mirelo.marbleway"}});
        house = sdk.get();
        manager->sdk = std::move(sdk);
        Frames(1);
    }
    // The answer must be stored first, because the manager is then told to act on what is stored.
    void Consent(Gdpr::GdprStatus status) {
        Gdpr::SaveGdprStatus(status);
        AdManager::UpdateAdManagerStatus();
        Frames(1);  // the SDK's start-up completes
    }
    // Lets every load under way finish and the next frame hand it over.
    void Loaded() {
        house->WaitForLoads();
        Frames(1);
    }
    testsupport::ScratchDir dir;
    AdManager* manager = nullptr;
    // Not owned: the manager holds the provider, so this is valid only while the manager keeps it,
    // and each Start replaces it.
    framework::HouseAdSdk* house = nullptr;
};

TEST_F(Banner, UnknownConsentStartsNothingAndRequestsNothing) {
    Start();
    Frames(5);
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_EQ(manager->CurrentBannerState(), State::NoBanner);
    EXPECT_TRUE(house->Requests().empty());
    EXPECT_EQ(app->adsInitialized, 0);
}

TEST_F(Banner, AfterConsentTheBannerIsRequestedLoadedAndShownWhenAllowed) {
    Start();
    Consent(Gdpr::GdprStatus::Personalized);
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(app->adsInitialized, 1);
    // Holds back the finished load, so that the state can be watched for three frames however fast
    // the load is.
    house->PauseDelivery(true);
    app->showNow = true;
    Frames(3);
    // still loading: wanting it visible shows nothing
    EXPECT_EQ(manager->CurrentBannerState(), State::Requested);
    ASSERT_EQ(house->Requests().size(), 1u);
    EXPECT_TRUE(house->Requests()[0].IsPersonalized());
    house->PauseDelivery(false);
    Loaded();  // loaded, then shown in the same frame's banner step
    Frames(1);
    EXPECT_EQ(manager->CurrentBannerState(), State::Shown);
    platform::GameObject* view = platform::GameObject::Find("HouseBanner");
    ASSERT_NE(view, nullptr);
    // The two wishes differ: showNow going false only hides the banner and keeps it loaded, while
    // wantBanner going false destroys it.
    app->showNow = false;
    Frames(1);
    EXPECT_EQ(manager->CurrentBannerState(), State::Hidden);
    EXPECT_EQ(platform::GameObject::Find("HouseBanner"), nullptr);  // inactive
    app->wantBanner = false;
    Frames(2);
    EXPECT_EQ(manager->CurrentBannerState(), State::NoBanner);
    EXPECT_FALSE(manager->IsBannerCreated());
    EXPECT_EQ(house->Requests().size(), 1u);
}

TEST_F(Banner, TheBannerFollowsALanguageChangeAtOnce) {
    // Kept to be put back at the end, because the root is not tied to this test's objects.
    const std::string root = platform::Resources::Root();
    platform::Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
    framework::TextProvider::LoadTexts();
    Start();
    Consent(Gdpr::GdprStatus::Personalized);
    app->showNow = true;
    Frames(1);
    Loaded();
    Frames(1);
    platform::GameObject* view = platform::GameObject::Find("HouseBanner");
    ASSERT_NE(view, nullptr);
    platform::Transform* text = view->transform()->Find("Strip/Description");
    ASSERT_NE(text, nullptr);
    auto* description = text->gameObject()->GetComponent<platform::Text>();
    EXPECT_EQ(description->text, "Tilt the board and roll every marble home");
    // what the language list does when a language is chosen
    framework::TextProvider::Host().Language(framework::MireloLanguage::Spanish);
    framework::MireloLanguageTools::ReloadSceneTexts(
        platform::GameObject::FindObjectsOfType<framework::TextProvider>(true));
    // No frame runs between the reload and this check: the same text object must already hold the
    // new words.
    EXPECT_EQ(description->text, "Inclina el tablero y lleva cada canica a casa");
    framework::TextProvider::Host().Language(framework::MireloLanguage::English);
    platform::Resources::SetRoot(root);
    framework::TextProvider::LoadTexts();
}

TEST_F(Banner, ABannerUnwantedBeforeItLoadedDiesWhenTheLoadCompletes) {
    Start();
    Consent(Gdpr::GdprStatus::Personalized);
    house->PauseDelivery(true);
    Frames(1);
    EXPECT_EQ(manager->CurrentBannerState(), State::Requested);
    app->wantBanner = false;
    Frames(1);
    // A request under way is not called back: the manager waits for it in this state and drops the
    // banner when it arrives.
    EXPECT_EQ(manager->CurrentBannerState(), State::PrematureDeath);
    house->PauseDelivery(false);
    Loaded();
    EXPECT_EQ(manager->CurrentBannerState(), State::NoBanner);
    EXPECT_FALSE(manager->IsBannerCreated());
    app->wantBanner = true;
    Frames(1);
    EXPECT_EQ(manager->CurrentBannerState(), State::Requested);
    EXPECT_EQ(house->Requests().size(), 2u);
}

TEST_F(Banner, AFailedLoadLeavesNoBannerAndWaitsBeforeAskingAgain) {
    for (bool missingPicture : {false, true}) {
        SCOPED_TRACE(missingPicture ? "the ad's picture is missing" : "the provider fails");
        Start(missingPicture ? dir.File("nothing-here.png") : "");
        // Start has just made a new provider, so the failure can only be ordered now, and it must
        // be in place before Consent sets off the request.
        if (!missingPicture)
            house->FailNextLoads(1);
        Consent(Gdpr::GdprStatus::Personalized);
        Frames(1);
        Loaded();
        EXPECT_EQ(manager->CurrentBannerState(), State::NoBanner);
        EXPECT_FALSE(manager->IsBannerCreated());
        // One second at 60 frames a second lies inside the waiting time, so there is still one
        // request. With the whole retry time added on top, the wait is over and the second is out.
        Frames(60);
        EXPECT_EQ(house->Requests().size(), 1u);
        Frames(static_cast<int>(AdManager::BANNER_RETRY_SECONDS * 60));
        EXPECT_EQ(house->Requests().size(), 2u);
        // The picture is still missing in the other round, so only here can the second load
        // succeed. Nothing sets showNow in this test, so the banner stays Hidden.
        if (!missingPicture) {
            Loaded();
            EXPECT_EQ(manager->CurrentBannerState(), State::Hidden);
        }
        // The old application must be gone before the next Start makes another, and the new store
        // keeps this round's consent out of the next.
        platform::Destroy(app->gameObject());
        Frames(1);
        Prefs::UseMemoryStore();
    }
}

TEST_F(Banner, RequestsFollowConsentAndAudience) {
    Start();
    struct Case {
        bool personalizedAllowed, children;
        Gdpr::GdprStatus consent;
        bool sent, npa, rated;
    };
    // An audience of children outranks the consent: a request goes out even when it is unknown,
    // but without personalisation and with a content rating. For others, unknown consent means no
    // request, and a personalised one needs both the consent and the application's permission.
    const Case cases[] = {
        {true, false, Gdpr::GdprStatus::Personalized, true, false, false},
        {true, false, Gdpr::GdprStatus::Nonpersonalized, true, true, false},
        {true, false, Gdpr::GdprStatus::Unknown, false, false, false},
        {false, false, Gdpr::GdprStatus::Personalized, true, true, false},
        {true, true, Gdpr::GdprStatus::Personalized, true, true, true},
        {true, true, Gdpr::GdprStatus::Unknown, true, true, true},
    };
    for (const Case& c : cases) {
        app->personalized = c.personalizedAllowed;
        app->children = c.children;
        Gdpr::SaveGdprStatus(c.consent);
        // Reads the stored answer anew for each request, so saving it is enough and the manager
        // need not be told.
        auto request = manager->CreateAdRequest();
        ASSERT_EQ(request != nullptr, c.sent);
        if (!request)
            continue;
        EXPECT_EQ(!request->IsPersonalized(), c.npa);
        EXPECT_EQ(request->extras.count("max_ad_content_rating") == 1, c.rated);
        EXPECT_EQ(request->tagForChildDirectedTreatment, c.rated);
        EXPECT_EQ(request->testDevices.size(), 21u);
        EXPECT_EQ(request->testDevices.front(), "SIMULATOR");
    }
}

TEST_F(Banner, WithdrawingConsentDestroysTheBannerAndStopsTheSdk) {
    Start();
    Consent(Gdpr::GdprStatus::Nonpersonalized);
    app->showNow = true;
    Frames(1);
    Loaded();
    Frames(1);
    ASSERT_EQ(manager->CurrentBannerState(), State::Shown);
    EXPECT_FALSE(house->Requests()[0].IsPersonalized());
    Gdpr::ResetConsent();
    AdManager::UpdateAdManagerStatus();
    // No frame has passed since the update, so the banner and the provider are taken down within
    // that call.
    EXPECT_EQ(manager->CurrentBannerState(), State::NoBanner);
    EXPECT_FALSE(manager->IsInitialized());
    Frames(5);  // the app no longer wants a banner: nothing is asked
    EXPECT_EQ(house->Requests().size(), 1u);
}

}  // namespace
