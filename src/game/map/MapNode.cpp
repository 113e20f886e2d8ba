/*
 * Gives map nodes their defaults: named after their object, told their world, building no model.
 */
#include "game/map/MapNode.h"

#include "platform/core/GameObject.h"

namespace game {

std::string MapNode::ToString() const {
    return gameObject()->name();
}

void MapNode::InitializeNode(int world, const platform::Template&, const platform::Template&,
                             bool) {
    worldIndex = world;
}

}  // namespace game
