/*
 * Enabling a light enters it in the current pipeline; disabling takes it out while an engine
 * exists.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderPipeline.h"

namespace platform {

void Light::OnEnable() {
    RenderPipeline::Current().AddLight(this);
}

void Light::OnDisable() {
    if (Engine* engine = Engine::CurrentOrNull())
        engine->Service<RenderPipeline>().RemoveLight(this);
}

}  // namespace platform
