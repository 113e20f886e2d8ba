#pragma once
// The models of the maps, as object templates: the stone block of a level not yet cleared (with
// its glow and select effects), the gates, the player's figure with its walk, the markers of the
// universe map.
#include "platform/core/Template.h"
#include "platform/math/Color.h"

namespace game {
class PlayerController;
}

namespace content {

platform::Template LevelMarkerTemplate();
// A gate arch in the colours of a world; its "Effect" child burns while it can be passed.
platform::Template GateTemplate(platform::Color32 stone, platform::Color32 banner);
// The figure: a little voxel explorer whose animator walks while "walking" is set.
platform::Template CharacterTemplate();
// The player of a map scene: the figure's controller with its animation container and the
// point its speech bubble follows.
game::PlayerController* CreateMapPlayer();
platform::Template WorldMarkerTemplate();
platform::Template NewWorldAvailableTemplate();

}  // namespace content
