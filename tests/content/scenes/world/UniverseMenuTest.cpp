// The universe's menu played by taps inside the program: it shows the player's coins, counted
// again each time it opens, clear of its buttons, and its "More coins" leads to the sculptor.
#include <gtest/gtest.h>

#include <string>

#include "GameSceneTest.h"
#include "game/progress/ItemInventory.h"
#include "game/shell/UiController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;
using game::UiState;

namespace {

class UniverseMenu : public worldtest::GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        Open("Universe");
        ui = GameObject::FindObjectOfType<game::UiController>();
        ASSERT_NE(ui, nullptr);
    }
    RectTransform* Element(const std::string& path) const {
        Transform* t = ui->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<RectTransform>() : nullptr;
    }
    // A finger on the middle of a UI element, down for one frame and up again.
    void Tap(const std::string& path) {
        RectTransform* rt = Element(path);
        ASSERT_NE(rt, nullptr) << path;
        ASSERT_TRUE(rt->gameObject()->activeInHierarchy()) << path;
        Vector2 at = rt->screenRect().center();
        InputInjector::TouchDown(0, at);
        Frames(1);
        InputInjector::TouchUp(0, at);
        Frames(2);
    }
    void Coins(int coins) { app->GetItemInventory()->NumberOfCoins(coins); }

    game::UiController* ui = nullptr;
};

TEST_F(UniverseMenu, ShowsTheCoinsEachTimeItOpens) {
    for (int coins : {37, 0, 1250}) {
        SCOPED_TRACE(coins);
        Coins(coins);
        Tap("MenuButton");
        ASSERT_EQ(ui->GetUiState(), UiState::UniverseMenu);
        RectTransform* count = Element("UniverseMenu/Coins/NumCoins");
        ASSERT_NE(count, nullptr);
        EXPECT_TRUE(count->gameObject()->activeInHierarchy());
        EXPECT_EQ(count->GetComponent<Text>()->text, std::to_string(coins));
        // Inside the panel, below its buttons and clear of them.
        Rect panel = Element("UniverseMenu")->screenRect();
        Rect row = Element("UniverseMenu/Coins")->screenRect();
        EXPECT_EQ(Rect::Intersect(panel, row).height, row.height);
        for (const char* button : {"Resume", "MoreCoins", "Settings"}) {
            Rect b = Element(std::string("UniverseMenu/") + button)->screenRect();
            EXPECT_FALSE(b.Overlaps(row)) << button;
            EXPECT_GT(b.yMin(), row.yMax()) << button;
        }
        Tap("UniverseMenu/Resume");
        EXPECT_EQ(ui->GetUiState(), UiState::UniverseDefault);
    }
}

TEST_F(UniverseMenu, MoreCoinsLeadsToTheSculptor) {
    Tap("MenuButton");
    Tap("UniverseMenu/MoreCoins");
    Frames(60);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Sculptor");
}

// The world's play panel: its progress count and keys stand inside it, below its buttons.
TEST_F(UniverseMenu, ThePlayPanelsCountAndKeysClearItsButtons) {
    ui->SetUiState(UiState::UniversePlayWorld);
    Frames(2);
    Rect panel = Element("UniversePlayWorld")->screenRect();
    for (const char* part : {"Progress", "Keys"}) {
        Rect r = Element(std::string("UniversePlayWorld/") + part)->screenRect();
        EXPECT_EQ(Rect::Intersect(panel, r).height, r.height) << part;
        for (const char* button : {"Play", "Cancel"}) {
            Rect b = Element(std::string("UniversePlayWorld/") + button)->screenRect();
            EXPECT_FALSE(b.Overlaps(r)) << part << " and " << button;
        }
    }
}

}  // namespace
