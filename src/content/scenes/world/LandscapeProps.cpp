/*
 * Writes scenery models voxel by voxel into a VoxelSet the caller passes in, from flowers and
 * trees up to a castle and a ship. Local helpers supply rounded masses, hollow walls, stepped
 * roofs and window grids, and the public functions combine them with direct Box, Set and Erase
 * calls. Nothing is kept between calls: variation comes from h, whose bits choose sizes, colours
 * and extras, and from hashes of cell coordinates that shade the voxels. Depending on the prop, x
 * and z mean a corner or the centre of its footprint, so check the offsets before placing one.
 * Doors and gates face -z.
 */
#include "content/scenes/world/LandscapeProps.h"

#include <cmath>

namespace content {
using platform::Color32;

namespace {
const Color32 TRUNK(122, 84, 52, 255);
const Color32 STONE(170, 164, 154, 255);
const Color32 WHITE(246, 248, 252, 255);

// A rounded blob of radius r around (cx, cy, cz), its colour varied cell by cell.
void Blob(VoxelSet& v, int cx, int cy, int cz, float rx, float ry, float rz, Color32 c, int vary) {
    // The casts drop the fraction, so a radius of 1.4 scans -1 to 1.
    for (int x = static_cast<int>(-rx); x <= rx; ++x)
        for (int y = static_cast<int>(-ry); y <= ry; ++y)
            for (int z = static_cast<int>(-rz); z <= rz; ++z) {
                // The squares are integers, but the float divisors keep the fractions. The added
                // 0.01 also prevents a division by zero when a radius is 0.
                float e = (x * x) / (rx * rx + 0.01f) + (y * y) / (ry * ry + 0.01f) +
                          (z * z) / (rz * rz + 0.01f);
                // The limit sits a little above 1 to admit cells just outside the exact ellipsoid.
                // Shifting the coordinates right by one gives neighbouring cells in a 2x2x2 group
                // the same hash, so shades form patches instead of single-voxel noise.
                if (e <= 1.05f)
                    v.Set(cx + x, cy + y, cz + z,
                          Vary(c, HashCell((cx + x) >> 1, (cy + y) >> 1, (cz + z) >> 1), vary));
            }
}

// Writes a box shell whose upper bounds are exclusive. The row at y1 - 1 is filled as a lid, while
// no floor is written and the cells inside are left untouched.
void Walls(VoxelSet& v, int x0, int y0, int z0, int x1, int y1, int z1, Color32 c, int vary) {
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
            for (int z = z0; z < z1; ++z)
                if (x == x0 || x == x1 - 1 || z == z0 || z == z1 - 1 || y == y1 - 1)
                    v.Set(x, y, z, Vary(c, HashCell(x, y, z), vary));
}

// A roof that narrows one voxel per row along z.
void Roof(VoxelSet& v, int x0, int y, int z0, int x1, int z1, Color32 c) {
    // Both z edges move in by one per row until they meet, and the extra voxel at each side forms
    // the eaves. For a depth of 6 the rows are 8, 6 and 4 voxels deep; row 3 then fails the test 3
    // < 3.
    for (int row = 0; z0 + row < z1 - row; ++row)
        for (int x = x0 - 1; x < x1 + 1; ++x)
            for (int z = z0 + row - 1; z < z1 - row + 1; ++z)
                v.Set(x, y + row, z, Vary(c, HashCell(x, row, z), 8));
}

// Windows on the front (−z) side of a box.
void Windows(VoxelSet& v, int x0, int y0, int z, int x1, int y1, int every, Color32 c) {
    // `every` must be at least 2, because a remainder modulo 1 cannot be 1. A wall 12 wide with a
    // step of 3 gets columns at offsets 1, 4, 7 and 10. The panes go one voxel in front of the
    // wall at z.
    for (int x = x0 + 1; x < x1 - 1; ++x)
        for (int y = y0 + 1; y < y1 - 1; ++y)
            if ((x - x0) % every == 1 && (y - y0) % every == 1)
                v.Set(x, y, z - 1, c);
}
}  // namespace

void Oak(VoxelSet& v, int x, int y, int z, uint32_t h) {
    int height = 4 + static_cast<int>(h % 3);
    v.Box(x, y, z, x + 2, y + height, z + 2, TRUNK);
    // Higher bits of h choose the crown, so its radius, 3.2 or 4.2, is not tied to the trunk
    // height.
    float r = 3.2f + (h >> 3) % 2;
    Color32 leaves = (h >> 5) % 4 == 0 ? Color32(70, 150, 60, 255) : Color32(88, 170, 64, 255);
    Blob(v, x + 1, y + height + 2, z + 1, r, r * 0.8f, r, leaves, 14);
    // The apple's cell lies within the outer leaves, so it has to be set after the crown.
    if ((h >> 7) % 3 == 0)  // apples
        v.Set(x + 1 + static_cast<int>(r), y + height + 2, z, Color32(220, 50, 40, 255));
}

void Pine(VoxelSet& v, int x, int y, int z, uint32_t h) {
    int height = 9 + static_cast<int>(h % 4);
    v.Box(x, y, z, x + 1, y + 3, z + 1, TRUNK);
    for (int layer = 0; layer < height - 2; ++layer) {
        // Integer division makes the tree taper in steps of three layers: a height of 9 gives
        // radii 3, 2, 2, 2, 1, 1, 1. The loop stops at height - 3 so that the radius does not fall
        // to 0.
        int r = (height - layer) / 3;
        for (int dx = -r; dx <= r; ++dx)
            for (int dz = -r; dz <= r; ++dz)
                if (std::abs(dx) + std::abs(dz) <= r + 1) {
                    // Every third layer is snowy, and the second test keeps the tip white whatever
                    // the height.
                    bool snow = layer % 3 == 2 || layer == height - 3;
                    v.Set(x + dx, y + 2 + layer, z + dz,
                          snow ? WHITE
                               : Vary(Color32(40, 110, 70, 255), HashCell(dx, layer, dz), 10));
                }
    }
}

void JungleTree(VoxelSet& v, int x, int y, int z, uint32_t h) {
    int height = 9 + static_cast<int>(h % 6);
    v.Box(x, y, z, x + 2, y + height, z + 2, Color32(100, 72, 46, 255));
    Blob(v, x + 1, y + height + 1, z + 1, 5.0f, 2.5f, 5.0f, Color32(40, 126, 52, 255), 16);
    for (int n = 0; n < 4; ++n) {  // vines
        // The remainder is cast to int before 4 is subtracted, since unsigned arithmetic would
        // wrap below zero. Vines hang up to 4 cells either way from x + 1.
        int vx = x + 1 + static_cast<int>(((h >> (n * 3)) % 9)) - 4;
        int vz = z + 1 + static_cast<int>(((h >> (n * 3 + 1)) % 9)) - 4;
        // Vines are 4 to 7 voxels long. On the shortest tree, height 9, the longest one ends at y
        // + 9 - 1 - 6 = y + 2, still above the base.
        for (int dy = 0; dy < 4 + n; ++dy)
            v.Set(vx, y + height - 1 - dy, vz, Color32(60, 150, 50, 255));
    }
    if (h % 5 == 0)
        v.Set(x + 3, y + height - 1, z, Color32(240, 60, 160, 255));  // a flower
}

void Palm(VoxelSet& v, int x, int y, int z, uint32_t h) {
    int height = 8 + static_cast<int>(h % 4);
    int lean = (h >> 3) % 2 ? 1 : -1;
    int tx = x, tz = z;
    for (int dy = 0; dy < height; ++dy) {
        // The trunk shifts sideways at rows 4 and 8; the dy > 0 test keeps its foot at x. A palm
        // of height 8 ends at row 7 and so bends once.
        if (dy > 0 && dy % 4 == 0)
            tx += lean;
        v.Set(tx, y + dy, tz, Vary(Color32(150, 110, 70, 255), HashCell(tx, dy, tz), 12));
    }
    // The crown is built around tx, the trunk's final column, so this must follow the trunk loop.
    // The outer two voxels of each frond drop by one row.
    int top = y + height;
    const int dirs[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    for (const auto& d : dirs)
        for (int s = 1; s <= 4; ++s)
            v.Set(tx + d[0] * s, top - (s > 2 ? 1 : 0), tz + d[1] * s, Color32(60, 160, 60, 255));
    v.Set(tx, top, tz, Color32(60, 160, 60, 255));
    v.Set(tx + 1, top - 1, tz, Color32(110, 70, 40, 255));  // coconuts
    v.Set(tx - 1, top - 1, tz, Color32(110, 70, 40, 255));
}

void Cactus(VoxelSet& v, int x, int y, int z, uint32_t h) {
    Color32 green(80, 150, 70, 255);
    int height = 5 + static_cast<int>(h % 4);
    v.Box(x, y, z, x + 2, y + height, z + 2, green);
    // Bit 2 sets the arm's height, apart from the two low bits that set the stem's.
    int arm = 2 + static_cast<int>((h >> 2) % 2);
    v.Box(x - 2, y + arm, z, x, y + arm + 1, z + 1, green);
    v.Box(x - 2, y + arm, z, x - 1, y + arm + 3, z + 1, green);
    // The second arm appears for half the values of h, one row higher and one cell further back
    // than the first.
    if ((h >> 4) % 2) {
        v.Box(x + 2, y + arm + 1, z + 1, x + 4, y + arm + 2, z + 2, green);
        v.Box(x + 3, y + arm + 1, z + 1, x + 4, y + arm + 4, z + 2, green);
    }
    if (h % 3 == 0)
        v.Set(x, y + height, z, Color32(250, 120, 160, 255));
}

void Bush(VoxelSet& v, int x, int y, int z, uint32_t h, Color32 colour) {
    // Only the x radius varies, 2 or 3. Centring at y + 1 puts the lowest leaves on row y.
    Blob(v, x, y + 1, z, 2.0f + h % 2, 1.5f, 2.0f, colour, 14);
}

void Flowers(VoxelSet& v, int x, int y, int z, uint32_t h) {
    const Color32 colours[] = {
        {250, 90, 90, 255}, {250, 220, 80, 255}, {240, 240, 250, 255}, {200, 110, 240, 255}};
    for (int n = 0; n < 6; ++n) {
        // Offsets run from -2 to 2 and may repeat, so fewer than six flowers can show: h = 0 puts
        // them all at (x - 2, z - 2).
        int fx = x + static_cast<int>((h >> n) % 5) - 2,
            fz = z + static_cast<int>((h >> (n + 3)) % 5) - 2;
        v.Set(fx, y, fz, Color32(70, 140, 50, 255));
        v.Set(fx, y + 1, fz, colours[(h >> (n * 2)) % 4]);
    }
}

void Rock(VoxelSet& v, int x, int y, int z, uint32_t h) {
    // Radii are 1.5, 2.2 or 2.9. The centre is at y itself, so the lower part of the rock is sunk
    // below that row.
    float r = 1.5f + (h % 3) * 0.7f;
    Blob(v, x, y, z, r, r * 0.7f, r * 0.9f, STONE, 16);
}

void House(VoxelSet& v, int x, int y, int z, uint32_t h) {
    int w = 7 + static_cast<int>(h % 3), d = 6, ht = 5;
    Color32 wall = (h >> 3) % 2 ? Color32(240, 228, 200, 255) : Color32(236, 214, 180, 255);
    v.Box(x, y, z, x + w, y + ht, z + d, wall);
    for (int yy = y; yy < y + ht; ++yy)  // timber corners
        for (int cx : {x, x + w - 1})
            for (int cz : {z, z + d - 1})
                v.Set(cx, yy, cz, Color32(110, 72, 44, 255));
    // The door is two wide from x + w / 2. For w = 7 it takes x + 3 and x + 4, leaving the windows
    // at x + 1 and x + 5 clear; widths 8 and 9 also fit.
    v.Box(x + w / 2, y, z - 1, x + w / 2 + 2, y + 3, z, Color32(120, 76, 44, 255));  // door
    v.Set(x + 1, y + 2, z - 1, Color32(120, 190, 240, 255));
    v.Set(x + w - 2, y + 2, z - 1, Color32(120, 190, 240, 255));
    Color32 roof = (h >> 5) % 3 == 0 ? Color32(190, 90, 60, 255) : Color32(200, 64, 50, 255);
    Roof(v, x, y + ht, z, x + w, z + d, roof);
    v.Box(x + w - 2, y + ht + 1, z + 2, x + w - 1, y + ht + 4, z + 3, Color32(150, 140, 130, 255));
}

void WindMill(VoxelSet& v, int x, int y, int z) {
    for (int yy = 0; yy < 14; ++yy) {
        // The half-width steps from 3 to 2 at row 6 and to 1 at row 12.
        int r = 3 - yy / 6;
        for (int dx = -r; dx <= r; ++dx)
            for (int dz = -r; dz <= r; ++dz)
                v.Set(x + dx, y + yy, z + dz,
                      Vary(Color32(236, 224, 200, 255), HashCell(dx, yy, dz), 8));
    }
    Blob(v, x, y + 14, z, 2.5f, 2.0f, 2.5f, Color32(190, 70, 50, 255), 6);
    // Swapping the two offsets and flipping one sign makes the second sail perpendicular to the
    // first. Both lie in the plane z - 3, in front of the cap and the narrower upper tower.
    for (int s = -7; s <= 7; ++s) {  // the sails
        v.Set(x + s, y + 12 + s / 3, z - 3, Color32(250, 250, 245, 255));
        v.Set(x + s / 3, y + 12 - s, z - 3, Color32(250, 250, 245, 255));
    }
}

void Castle(VoxelSet& v, int x, int y, int z) {
    const int hx = 22, hz = 12;
    Color32 wall(196, 188, 176, 255);
    Walls(v, x - hx, y, z - hz, x + hx, y + 9, z + hz, wall, 14);
    // The step of 2 leaves a gap between merlons, on the front and back walls alone.
    for (int xx = x - hx; xx < x + hx; xx += 2) {  // battlements
        v.Set(xx, y + 9, z - hz, wall);
        v.Set(xx, y + 9, z + hz - 1, wall);
    }
    v.Box(x - 3, y, z - hz - 1, x + 3, y + 6, z - hz, Color32(90, 60, 40, 255));  // gate
    for (int cx : {x - hx, x + hx - 6})
        for (int cz : {z - hz - 1, z + hz - 5}) {
            v.Box(cx, y, cz, cx + 6, y + 16, cz + 6, wall);
            for (int row = 0; row < 4; ++row)
                v.Box(cx + row - 1 + 1, y + 16 + row, cz + row - 1 + 1, cx + 6 - row + 1 - 1,
                      y + 17 + row, cz + 6 - row, Color32(60, 90, 190, 255));
            v.Set(cx + 2, y + 20, cz + 2, Color32(230, 200, 60, 255));
        }
    v.Box(x - 6, y, z - 4, x + 6, y + 20, z + 6, Vary(wall, 3, 0));  // the keep
    for (int row = 0; row < 6; ++row)
        v.Box(x - 6 + row, y + 20 + row, z - 4 + row, x + 6 - row, y + 21 + row, z + 6 - row,
              Color32(200, 60, 50, 255));
    v.Box(x, y + 26, z + 1, x + 1, y + 33, z + 2, Color32(90, 70, 50, 255));  // flag
    v.Box(x + 1, y + 30, z + 1, x + 6, y + 33, z + 2, Color32(240, 200, 40, 255));
    // Starting at y + 8, level with the lid of the outer walls, puts the first windows at y + 9,
    // where they can be seen.
    Windows(v, x - 6, y + 8, z - 4, x + 6, y + 19, 3, Color32(40, 40, 60, 255));
}

void Saloon(VoxelSet& v, int x, int y, int z, uint32_t h) {
    Color32 wood = (h % 2) ? Color32(170, 110, 66, 255) : Color32(150, 96, 60, 255);
    v.Box(x, y, z, x + 10, y + 7, z + 8, wood);
    v.Box(x, y + 7, z, x + 10, y + 10, z + 1, Vary(wood, h, 10));              // false front
    v.Box(x + 2, y + 8, z - 1, x + 8, y + 9, z, Color32(240, 220, 150, 255));  // sign
    v.Box(x - 1, y + 4, z - 3, x + 11, y + 5, z, Color32(120, 80, 50, 255));   // porch roof
    // The posts stand under the two ends of the porch roof, which overhangs the building by one
    // voxel per side.
    for (int px : {x - 1, x + 10})
        v.Box(px, y, z - 3, px + 1, y + 4, z - 2, Color32(120, 80, 50, 255));
    v.Box(x + 4, y, z - 1, x + 6, y + 3, z, Color32(80, 50, 30, 255));
    Windows(v, x, y + 1, z, x + 10, y + 6, 4, Color32(250, 210, 120, 255));
}

void Temple(VoxelSet& v, int x, int y, int z) {
    Color32 stone(150, 160, 130, 255);
    for (int step = 0; step < 6; ++step) {
        // Six solid steps, each 3 high, shrink from a half-width of 16 to 6, so the shrine above
        // starts at y + 18.
        int r = 16 - step * 2;
        for (int dx = -r; dx < r; ++dx)
            for (int dz = -r; dz < r; ++dz)
                for (int dy = 0; dy < 3; ++dy)
                    v.Set(x + dx, y + step * 3 + dy, z + dz,
                          Vary(stone, HashCell(dx, step * 3 + dy, dz), 16));
    }
    v.Box(x - 3, y, z - 17, x + 3, y + 18, z - 15, Color32(130, 140, 110, 255));  // stairs
    v.Box(x - 4, y + 18, z - 4, x + 4, y + 24, z + 4, stone);
    v.Box(x - 2, y + 18, z - 5, x + 2, y + 22, z - 4, Color32(40, 40, 40, 255));
    v.Set(x, y + 25, z, Color32(240, 200, 40, 255));
    // n % 5 picks a step, and y and z follow its top row and front face. For n = 7 that is step 2,
    // at y + 8 and z - 12, with x - 14 + 21 = x + 7.
    for (int n = 0; n < 20; ++n)  // moss and vines on the steps
        v.Set(x - 14 + n * 3 % 28, y + (n % 5) * 3 + 2, z - 16 + (n % 5) * 2,
              Color32(70, 150, 60, 255));
}

void Building(VoxelSet& v, int x, int y, int z, uint32_t h) {
    const Color32 walls[] = {{230, 150, 120, 255}, {240, 210, 140, 255}, {150, 190, 220, 255},
                             {200, 200, 210, 255}, {170, 220, 170, 255}, {230, 180, 200, 255}};
    // Width is 16 to 20 and height 12 to 39.
    int w = 16 + static_cast<int>(h % 5), d = 16, ht = 12 + static_cast<int>((h >> 4) % 28);
    Color32 c = walls[(h >> 8) % 6];
    v.Box(x, y, z, x + w, y + ht, z + d, c);
    Windows(v, x, y, z, x + w, y + ht, 3, Color32(90, 140, 190, 255));
    v.Box(x + 1, y + ht, z + 1, x + w - 1, y + ht + 1, z + d - 1, Vary(c, 7, 0));
    if ((h >> 12) % 3 == 0)
        v.Box(x + 3, y + ht + 1, z + 4, x + 7, y + ht + 4, z + 8, Color32(120, 120, 130, 255));
}

void LampPost(VoxelSet& v, int x, int y, int z) {
    v.Box(x, y, z, x + 1, y + 7, z + 1, Color32(60, 64, 72, 255));
    v.Box(x, y + 7, z, x + 2, y + 8, z + 1, Color32(250, 230, 140, 255));
}

void Car(VoxelSet& v, int x, int y, int z, uint32_t h) {
    const Color32 paint[] = {{220, 50, 50, 255}, {60, 120, 220, 255}, {250, 200, 40, 255}};
    Color32 c = paint[h % 3];
    v.Box(x, y + 1, z, x + 7, y + 3, z + 3, c);
    v.Box(x + 2, y + 3, z, x + 5, y + 4, z + 3, Color32(170, 210, 240, 255));
    // The wheels stick out one voxel beyond the body on both sides, and the body starts at y + 1
    // to leave room for them.
    for (int wx : {x + 1, x + 5})
        for (int wz : {z - 1, z + 3})
            v.Set(wx, y, wz, Color32(30, 30, 34, 255));
}

void Ship(VoxelSet& v, int x, int y, int z) {
    Color32 hull(120, 76, 44, 255);
    for (int dx = -16; dx < 16; ++dx) {
        // The hull narrows toward both ends, from a half-width of 5 amidships to 2 at the tips.
        int half = 5 - std::abs(dx) / 5;
        // dz runs from -half to half - 1, so the -z edge needs its own test beside the abs one.
        // Bottom and deck are filled and the space between is left hollow; past dx = 8 the hull
        // rises by one.
        for (int dz = -half; dz < half; ++dz)
            for (int dy = 0; dy < 5; ++dy)
                if (dy == 0 || std::abs(dz) == half - 1 || dz == -half || dy == 4)
                    v.Set(x + dx, y + dy + (dx > 8 ? 1 : 0), z + dz,
                          Vary(hull, HashCell(dx, dy, dz), 14));
    }
    v.Box(x - 1, y + 5, z, x + 1, y + 22, z + 1, Color32(100, 66, 40, 255));     // mast
    v.Box(x - 7, y + 12, z - 1, x + 7, y + 20, z, Color32(236, 230, 214, 255));  // torn sail
    // These holes must be cut after the sail's box is written, or it would fill them again.
    v.Erase(x + 3, y + 14, z - 1);
    v.Erase(x - 4, y + 17, z - 1);
    v.Box(x, y + 22, z, x + 4, y + 24, z + 1, Color32(30, 30, 34, 255));  // flag
}

void Fort(VoxelSet& v, int x, int y, int z) {
    Color32 stone(180, 170, 150, 255);
    Walls(v, x - 14, y, z - 10, x + 14, y + 8, z + 10, stone, 14);
    for (int xx = x - 14; xx < x + 14; xx += 2)
        v.Set(xx, y + 8, z - 10, stone);
    for (int cx = x - 10; cx <= x + 10; cx += 10)  // cannons
        v.Box(cx, y + 6, z - 13, cx + 1, y + 7, z - 10, Color32(40, 40, 46, 255));
    v.Box(x + 8, y + 8, z + 4, x + 9, y + 20, z + 5, Color32(100, 70, 40, 255));
    v.Box(x + 9, y + 16, z + 4, x + 15, y + 20, z + 5, Color32(30, 30, 34, 255));
    // The white mark sits one voxel in front of the flag, toward -z.
    v.Set(x + 12, y + 18, z + 3, WHITE);
}

void Igloo(VoxelSet& v, int x, int y, int z) {
    for (int dx = -5; dx <= 5; ++dx)
        for (int dy = 0; dy <= 5; ++dy)
            for (int dz = -5; dz <= 5; ++dz) {
                float e = std::sqrt(float(dx * dx + dy * dy + dz * dz));
                // Keeping distances from 4.1 to 5.3 leaves a hollow dome: straight along an axis,
                // 5 is kept and 4 is not. Testing the remainder against 0 also works for negative
                // dx, so the tinted bands continue across the centre.
                if (e <= 5.3f && e >= 4.1f)
                    v.Set(x + dx, y + dy, z + dz,
                          (dy + dx) % 3 == 0 ? Color32(214, 230, 246, 255) : WHITE);
            }
    v.Box(x - 1, y, z - 7, x + 2, y + 3, z - 4, WHITE);
    v.Box(x, y, z - 8, x + 1, y + 2, z - 7, Color32(40, 50, 70, 255));
}

void Snowman(VoxelSet& v, int x, int y, int z) {
    // The body fills rows y to y + 4 and the head y + 4 to y + 6, so they join, and the hat starts
    // right above at y + 7. Changing a radius or centre means moving the others.
    Blob(v, x, y + 2, z, 2.2f, 2.0f, 2.2f, WHITE, 4);
    Blob(v, x, y + 5, z, 1.5f, 1.4f, 1.5f, WHITE, 4);
    v.Set(x, y + 5, z - 2, Color32(250, 140, 40, 255));  // carrot
    v.Box(x - 1, y + 7, z - 1, x + 2, y + 9, z + 2, Color32(40, 40, 46, 255));
}

}  // namespace content
