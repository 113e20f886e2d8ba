/*
 * Turns fields into "key:value" text and back, and pulls raw bytes, strings and integers out of a
 * binary stream. The typed field readers share one path: a line is cut from the data, split into
 * key and value, checked against the expected key, and only then converted. The single piece of
 * state is the caller's `from` offset, which moves on even when a field fails, so the calls must
 * follow the order in which the fields were written. The binary readers all go through one
 * size-checked byte read and depend on the stream's own position instead.
 */
#include "framework/app/MireloDataImporterExporter.h"

#include "framework/tools/Blanks.h"
#include "framework/tools/Conversions.h"
#include "framework/tools/MireloColorTools.h"
#include "framework/tools/MireloTools.h"
#include "platform/core/Hex.h"
#include "platform/core/Log.h"

namespace framework {

// writing

std::string MireloDataImporterExporter::CreatePair(const std::string& key,
                                                   const std::string& value) {
    // The value must hold no line feed, because reading ends a line at the first one.
    return key + ":" + value + DATA_LINE_SEPARATOR;
}

std::string MireloDataImporterExporter::KeyValueToString(const std::string& name,
                                                         const std::string& value) {
    return name + ":" + value;
}

// Without this overload a string literal would pick the bool version, since a pointer converts to
// bool ahead of a conversion to std::string, and "abc" would be written as true.
std::string MireloDataImporterExporter::KeyValueToString(const std::string& name,
                                                         const char* value) {
    return name + ":" + (value ? value : "");
}

std::string MireloDataImporterExporter::KeyValueToString(const std::string& name, int value) {
    return name + ":" + Conversions::IntToString(value);
}

std::string MireloDataImporterExporter::KeyValueToString(const std::string& name,
                                                         platform::Color value) {
    return name + ":" + MireloColorTools::Color32ToString(platform::Color32(value));
}

std::string MireloDataImporterExporter::KeyValueToString(const std::string& name, bool value) {
    return name + ":" + (value ? BOOL_VALUE_TRUE : BOOL_VALUE_FALSE);
}

std::string MireloDataImporterExporter::KeyValueToStringFile(const std::string& name,
                                                             const std::string& filePath) {
    return name + ":" + MireloTools::FileToBase64(filePath);
}

std::string MireloDataImporterExporter::HexStringFromBytes(const std::vector<uint8_t>& bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes)
        platform::AppendHexByte(out, b, platform::HexCase::Lower);
    return out;
}

// reading text

std::string MireloDataImporterExporter::ReadNextLineFromData(const std::string& data,
                                                             size_t& from) {
    // Also keeps substr below from throwing when `from` lies past the end. An empty result can
    // mean a blank line as well as the end of the data.
    if (from >= data.size())
        return "";
    size_t feed = data.find(DATA_LINE_SEPARATOR_CHAR, from);
    size_t end = feed == std::string::npos ? data.size() : feed;
    std::string line(Trim(std::string_view(data).substr(from, end - from)));
    // Steps over the separator. With "a:1\nb:2" the first call returns "a:1" and sets `from` to 4;
    // the second finds no separator, returns "b:2" and sets `from` to 8, one past the size of 7,
    // which the first check accepts.
    from = end + 1;
    return line;
}

bool MireloDataImporterExporter::ReadPairFromString(const std::string& line, std::string& key,
                                                    std::string& value) {
    size_t colon = line.find(':');
    if (colon == std::string::npos) {
        key.clear();
        value.clear();
        return false;
    }
    // "path:C:/x" gives key "path" and value "C:/x". Blanks beside the colon are kept, so "a: 1"
    // gives the value " 1".
    key = line.substr(0, colon);
    value = line.substr(colon + 1);
    return true;
}

bool MireloDataImporterExporter::ReadNextPairFromData(const std::string& data, size_t& from,
                                                      std::string& key, std::string& value) {
    return ReadPairFromString(ReadNextLineFromData(data, from), key, value);
}

bool MireloDataImporterExporter::ReadNextValueFromData(const std::string& data,
                                                       const std::string& expectedKey, size_t& from,
                                                       std::string& value) {
    std::string key;
    // On a key mismatch `value` already holds the other field's text, so callers must look at the
    // result before using it.
    return ReadNextPairFromData(data, from, key, value) && key == expectedKey;
}

bool MireloDataImporterExporter::ReadNextFieldFromData(const std::string& data,
                                                       const std::string& expectedKey, size_t& from,
                                                       std::string& value,
                                                       const std::string& defaultValue) {
    // Reading into a local leaves the caller's variable untouched until the outcome is known, so
    // the same variable can be passed as `value` and as `defaultValue` to keep its current
    // content.
    std::string text;
    if (ReadNextValueFromData(data, expectedKey, from, text)) {
        value = std::move(text);
        return true;
    }
    value = defaultValue;
    return false;
}

bool MireloDataImporterExporter::ReadNextFieldFromData(const std::string& data,
                                                       const std::string& expectedKey, size_t& from,
                                                       bool& value, bool defaultValue) {
    std::string text;
    if (ReadNextValueFromData(data, expectedKey, from, text)) {
        // The comparison is case-sensitive: "True" or "1" under the right key still ends in the
        // default.
        if (text == BOOL_VALUE_TRUE || text == BOOL_VALUE_FALSE) {
            value = text == BOOL_VALUE_TRUE;
            return true;
        }
    }
    value = defaultValue;
    return false;
}

bool MireloDataImporterExporter::ReadNextFieldFromData(const std::string& data,
                                                       const std::string& expectedKey, size_t& from,
                                                       platform::Color& value,
                                                       platform::Color defaultValue) {
    std::string text;
    if (ReadNextValueFromData(data, expectedKey, from, text)) {
        if (auto c = MireloColorTools::TryStringToColor32(text)) {
            value = platform::Color(*c);
            return true;
        }
    }
    value = defaultValue;
    return false;
}

bool MireloDataImporterExporter::ReadNextFieldFromData(const std::string& data,
                                                       const std::string& expectedKey, size_t& from,
                                                       int& value, int defaultValue) {
    std::string text;
    if (ReadNextValueFromData(data, expectedKey, from, text)) {
        // Text that does not parse falls through to the default, just as a wrong key does, so the
        // result false does not tell the two apart.
        if (auto n = Conversions::ParseInt(text)) {
            value = *n;
            return true;
        }
    }
    value = defaultValue;
    return false;
}

// reading binary

std::vector<uint8_t> MireloDataImporterExporter::ReadBytesFromBinary(std::istream& reader,
                                                                     int numBytes) {
    if (numBytes <= 0)
        return {};
    // Exactly 67108864 bytes still pass. A refused read takes nothing from the stream, so the next
    // read starts at the same position.
    if (numBytes > MAX_BINARY_READ) {
        platform::Log::Warning("data import: refused a binary read of " +
                               Conversions::IntToString(numBytes) + " bytes");
        return {};
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(numBytes), 0);
    reader.read(reinterpret_cast<char*>(bytes.data()), numBytes);
    // A short read leaves the rest at 0; the stream's fail state tells the caller it ended.
    return bytes;
}

std::string MireloDataImporterExporter::ReadStringFromBinary(std::istream& reader, int numBytes) {
    std::vector<uint8_t> bytes = ReadBytesFromBinary(reader, numBytes);
    // The length is always that of the byte vector, so zero bytes, including those left by a short
    // read, stay in the string as NUL characters.
    return std::string(bytes.begin(), bytes.end());
}

int32_t MireloDataImporterExporter::ReadIntBigEndianFromBinary(std::istream& reader) {
    // Always yields four bytes: 00 00 01 02 gives 258, and a stream ending after a single 01 gives
    // 16777216.
    std::vector<uint8_t> bytes = ReadBytesFromBinary(reader, 4);
    return MireloTools::ToIntFromBigEndian(bytes);
}

}  // namespace framework
