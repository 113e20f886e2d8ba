/*
 * Finds the components that take the imports, in the loaded scenes or under one object, and gives
 * each a pointer to the caller's struct, which must outlive them.
 */
#include "game/progress/GameImports.h"

#include "platform/core/GameObject.h"

namespace game {

void HandImportsToScene(const GameImports& imports) {
    for (ImportsUser* user : platform::GameObject::FindObjectsOfType<ImportsUser>(true))
        user->BindImports(imports);
}

void HandImportsBelow(const GameImports& imports, platform::GameObject* root) {
    if (!root)
        return;
    for (platform::Component* c : root->GetComponentsInChildren<platform::Component>(true))
        if (auto* user = dynamic_cast<ImportsUser*>(c))
            user->BindImports(imports);
}

}  // namespace game
