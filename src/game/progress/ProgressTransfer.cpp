/*
 * Carries the player's progress between the store and a checksummed text of one key and value per
 * line. Export writes a header with the app id, format and number of values, then the values, then
 * a checksum over all of it. Import checks in a strict order: size, checksum, header, then every
 * value against the key rules. It collects the values in maps and touches the store only after the
 * whole text has passed, so a refused text changes nothing. The methods that return a status
 * answer "" for success and otherwise a message to show.
 */
#include "game/progress/ProgressTransfer.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "framework/app/MireloDataImporterExporter.h"
#include "framework/tools/MireloTools.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfoList.h"
#include "platform/device/Device.h"
#include "platform/prefs/Prefs.h"

namespace game {
namespace {
using framework::MireloDataImporterExporter;
using platform::Prefs;

constexpr const char* KEY_FORMAT = "format";
constexpr const char* KEY_COUNT = "count";
constexpr const char* KEY_CRC = "crc";
// Each key in the text carries its type in front. Both prefixes must stay two characters long,
// because the import cuts off exactly two.
constexpr const char* INT_PREFIX = "i/";
constexpr const char* STRING_PREFIX = "s/";

std::string CrcText(const std::string& text) {
    uint32_t crc = framework::MireloTools::Crc32Value(reinterpret_cast<const uint8_t*>(text.data()),
                                                      text.size());
    // Eight hex digits and the closing zero. The zero padding and upper case matter because the
    // import compares the checksum as text.
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%08X", crc);
    return buffer;
}

// The catalogue the progress is held against: the running one, when there is one.
const WorldInfoList* Catalogue() {
    return WorldInfoList::Instance();
}

bool ParseInt(const std::string& text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "12x" is refused, as are "" and a number too large
    // for int.
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}
}  // namespace

std::vector<ProgressKey> ProgressTransfer::ExportableKeys() {
    return ProgressKeys(Catalogue());
}

std::string ProgressTransfer::ExportText() {
    std::vector<std::string> lines;
    for (const ProgressKey& k : ExportableKeys()) {
        if (!Prefs::HasKey(k.key))
            continue;
        if (k.isInt) {
            lines.push_back(MireloDataImporterExporter::KeyValueToString(INT_PREFIX + k.key,
                                                                         Prefs::GetInt(k.key, 0)));
        } else {
            std::string value = Prefs::GetString(k.key, "");
            // One line per key: a value with a line break cannot travel, nor blanks at its ends.
            size_t start = 0;
            // The value is read back the way the import will read it; if that changes it, the key
            // is left out, as the import would otherwise store something different.
            if (value.find_first_of("\r\n") != std::string::npos ||
                MireloDataImporterExporter::ReadNextLineFromData(value, start) != value)
                continue;
            lines.push_back(
                MireloDataImporterExporter::KeyValueToString(STRING_PREFIX + k.key, value));
        }
    }
    std::string text =
        MireloDataImporterExporter::CreatePair(MireloDataImporterExporter::APP_KEY_ID, APP_ID);
    text += MireloDataImporterExporter::CreatePair(KEY_FORMAT, std::to_string(FORMAT_VERSION));
    // Counted from the collected lines, not from the key list, since keys that are missing or
    // cannot travel were skipped.
    text += MireloDataImporterExporter::CreatePair(KEY_COUNT, std::to_string(lines.size()));
    for (const std::string& line : lines)
        text += line + MireloDataImporterExporter::DATA_LINE_SEPARATOR;
    // The checksum covers every byte before its own line, line breaks included, so it has to be
    // added last.
    return text + MireloDataImporterExporter::CreatePair(KEY_CRC, CrcText(text));
}

std::string ProgressTransfer::ImportText(const std::string& text) {
    if (text.size() > MAX_FILE_BYTES)
        return "the file is too big";
    // the checksum line closes the file
    size_t body = text.rfind(std::string(KEY_CRC) + ":");
    if (body == std::string::npos || (body > 0 && text[body - 1] != '\n'))
        return "the file has no checksum";
    size_t from = body;
    std::string crc;
    // Checked before any field is read, so a damaged text is reported as damaged and not as some
    // malformed value.
    if (!MireloDataImporterExporter::ReadNextValueFromData(text, KEY_CRC, from, crc) ||
        crc != CrcText(text.substr(0, body)))
        return "the file is damaged or was changed";
    std::string data = text.substr(0, body);
    // Reading starts over at the top of the body. The three header fields are read in the order
    // the export wrote them, and `from` moves on past each.
    from = 0;
    std::string app;
    int format = 0, count = -1;
    if (!MireloDataImporterExporter::ReadNextFieldFromData(
            data, MireloDataImporterExporter::APP_KEY_ID, from, app, "") ||
        app != APP_ID)
        return "the file is not a progress file of this game";
    if (!MireloDataImporterExporter::ReadNextFieldFromData(data, KEY_FORMAT, from, format, 0) ||
        format != FORMAT_VERSION)
        return "the file was written by another version of the game";
    // The fallback of -1 keeps an unreadable count apart from a real 0, which is valid and
    // describes an export with no values.
    if (!MireloDataImporterExporter::ReadNextFieldFromData(data, KEY_COUNT, from, count, -1) ||
        count < 0)
        return "the file does not say how many values it holds";
    const WorldInfoList* worlds = Catalogue();
    std::map<std::string, ProgressKey> known;
    for (const ProgressKey& k : ProgressKeys(worlds))
        known.emplace(k.key, k);
    std::map<std::string, std::string> strings;
    std::map<std::string, int> ints;
    for (int i = 0; i < count; ++i) {
        std::string key, value;
        if (!MireloDataImporterExporter::ReadNextPairFromData(data, from, key, value))
            return "value " + std::to_string(i + 1) + " is missing or malformed";
        bool isInt = key.rfind(INT_PREFIX, 0) == 0;
        if (!isInt && key.rfind(STRING_PREFIX, 0) != 0)
            return "value " + std::to_string(i + 1) + " has no type";
        // "i/inventory/numcoins" becomes "inventory/numcoins", the name under which the store and
        // the key rules know it.
        std::string name = key.substr(2);
        auto it = known.find(name);
        // The type in the text must agree with the rule as well, so a known number key sent as a
        // string is refused.
        if (it == known.end() || it->second.isInt != isInt)
            return "the key '" + name + "' is not one of the game's";
        if (isInt) {
            int number = 0;
            if (!ParseInt(value, number))
                return "the value of '" + name + "' is not a number";
            if (std::string why = CheckProgressValue(it->second, number); !why.empty())
                return why;
            // Held back until the whole text is accepted. If a key appears twice, the later value
            // replaces the earlier one.
            ints[name] = number;
        } else {
            if (std::string why = CheckProgressValue(it->second, value, worlds); !why.empty())
                return why;
            strings[name] = value;
        }
    }
    // The count decided how many pairs were read, so anything left over means that the count and
    // the content disagree.
    if (from < data.size())
        return "the file holds more values than it says";
    // accepted: the store becomes the exported one, as one action
    platform::PrefsBatch action;
    // The loop runs over the known keys and not over the imported ones, so a key the text lacks is
    // deleted and returns to its default. The result replaces the old progress instead of mixing
    // with it.
    for (const auto& [key, rule] : known) {
        if (auto s = strings.find(key); s != strings.end())
            Prefs::SetString(key, s->second);
        else if (auto n = ints.find(key); n != ints.end())
            Prefs::SetInt(key, n->second);
        else if (Prefs::HasKey(key))
            Prefs::DeleteKey(key);
    }
    // Some progress is also held in memory, such as the inventory's counts, so a running app has
    // to read the store again or it would go on with the old numbers.
    if (RubblexApp* rubblex = RubblexApp::Instance())
        rubblex->ReloadAllFromStore();
    return "";
}

std::string ProgressTransfer::ExportToFile(const std::string& path) {
    std::string text = ExportText();
    // written next to its place first, so a failed write never leaves half a file
    std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out || !(out << text) || !out.flush())
            return "cannot write '" + path + "'";
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // The rename failed, so the temporary file is removed and whatever was at the path before
        // stays as it was. The removal reuses `ec`, and its own result does not change the answer.
        std::filesystem::remove(temporary, ec);
        return "cannot write '" + path + "'";
    }
    return "";
}

std::string ProgressTransfer::ImportFromFile(const std::string& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec)
        return "cannot read '" + path + "'";
    // Asked of the file system first, so an oversized file is refused without being loaded into
    // memory.
    if (size > MAX_FILE_BYTES)
        return "the file is too big";
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    // Copying from an empty file inserts no characters, which sets the stream's fail state, so an
    // empty file is also reported as unreadable.
    if (!in || !(text << in.rdbuf()))
        return "cannot read '" + path + "'";
    return ImportText(text.str());
}

std::string ProgressTransfer::DefaultPath() {
    std::string folder = platform::Device::UserFolder("DOCUMENTS");
    // When no documents folder is known, the path falls back to the current directory.
    return (std::filesystem::path(folder.empty() ? "." : folder) / FILE_NAME).string();
}

}  // namespace game
