// Imported key:value files and binary blobs: reading walks any text to its end line by line,
// splits each pair at its first colon, and binary reads never run past what they were asked for.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "framework/app/MireloDataImporterExporter.h"

using Data = framework::MireloDataImporterExporter;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // Text: the typed readers in turn, as an importer would call them, until the end.
    size_t from = 0;
    for (int field = 0; from < text.size(); ++field) {
        size_t before = from;
        std::string s;
        int n = 0;
        bool b = false;
        platform::Color c;
        switch (field % 4) {
            case 0:
                Data::ReadNextFieldFromData(text, "app", from, s, std::string("none"));
                break;
            case 1:
                Data::ReadNextFieldFromData(text, "level", from, n, -1);
                break;
            case 2:
                Data::ReadNextFieldFromData(text, "sound", from, b, true);
                break;
            default:
                Data::ReadNextFieldFromData(text, "tint", from, c, platform::Color::clear());
                break;
        }
        if (from <= before || from > text.size() + 1)
            std::abort();
    }
    from = 0;
    while (from < text.size()) {
        std::string key, value;
        std::string line = Data::ReadNextLineFromData(text, from);
        if (Data::ReadPairFromString(line, key, value)) {
            if (key.find(':') != std::string::npos || key + ":" + value != line)
                std::abort();
            if (Data::CreatePair(key, value) != line + "\n")
                std::abort();
        } else if (line.find(':') != std::string::npos) {
            std::abort();
        }
    }

    // Binary: counts taken from the data itself, as a file's own lengths would be.
    std::istringstream stream(text);
    for (int round = 0; round < 8 && stream; ++round) {
        int32_t count = Data::ReadIntBigEndianFromBinary(stream) % 4096;
        if (Data::ReadBytesFromBinary(stream, count).size() !=
            static_cast<size_t>(count < 0 ? 0 : count)) {
            std::abort();
        }
        (void)Data::ReadStringFromBinary(stream, count / 2);
    }
    return 0;
}
