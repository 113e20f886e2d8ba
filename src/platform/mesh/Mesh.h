#pragma once
// Triangle meshes shared by the renderer (drawing) and the physics (mesh colliders): vertices
// with normals, texture coordinates and colours, and triangles as index triples.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half size
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
};

class Mesh {
  public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color32> colors;      // optional, one per vertex
    std::vector<uint32_t> triangles;  // three indices per triangle, clockwise seen from the front

    // Call after changing the arrays: renderers re-upload and colliders rebuild when it moves.
    void MarkChanged() { ++version_; }
    uint64_t version() const { return version_; }

    Bounds bounds() const;
    // Face normals averaged per vertex (for meshes built without normals).
    void RecalculateNormals();
    size_t triangleCount() const { return released_ ? releasedTriangles_ : triangles.size() / 3; }
    size_t vertexCount() const { return released_ ? releasedVertices_ : vertices.size(); }
    // Gives back the room the arrays grew into while the mesh was built.
    void ShrinkToFit();

    // memory of meshes that only are drawn (a map's landscape)
    // With `releaseAfterUpload`, a renderer that has put the mesh on the GPU empties its arrays
    // (ReleaseArrays): nothing else may read them. The bounds and counts stay as they were.
    bool releaseAfterUpload = false;
    void ReleaseArrays();
    bool released() const { return released_; }

    // Unit primitives centred on the origin.
    static std::shared_ptr<Mesh> Cube();  // 1 x 1 x 1, 24 vertices, uv 0..1 per face
    static std::shared_ptr<Mesh>
    Quad();  // 1 x 1 in the XY plane, facing -Z (towards a default camera)
    static std::shared_ptr<Mesh> Sphere(int segments = 24, int rings = 16);  // radius 0.5
    static std::shared_ptr<Mesh> Cylinder(int segments = 24);                // radius 0.5, height 2

  private:
    uint64_t version_ = 1;
    bool released_ = false;
    Bounds releasedBounds_;
    size_t releasedVertices_ = 0, releasedTriangles_ = 0;
};

}  // namespace platform
