/*
 * Splits text at newlines and returns the lines that exceed a column limit.
 */
#include "support/TextColumns.h"

#include <sstream>

namespace testsupport {

std::vector<std::string> LinesWiderThan(const std::string& text, size_t width) {
    std::vector<std::string> wide;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        size_t columns = 0;
        // Continuation bytes (10xxxxxx) add nothing, so a two-byte é counts once.
        for (char c : line)
            columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (columns > width)
            wide.push_back(line);
    }
    return wide;
}

}  // namespace testsupport
