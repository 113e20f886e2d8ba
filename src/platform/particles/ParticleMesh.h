#pragma once
// Turns particles into camera-facing quads: four vertices a particle (its size across, its
// colour), two triangles facing the viewer, texture coordinates 0..1 over each quad.
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/mesh/Mesh.h"
#include "platform/particles/ParticleSystem.h"

namespace platform {

struct ParticleMesh {
    // `right` and `up` are the viewer's axes in world space; `worldToLocal` takes the corners
    // into the space of the object that draws the mesh. The mesh's arrays are refilled.
    static void Build(const std::vector<Particle>& particles, Vector3 right, Vector3 up,
                      const Matrix4x4& worldToLocal, Mesh& mesh);
};

}  // namespace platform
