/*
 * Turns a template into a live scene object: an empty object is created first, then the template's
 * builder fills it in, all inside one construction scope.
 */
#include "platform/core/Template.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace platform {

GameObject* Instantiate(const Template& original, Transform* parent) {
    if (!original) {
        Log::Error("Instantiate: the template '" + original.name + "' has no builder");
        return nullptr;
    }
    ConstructionScope scope;
    GameObject* go = GameObject::Create(original.name, parent);
    original.build(*go);
    return go;
}

GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    if (!original) {
        Log::Error("Instantiate: the template '" + original.name + "' has no builder");
        return nullptr;
    }
    // Stays open until the return, so the copy already has its world placement when Awake runs.
    // Calling the overload above would close the scope too early.
    ConstructionScope scope;
    GameObject* go = GameObject::Create(original.name, parent);
    original.build(*go);
    go->transform()->SetPositionAndRotation(position, rotation);
    return go;
}

}  // namespace platform
