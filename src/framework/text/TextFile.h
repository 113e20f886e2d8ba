#pragma once
// The format of the text tables and the framework settings: UTF-8 lines of
//   Id = "text"
// with '#' starting a comment line, and \" \\ \n \t as the only escapes inside the quotes.
// A bad line is reported with the file name and line number and skipped; the others are kept.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace framework {

class TextFile {
  public:
    struct Result {
        std::vector<std::pair<std::string, std::string>> entries;  // in file order
        std::vector<std::string> errors;                           // "file:line: message"
    };

    static Result Parse(std::string_view content, const std::string& fileName);
    // Writes a text in the quoted form that Parse reads back.
    static std::string Quote(std::string_view text);
    static bool IsValidId(std::string_view id);
};

}  // namespace framework
