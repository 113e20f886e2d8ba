/*
 * Splits the text at its line breaks and rebuilds it from the first line on, putting either a
 * space or a line break before each later line.
 */
#include "framework/text/Reflow.h"

#include <cctype>
#include <vector>

namespace framework {
namespace {

std::string Trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool IsRule(const std::string& t) {
    return t.size() >= 3 && t.find_first_not_of("-=*_") == std::string::npos;
}

// "1.", "1)", "(a)", "a.", "-", "*" followed by a space
bool StartsItem(const std::string& t) {
    if (t.size() >= 2 && (t[0] == '-' || t[0] == '*') && t[1] == ' ')
        return true;
    // In "(a) text" the label starts at 1, ')' is found at 2 and the space at 3. A label has one
    // to three letters or digits: "iii. " passes, "2024. " does not.
    size_t i = t[0] == '(' ? 1 : 0;
    size_t start = i;
    while (i < t.size() && i - start < 3 && std::isalnum(static_cast<unsigned char>(t[i])))
        ++i;
    return i > start && i + 1 < t.size() && (t[i] == '.' || t[i] == ')') && t[i + 1] == ' ';
}

}  // namespace

std::string ReflowLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    // With <=, a text ending in a line break yields a last empty line, so that break survives.
    while (from <= text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
            line.pop_back();
        if (i == 0) {
            out += line;
            continue;
        }
        std::string previous = Trimmed(lines[i - 1]), current = Trimmed(line);
        bool join = !previous.empty() && !current.empty() && !IsRule(previous) &&
                    !IsRule(current) && !StartsItem(current) && line[0] != '\t' &&
                    lines[i - 1][0] != '\t';
        // A joined line loses its indentation, a kept one does not: "a\n  b" gives "a b", but "a\n
        // - b" stays unchanged.
        out += join ? " " + current : "\n" + line;
    }
    return out;
}

}  // namespace framework
