#pragma once
// The cells of the 10 x 10 x 10 cube that a treasure occupies, each with its palette colour.
// Loaded from the matrix text "*rbxm;x,y,z,c;..." that the bake tool writes.
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace game {

// Thrown by the cell operations for a coordinate outside 0 ... 9; Load turns it into "no matrix".
class MatrixRangeError : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

class TreasureMatrix {
  public:
    static constexpr int NO_BLOCK = -2;
    static constexpr int UNKNOWN_COLOR_BLOCK = -1;
    static constexpr const char* FILE_HEADER = "*rbxm";
    static constexpr int SIZE = 10;

    // A new matrix has every cell occupied with colour 0; producers clear it first.
    TreasureMatrix();

    // The matrix of a matrix text, or nullptr when the text is not a valid matrix text
    // (wrong header, a record without exactly four fields, a coordinate outside 0 ... 9).
    static std::unique_ptr<TreasureMatrix> Load(const std::string& text);
    // The matrix text of this matrix: the header, then every occupied cell in x, y, z order.
    std::string ToText() const;

    void SetAllEmpty();
    void SetAllUnknownColor();
    void SetBlock(int x, int y, int z, int colorIndex);
    void SetEmpty(int x, int y, int z);
    bool HasBlock(int x, int y, int z) const;
    bool IsEmpty(int x, int y, int z) const { return !HasBlock(x, y, z); }
    int GetBlockColorIndex(int x, int y, int z) const;
    int GetNumberVoxels() const;

  private:
    static int Index(int x, int y, int z);
    std::array<int, SIZE * SIZE * SIZE> treasureMatrix;
};

}  // namespace game
