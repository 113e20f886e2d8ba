#pragma once
// One layer of the text table: text ids mapped, per language, to a text. Each language's texts
// come from one file of the resource folder, named by the language's code ("en" for English).
// Lookups fall back to the English text; Latvian and Unknown always read English.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/text/MireloLanguage.h"

namespace framework {

class TextTable {
  public:
    // Adds the texts of one language's file content; returns the errors ("file:line: …").
    std::vector<std::string> Add(MireloLanguage language, std::string_view content,
                                 const std::string& fileName);
    // Loads "<folder>/<code>" of every language through the resources, the English file
    // required, the others where they exist. Errors are logged and returned.
    std::vector<std::string> LoadFolder(const std::string& folder);
    void Clear();
    bool Empty() const { return texts_.empty(); }

    bool Has(const std::string& id) const;
    // The language's own text, or nullptr when it has none.
    const std::string* Find(const std::string& id, MireloLanguage language) const;
    // The text with the English fallback; nullptr when the id has neither.
    const std::string* Lookup(const std::string& id, MireloLanguage language) const;
    std::vector<std::string> Ids() const;
    // The file name (without folder or extension) of a language; "" for Latvian and Unknown,
    // which have no texts of their own.
    static std::string FileCode(MireloLanguage language);

  private:
    using Row = std::array<std::optional<std::string>, MIRELO_LANGUAGE_COUNT>;
    std::map<std::string, Row, std::less<>> texts_;
};

}  // namespace framework
