/*
 * Builds the surroundings that the audio manager tests run in. MakeManager adds a manager
 * component to a fresh object and hands it a link of small functions, which read the fixture's App
 * record whenever the manager asks. A test can therefore change an answer in mid-run and see how
 * the manager reacts. TestApp serves the other route, where a real application object answers
 * instead of the link.
 */
#pragma once
// A headless engine (voices follow the 1/60 s frame clock, nothing is heard), an in-memory
// preference store and an audio manager with a small pool, whose app answers can be changed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/MireloApp.h"
#include "framework/audio/MireloAudioManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace audiotest {

// A silent clip of `seconds`.
inline std::shared_ptr<platform::AudioClip> Clip(float seconds, const std::string& name = "c") {
    // The sample count is seconds times 44100 in one channel, so 2 s gives 88200 samples, or 120
    // frames of the test clock.
    return platform::AudioClip::Create(name, std::vector<float>(size_t(seconds * 44100), 0.1f), 1,
                                       44100);
}

// An application object with the framework's answers (no music, no ambient sounds, no user
// gallery) unless told.
class TestApp : public framework::MireloApp {
  public:
    bool music = false;
    bool allowExternal = false;
    void GetShareInfo(bool, std::string&, std::string&) const override {}
    std::vector<framework::AboutBlock> GetAppAboutBlocks() const override { return {}; }
    std::string GetSceneToReturnFromAbout() const override { return ""; }
    std::string GetAppText(const std::string& id) const override { return id; }
    void GetFeedbackInfo(std::string&) const override {}
    std::string GetAppUrlPart() const override { return ""; }
    int GetCurrentPrivacyPolicyVersion() const override { return 1; }
    std::string GetAppColor() const override { return "#000000"; }
    bool HasBackgroundMusic() const override { return music; }
    bool AllowExternalGallery() const override { return allowExternal; }
};

// The answers given to the manager through the link. Music and ambience are set before MakeManager
// when a test wants a manager without those channels.
struct App {
    bool soundEnabled = true;
    bool music = true;
    bool ambient = true;
    bool screenshotSimulation = false;
    // Written back by the manager through setNumExternalAddedSounds, unlike the other answers.
    int added = 0;
};

template <class Manager = framework::MireloAudioManager>
class ManagerTest : public testsupport::EngineTest {
  protected:
    // The pool size and the link are set before InitializeAudio, so that start-up already finds
    // them.
    Manager* MakeManager(int channels = 3) {
        auto* go = platform::GameObject::Create("Audio");
        manager = go->AddComponent<Manager>();
        manager->numCommonAudioChannels = channels;
        framework::MireloAudioAppLink link;
        link.soundEnabled = [this] { return app.soundEnabled; };
        link.hasBackgroundMusic = [this] { return app.music; };
        link.hasAmbientSounds = [this] { return app.ambient; };
        link.screenshotSimulationRunning = [this] { return app.screenshotSimulation; };
        link.numExternalAddedSounds = [this] { return app.added; };
        link.setNumExternalAddedSounds = [this](int n) { app.added = n; };
        manager->SetAppLink(link);
        manager->InitializeAudio();
        return manager;
    }
    // Needs a manager with a music channel; with app.music false there is none to ask.
    float MusicVolume() { return manager->BackgroundMusicChannel()->Volume(); }
    std::string MusicClip() {
        auto* s = manager->BackgroundMusicChannel()->Source();
        return s->clip() ? s->clip()->name() : "";
    }

    App app;
    Manager* manager = nullptr;
};

// The sink keeps a pointer to this object, so the object must stay where it is until the
// destructor removes the sink.
class LogCapture {
  public:
    LogCapture() {
        id_ = platform::Log::AddSink(
            [this](platform::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { platform::Log::RemoveSink(id_); }
    // The text has to lie within a single logged line; it is not searched for across two.
    bool Has(const std::string& text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> lines;

  private:
    int id_ = 0;
};

}  // namespace audiotest
