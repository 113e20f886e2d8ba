/*
 * Reads voxel meshes back from their triangles. CoveredFaces gets each triangle's side from
 * SideOf, tests one point in every unit square of its bounding box and counts those inside.
 * UnpairedEdges works separately and matches directed edges across all parts together.
 */
#include "support/VoxelGridFaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/image/Texture2D.h"

namespace testsupport {
using namespace platform;

// Sides are axis * 2, plus 1 for the positive direction: -x is 0, +x is 1, +z is 5. Callers rely
// on side / 2 giving the axis and side & 1 the direction.
int SideOf(Vector3 normal) {
    normal = normal.normalized();
    for (int axis = 0; axis < 3; ++axis) {
        if (normal[axis] > 0.999f)
            return axis * 2 + 1;
        if (normal[axis] < -0.999f)
            return axis * 2;
    }
    return -1;
}

std::map<GridFace, int> CoveredFaces(VoxelGridRenderer& grid,
                                     const std::function<void(const GridHit&)>& onHit) {
    std::map<GridFace, int> faces;
    for (const auto& part : grid.parts()) {
        const Mesh& m = *part.mesh;
        const Texture2D* texture = part.material->mainTexture().get();
        const bool repeat = !texture || texture->wrapMode == WrapMode::Repeat;
        for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
            const uint32_t* tri = &m.triangles[t];
            Vector3 a = m.vertices[tri[0]], b = m.vertices[tri[1]], c = m.vertices[tri[2]];
            Vector3 cross = Vector3::Cross(b - a, c - a);
            if (cross.magnitude() < 1e-6f)
                continue;  // covers nothing
            int side = SideOf(cross);
            if (side < 0) {
                ADD_FAILURE() << "a triangle facing no side";
                continue;
            }
            const int axis = side / 2, u = (axis + 1) % 3, v = (axis + 2) % 3;
            // This is the squared length of the cross product, not the plain area. Dividing by it
            // scales the weights below so that they sum to one.
            const float area = Vector3::Dot(cross, cross);
            for (int i = int(std::floor(std::min({a[u], b[u], c[u]})));
                 i < int(std::ceil(std::max({a[u], b[u], c[u]}))); ++i) {
                for (int j = int(std::floor(std::min({a[v], b[v], c[v]})));
                     j < int(std::ceil(std::max({a[v], b[v], c[v]}))); ++j) {
                    Vector3 point = a;
                    // Every triangle tests the same point of a cell's face, so a face split
                    // between two triangles counts once, for the one holding the point.
                    point[u] = i + 0.5137f;
                    point[v] = j + 0.4711f;
                    // Barycentric weights of the point, all positive inside.
                    float wa = Vector3::Dot(Vector3::Cross(c - b, point - b), cross) / area;
                    float wb = Vector3::Dot(Vector3::Cross(a - c, point - c), cross) / area;
                    float wc = 1.0f - wa - wb;
                    if (wa <= 0 || wb <= 0 || wc <= 0)
                        continue;
                    GridHit hit;
                    // A positive side belongs to the cell below its plane, a negative one to the
                    // cell above: plane x = 3 is side 1 of cell 2 or side 0 of cell 3.
                    hit.cell[axis] = int(std::lround(a[axis])) - (side & 1);
                    hit.cell[u] = i;
                    hit.cell[v] = j;
                    hit.side = side;
                    ++faces[{hit.cell[0], hit.cell[1], hit.cell[2], side}];
                    if (onHit) {
                        hit.point = point;
                        hit.uv = m.uv[tri[0]] * wa + m.uv[tri[1]] * wb + m.uv[tri[2]] * wc;
                        // The colour is not blended like the uv; the first corner's stands for the
                        // whole triangle.
                        hit.color = m.colors[tri[0]];
                        hit.repeat = repeat;
                        onHit(hit);
                    }
                }
            }
        }
    }
    return faces;
}

int UnpairedEdges(VoxelGridRenderer& grid) {
    using Corner = std::tuple<float, float, float>;
    // Corners match only when their coordinates are exactly equal, with no tolerance.
    std::map<std::pair<Corner, Corner>, int> edges;
    for (const auto& part : grid.parts()) {
        const Mesh& m = *part.mesh;
        for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
            Vector3 p[3];
            for (int k = 0; k < 3; ++k)
                p[k] = m.vertices[m.triangles[t + k]];
            if (Vector3::Cross(p[1] - p[0], p[2] - p[0]).magnitude() < 1e-6f)
                continue;
            for (int k = 0; k < 3; ++k) {
                Vector3 a = p[k], b = p[(k + 1) % 3];
                ++edges[{{a.x, a.y, a.z}, {b.x, b.y, b.z}}];
            }
        }
    }
    int unpaired = 0;
    for (auto& [edge, count] : edges) {
        auto back = edges.find({edge.second, edge.first});
        // Two uses one way against one use back count as two unpaired edges, since both directions
        // are keys of their own.
        if (back == edges.end() || back->second != count)
            ++unpaired;
    }
    return unpaired;
}

}  // namespace testsupport
