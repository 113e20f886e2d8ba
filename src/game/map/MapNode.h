#pragma once
// A node of a map (a world map or the universe map): one child object of the map with one node
// component of a kind. The kinds decide what the player may walk through, what a tap may choose
// and which model the node shows.
#include <string>

#include "game/progress/GameImports.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace game {

class MapNode : public platform::Component, public ImportsUser {
  public:
    int worldIndex = 0;
    int WorldIndex() const { return worldIndex; }
    void WorldIndex(int value) { worldIndex = value; }

    // The node object's name ("Start", "Level 3", "Step 2", "World 1").
    virtual std::string ToString() const;
    // Stores the world; the kinds that show a model create it when createObjects is true.
    virtual void InitializeNode(int worldIndex, const platform::Template& levelMarkerTemplate,
                                const platform::Template& worldMarkerTemplate, bool createObjects);
    virtual void EnableParticleEffectsGlow(bool enable) { (void)enable; }
    // The player may walk on past this node.
    virtual bool IsTraversable() const { return true; }
    // A tap on this node starts a walk to it.
    virtual bool CanBeTarget() const { return false; }
    virtual void UpdateNode() {}
};

// A bend of the path: walked over, never chosen.
class MapNodeStep : public MapNode {};

}  // namespace game
