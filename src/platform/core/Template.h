#pragma once
// Object templates: a named builder that fills a fresh scene object. "A copy of a template" is a
// new build, so templates are plain values that can be stored in fields and handed around.
#include <functional>
#include <string>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

class GameObject;
class Transform;

struct Template {
    std::string name;
    std::function<void(GameObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

// Builds a copy of the template under `parent` (the scene root when null) with the template's
// own local placement. Awake and OnEnable of the new components run after the whole build.
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
// Same, then places the copy at a world position and rotation.
GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

}  // namespace platform
