#pragma once
// Export and import of an app's data as "key:value" lines, written and read back field by field
// in the same order, and readers for big-endian binary data.
//
// A line is split at its first colon (the value may hold more); lines are trimmed of blanks at
// both ends when read. A reader that meets a missing or reordered key gives that field its
// default, consumes the line and goes on with the next field, so an older or edited file still
// loads as far as it matches.
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace framework {

class MireloDataImporterExporter {
  public:
    static constexpr const char* DATA_LINE_SEPARATOR = "\n";
    static constexpr char DATA_LINE_SEPARATOR_CHAR = '\n';
    static constexpr const char* BOOL_VALUE_TRUE = "true";
    static constexpr const char* BOOL_VALUE_FALSE = "false";
    static constexpr const char* APP_KEY_ID = "app";
    // Binary reads larger than this are refused (an empty result and a log line): a count read
    // from a damaged file must not reserve gigabytes.
    static constexpr int MAX_BINARY_READ = 64 * 1024 * 1024;

    // writing: one pair each; only CreatePair ends the line
    static std::string CreatePair(const std::string& key, const std::string& value);
    static std::string KeyValueToString(const std::string& name, const std::string& value);
    // nullptr is an absent string and writes an empty value.
    static std::string KeyValueToString(const std::string& name, const char* value);
    static std::string KeyValueToString(const std::string& name, int value);
    // Eight upper-case hex digits RRGGBBAA of the colour rounded to 8-bit channels.
    static std::string KeyValueToString(const std::string& name, platform::Color value);
    static std::string KeyValueToString(const std::string& name, bool value);
    // The file's bytes in Base64; an empty value when the file cannot be read.
    static std::string KeyValueToStringFile(const std::string& name, const std::string& filePath);
    // Two lower-case hex digits per byte, no separators.
    static std::string HexStringFromBytes(const std::vector<uint8_t>& bytes);

    // reading text; `from` is advanced past each line read
    // The next line, trimmed; "" at or past the end of the data.
    static std::string ReadNextLineFromData(const std::string& data, size_t& from);
    static bool ReadPairFromString(const std::string& line, std::string& key, std::string& value);
    static bool ReadNextPairFromData(const std::string& data, size_t& from, std::string& key,
                                     std::string& value);
    // The next line is consumed whatever it holds; true when its key is `expectedKey`.
    static bool ReadNextValueFromData(const std::string& data, const std::string& expectedKey,
                                      size_t& from, std::string& value);
    // Typed fields: the converted value and true, or `defaultValue` and false when the key does
    // not match or the value does not convert.
    static bool ReadNextFieldFromData(const std::string& data, const std::string& expectedKey,
                                      size_t& from, std::string& value,
                                      const std::string& defaultValue);
    // Only "true" and "false" convert.
    static bool ReadNextFieldFromData(const std::string& data, const std::string& expectedKey,
                                      size_t& from, bool& value, bool defaultValue);
    // RRGGBBAA (characters after the 8th are ignored).
    static bool ReadNextFieldFromData(const std::string& data, const std::string& expectedKey,
                                      size_t& from, platform::Color& value,
                                      platform::Color defaultValue);
    static bool ReadNextFieldFromData(const std::string& data, const std::string& expectedKey,
                                      size_t& from, int& value, int defaultValue);

    // reading binary; bytes past the end of the stream read as 0
    static std::vector<uint8_t> ReadBytesFromBinary(std::istream& reader, int numBytes);
    // The bytes as UTF-8 text.
    static std::string ReadStringFromBinary(std::istream& reader, int numBytes);
    // Four bytes, most significant first, as a signed 32-bit int.
    static int32_t ReadIntBigEndianFromBinary(std::istream& reader);
};

}  // namespace framework
