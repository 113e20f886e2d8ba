// Text tables and settings files: any bytes parse without a crash, every entry kept has a valid
// id and UTF-8 text, and what is kept writes back to a file that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/text/TextFile.h"
#include "framework/text/Utf8.h"

using framework::TextFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TextFile::Result parsed = TextFile::Parse(text, "fuzz.txt");

    std::string written;
    for (const auto& [id, value] : parsed.entries) {
        if (!TextFile::IsValidId(id) || !framework::Utf8::IsValid(value))
            std::abort();
        written += id + " = " + TextFile::Quote(value) + "\n";
    }
    for (const std::string& e : parsed.errors) {
        if (e.rfind("fuzz.txt:", 0) != 0)
            std::abort();
    }
    TextFile::Result again = TextFile::Parse(written, "again.txt");
    if (!again.errors.empty() || again.entries != parsed.entries)
        std::abort();

    std::string upper = framework::Utf8::ToUpper(text);
    if (framework::Utf8::IsValid(text) && !framework::Utf8::IsValid(upper))
        std::abort();
    return 0;
}
