// What a game scene's builder hands its components: the application's imports, to every
// component that takes them (inactive ones too), from the one application object even when the
// builder asks for it twice before it wakes; and what is made later gets them from its maker.
#include <gtest/gtest.h>

#include "content/app/ApplicationObject.h"
#include "game/progress/GameImports.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/SceneFlow.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// A component that takes the imports and shows what it was handed.
class Taker : public Component, public game::ImportsUser {
  public:
    const game::GameImports& Handed() const { return Imports(); }
};

Taker* AddTaker(const char* name, Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<Taker>();
}

class SceneImports : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioSystem::UseSilentOutput(true);
        Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
    }
};

}  // namespace

TEST_F(SceneImports, EveryTakerOfTheSceneIsHandedThemBeforeItWakes) {
    static Taker* active = nullptr;
    static Taker* inactive = nullptr;
    static Taker* child = nullptr;
    SceneManager::RegisterScene("ImportsScene", [] {
        content::CreateApplicationObject();  // the builder asks twice before the app wakes
        active = AddTaker("Active");
        inactive = AddTaker("Inactive");
        inactive->gameObject()->SetActive(false);
        child = AddTaker("Child", active->transform());
        content::BindSceneImports();
    });
    SceneManager::LoadScene("ImportsScene");
    Frames(2);
    auto* app = game::RubblexApp::Instance();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(GameObject::FindObjectsOfType<game::RubblexApp>().size(), 1u);
    for (Taker* t : {active, inactive, child}) {
        SCOPED_TRACE(t->gameObject()->name());
        EXPECT_EQ(&t->Handed(), &app->Imports());
        EXPECT_EQ(&t->Handed().app, app);
        EXPECT_EQ(&t->Handed().flow, &app->Flow());
    }
    // the imports stay with the application across a scene change
    const game::GameImports* before = &content::ApplicationImports();
    SceneManager::LoadScene("ImportsScene");
    Frames(2);
    EXPECT_EQ(&content::ApplicationImports(), before);
    EXPECT_EQ(game::RubblexApp::Instance(), app);
}

TEST_F(SceneImports, WhatIsMadeLaterIsHandedThemByItsMaker) {
    const game::GameImports& imports = content::ApplicationImports();
    Frames(1);
    GameObject* slot = Instantiate(Template{"Slot", [](GameObject& go) {
                                                go.AddComponent<Taker>();
                                                AddTaker("Inner", go.transform());
                                            }});
    game::HandImportsBelow(imports, slot);
    std::vector<Taker*> takers = slot->GetComponentsInChildren<Taker>(true);
    ASSERT_EQ(takers.size(), 2u);
    for (Taker* t : takers)
        EXPECT_EQ(&t->Handed(), &imports) << t->gameObject()->name();
}
