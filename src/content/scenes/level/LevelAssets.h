#pragma once
// The voxel scenes' own assets, built in code: the stone and plaster voxels, their bursts, the
// puzzle's end explosion, the solution button and the reward coin's thrower. Each call builds
// its meshes and materials anew: a template's objects share them, and what one scene does to
// them never shows in another.
#include <memory>
#include <string>

#include "platform/core/Template.h"
#include "platform/math/Color.h"

namespace platform {
class Material;
class Mesh;
}  // namespace platform

namespace content {

// A unit cube standing on its cell's floor (the voxels' mesh), a new one each call.
std::shared_ptr<platform::Mesh> StandingCube();
// One stone voxel: a unit cube standing on its cell's floor, warm grey stone, tag "Voxel", a box
// collider, the burst as its hit effect.
platform::Template StoneVoxelTemplate();
// Stone chips flying off a broken voxel.
platform::Template StoneBurstTemplate();
// Chips of one colour flying off a broken voxel in a cone, falling at `gravity` (stone's and
// plaster's bursts).
platform::Template ChipBurstTemplate(const std::string& name, float speed, float gravity,
                                     platform::Color color);
// The burst of colour when a puzzle ends (an object that is switched on).
platform::Template SolutionExplosionTemplate();
// One solution picture on a white plate, pressed to pick it.
platform::Template SolutionButtonTemplate();
// A reward coin's thrower: its animation throws the coin (tag "Coin") out of the cube's middle
// along the thrower's forward axis; the coin lands beside the cube and spins until tapped.
platform::Template CoinThrowerTemplate();

// The sculptor's voxel: white, its material showing one palette texel over the whole voxel
// (the palette's plaster grey until the reveal moves the texel), with a burst of plaster dust.
platform::Template PlasterVoxelTemplate();
// White plaster for the sculptor's stone and its unrevealed treasure, and its flash on a hit;
// new materials each call.
std::shared_ptr<platform::Material> PlasterMaterial();
std::shared_ptr<platform::Material> PlasterHitMaterial();

}  // namespace content
