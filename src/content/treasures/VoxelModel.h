#pragma once
// A treasure as authored: up to 10 x 10 x 10 cells, each empty or holding a palette index, read
// from the hand-editable ".rvox" text. Cell (x, y, z) is the puzzle cube's cell (x, y, z) when the
// model stands with its origin at (5, 0, 5) of the cube.
#include <array>
#include <optional>
#include <string>

namespace content {

class VoxelModel;

// Where and why a model text was refused.
struct VoxelModelError {
    std::string fileName;
    int line = 0;  // 1-based; 0 when the fault is the text as a whole
    std::string message;

    // "file:line: message", as the log and the bake tool print it.
    std::string ToString() const;
};

struct VoxelModelParseResult;

class VoxelModel {
  public:
    static constexpr int SIZE = 10;
    static constexpr int EMPTY = -1;
    static constexpr int MAX_COLOR_INDEX = 255;
    static constexpr const char* FORMAT_NAME = "rvox";
    static constexpr int FORMAT_VERSION = 1;
    static constexpr const char* FILE_EXTENSION = ".rvox";

    // An empty model.
    VoxelModel();

    // Reads a model text; `fileName` only goes into error messages.
    static VoxelModelParseResult Parse(const std::string& text, const std::string& fileName);

    static bool InRange(int x, int y, int z) {
        return x >= 0 && x < SIZE && y >= 0 && y < SIZE && z >= 0 && z < SIZE;
    }
    // EMPTY, or the palette index of the cell; EMPTY outside the model.
    int Get(int x, int y, int z) const;
    bool Filled(int x, int y, int z) const { return Get(x, y, z) != EMPTY; }
    // Ignored outside the model.
    void Set(int x, int y, int z, int colorIndex);
    int CellCount() const;

  private:
    std::array<int, SIZE * SIZE * SIZE> cells_;
};

struct VoxelModelParseResult {
    std::optional<VoxelModel> model;
    VoxelModelError error;  // meaningful when there is no model

    explicit operator bool() const { return model.has_value(); }
};

}  // namespace content
