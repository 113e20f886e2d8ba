/*
 * Builds a small life bar by hand and checks what UiLifeController::FillLife makes of it. The
 * fixture creates the app and points the controller's public fields at plain objects. The test
 * then writes the uses and the stock into the item inventory, calls FillLife and reads the fill,
 * colour, visibility and text back from those objects.
 */
#include <gtest/gtest.h>

#include "game/progress/RubblexApp.h"
#include "game/shell/UiLifeController.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/GameApp.h"

using namespace platform;
using game::RubblexApp;
using game::UiLifeController;

namespace {
class LifeBar : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        app = testsupport::CreateGameApp({});
        app->EnsureInitialized();
        GameObject* bar = GameObject::Create("Bar");
        bar->AddComponent<RectTransform>();
        life = bar->AddComponent<UiLifeController>();
        GameObject* fill = GameObject::Create("Fill", bar->transform());
        fill->AddComponent<RectTransform>();
        life->imageLife = fill->AddComponent<Image>();
        GameObject* count = GameObject::Create("Count", bar->transform());
        count->AddComponent<RectTransform>();
        life->textNumHammers = count->AddComponent<Text>();
        life->plus = GameObject::Create("Plus", bar->transform());
        testsupport::HandImports(app);
    }
    RubblexApp* app = nullptr;
    UiLifeController* life = nullptr;
};
}  // namespace

TEST_F(LifeBar, ShowsTheHammerInHandAndTheStock) {
    struct Row {
        int uses, stock;
        float fill;
        Color32 color;
        bool stockShown;
        const char* count;
    };
    // The fill is the uses left out of 20: 10 uses give 10 / 20 = 0.5 and 1 use gives 0.05. The
    // rows run on one controller, so the last one also shows that the plus and the count come back
    // after two rows without stock.
    for (Row r : {Row{20, 3, 1.0f, {0x37, 0xd1, 0x08, 255}, true, "3"},
                  Row{1, 0, 0.05f, {0xca, 0x20, 0x06, 255}, false, ""},
                  Row{0, 0, 0.0f, {0, 0, 0, 255}, false, ""},
                  Row{10, 1, 0.5f, {0xf5, 0xc5, 0x24, 255}, true, "1"}}) {
        SCOPED_TRACE(r.uses);
        app->GetItemInventory()->CurrentHammerUsesLeft(r.uses);
        app->GetItemInventory()->NumberOfStockHammers(r.stock);
        life->FillLife();
        EXPECT_FLOAT_EQ(life->imageLife->fillAmount, r.fill);
        EXPECT_EQ(Color32(life->imageLife->color), r.color);
        EXPECT_EQ(life->plus->activeSelf(), r.stockShown);
        EXPECT_EQ(life->textNumHammers->gameObject()->activeSelf(), r.stockShown);
        // Without stock the text is hidden, so those rows' empty count is not compared.
        if (r.stockShown) {
            EXPECT_EQ(life->textNumHammers->text, r.count);
        }
    }
}
