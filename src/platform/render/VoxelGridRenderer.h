#pragma once
// Draws a grid of voxel objects as one mesh of their visible faces. Each member is a mesh
// renderer placed in a cell of the grid (its object stays an object, with its colliders and
// components); from then on the grid draws it instead: a face of a member is drawn only while no
// other shown member fills the cell on that side, so a solid block costs its outer faces and
// nothing else. Members that share a texture and the lit switch share one mesh, whatever their
// colours and texture offsets (those are baked into the vertices). A member that is disabled,
// switched off or destroyed leaves the mesh, and the faces it covered appear, in the same frame.
//
// Members are meshes that fill their cell (cubes such as Mesh::Cube): a triangle that faces
// along one of the grid's axes is taken as the cell's face on that side; any other triangle is
// always drawn. Cell (x, y, z) is the unit box from (x, y, z) to (x + 1, y + 1, z + 1) in the
// grid object's space. A side that is exactly that box's face (one quad, its four corners the
// face's corners, one normal and vertex colour) is merged with the open faces next to it in its
// plane that look the same (same part and tint, texture coordinates that carry on from cell to
// cell) into larger rectangles, so a flat wall of stone costs a few triangles. A member's mesh,
// material and placement are read when it joins; Add it again after changing them.
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Material.h"

namespace platform {

class MeshRenderer;

class VoxelGridRenderer : public Component {
  public:
    // The grid's size in cells along its object's x, y and z (each 1..1024); changing it lets
    // every member go back to drawing itself.
    void size(int x, int y, int z);
    int sizeX() const { return sizeX_; }
    int sizeY() const { return sizeY_; }
    int sizeZ() const { return sizeZ_; }

    // `renderer` joins the grid at cell (x, y, z): false (and it keeps drawing itself) when the
    // cell is outside the grid or taken by another member, the renderer has no mesh, or its
    // material is transparent. Joining again reads the renderer's mesh, look and place anew.
    bool Add(MeshRenderer* renderer, int x, int y, int z);
    // The renderer draws itself again.
    void Remove(MeshRenderer* renderer);
    int memberCount() const { return members_; }

    // One mesh of visible faces per look (texture and lit), in the grid object's space, drawn
    // with a white material of that look. Brought up to date here and before every frame.
    struct Part {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
    };
    const std::vector<Part>& parts();
    // The box around every part, in the grid object's space (up to date after parts()).
    const Bounds& localBounds() const { return bounds_; }
    // Mesh rebuilds so far (one per frame in which members came or went).
    int rebuilds() const { return rebuilds_; }

    // Whether `renderer` is walled in by the grid, so that nothing of it can be seen from `eye`
    // (world space) while the grid is drawn: the eye is outside the grid's box, and the
    // renderer's mesh box lies wholly in cells that are shown members or empty cells that no
    // path of empty cells (through their sides) joins to a side of the box the eye looks at.
    // The pipeline leaves such renderers out (the treasure inside a whole stone cube). Only when
    // every shown member fills its cell's unit box; else false.
    bool WallsIn(const MeshRenderer& renderer, Vector3 eye);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class MeshRenderer;
    friend class RenderPipeline;
    // Called by the member's own hooks.
    void Shown(MeshRenderer* renderer, bool shown);
    void Gone(MeshRenderer* renderer);
    void Release(size_t cell);
    void Rebuild();
    void CheckFilled();
    void FindReachable(unsigned sides);

    // A member mesh as it sits in the grid (rotated and scaled, not moved), cut into the
    // triangles facing each of the six sides (-x, +x, -y, +y, -z, +z) and the rest.
    struct Piece {
        std::vector<Vector3> positions, normals;
        std::vector<Vector2> uv;
        std::vector<Color32> colors;
        std::vector<uint32_t> triangles;
        Vector3 lo, hi;  // around the positions
    };
    // A side's piece that is one unit square (see UnitFaceOf): its normal and colour, and its
    // texture coordinates at the corner nearest the origin and per unit along the plane's two
    // axes (for side axis a, the axes (a + 1) % 3 and (a + 2) % 3).
    struct UnitFace {
        bool ok = false;
        Vector3 normal;
        Color32 color;
        Vector2 uv, du, dv;
    };
    struct Shape {
        std::shared_ptr<Mesh> mesh;
        uint64_t version = 0;
        Matrix4x4 linear;  // the member's rotation and scale in grid space
        Piece pieces[7];
        uint32_t vertexCount[7] = {};
        uint32_t indexCount[7] = {};
        UnitFace units[6];
        // Around every piece (lo > hi when the shape draws nothing).
        Vector3 lo{INFINITY, INFINITY, INFINITY}, hi{-INFINITY, -INFINITY, -INFINITY};
    };
    struct Cell {
        Ref<MeshRenderer> renderer;
        bool taken = false;
        uint16_t shape = 0;
        uint16_t part = 0;
        Vector3 offset;  // the member's origin in grid space
        Color32 tint;
        Vector2 uvScale, uvOffset;
        // Per side, the look its face merges by (faces with the same look in one plane draw as
        // one), or 0 when the face is not a unit square of this cell and is drawn as it is.
        uint32_t looks[6] = {};
        uint8_t merges = 0;  // the sides with a look
    };
    // What makes two unit faces in one plane look the same drawn as one: the part, tint, normal
    // and colour, the texture step per cell, and the texture coordinates carried on to the
    // plane's origin (with a repeating texture only their fraction counts).
    struct Look {
        uint16_t part;
        Color32 tint, color;
        Vector3 normal;
        Vector2 du, dv, origin;
        bool operator==(const Look& other) const;  // exactly
    };
    struct LookHash {
        size_t operator()(const Look& look) const;
    };
    // A rectangle of merged faces: side, its layer of cells, first cell (i, j) and size (w, h)
    // in the plane's axes, the cell whose face it carries on, and its boundary points in
    // points_ (first, count) with the corner its fan starts from (-1: from its centre).
    struct Rect {
        uint32_t cell;
        uint8_t side;
        int16_t apex;
        uint16_t layer, i, j, w, h;
        uint32_t first, count;
    };
    static UnitFace UnitFaceOf(const Piece& piece, int side);
    uint16_t ShapeFor(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& linear);
    uint16_t PartFor(const Material& material);
    void LooksFor(Cell& cell, int x, int y, int z, const Material& material);
    void Merge();

    int sizeX_ = 0, sizeY_ = 0, sizeZ_ = 0;
    std::vector<Cell> cells_;
    std::vector<uint8_t> shown_;  // per cell: a member is there and visible
    std::vector<Shape> shapes_;
    std::vector<Part> parts_;
    std::unordered_map<Look, uint32_t, LookHash> looks_;  // the looks handed out, ids from 1
    struct LastLook {
        Look look;
        uint32_t id = 0;  // 0: none yet
    };
    LastLook lastLooks_[6];  // per side, the look last handed out
    // The kind of cell whose looks were last worked out, and the sides whose looks are the same
    // in every cell of that kind (whole texture coordinates start over in each cell), so that a
    // cube of one stone gets its looks without working them out per cell.
    struct LastKind {
        bool valid = false;
        bool repeat = false;
        uint16_t shape = 0, part = 0;
        Color32 tint;
        Vector2 uvScale, uvOffset;
        uint8_t sides = 0;  // the sides in `ids`
        uint32_t ids[6] = {};
    };
    LastKind lastKind_;
    // Rebuild's scratch: the open sides of each cell drawn as they are and those merged, vertex
    // and index counts per part, one plane's looks, the merged rectangles, which lattice points
    // are corners of one, and the rectangles' boundary points.
    std::vector<uint8_t> open_, merged_;
    std::vector<std::pair<size_t, size_t>> counts_;
    std::vector<uint32_t> mask_;
    std::vector<Rect> rects_;
    std::vector<uint8_t> corners_;
    struct Point {
        uint16_t p, q;
    };
    std::vector<Point> points_;
    int members_ = 0;
    // What WallsIn knows: whether every shown member fills its cell, as of rebuild `filledAt_`;
    // per cell, whether empty cells lead from it to the sides `reachableSides_`, as of rebuild
    // `reachableAt_`.
    int filledAt_ = -1, reachableAt_ = -1;
    bool filled_ = false;
    unsigned reachableSides_ = 0;
    std::vector<uint8_t> reachable_;
    std::vector<size_t> reachTodo_;
    bool dirty_ = true;
    bool listed_ = false;  // in the render pipeline's list
    Bounds bounds_;
    int rebuilds_ = 0;
};

}  // namespace platform
