// Where the start scene sends the player: the consent screen while consent is needed, the
// intro on the first run, else the map where the player left off (the universe map, or the
// world map of the stored placement or of the first world not yet clear); once per visit.
#include <gtest/gtest.h>

#include "framework/ads/Gdpr.h"
#include "framework/app/Scenes.h"
#include "game/progress/PlayerPlacement.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfoList.h"
#include "game/shell/InterfaceStart.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"
#include "support/GameApp.h"

using platform::Prefs;

namespace {

std::vector<std::string>& Loads() {
    static std::vector<std::string> loads;
    return loads;
}

// A start scene: the application object (made once) and the start controller, handed the
// imports as the scene's builder would.
void BuildStart() {
    Loads().push_back("Start");
    game::RubblexApp* app = game::RubblexApp::Instance();
    if (!app)
        app = testsupport::CreateGameApp({});
    platform::GameObject::Create("Start")->AddComponent<game::InterfaceStart>();
    testsupport::HandImports(app);
}

class StartRedirects : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Loads().clear();
        Catalogue();
        platform::SceneManager::RegisterScene("Start", &BuildStart);
        for (const char* name :
             {"Agreement", "Intro", "World_00", "World_01", "World_02", "Universe"})
            platform::SceneManager::RegisterScene(name, [name] { Loads().push_back(name); });
    }
    static void Catalogue() {
        game::WorldInfoList::Create({{"Medieval", 3, 29, 28, -60.0f, "WorldNameMedieval"},
                                     {"Western", 4, 29, 28, -60.0f, "WorldNameWestern"},
                                     {"Jungle", 4, 29, 28, -60.0f, "WorldNameJungle"}});
    }
    // The program's start on the store as it is: the start scene, then a few frames.
    std::vector<std::string> Run(int frames = 5) {
        platform::SceneManager::LoadScene("Start");
        Frames(frames);
        return Loads();
    }
    static void Consented(int privacyVersion = 2) {
        Prefs::SetString("gdpr/consent", "personalized");
        Prefs::SetInt("gdpr/privacyversion", privacyVersion);
    }
};

TEST_F(StartRedirects, AsATable) {
    struct Case {
        const char* what;
        std::function<void()> store;
        std::vector<std::string> loads;
    };
    const Case cases[] = {
        {"first run: consent first", [] {}, {"Start", "Agreement"}},
        {"consent given, intro not played", [] { Consented(); }, {"Start", "Intro"}},
        {"an older privacy policy asks again",
         [] {
             Consented(1);
             Prefs::SetString("misc/introplayed", "yes");
         },
         {"Start", "Agreement"}},
        {"a rejection asks again",
         [] {
             Consented();
             Prefs::SetString("gdpr/consent", "");
         },
         {"Start", "Agreement"}},
        {"intro played, no placement: the first world",
         [] {
             Consented();
             Prefs::SetString("misc/introplayed", "yes");
         },
         {"Start", "World_00"}},
        {"intro played, the first world clear: the second",
         [] {
             Consented();
             Prefs::SetString("misc/introplayed", "yes");
             Prefs::SetString("worlds/0/clear", "yes");
         },
         {"Start", "World_01"}},
        {"intro played, last seen on the third world",
         [] {
             Consented();
             Prefs::SetString("misc/introplayed", "yes");
             game::PlayerPlacement placement = game::PlayerPlacement::CreateNew(2, 5);
             placement.Position({4, 0, 8});
             Prefs::SetString("misc/lastplayerplacement", placement.GetAsString());
         },
         {"Start", "World_02"}},
        {"intro played, left on the universe map (where the ending leads)",
         [] {
             Consented();
             Prefs::SetString("misc/introplayed", "yes");
             game::PlayerPlacement placement = game::PlayerPlacement::CreateNew(2, 59);
             placement.Position({4, 0, 8});
             Prefs::SetString("misc/lastplayerplacement", placement.GetAsString());
             Prefs::SetString("misc/onuniversemap", "yes");
         },
         {"Start", "Universe"}},
        {"intro played, a world map opened since the universe",
         [] {
             Consented();
             Prefs::SetString("misc/introplayed", "yes");
             game::PlayerPlacement placement = game::PlayerPlacement::CreateNew(1, 5);
             placement.Position({4, 0, 8});
             Prefs::SetString("misc/lastplayerplacement", placement.GetAsString());
             Prefs::SetString("misc/onuniversemap", "no");
         },
         {"Start", "World_01"}},
        // a damaged or edited store must not name a world the game does not have
        {"a placement on a world past the last: the first world not clear",
         [] {
             Consented();
             Prefs::SetString("misc/introplayed", "yes");
             Prefs::SetString("worlds/0/clear", "yes");
             Prefs::SetString("misc/lastplayerplacement", "3/5/4 0 8/0 0 0 1");
         },
         {"Start", "World_01"}},
        {"a placement on a node past the map's last: the first world not clear",
         [] {
             Consented();
             Prefs::SetString("misc/introplayed", "yes");
             Prefs::SetString("misc/lastplayerplacement", "2/59/4 0 8/0 0 0 1");
         },
         {"Start", "World_00"}},
        {"a negative world",
         [] {
             Consented();
             Prefs::SetString("misc/introplayed", "yes");
             Prefs::SetString("misc/lastplayerplacement", "-1/5/4 0 8/0 0 0 1");
         },
         {"Start", "World_00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.reset();  // each case is a run of its own, with a fresh store
        engine = std::make_unique<platform::Engine>();
        c.store();
        Loads().clear();
        Catalogue();
        EXPECT_EQ(Run(), c.loads);
    }
}

TEST_F(StartRedirects, EachVisitRedirectsOnceAndALaterVisitAgain) {
    Consented();
    Prefs::SetString("misc/introplayed", "yes");
    EXPECT_EQ(Run(30), (std::vector<std::string>{"Start", "World_00"}));
    // back to the start scene later in the run (after the ball machine): once more
    EXPECT_EQ(Run(30), (std::vector<std::string>{"Start", "World_00", "Start", "World_00"}));
}

}  // namespace
