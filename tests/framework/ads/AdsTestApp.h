/*
 * Supplies the ad and consent tests with an application whose answers sit in public fields, and
 * with a fixture that records scene loads. The fixture's set-up empties the record and registers
 * the stub scenes; each test then calls MakeApp itself, changes fields between frames and checks
 * the manager, the store or the record.
 */
#pragma once
// A framework application with this game's answers on consent and ads (privacy policy 2,
// personalised ads allowed, no children), stub scenes "Start" and "Agreement" that record
// their loads, and a memory store.
#include <string>
#include <vector>

#include "framework/app/AppFeatures.h"
#include "framework/app/MireloApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace adstest {

class AdsApp : public framework::MireloApp {
  public:
    // The overrides read these fields anew on each call, so a test can change the policy or the
    // audience while the application runs.
    bool personalized = true;
    bool children = false;
    int privacyVersion = 2;
    // Counts the calls of InitializeAds, so a test can tell "not started" (0) from "started
    // exactly once" (1).
    int adsInitialized = 0;
    void GetShareInfo(bool, std::string& t, std::string& n) const override {
        t.clear();
        n.clear();
    }
    std::vector<framework::AboutBlock> GetAppAboutBlocks() const override { return {}; }
    std::string GetSceneToReturnFromAbout() const override { return "Settings"; }
    std::string GetAppText(const std::string&) const override { return ""; }
    void GetFeedbackInfo(std::string& id) const override { id = "FeedbackDesc"; }
    std::string GetAppUrlPart() const override { return "test"; }
    int GetCurrentPrivacyPolicyVersion() const override { return privacyVersion; }
    std::string GetAppColor() const override { return "039AC8"; }
    bool wantBanner = true;
    bool showNow = false;
    bool AppUsesBanner() const override { return wantBanner; }
    bool ShouldShowBannerNow() const override { return showNow; }
    bool AllowPersonalizedAds() const override { return personalized; }
    bool TargetIncludesChildren() const override { return children; }
    void InitializeAds() override { ++adsInitialized; }
};

// The static inside an inline function gives all test files of the program the same list. It
// outlives each test, which is why SetUp clears it.
inline std::vector<std::string>& Loads() {
    static std::vector<std::string> loads;
    return loads;
}

class AdsTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Loads().clear();
        // The lambda copies the pointer, not the text. That holds up after the loop because the
        // names are string literals.
        for (const char* name : {"Start", "Agreement"})
            platform::SceneManager::RegisterScene(name, [name] { Loads().push_back(name); });
        // A fixed version, which the consent test expects to find again under "gdpr/version".
        framework::MireloApp::RunningVersion("2.3.4");
    }
    // Left to the test rather than done in SetUp, so that a test can first install services that
    // should be there before the application.
    AdsApp* MakeApp() {
        app = platform::GameObject::Create("App")->AddComponent<AdsApp>();
        return app;
    }
    AdsApp* app = nullptr;
};

}  // namespace adstest
