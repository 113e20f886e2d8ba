/*
 * Turns each particle into a camera-facing quad of four vertices and six indices, rewriting the
 * whole mesh on each call. Particle i owns vertices from 4i and indices from 6i.
 */
#include "platform/particles/ParticleMesh.h"

namespace platform {

void ParticleMesh::Build(const std::vector<Particle>& particles, Vector3 right, Vector3 up,
                         const Matrix4x4& worldToLocal, Mesh& mesh) {
    size_t n = particles.size();
    // Resizing keeps the capacity already reached, so steady counts need no new memory. With no
    // particles the arrays become empty, and the change is still marked.
    mesh.vertices.resize(n * 4);
    mesh.normals.resize(n * 4);
    mesh.uv.resize(n * 4);
    mesh.colors.resize(n * 4);
    mesh.triangles.resize(n * 6);
    // The quad faces against the viewer's forward, so it shows its front.
    Vector3 normal = worldToLocal.MultiplyVector(-Vector3::Cross(right, up)).normalized();
    constexpr Vector2 UV[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (size_t i = 0; i < n; ++i) {
        const Particle& p = particles[i];
        Vector3 r = right * (p.size * 0.5f);
        Vector3 u = up * (p.size * 0.5f);
        Vector3 corners[4] = {p.position - r - u, p.position - r + u, p.position + r + u,
                              p.position + r - u};
        Color32 c(p.color);
        size_t v = i * 4;
        for (int k = 0; k < 4; ++k) {
            // Corners are laid out in world space along right and up, then brought into the mesh's
            // local space.
            mesh.vertices[v + k] = worldToLocal.MultiplyPoint3x4(corners[k]);
            mesh.normals[v + k] = normal;
            mesh.uv[v + k] = UV[k];
            mesh.colors[v + k] = c;
        }
        uint32_t b = static_cast<uint32_t>(v);
        uint32_t* tri = &mesh.triangles[i * 6];
        // Particle 2 starts at vertex 8 and gets 8, 9, 10 and 8, 10, 11.
        tri[0] = b;
        tri[1] = b + 1;
        tri[2] = b + 2;
        tri[3] = b;
        tri[4] = b + 2;
        tri[5] = b + 3;
    }
    mesh.MarkChanged();
}

}  // namespace platform
