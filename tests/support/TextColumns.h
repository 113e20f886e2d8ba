#pragma once
// The width of printed text, for tests of what the program prints on a terminal.
#include <string>
#include <vector>

namespace testsupport {

// The lines of `text` wider than `width` columns (a UTF-8 character is one column).
std::vector<std::string> LinesWiderThan(const std::string& text, size_t width);

}  // namespace testsupport
