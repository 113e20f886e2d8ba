/*
 * Reads the voxel text format into a fixed grid of palette indices and answers queries on that
 * grid. Parse hands the text to a Parser, whose Run drops comments and blank lines and passes what
 * remains to Line, which picks a handler by the state reached so far: no header yet, rows still
 * owed to a layer, or between layers. A handler reports a fault by storing it in error_ and
 * returning false, and Run then returns a result without a model. Colours must be defined before
 * the rows that use them, because Row looks each character up as it reads.
 */
#include "content/treasures/VoxelModel.h"

#include <charconv>
#include <map>
#include <sstream>
#include <vector>

#include "framework/tools/Blanks.h"

namespace content {

namespace {

// Any run of whitespace separates words, so extra spaces between the parts of a line do no harm.
std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> words;
    std::istringstream in(s);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Accepts the string only as a whole: "12x" fails because reading stops at the x, "+5" because
// from_chars takes no plus sign, and a number too large for int through ec.
std::optional<int> ToInt(const std::string& s) {
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

std::string Header() {
    return std::string(VoxelModel::FORMAT_NAME) + " " + std::to_string(VoxelModel::FORMAT_VERSION);
}

// Walks the text line by line; every fault ends the parse with the line it was found on.
class Parser {
  public:
    Parser(const std::string& text, const std::string& fileName)
        : text_(text), fileName_(fileName) {}

    VoxelModelParseResult Run() {
        std::istringstream in(text_);
        int number = 0;
        for (std::string raw; std::getline(in, raw);) {
            // Counted before comments and blank lines are dropped, so a reported number matches
            // the line in the text.
            ++number;
            std::string line = raw;
            // The cut comes before any other look at the line, so '#' cannot be a colour
            // character: "color # 3" is reduced to "color" and fails the word count in ColorLine.
            if (size_t hash = line.find('#'); hash != std::string::npos)
                line.erase(hash);
            line = std::string(framework::Trim(line));
            if (line.empty())
                continue;
            if (!Line(line, number))
                return Fail();
        }
        // Checked first, since a text of nothing but comments would otherwise be reported as a
        // model without filled cells.
        if (!sawHeader_)
            return Error(0, "empty model: the first line must be '" + Header() + "'");
        // The last layer has no following line that could reveal missing rows, so the end of the
        // text has to check. After 4 rows rowsLeft_ is 6, and the message says 4 of 10.
        if (rowsLeft_ > 0) {
            return Error(layerLine_, "layer " + std::to_string(layer_) + " has only " +
                                         std::to_string(VoxelModel::SIZE - rowsLeft_) + " of its " +
                                         std::to_string(VoxelModel::SIZE) + " rows");
        }
        if (model_.CellCount() == 0)
            return Error(0, "the model has no filled cell");
        VoxelModelParseResult result;
        result.model = model_;
        return result;
    }

  private:
    bool Line(const std::string& line, int number) {
        if (!sawHeader_)
            return HeaderLine(line, number);
        // While a layer is open every line is taken as a row. A keyword here means the layer
        // stopped short, and the fault is placed on the layer's own line, not on the keyword's.
        if (rowsLeft_ > 0) {
            std::vector<std::string> words = Words(line);
            if (!words.empty() && (words[0] == "layer" || words[0] == "color")) {
                return Fault(layerLine_, "layer " + std::to_string(layer_) + " has only " +
                                             std::to_string(VoxelModel::SIZE - rowsLeft_) +
                                             " of its " + std::to_string(VoxelModel::SIZE) +
                                             " rows");
            }
            return Row(line, number);
        }
        std::vector<std::string> words = Words(line);
        if (words.empty())  // a trimmed line always has a word; words[0] stays safe anyway
            return true;
        if (words[0] == "color")
            return ColorLine(words, number);
        if (words[0] == "layer")
            return LayerLine(words, number);
        return Fault(number,
                     "unexpected '" + line + "': expected 'color <char> <index>' or 'layer <y>'");
    }

    bool HeaderLine(const std::string& line, int number) {
        std::vector<std::string> words = Words(line);
        if (words.size() != 2 || words[0] != VoxelModel::FORMAT_NAME) {
            return Fault(number, "not a voxel model: the first line must be '" + Header() + "'");
        }
        auto version = ToInt(words[1]);
        if (!version || *version != VoxelModel::FORMAT_VERSION) {
            return Fault(number, "unsupported format version '" + words[1] +
                                     "' (this reader knows " +
                                     std::to_string(VoxelModel::FORMAT_VERSION) + ")");
        }
        sawHeader_ = true;
        return true;
    }

    bool ColorLine(const std::vector<std::string>& words, int number) {
        if (words.size() != 3)
            return Fault(number, "a colour line is 'color <char> <index>'");
        const std::string& symbol = words[1];
        // Only codes 33 to 126 pass, which keeps out control characters and bytes beyond ASCII.
        // The dot is reserved because Row reads it as an empty cell.
        if (symbol.size() != 1 || symbol[0] == '.' || static_cast<unsigned char>(symbol[0]) < 33 ||
            static_cast<unsigned char>(symbol[0]) > 126) {
            return Fault(number, "colour character '" + symbol +
                                     "' must be one printable character other than '.' and '#'");
        }
        auto index = ToInt(words[2]);
        if (!index || *index < 0 || *index > VoxelModel::MAX_COLOR_INDEX) {
            return Fault(number, "palette index '" + words[2] +
                                     "' must be a whole number from 0 to " +
                                     std::to_string(VoxelModel::MAX_COLOR_INDEX));
        }
        // Only the character has to be unique; two characters may stand for the same palette
        // index.
        if (legend_.count(symbol[0]))
            return Fault(number, "colour character '" + symbol + "' is defined twice");
        legend_[symbol[0]] = *index;
        return true;
    }

    bool LayerLine(const std::vector<std::string>& words, int number) {
        auto y = words.size() == 2 ? ToInt(words[1]) : std::nullopt;
        if (!y || *y < 0 || *y >= VoxelModel::SIZE) {
            return Fault(number, "a layer line is 'layer <y>' with y from 0 to " +
                                     std::to_string(VoxelModel::SIZE - 1));
        }
        // Layers may be skipped but not revisited: after layer 2, layer 5 is accepted and layer 3
        // is then refused. Skipped layers stay empty.
        if (*y <= layer_) {
            return Fault(number, "layer " + std::to_string(*y) + " comes after layer " +
                                     std::to_string(layer_) +
                                     ": layers go from the bottom up, each once");
        }
        layer_ = *y;
        layerLine_ = number;
        rowsLeft_ = VoxelModel::SIZE;
        return true;
    }

    // The first row of a layer is the back (z = 9), the last the front (z = 0): a layer reads
    // like a map seen from above with the front at the bottom.
    bool Row(const std::string& line, int number) {
        // rowsLeft_ is 10 at the first row and 1 at the last, so row runs from 0 to 9 and z below
        // from 9 down to 0.
        int row = VoxelModel::SIZE - rowsLeft_;
        if (static_cast<int>(line.size()) != VoxelModel::SIZE) {
            return Fault(number, "row " + std::to_string(row + 1) + " of layer " +
                                     std::to_string(layer_) + " has " +
                                     std::to_string(line.size()) + " cells, needs " +
                                     std::to_string(VoxelModel::SIZE));
        }
        int z = VoxelModel::SIZE - 1 - row;
        for (int x = 0; x < VoxelModel::SIZE; ++x) {
            char c = line[x];
            if (c == '.')
                continue;
            auto it = legend_.find(c);
            if (it == legend_.end()) {
                return Fault(number, std::string("unknown colour character '") + c +
                                         "' (define it with 'color " + c +
                                         " <index>' before the layers)");
            }
            model_.Set(x, layer_, z, it->second);
        }
        // Reached only when the whole row was valid. At 0 the layer is closed, and Line accepts
        // colour and layer lines again.
        --rowsLeft_;
        return true;
    }

    // The constant false lets a handler store the fault and stop in a single return statement.
    bool Fault(int line, std::string message) {
        error_.line = line;
        error_.message = std::move(message);
        return false;
    }
    VoxelModelParseResult Fail() {
        VoxelModelParseResult result;
        result.error = error_;
        result.error.fileName = fileName_;
        return result;
    }
    VoxelModelParseResult Error(int line, std::string message) {
        Fault(line, std::move(message));
        return Fail();
    }

    // Held by reference, so a Parser must not outlive the two strings; Parse creates and runs it
    // within one expression.
    const std::string& text_;
    const std::string& fileName_;
    VoxelModel model_;
    VoxelModelError error_;
    std::map<char, int> legend_;
    bool sawHeader_ = false;
    // Starts below the lowest valid layer, so that layer 0 passes the ascending check in
    // LayerLine.
    int layer_ = -1;
    int layerLine_ = 0;
    int rowsLeft_ = 0;
};

}  // namespace

std::string VoxelModelError::ToString() const {
    return line > 0 ? fileName + ":" + std::to_string(line) + ": " + message
                    : fileName + ": " + message;
}

VoxelModel::VoxelModel() {
    // Needed because 0 is a valid palette index: cells set to zero would count as filled with
    // colour 0.
    cells_.fill(EMPTY);
}

VoxelModelParseResult VoxelModel::Parse(const std::string& text, const std::string& fileName) {
    return Parser(text, fileName).Run();
}

int VoxelModel::Get(int x, int y, int z) const {
    // z varies fastest, then y, then x: cell (1, 2, 3) is at index (1 * 10 + 2) * 10 + 3 = 123.
    // Set must use the same formula.
    return InRange(x, y, z) ? cells_[(x * SIZE + y) * SIZE + z] : EMPTY;
}

void VoxelModel::Set(int x, int y, int z, int colorIndex) {
    // The index is stored unchecked, so passing EMPTY clears a cell; the 0 to 255 limit is
    // enforced by the parser's ColorLine.
    if (InRange(x, y, z))
        cells_[(x * SIZE + y) * SIZE + z] = colorIndex;
}

int VoxelModel::CellCount() const {
    int n = 0;
    for (int c : cells_)
        n += c != EMPTY;
    return n;
}

}  // namespace content
