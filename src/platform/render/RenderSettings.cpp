/*
 * Reads and writes go straight to the current engine's pipeline, which holds the only stored
 * value.
 */
#include "platform/render/RenderSettings.h"

#include "platform/render/RenderPipeline.h"

namespace platform {

Color RenderSettings::ambientLight() {
    return RenderPipeline::Current().ambientLight;
}
void RenderSettings::ambientLight(Color value) {
    RenderPipeline::Current().ambientLight = value;
}

}  // namespace platform
