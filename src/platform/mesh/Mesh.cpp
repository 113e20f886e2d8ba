/*
 * Measures, frees and generates triangle meshes. The builders fill parallel arrays, so index i
 * names one vertex's position, normal and uv, and the triangle list refers to these by index.
 * While the arrays are present, bounds are computed from them on each call; once they are
 * released, bounds come from a copy saved just before. Code that edits the arrays must call
 * MarkChanged, as the normal calculation does for itself.
 */
#include "platform/mesh/Mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {

Bounds Mesh::bounds() const {
    if (released_)
        return releasedBounds_;
    // An empty mesh yields a default Bounds, which also protects the read of vertices[0] below.
    if (vertices.empty())
        return {};
    // Plain comparisons rather than Vector3::Min and Max (fmin and fmax calls): a landscape's
    // chunks hold hundreds of thousands of vertices.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

// Only spare capacity is given up; contents and version stay as they are. The standard library
// treats shrink_to_fit as a request, so memory may not fall.
void Mesh::ShrinkToFit() {
    vertices.shrink_to_fit();
    normals.shrink_to_fit();
    uv.shrink_to_fit();
    colors.shrink_to_fit();
    triangles.shrink_to_fit();
}

void Mesh::ReleaseArrays() {
    if (released_)
        return;
    // The bounds and counts must be saved before released_ is set and the arrays are emptied,
    // because bounds() answers from releasedBounds_ as soon as the flag is true. The version is
    // not raised: the mesh's shape has not changed.
    releasedBounds_ = bounds();
    releasedVertices_ = vertices.size();
    releasedTriangles_ = triangles.size() / 3;
    released_ = true;
    // Swapped with empty arrays, so the memory itself goes.
    std::vector<Vector3>().swap(vertices);
    std::vector<Vector3>().swap(normals);
    std::vector<Vector2>().swap(uv);
    std::vector<Color32>().swap(colors);
    std::vector<uint32_t>().swap(triangles);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3{});
    // Writing i + 2 < size skips an incomplete last triple and, unlike size - 2, cannot wrap
    // around when the list is empty.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size())
            continue;
        // Clockwise front faces in a left-handed space: the normal is (b - a) x (c - a).
        Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The cross product is left unnormalized, so its length is twice the triangle's area and
        // larger triangles pull the shared normal further towards their own.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals)
        n = n.normalized();
    MarkChanged();
}

std::shared_ptr<Mesh> Mesh::Cube() {
    auto m = std::make_shared<Mesh>();
    m->name = "Cube";
    // Each face: normal, and two axes u, v so that (u x v) = normal keeps the winding clockwise
    // from the front.
    struct Face {
        Vector3 n, u, v;
    };
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    // Faces share no vertices, since a corner needs a different normal on each of its three faces.
    // For the first face, corner (-0.5, -0.5) becomes (-0.5, -0.5, -0.5) with uv (0, 0).
    for (const Face& f : faces) {
        uint32_t base = static_cast<uint32_t>(m->vertices.size());
        const float corners[4][2] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
        for (auto& c : corners) {
            m->vertices.push_back(f.n * 0.5f + f.u * c[0] + f.v * c[1]);
            m->normals.push_back(f.n);
            m->uv.push_back({c[0] + 0.5f, c[1] + 0.5f});
        }
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            m->triangles.push_back(base + i);
    }
    return m;
}

std::shared_ptr<Mesh> Mesh::Quad() {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    m->vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    m->normals.assign(4, {0, 0, -1});
    m->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    m->triangles = {0, 1, 2, 0, 2, 3};
    return m;
}

// Builds a grid of (rings + 1) rows by (segments + 1) columns, 17 by 25 or 425 vertices by
// default. The last column repeats the first one's positions so that u can reach 1 at the seam.
// Both counts must be above zero because they are divisors.
std::shared_ptr<Mesh> Mesh::Sphere(int segments, int rings) {
    auto m = std::make_shared<Mesh>();
    m->name = "Sphere";
    for (int r = 0; r <= rings; ++r) {
        float phi = Mathf::PI * r / rings;  // 0 at the top
        for (int s = 0; s <= segments; ++s) {
            float theta = 2.0f * Mathf::PI * s / segments;
            Vector3 n{std::sin(phi) * std::sin(theta), std::cos(phi),
                      std::sin(phi) * std::cos(theta)};
            m->vertices.push_back(n * 0.5f);
            m->normals.push_back(n);
            m->uv.push_back(
                {static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings});
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // b lies one row below a: with 24 segments, r = 1 and s = 0 give a = 25 and b = 50.
            uint32_t a = r * (segments + 1) + s, b = a + segments + 1;
            for (uint32_t i : {a, a + 1, b + 1, a, b + 1, b})
                m->triangles.push_back(i);
        }
    }
    return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder(int segments) {
    auto m = std::make_shared<Mesh>();
    m->name = "Cylinder";
    for (int s = 0; s <= segments; ++s) {
        float theta = 2.0f * Mathf::PI * s / segments;
        Vector3 n{std::sin(theta), 0, std::cos(theta)};
        for (float y : {-1.0f, 1.0f}) {
            m->vertices.push_back({n.x * 0.5f, y, n.z * 0.5f});
            m->normals.push_back(n);
            m->uv.push_back({static_cast<float>(s) / segments, (y + 1.0f) * 0.5f});
        }
    }
    for (int s = 0; s < segments; ++s) {
        // The wall stores a bottom and top vertex per step, so step s starts at 2 * s and its top
        // is the next index.
        uint32_t a = 2 * s;
        for (uint32_t i : {a, a + 1, a + 3, a, a + 3, a + 2})
            m->triangles.push_back(i);
    }
    // Caps get their own vertices because their normals point along Y, not outwards. With 24
    // segments the wall takes 50 vertices, so the cap centres are at 50 and 76.
    for (float y : {-1.0f, 1.0f}) {
        uint32_t centre = static_cast<uint32_t>(m->vertices.size());
        Vector3 n{0, y, 0};
        m->vertices.push_back({0, y, 0});
        m->normals.push_back(n);
        m->uv.push_back({0.5f, 0.5f});
        for (int s = 0; s <= segments; ++s) {
            float theta = 2.0f * Mathf::PI * s / segments;
            m->vertices.push_back({std::sin(theta) * 0.5f, y, std::cos(theta) * 0.5f});
            m->normals.push_back(n);
            m->uv.push_back({0.5f + std::sin(theta) * 0.5f, 0.5f + std::cos(theta) * 0.5f});
        }
        for (int s = 0; s < segments; ++s) {
            uint32_t p = centre + 1 + s;
            // The rim runs the same way round on both caps, so the bottom swaps two indices to
            // make its front face down.
            if (y > 0)
                for (uint32_t i : {centre, p, p + 1})
                    m->triangles.push_back(i);
            else
                for (uint32_t i : {centre, p + 1, p})
                    m->triangles.push_back(i);
        }
    }
    return m;
}

}  // namespace platform
