// The level's panels of the common UI: solutions, level complete, the level menu, the key reward.
#include "content/ui/CommonUiParts.h"
#include "content/ui/Fonts.h"
#include "framework/text/TextProvider.h"
#include "game/shell/UiController.h"
#include "game/shell/UiLevelController.h"
#include "game/shell/UiLifeController.h"
#include "game/shell/UiStartController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::ui {
using namespace platform;
using namespace look;

namespace {
// The key reward: the panel pops in, the key swings, the panel shrinks away, and only then are
// the coins thrown (the event at the end).
std::shared_ptr<AnimatorController> KeyRewardAnimation() {
    auto clip = std::make_shared<AnimationClip>("ShowKey");
    clip->LocalScale("", {{0.0f, Vector3(0.2f, 0.2f, 1)},
                          {0.25f, Vector3(1.12f, 1.12f, 1)},
                          {0.4f, Vector3(1, 1, 1)},
                          {1.6f, Vector3(1, 1, 1)},
                          {1.75f, Vector3(1.06f, 1.06f, 1)},
                          {2.0f, Vector3(0, 0, 1)}});
    clip->LocalEulerAngles("Key", {{0.0f, Vector3(0, 0, -20)},
                                   {0.5f, Vector3(0, 0, 12)},
                                   {0.9f, Vector3(0, 0, -6)},
                                   {1.2f, Vector3(0, 0, 0)}});
    clip->LocalScale("Key", {{0.0f, Vector3(0.5f, 0.5f, 1)},
                             {0.45f, Vector3(1.15f, 1.15f, 1)},
                             {0.7f, Vector3(1, 1, 1)}});
    clip->Event(2.0f, "OnRewardAnimationFinished");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("ShowKey", clip);
    return controller;
}
}  // namespace

void BuildLevelPanels(GameObject& root, game::UiController* ui) {
    auto* level = root.AddComponent<game::UiLevelController>();
    level->uiController = ui;
    ui->uiLevelController = level;
    Transform* t = root.transform();

    // the solutions along the bottom
    Image* solutions =
        Panel("SolutionsPanel", t, Anchors{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 440}});
    level->solutionsPanel = solutions->gameObject();
    SolutionsRow(solutions->transform());
    solutions->gameObject()->SetActive(false);

    // the level-complete panel with the next button
    Image* complete =
        Panel("LevelCompletePanel", t, Anchors{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 380}});
    level->levelCompletePanel = complete->gameObject();
    Text* completeTitle =
        Display(UiLocalText("Title", complete->transform(), At(0.5f, 1, {0, -20}, {900, 100}),
                            game::UiLevelController::TEXT_FOUND, 60, GOLD));
    level->textLevelCompleteTitle =
        completeTitle->gameObject()->GetComponent<framework::TextProvider>();
    UiLocalButton("NextButton", complete->transform(), At(0.5f, 0, {0, 40}, {520, 170}),
                  "LevelNext", GREEN,
                  On(level, [](game::UiLevelController& l) { l.OnButtonNext(); }));
    complete->gameObject()->SetActive(false);

    // the level menu: the level's name, the hammer life, resume, settings, exit
    Text* name = nullptr;
    Image* menu = MenuPanel(
        "LevelMenu", t, "", &name,
        {{"Resume", "MenuResume", GREEN,
          On(level, [](game::UiLevelController& l) { l.OnMenuResume(); })},
         {"Settings", "MenuSettings", BLUE, On(ui, [](game::UiController& u) { u.OnSettings(); })},
         {"Exit", "MenuExit", RED,
          On(level, [](game::UiLevelController& l) { l.OnMenuExitToWorld(); })}},
        840);
    level->menuPanel = menu->gameObject();
    level->textMenuLevelName = name;
    level->uiMenuLifeController = MenuLifeBar(menu->transform(), 168);

    // the key reward: the key grows in, then the coins follow
    // Hung from the top below the items bar (it never covers the bar's digits), and opaque:
    // the landscape does not show through the key.
    Color opaque = PANEL_SOLID;
    opaque.a = 1.0f;
    Image* reward =
        Panel("RewardPanel", t, Anchors{{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -450}, {640, 440}},
              opaque);
    Display(UiLocalText("Title", reward->transform(), At(0.5f, 1, {0, -30}, {600, 90}), "RewardKey",
                        56, GOLD));
    Image* key = Icon("Key", reward->transform(), At(0.5f, 0, {0, 30}, {290, 290}),
                      "Thumbnails/Medieval/treasures/key", GOLD);
    level->containerRewardKey = key->gameObject();
    key->gameObject()->SetActive(false);
    auto* rewardController = reward->gameObject()->AddComponent<game::UiRewardController>();
    rewardController->uiController = ui;
    auto* animator = reward->gameObject()->AddComponent<Animator>();
    animator->controller(KeyRewardAnimation());
    reward->gameObject()->SetActive(false);
    level->panelReward = reward->gameObject();
}

}  // namespace content::ui
