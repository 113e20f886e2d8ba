/*
 * Reads and writes texts in lines of the form id = "text". Parse goes through the content line by
 * line, skips blank lines and those starting with '#', and collects an entry or an error from each
 * of the others, so one bad line does not cost the rest. Quote is the counterpart for writing: it
 * escapes the same four characters that ReadQuoted restores.
 */
#include "framework/text/TextFile.h"

#include <set>

#include "framework/text/Utf8.h"

namespace framework {
namespace {

// Counting '\r' as a space lets files with CRLF line ends parse like those with LF, since lines
// are split at '\n' alone.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

size_t SkipSpaces(std::string_view line, size_t i) {
    while (i < line.size() && IsSpace(line[i]))
        ++i;
    return i;
}

bool IsIdChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.';
}

// Reads the quoted text starting at line[i] == '"'; on success `i` is just past the closing
// quote.
bool ReadQuoted(std::string_view line, size_t& i, std::string& out, std::string& error) {
    ++i;
    while (i < line.size()) {
        char c = line[i++];
        if (c == '"')
            return true;
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash as the last character has nothing to escape; leaving the loop reports it as
        // a missing closing quote.
        if (i >= line.size())
            break;
        char e = line[i++];
        switch (e) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                error = std::string("unknown escape '\\") + e + "'";
                return false;
        }
    }
    error = "the text has no closing quote";
    return false;
}

}  // namespace

// Accepts the same characters as the id scan in Parse, so an id that passes here can be read back
// from a file.
bool TextFile::IsValidId(std::string_view id) {
    if (id.empty())
        return false;
    for (char c : id) {
        if (!IsIdChar(c))
            return false;
    }
    return true;
}

TextFile::Result TextFile::Parse(std::string_view content, const std::string& fileName) {
    Result result;
    // Skips a UTF-8 byte order mark, which would otherwise make the first line fail for want of an
    // id.
    if (content.substr(0, 3) == "\xEF\xBB\xBF")
        content.remove_prefix(3);
    std::set<std::string> seen;
    int lineNumber = 0;
    size_t start = 0;
    while (start <= content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string_view::npos)
            end = content.size();
        std::string_view line = content.substr(start, end - start);
        // After the last line this is content.size() + 1, which ends the loop even when an error
        // path continues past the checks at the bottom.
        start = end + 1;
        ++lineNumber;
        auto fail = [&](const std::string& message) {
            result.errors.push_back(fileName + ":" + std::to_string(lineNumber) + ": " + message);
        };

        size_t i = SkipSpaces(line, 0);
        if (i == line.size() || line[i] == '#') {
            if (end == content.size())
                break;
            continue;
        }
        // Checked after the skip above, so comment lines may hold other bytes.
        if (!Utf8::IsValid(line)) {
            fail("the line is not valid UTF-8");
            continue;
        }
        size_t idStart = i;
        while (i < line.size() && IsIdChar(line[i]))
            ++i;
        std::string id(line.substr(idStart, i - idStart));
        if (id.empty()) {
            fail("expected a text id (letters, digits, '_' or '.')");
            continue;
        }
        i = SkipSpaces(line, i);
        if (i >= line.size() || line[i] != '=') {
            fail("expected '=' after the id '" + id + "'");
            continue;
        }
        i = SkipSpaces(line, i + 1);
        if (i >= line.size() || line[i] != '"') {
            fail("expected a quoted text after '" + id + " ='");
            continue;
        }
        std::string text, error;
        if (!ReadQuoted(line, i, text, error)) {
            fail(error + " (id '" + id + "')");
            continue;
        }
        i = SkipSpaces(line, i);
        // Only spaces may follow the text, so a '#' remark on the same line is an error too.
        if (i < line.size()) {
            fail("unexpected characters after the closing quote of '" + id + "'");
            continue;
        }
        // The first well-formed line of an id wins. As the id is recorded only here, a malformed
        // line does not block a correct one further down.
        if (!seen.insert(id).second) {
            fail("the id '" + id + "' appears twice");
            continue;
        }
        result.entries.emplace_back(std::move(id), std::move(text));
        if (end == content.size())
            break;
    }
    return result;
}

std::string TextFile::Quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

}  // namespace framework
