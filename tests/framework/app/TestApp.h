/*
 * Stands in for a game: the framework calls the overridden hooks, which answer with a constant or
 * a public field, or record the call in one. Tests set what start-up reads, such as the fade list,
 * before the first frame and look at the counters afterwards. TestFeatures is a separate class
 * because the language list is supplied through its own registration and not by the application
 * object.
 */
#pragma once
// A framework application with plain answers, for tests of the framework alone: it counts the
// update hook and the resolution changes, and offers English and traditional Chinese.
#include <string>
#include <vector>

#include "framework/app/AppFeatures.h"
#include "framework/app/MireloApp.h"

namespace testapp {

class TestApp : public framework::MireloApp {
  public:
    int updates = 0;
    // Hold the latest update only; the counter tells whether there was more than one.
    std::string updatedFrom, updatedTo;
    int resolutionChanges = 0;
    int gameStartUps = 0;
    bool fadeAll = false;
    std::vector<framework::SceneTransition> fades;

    void GetShareInfo(bool, std::string& text, std::string& name) const override {
        text.clear();
        name.clear();
    }
    std::vector<framework::AboutBlock> GetAppAboutBlocks() const override { return {}; }
    std::string GetSceneToReturnFromAbout() const override { return "Settings"; }
    std::string GetAppText(const std::string&) const override { return ""; }
    void GetFeedbackInfo(std::string& id) const override { id = "FeedbackDesc"; }
    std::string GetAppUrlPart() const override { return "test"; }
    int GetCurrentPrivacyPolicyVersion() const override { return 1; }
    std::string GetAppColor() const override { return "039AC8"; }
    bool AppUsesBanner() const override { return true; }
    void OnUpdateDetected(const std::string& from, const std::string& to) override {
        ++updates;
        updatedFrom = from;
        updatedTo = to;
    }
    void FirstTimeSpecificInitialization() override { ++gameStartUps; }
    void ResolutionChanged() override { ++resolutionChanges; }
    bool ShouldFadeInAllSceneTransitions() const override { return fadeAll; }
    // The framework reads this list at start-up, so changing the field later has no effect on a
    // running app.
    std::vector<framework::SceneTransition> GetFadeSceneTransitions() const override {
        return fades;
    }
};

class TestFeatures : public framework::AppFeatures {
  public:
    std::vector<framework::MireloLanguage> GetAvailableLanguages() const override {
        return {framework::MireloLanguage::English, framework::MireloLanguage::TraditionalChinese};
    }
};

}  // namespace testapp
