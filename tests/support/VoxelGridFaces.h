#pragma once
// What a voxel grid's meshes draw, read back from their triangles alone: which unit faces of
// which cells they cover, and whether they are watertight. For tests that check the grid's
// mesh against a brute-force pass over the cells.
#include <functional>
#include <map>
#include <tuple>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/VoxelGridRenderer.h"

namespace testsupport {

using GridFace = std::tuple<int, int, int, int>;  // cell x, y, z and side (-x, +x, … +z)

// One face's centre found inside a triangle: what is drawn there.
struct GridHit {
    int cell[3];
    int side;
    platform::Vector3 point;  // in the grid's space
    platform::Vector2 uv;
    platform::Color32 color;
    bool repeat;  // the part's texture repeats (or there is none)
};

// Per unit face, how many triangles of its plane and side hold its centre (nudged off the lines
// through cell corners that fans of merged rectangles have). Triangles with no area are passed
// over; one facing no side is a test failure. `onHit` sees every hit.
std::map<GridFace, int> CoveredFaces(platform::VoxelGridRenderer& grid,
                                     const std::function<void(const GridHit&)>& onHit = {});

// The side a normal faces (within a few hundredths of a degree), or -1.
int SideOf(platform::Vector3 normal);

// How many directed edges between two corners of triangles (with area) lack their reverse, as
// often: 0 when no corner of one triangle lies inside the edge of another (no cracks).
int UnpairedEdges(platform::VoxelGridRenderer& grid);

}  // namespace testsupport
