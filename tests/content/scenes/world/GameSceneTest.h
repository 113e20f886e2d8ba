#pragma once
// A headless engine with the game's application object, as the program starts it, for tests
// that open the map scenes and play them as a player would.
#include <string>

#include "content/app/ApplicationObject.h"
#include "game/progress/RubblexApp.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"
#include "platform/screen/Screen.h"
#include "support/EngineFixture.h"

namespace worldtest {

class GameSceneTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::AudioSystem::UseSilentOutput(true);
        platform::Screen::SetSize(540, 960);
        platform::Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
        content::CreateApplicationObject();
        app = game::RubblexApp::Instance();
        app->EnsureInitialized();
    }
    // Opens a scene and waits for its fade-in.
    void Open(const std::string& scene) {
        platform::SceneManager::LoadScene(scene);
        Frames(25);
    }

    game::RubblexApp* app = nullptr;
};

}  // namespace worldtest
