// The treasure catalogue ("Catalogue"): every treasure of the first world in a grid, for store
// pictures; its controller only registers.
#include <cmath>
#include <string>

#include "content/app/ApplicationObject.h"
#include "content/scenes/start/IntroMap.h"
#include "content/ui/Fonts.h"
#include "content/ui/Look.h"
#include "content/ui/UiBuilder.h"
#include "game/shell/InterfaceIntro.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"

namespace content {
using namespace platform;

namespace {

// The order of the listed names decides which cell each treasure gets, and the controller receives
// its references once the container, the centre and the canvas exist.
void BuildCatalogueScene() {
    GameObject* cameraObject = BuildIntroCameraAndLight();
    GameObject* center = GameObject::Create("CameraCenter");
    GameObject* container = GameObject::Create("TreasureContainer");
    std::vector<std::string> names = Resources::List("Models/Worlds/Medieval/treasures", {".rvox"});
    int columns = 4;
    for (size_t i = 0; i < names.size(); ++i) {
        const Template* model = Resources::LoadTemplate(names[i]);
        // A model that fails to load leaves its cell empty: i still moves on, so the later
        // treasures keep their places.
        if (!model)
            continue;
        GameObject* treasure = Instantiate(*model, container->transform());
        // The columns are centred on x = 0, so four of them stand at -4.8, -1.6, 1.6 and 4.8.
        float x = (static_cast<int>(i) % columns - (columns - 1) * 0.5f) * 3.2f;
        // Each full row steps 3.6 towards the camera: i = 5 is in row 1, at z = -3.6. Without the
        // cast the minus would act on an unsigned number and wrap round to a huge positive one.
        float z = -(static_cast<int>(i) / columns) * 3.6f;
        treasure->transform()->localPosition({x, 0, z});
        treasure->transform()->localScale({0.25f, 0.25f, 0.25f});
    }
    cameraObject->transform()->position({0, 13, -13});
    // The aim is the middle of the second row.
    cameraObject->transform()->LookAt(Vector3(0, 0, -3.6f));

    GameObject* canvasObject = UiObject("Canvas", nullptr, Fill());
    auto* canvas = canvasObject->AddComponent<Canvas>();
    Display(UiPlateText("Title", canvasObject->transform(), At(0.5f, 1, {0, -120}, {1000, 140}),
                        "CatalogueTitle", 90, look::GOLD));
    auto* controller =
        GameObject::Create("InterfaceCatalogue")->AddComponent<game::InterfaceCatalogue>();
    controller->transformTreasureContainer = container->transform();
    controller->cameraCenter = center->transform();
    controller->mainCanvas = canvas;
    BindSceneImports();
}

SceneRegistration registration("Catalogue", &BuildCatalogueScene);

}  // namespace
}  // namespace content
