// The shop ("Shop"): a counter of four hammer packs under the common UI's items bar, a button
// to the sculptor for more coins and one back to the world map.
#include "content/app/ApplicationObject.h"
#include "content/ui/CommonUi.h"
#include "content/ui/CommonUiParts.h"
#include "content/ui/Fonts.h"
#include "game/shell/InterfaceShop.h"
#include "game/shell/UiController.h"
#include "game/shell/UiShopController.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {
using namespace platform;
using namespace look;
using namespace content::ui;

namespace {
// Serves as the camera's background colour, so the wall needs no mesh.
const Color WALL{0.36f, 0.22f, 0.16f};

// One slot: the pack's picture, "xN" over its corner, and the price on a coin plate.
Template ShopItemTemplate() {
    return {
        "ShopItem", [](GameObject& go) {
            go.AddComponent<RectTransform>();
            Image* plate = go.AddComponent<Image>();
            plate->color = PANEL_SOLID;
            auto* slot = go.AddComponent<game::ShopItemController>();
            Button* button = go.AddComponent<Button>();
            button->onClick.AddListener(On(slot, [](game::ShopItemController& s) { s.OnClick(); }));
            slot->buttonPurchase = button;
            Transform* t = go.transform();
            slot->imageIcon = Icon("Icon", t, At(0.5f, 1, {0, -40}, {260, 260}), "Ui/hammer", GOLD);
            slot->textAmount = Display(
                UiText("Amount", t, At(1, 1, {-20, -20}, {150, 100}), "", 72, Color::white()));
            Image* price = UiImage("Price", t, At(0.5f, 0, {0, 30}, {320, 110}),
                                   Color(0.05f, 0.08f, 0.16f, 0.9f));
            price->raycastTarget = false;
            Icon("Coin", price->transform(), At(0, 0.5f, {30, 0}, {80, 80}), "Ui/coin", GOLD);
            slot->textPrice = Display(
                UiText("Text", price->transform(), At(1, 0.5f, {-30, 0}, {180, 90}), "", 64, GOLD));
        }};
}

void BuildShop() {
    // Opened on its own (a developer run), the scene brings the application object, which
    // starts before the scene's controller.
    CreateApplicationObject();
    RenderSettings::ambientLight(Color(0.5f, 0.45f, 0.4f));
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag("MainCamera");
    cameraObject->transform()->position({0, 2, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor(WALL);
    camera->fieldOfView(50.0f);
    GameObject* lightObject = GameObject::Create("Directional Light");
    lightObject->transform()->rotation(Quaternion::Euler(40, 20, 0));
    lightObject->AddComponent<Light>()->color(Color(1.0f, 0.95f, 0.85f));
    // the counter behind the slots
    GameObject* counter = GameObject::Create("Counter");
    counter->transform()->position({0, -3.2f, 0});
    counter->transform()->localScale({14, 3, 3});
    counter->AddComponent<MeshRenderer>(Mesh::Cube(),
                                        std::make_shared<Material>(Color(0.55f, 0.34f, 0.18f)));

    GameObject* uiObject = Instantiate(CommonUiTemplate());
    auto* ui = uiObject->GetComponent<game::UiController>();

    // the shop's own canvas, under the common UI's menus
    GameObject* canvasObject = GameObject::Create("ShopCanvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>()->sortOrder = -1;
    Transform* c = canvasObject->transform();
    // The title sits on the items panel, so that it keeps below the items bar and the banner
    // (150 units and more over the top row) on every screen shape.
    Image* itemsPanel = Panel("ItemsPanel", c, At(0.5f, 0.5f, {0, 0}, {960, 1020}));
    Display(UiPlateText("Title", itemsPanel->transform(), At(0.5f, 1, {0, 105}, {560, 100}),
                        "ShopMenuTitle", 84, GOLD));
    GameObject* viewport =
        UiObject("Viewport", itemsPanel->transform(), At(0.5f, 0.5f, {0, 0}, {10, 10}));
    GameObject* items = UiObject("Items", viewport->transform(), Fill(30, 30, 30, 30));
    auto* grid = items->AddComponent<GridLayoutGroup>();
    grid->cellSize = {430, 460};
    grid->spacing = {40, 40};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;

    GameObject* controllerObject = GameObject::Create("Shop");
    auto* shop = controllerObject->AddComponent<game::InterfaceShop>();
    shop->uiController = ui;
    shop->mainCanvas = uiObject->GetComponent<Canvas>();
    shop->rectTransformItemViewport = viewport->GetComponent<RectTransform>();
    shop->transformItemContainer = items->transform();
    shop->shopItemTemplate = ShopItemTemplate();

    game::UiShopController* shopUi = ui->uiShopController.Get();
    UiLocalButton("MoreCoins", c, At(0.5f, 0, {-250, 260}, {440, 150}), "ShopMoreCoins", GOLD,
                  On(shopUi, [](game::UiShopController& s) { s.OnMoreCoins(); }));
    UiLocalButton("Exit", c, At(0.5f, 0, {250, 260}, {440, 150}), "ShopExitToWorld", RED,
                  On(shop, [](game::InterfaceShop& s) { s.OnClickExit(); }));
    BindSceneImports();
}

SceneRegistration registration("Shop", [] { BuildShop(); });
}  // namespace

}  // namespace content
