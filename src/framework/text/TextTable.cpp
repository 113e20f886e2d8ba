/*
 * Keeps one row per text id with an optional text per language, the language's number being the
 * column. LoadFolder finds each language's file through FileCode and hands its content to Add,
 * which fills that column. Lookup reads the language's column first and the English one after it.
 */
#include "framework/text/TextTable.h"

#include <algorithm>

#include "framework/text/MireloLanguageTools.h"
#include "framework/text/TextFile.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace framework {

std::string TextTable::FileCode(MireloLanguage language) {
    if (language == MireloLanguage::Latvian || language == MireloLanguage::Unknown)
        return "";
    // English has no stored code, so the default "en" names its file.
    return MireloLanguageTools::LanguageToString(language, "en");
}

std::vector<std::string> TextTable::Add(MireloLanguage language, std::string_view content,
                                        const std::string& fileName) {
    TextFile::Result parsed = TextFile::Parse(content, fileName);
    int column = static_cast<int>(language);
    if (column < 0 || column >= MIRELO_LANGUAGE_COUNT) {
        return {fileName + ": not a language of the table"};
    }
    // A repeated id overwrites the earlier text of the same language; other columns of the row
    // stay as they are.
    for (auto& [id, text] : parsed.entries)
        texts_[id][static_cast<size_t>(column)] = std::move(text);
    return parsed.errors;
}

std::vector<std::string> TextTable::LoadFolder(const std::string& folder) {
    std::vector<std::string> errors;
    for (MireloLanguage language : MireloLanguageTools::AllLanguages()) {
        std::string code = FileCode(language);
        if (code.empty())
            continue;
        std::string path = folder + "/" + code;
        auto file = platform::Resources::FindFile(path, {".txt"});
        if (!file) {
            // Only English is required, because every other language falls back to it.
            if (language == MireloLanguage::English) {
                errors.push_back("the English texts '" + path + ".txt' are missing under '" +
                                 platform::Resources::Root() + "'");
            }
            continue;
        }
        auto content = platform::Resources::LoadText(path);
        if (!content) {
            errors.push_back("cannot read '" + *file + "'");
            continue;
        }
        auto more = Add(language, *content, *file);
        errors.insert(errors.end(), more.begin(), more.end());
        // Looks at the whole column, so texts left from an earlier load count too unless Clear
        // came first.
        bool any = std::any_of(texts_.begin(), texts_.end(), [&](const auto& row) {
            return row.second[static_cast<int>(language)].has_value();
        });
        if (!any)
            errors.push_back(*file + ": holds no texts (lines of Id = \"text\")" +
                             (language == MireloLanguage::English
                                  ? "; the game's texts show empty"
                                  : "; the English texts are shown"));
    }
    for (const std::string& e : errors)
        platform::Log::Error(e);
    return errors;
}

void TextTable::Clear() {
    texts_.clear();
}

bool TextTable::Has(const std::string& id) const {
    // True if any language has the id; Lookup can still give nullptr when the id lacks both the
    // requested and the English text.
    return texts_.find(id) != texts_.end();
}

const std::string* TextTable::Find(const std::string& id, MireloLanguage language) const {
    int column = static_cast<int>(language);
    if (column < 0 || column >= MIRELO_LANGUAGE_COUNT)
        return nullptr;
    auto it = texts_.find(id);
    if (it == texts_.end())
        return nullptr;
    const auto& text = it->second[static_cast<size_t>(column)];
    // Points into the table: adding other ids leaves it valid, Clear does not. A stored empty text
    // is still a text and prevents the English fallback.
    return text ? &*text : nullptr;
}

const std::string* TextTable::Lookup(const std::string& id, MireloLanguage language) const {
    if (FileCode(language).empty())
        language = MireloLanguage::English;
    if (const std::string* own = Find(id, language))
        return own;
    return Find(id, MireloLanguage::English);
}

std::vector<std::string> TextTable::Ids() const {
    std::vector<std::string> ids;
    for (const auto& [id, row] : texts_)
        ids.push_back(id);
    return ids;
}

}  // namespace framework
