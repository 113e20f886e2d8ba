/*
 * Keeps the cube as one flat array and converts it to and from the matrix text. Every access to a
 * single cell goes through Index, which throws on a bad coordinate; Load relies on that instead of
 * checking ranges itself. A cell holds a colour index or one of two negative marks, and only
 * NO_BLOCK counts as empty.
 */
#include "game/puzzle/TreasureMatrix.h"

#include <algorithm>
#include <vector>

#include "framework/tools/Conversions.h"

namespace game {
namespace {
// Keeps empty parts: an empty text gives one empty part, and a separator at the end adds one more.
// A matrix text ending in ";" is therefore rejected by Load, as its last record has one field.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        parts.push_back(
            text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}
}  // namespace

TreasureMatrix::TreasureMatrix() {
    treasureMatrix.fill(0);
}

int TreasureMatrix::Index(int x, int y, int z) {
    if (x < 0 || x >= SIZE || y < 0 || y >= SIZE || z < 0 || z >= SIZE)
        throw MatrixRangeError("treasure matrix cell (" + std::to_string(x) + ", " +
                               std::to_string(y) + ", " + std::to_string(z) +
                               ") is outside the cube");
    // z runs fastest: cell (1, 2, 3) lies at (1 * 10 + 2) * 10 + 3 = 123.
    return (x * SIZE + y) * SIZE + z;
}

std::unique_ptr<TreasureMatrix> TreasureMatrix::Load(const std::string& text) {
    auto matrix = std::make_unique<TreasureMatrix>();
    // The constructor leaves every cell occupied, so without this each cell the text doesn't name
    // would count as a block.
    matrix->SetAllEmpty();
    std::vector<std::string> records = Split(text, ';');
    // A text of the header alone passes and gives an empty matrix.
    if (records.empty() || records[0] != FILE_HEADER)
        return nullptr;
    try {
        for (size_t i = 1; i < records.size(); ++i) {
            std::vector<std::string> f = Split(records[i], ',');
            if (f.size() != 4)
                return nullptr;
            // When two records name the same cell, the later one wins.
            matrix->SetBlock(framework::Conversions::StringToInt(f[0], 0),
                             framework::Conversions::StringToInt(f[1], 0),
                             framework::Conversions::StringToInt(f[2], 0),
                             framework::Conversions::StringToInt(f[3], 0));
        }
    } catch (const MatrixRangeError&) {
        return nullptr;
    }
    return matrix;
}

// A matrix with only cell (1, 2, 3) in colour 7 gives "*rbxm;1,2,3,7". Cells of unknown colour are
// written too, with -1.
std::string TreasureMatrix::ToText() const {
    std::string text = FILE_HEADER;
    for (int x = 0; x < SIZE; ++x) {
        for (int y = 0; y < SIZE; ++y) {
            for (int z = 0; z < SIZE; ++z) {
                int v = treasureMatrix[Index(x, y, z)];
                if (v == NO_BLOCK)
                    continue;
                text += ";" + std::to_string(x) + "," + std::to_string(y) + "," +
                        std::to_string(z) + "," + std::to_string(v);
            }
        }
    }
    return text;
}

void TreasureMatrix::SetAllEmpty() {
    treasureMatrix.fill(NO_BLOCK);
}
void TreasureMatrix::SetAllUnknownColor() {
    // These cells still count as occupied in HasBlock and GetNumberVoxels; only their colour is
    // open.
    treasureMatrix.fill(UNKNOWN_COLOR_BLOCK);
}
void TreasureMatrix::SetBlock(int x, int y, int z, int colorIndex) {
    treasureMatrix[Index(x, y, z)] = colorIndex;
}
void TreasureMatrix::SetEmpty(int x, int y, int z) {
    treasureMatrix[Index(x, y, z)] = NO_BLOCK;
}
bool TreasureMatrix::HasBlock(int x, int y, int z) const {
    return treasureMatrix[Index(x, y, z)] != NO_BLOCK;
}
int TreasureMatrix::GetBlockColorIndex(int x, int y, int z) const {
    return treasureMatrix[Index(x, y, z)];
}

int TreasureMatrix::GetNumberVoxels() const {
    return static_cast<int>(std::count_if(treasureMatrix.begin(), treasureMatrix.end(),
                                          [](int v) { return v != NO_BLOCK; }));
}

}  // namespace game
