/*
 * Draws a voxel model on the CPU as a small lit picture, through a camera without perspective. Fit
 * derives the axes, scale and offsets from the model; Render projects the exposed faces through
 * that view, fills them against a depth buffer and hands the colours to Finish. Finish calls Fit
 * again with the same model and size, so its shadow lines up with the faces, then outlines the
 * silhouette and averages the samples down. The pixel arrays are square and indexed y * size + x,
 * and no state is kept between calls.
 */
#include "tools/bake/VoxelThumbnail.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bake {

namespace {

using content::VoxelModel;
using platform::Color;
using platform::Vector3;

constexpr float YAW_DEGREES = 28.0f;    // camera turned from the front towards the left
constexpr float PITCH_DEGREES = 26.0f;  // and raised above the horizon
constexpr float MARGIN = 0.07f;         // of the picture's side, on every side
constexpr float EDGE_WIDTH = 0.045f;    // of a cell, darkened along each face's border
constexpr float EDGE_SHADE = 0.88f;
constexpr float OUTLINE_SHADE = 0.45f;
constexpr float SHADOW_ALPHA = 0.22f;
constexpr float RAD = 3.14159265358979f / 180.0f;

struct Face {
    Vector3 normal;
    Vector3 u, v;  // edge axes; a point of the face is origin + a u + b v for a, b in 0..1
};

// Each normal is a unit step along one axis, since Render casts it to int to find the neighbouring
// cell.
constexpr Face FACES[6] = {
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
};

// Soft light from the upper left front; flat per face, as voxel art reads best.
float Light(Vector3 n) {
    // Faces turned from the light are clamped to the ambient 0.52. The three sides this camera
    // sees get about 0.94 (top), 0.82 (front) and 0.71 (left), so neighbouring faces stay
    // distinct.
    float diffuse = std::max(0.0f, Vector3::Dot(n, VoxelThumbnail::ToLight()));
    return 0.52f + 0.55f * diffuse;
}

// Calls shade(pixel, a, b, depth) for every pixel centre of a square of `size` inside the
// parallelogram origin + a u + b v (a, b in 0..1).
template <class Shade>
void FillQuad(int size, const ThumbnailView& view, Vector3 origin, Vector3 u, Vector3 v,
              Shade shade) {
    Vector3 p0 = view.Project(origin), pu = view.Project(origin + u), pv = view.Project(origin + v);
    Vector3 du = pu - p0, dv = pv - p0;
    // Twice the signed area of the triangle p0, pu, pv; its sign depends on the winding, and
    // dividing by it below cancels that. Near zero the face is seen edge-on and covers nothing.
    float det = du.x * dv.y - du.y * dv.x;
    if (std::fabs(det) < 1e-6f)
        return;
    float xs[4] = {p0.x, pu.x, pv.x, pu.x + dv.x}, ys[4] = {p0.y, pu.y, pv.y, pu.y + dv.y};
    // The bounding box is clamped to the picture, so shade never gets an index outside the arrays,
    // even for a quad that reaches past the border.
    int x0 = std::max(0, static_cast<int>(std::floor(*std::min_element(xs, xs + 4))));
    int x1 = std::min(size - 1, static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))));
    int y0 = std::max(0, static_cast<int>(std::floor(*std::min_element(ys, ys + 4))));
    int y1 = std::min(size - 1, static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float px = x + 0.5f - p0.x, py = y + 0.5f - p0.y;
            // Cramer's rule solves (px, py) = a du + b dv. The projection is affine, so the same a
            // and b also interpolate depth exactly.
            float a = (px * dv.y - py * dv.x) / det;
            float b = (du.x * py - du.y * px) / det;
            if (a < 0 || a > 1 || b < 0 || b > 1)
                continue;
            shade(y * size + x, a, b, p0.z + a * du.z + b * dv.z);
        }
    }
}

// Horizontal then vertical box blur.
void Blur(std::vector<float>& values, int size, int radius) {
    // Results go to a second buffer because later pixels still need their neighbours' unblurred
    // values. Each pass ends in a swap, so the second pass reads the row averages and the final
    // result lands back in `values`.
    std::vector<float> out(values.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                float sum = 0;
                int n = 0;
                for (int k = -radius; k <= radius; ++k) {
                    int sx = pass == 0 ? x + k : x, sy = pass == 0 ? y : y + k;
                    if (sx < 0 || sy < 0 || sx >= size || sy >= size)
                        continue;
                    sum += values[sy * size + sx];
                    ++n;
                }
                // Only samples inside the square are counted, so borders don't fade towards zero.
                // k = 0 always counts, which keeps n at 1 or more; a radius of 0 leaves the values
                // unchanged.
                out[y * size + x] = sum / n;
            }
        }
        values.swap(out);
    }
}

}  // namespace

Vector3 ThumbnailView::Project(Vector3 p) const {
    // Depth stays in cube units, without scale or offset; smaller means nearer to the camera.
    return {Vector3::Dot(p, right) * scale + offsetX, Vector3::Dot(p, up) * scale + offsetY,
            Vector3::Dot(p, forward)};
}

Vector3 ThumbnailView::Center(int pixels) const {
    // Inverts the scale and offset of Project. Leaving out a `forward` part gives depth 0, as the
    // three axes are perpendicular.
    return right * ((pixels * 0.5f - offsetX) / scale) + up * ((pixels * 0.5f - offsetY) / scale);
}

Vector3 VoxelThumbnail::ToLight() {
    return Vector3{-0.45f, 1.0f, -0.7f}.normalized();
}

ThumbnailView VoxelThumbnail::Fit(const VoxelModel& model, int pixels) {
    ThumbnailView view;
    float yaw = YAW_DEGREES * RAD, pitch = PITCH_DEGREES * RAD;
    // The camera stands at the front left (-x, -z) above, looking at the model.
    view.forward =
        Vector3{std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
    // Normalizing is needed because the horizontal part of `forward` has only length cos(pitch),
    // about 0.9.
    view.right = Vector3{view.forward.z, 0, -view.forward.x}.normalized();  // Cross(up, forward)
    view.up = Vector3::Cross(view.forward, view.right);

    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    // Corners run to SIZE inclusive, one more per axis than cells. Only corners of filled cells
    // count, so the model is framed by its real outline and not by the whole cube.
    for (int x = 0; x <= VoxelModel::SIZE; ++x)
        for (int y = 0; y <= VoxelModel::SIZE; ++y)
            for (int z = 0; z <= VoxelModel::SIZE; ++z) {
                bool corner = false;
                for (int i = 0; i < 8 && !corner; ++i) {
                    // The three bits of i pick the eight cells that meet at this corner. The
                    // coordinates run from -1 to SIZE, so Filled has to accept positions just
                    // outside the cube.
                    corner = model.Filled(x - (i & 1), y - ((i >> 1) & 1), z - ((i >> 2) & 1));
                }
                if (!corner)
                    continue;
                Vector3 p = view.Project(
                    {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
            }
    // An empty model leaves the start values crossed; the default scale of 1 is kept, so Center
    // can still divide by it.
    if (minX > maxX)
        return view;
    // The larger extent decides, so proportions hold: at 1024 pixels it fills 0.86 * 1024, about
    // 881, and the offsets then put the middle of the bounds at 512.
    view.scale = pixels * (1.0f - 2.0f * MARGIN) / std::max(maxX - minX, maxY - minY);
    view.offsetX = pixels * 0.5f - (minX + maxX) * 0.5f * view.scale;
    view.offsetY = pixels * 0.5f - (minY + maxY) * 0.5f * view.scale;
    return view;
}

std::shared_ptr<platform::Texture2D> VoxelThumbnail::Render(const VoxelModel& model,
                                                            const std::vector<Color>& colors,
                                                            int size) {
    const int big = size * SUPERSAMPLE;
    ThumbnailView view = Fit(model, big);
    std::vector<float> depth(big * big, std::numeric_limits<float>::infinity());
    std::vector<Color> faces(big * big, Color::clear());
    for (int x = 0; x < VoxelModel::SIZE; ++x) {
        for (int y = 0; y < VoxelModel::SIZE; ++y) {
            for (int z = 0; z < VoxelModel::SIZE; ++z) {
                int index = model.Get(x, y, z);
                if (index == VoxelModel::EMPTY)
                    continue;
                Color base = index >= 0 && index < static_cast<int>(colors.size()) ? colors[index]
                                                                                   : Color::black();
                Vector3 cell{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
                for (const Face& f : FACES) {
                    // With parallel projection one test per direction holds for the whole picture;
                    // only the -x, +y and -z faces pass.
                    if (Vector3::Dot(f.normal, view.forward) >= 0)
                        continue;  // facing away
                    // A face against a filled neighbour can't be seen, so it is skipped before any
                    // pixel work.
                    if (model.Filled(x + static_cast<int>(f.normal.x),
                                     y + static_cast<int>(f.normal.y),
                                     z + static_cast<int>(f.normal.z)))
                        continue;
                    // The face's plane: the cell's corner, pushed to the far side for + normals.
                    Vector3 origin =
                        cell + Vector3{std::max(0.0f, f.normal.x), std::max(0.0f, f.normal.y),
                                       std::max(0.0f, f.normal.z)};
                    Color lit = base * Light(f.normal);
                    // Scaling a colour may touch its alpha too; Finish reads alpha as "drawn or
                    // not", so it is set back to 1.
                    lit.a = 1;
                    FillQuad(big, view, origin, f.u, f.v,
                             [&](int pixel, float a, float b, float d) {
                                 // Cells come in index order, not by distance, so the nearest face
                                 // must win here. On equal depth the first one drawn stays.
                                 if (d >= depth[pixel])
                                     return;
                                 depth[pixel] = d;
                                 // Distance to the nearest border in cell units: a = 0.98, b = 0.5
                                 // gives 0.02, below 0.045, so the pixel is darkened.
                                 float edge = std::min(std::min(a, 1 - a), std::min(b, 1 - b));
                                 Color c = edge < EDGE_WIDTH ? lit * EDGE_SHADE : lit;
                                 c.a = 1;
                                 faces[pixel] = c;
                             });
                }
            }
        }
    }
    return Finish(model, std::move(faces), size);
}

std::shared_ptr<platform::Texture2D> VoxelThumbnail::Finish(const VoxelModel& model,
                                                            std::vector<Color> faces, int size) {
    const int big = size * SUPERSAMPLE;
    ThumbnailView view = Fit(model, big);

    // The footprint on the floor, blurred, is the shadow under the treasure.
    std::vector<float> shadow(big * big, 0.0f);
    for (int x = 0; x < VoxelModel::SIZE; ++x) {
        for (int z = 0; z < VoxelModel::SIZE; ++z) {
            bool column = false;
            // One filled cell at any height is enough, so overhanging parts cast a shadow on the
            // floor too.
            for (int y = 0; y < VoxelModel::SIZE && !column; ++y)
                column = model.Filled(x, y, z);
            if (!column)
                continue;
            // Each column's square reaches 0.15 of a cell past its sides, so the shadow shows
            // around the base. Writing 1 instead of adding keeps overlaps from getting darker.
            FillQuad(big, view, {x - 0.15f, 0.0f, z - 0.15f}, {1.3f, 0, 0}, {0, 0, 1.3f},
                     [&](int pixel, float, float, float) { shadow[pixel] = 1; });
        }
    }
    Blur(shadow, big, big / 48);

    // A dark outline around the silhouette reads well on any button colour.
    const int outline = std::max(1, big / 128);
    std::vector<Color> shaded = faces;
    for (int y = 0; y < big; ++y) {
        for (int x = 0; x < big; ++x) {
            int pixel = y * big + x;
            if (faces[pixel].a < 0.5f)
                continue;
            bool border = false;
            for (int dy = -outline; dy <= outline && !border; ++dy) {
                for (int dx = -outline; dx <= outline && !border; ++dx) {
                    int sx = x + dx, sy = y + dy;
                    // Beyond the square counts as empty, and is tested before indexing. The
                    // outline darkens the model's own pixels inwards, so the silhouette doesn't
                    // grow.
                    border =
                        sx < 0 || sy < 0 || sx >= big || sy >= big || faces[sy * big + sx].a < 0.5f;
                }
            }
            if (border) {
                Color c = faces[pixel] * OUTLINE_SHADE;
                c.a = 1;
                shaded[pixel] = c;
            }
        }
    }

    // Down to the picture size: average the samples, the shadow under the model.
    auto picture = std::make_shared<platform::Texture2D>(size, size);
    const float n = SUPERSAMPLE * SUPERSAMPLE;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float r = 0, g = 0, b = 0, a = 0;  // premultiplied sums; the shadow is black
            for (int sy = 0; sy < SUPERSAMPLE; ++sy) {
                for (int sx = 0; sx < SUPERSAMPLE; ++sx) {
                    int pixel = (y * SUPERSAMPLE + sy) * big + x * SUPERSAMPLE + sx;
                    const Color& c = shaded[pixel];
                    // The shadow shows only where the model leaves a sample uncovered.
                    float under = (1 - c.a) * shadow[pixel] * SHADOW_ALPHA;
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a;
                    a += c.a + under;
                }
            }
            // Dividing by the summed alpha undoes the premultiplication. With 8 of 16 samples
            // opaque red and 8 in full shadow, a = 8 + 8 * 0.22 = 9.76, giving red 0.82 at alpha
            // 0.61. A pixel with no coverage skips the division by zero.
            Color c = a > 0 ? Color(r / a, g / a, b / a, a / n) : Color::clear();
            picture->SetPixel(x, y, c);
        }
    }
    picture->Apply();
    return picture;
}

}  // namespace bake
