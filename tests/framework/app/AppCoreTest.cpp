// The application object's one-time start-up: the keys it writes, the update hook, the app-start
// count, the language chosen from the device, and the banner rule.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestApp.h"
#include "framework/app/AppServices.h"
#include "framework/text/TextProvider.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/screen/Screen.h"
#include "support/EngineFixture.h"
#include "support/ScratchDir.h"

using namespace platform;
using framework::MireloApp;
using framework::MireloLanguage;

namespace {
framework::AppFeaturesRegistration features([] {
    return std::make_unique<testapp::TestFeatures>();
});

class AppCore : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        setenv("LC_ALL", "en_GB.UTF-8", 1);
        StartRun();
    }
    void TearDown() override {
        EngineTest::TearDown();
        unsetenv("LC_ALL");
    }
    // What the program sets up for each run: the store file of its data folder, the screen,
    // its version.
    void StartRun() {
        ASSERT_TRUE(Prefs::Open(dir.File("prefs.db")));
        Screen::SetSize(1080, 1920);
        MireloApp::RunningVersion("1.1");
    }
    // One run of the program on the same data folder, up to the app's first frame: the first on
    // the fixture's engine, each later one on a fresh engine (the store file stays).
    testapp::TestApp* Run() {
        if (runs++ > 0) {
            engine.reset();
            engine = std::make_unique<Engine>();
            StartRun();
        }
        auto* app = GameObject::Create("App")->AddComponent<testapp::TestApp>();
        Frames(1);
        return app;
    }
    testsupport::ScratchDir dir;
    int runs = 0;
};

TEST_F(AppCore, AFirstRunStoresTheFrameworkValuesAndLaterRunsCountAndSeeUpdates) {
    testapp::TestApp* app = Run();
    EXPECT_TRUE(app->IsInitialized());
    EXPECT_EQ(app->updates, 0);  // nothing stored: no update
    EXPECT_EQ(app->gameStartUps, 1);
    EXPECT_EQ(Prefs::GetInt("misc/numappstarts"), 1);
    EXPECT_EQ(Prefs::GetString("misc/version"), "1.1");
    EXPECT_EQ(Prefs::GetString("settings/language"), "en");
    EXPECT_TRUE(app->SoundEnabled());
    EXPECT_TRUE(app->ShowAskFeedback());
    EXPECT_FALSE(Prefs::HasKey("settings/sound"));  // read with its default, not written

    Run();  // same version
    EXPECT_EQ(MireloApp::Instance()->NumAppStarts(), 2);
    EXPECT_EQ(static_cast<testapp::TestApp*>(MireloApp::Instance())->updates, 0);

    Prefs::SetString("misc/version", "1.0");
    testapp::TestApp* updated = Run();
    EXPECT_EQ(updated->updates, 1);
    EXPECT_EQ(updated->updatedFrom, "1.0");
    EXPECT_EQ(updated->updatedTo, "1.1");
    EXPECT_EQ(Prefs::GetString("misc/version"), "1.1");
    EXPECT_EQ(Prefs::GetInt("misc/numappstarts"), 3);
}

TEST_F(AppCore, TheFeedbackHeartShowsFromTheFifthStart) {
    for (int start = 1; start <= 5; ++start) {
        testapp::TestApp* app = Run();
        EXPECT_EQ(app->ShouldShowFeedbackHeart(), start >= 5) << start;
    }
    MireloApp::Instance()->ShowAskFeedback(false);
    EXPECT_EQ(Prefs::GetString("misc/showaskfeedback"), "no");
    EXPECT_FALSE(MireloApp::Instance()->ShouldShowFeedbackHeart());
}

TEST_F(AppCore, TheLanguageComesFromTheDeviceOnceThenFromTheStore) {
    struct Row {
        const char* locale;
        const char* stored;
    };
    // German is not offered and still stored; simplified Chinese becomes the traditional one
    // the game offers; an unknown locale is English.
    for (Row row : {Row{"de_DE.UTF-8", "de"}, Row{"zh_CN.UTF-8", "zhHant"}, Row{"C", "en"},
                    Row{"ru_RU.UTF-8", "ru"}}) {
        Prefs::DeleteAll();
        setenv("LC_ALL", row.locale, 1);
        Run();
        EXPECT_EQ(Prefs::GetString("settings/language"), row.stored) << row.locale;
    }
    // Once stored, the device's language no longer matters.
    setenv("LC_ALL", "pl_PL.UTF-8", 1);
    Run();
    EXPECT_EQ(Prefs::GetString("settings/language"), "ru");
    EXPECT_EQ(framework::TextProvider::CurrentLanguage(), MireloLanguage::Russian);
    // The player's choice is stored at once.
    MireloApp::Instance()->Language(MireloLanguage::Polish);
    EXPECT_EQ(Prefs::GetString("settings/language"), "pl");
}

class CountingAds : public framework::AppAdService {
  public:
    int status = 0, states = 0, banners = 0;
    bool lastShouldHave = true;
    void UpdateAdManagerStatus() override { ++status; }
    void UpdateAdsState() override { ++states; }
    void ManageBannerState(bool shouldHave, bool) override {
        ++banners;
        lastShouldHave = shouldHave;
    }
};
class FixedConsent : public framework::AppConsentService {
  public:
    framework::ConsentChoice choice = framework::ConsentChoice::Unknown;
    framework::ConsentChoice GetStoredConsentStatus() const override { return choice; }
};

TEST_F(AppCore, TheBannerNeedsKnownConsentAndATallEnoughScreen) {
    CountingAds ads;
    FixedConsent consent;
    framework::AppServices::Install(&ads);
    framework::AppServices::Install(&consent);
    testapp::TestApp* app = Run();
    EXPECT_EQ(ads.status, 1);
    EXPECT_EQ(ads.states, 1);
    Frames(1);
    EXPECT_GE(ads.banners, 1);
    EXPECT_FALSE(ads.lastShouldHave);  // consent unknown
    consent.choice = framework::ConsentChoice::Nonpersonalized;
    EXPECT_TRUE(app->ShouldHaveBanner());
    Screen::SetSize(1080, 479);
    EXPECT_FALSE(app->ShouldHaveBanner());
    Screen::SetSize(1080, 480);
    EXPECT_TRUE(app->ShouldHaveBanner());
    framework::AppServices::Install(static_cast<framework::AppAdService*>(nullptr));
    framework::AppServices::Install(static_cast<framework::AppConsentService*>(nullptr));
    EXPECT_FALSE(app->ShouldHaveBanner());  // no ad manager
}

TEST_F(AppCore, AScreenTurnedCallsResolutionChangedOnce) {
    testapp::TestApp* app = Run();
    Frames(2);
    EXPECT_EQ(app->resolutionChanges, 0);
    Screen::SetSize(1920, 1080);
    Frames(3);
    EXPECT_EQ(app->resolutionChanges, 1);
}

TEST_F(AppCore, ASecondApplicationObjectRemovesItself) {
    testapp::TestApp* first = Run();
    GameObject::Create("Again")->AddComponent<testapp::TestApp>();
    Frames(2);
    EXPECT_EQ(MireloApp::Instance(), first);
    EXPECT_EQ(GameObject::FindObjectsOfType<testapp::TestApp>().size(), 1u);
}

TEST_F(AppCore, LinksAndTheLog) {
    testapp::TestApp* app = Run();
    std::string url = app->GetPrivacyPolicyUrl();
    EXPECT_EQ(url.substr(url.size() - 16), "app/test#privacy") << url;
    MireloApp::AddLineToLog("one");
    MireloApp::AddLineToLog("two");
    std::string log = app->GetLogContents();
    EXPECT_NE(log.find("one\r\ntwo"), std::string::npos);
}

}  // namespace
