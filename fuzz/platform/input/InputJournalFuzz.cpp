// Any text: a journal parses or names its bad line; what parses writes out and reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/input/InputJournal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto result = platform::ParseInputJournal(text);
    if (!result.ok())
        return result.error.rfind("line ", 0) == 0 ? 0 : (std::abort(), 0);
    std::string written;
    for (const auto& e : result.entries)
        written += platform::FormatJournalEntry(e) + "\n";
    auto again = platform::ParseInputJournal(written);
    if (!again.ok() || again.entries.size() != result.entries.size())
        std::abort();
    for (size_t i = 0; i < again.entries.size(); ++i) {
        if (again.entries[i].time != result.entries[i].time ||
            again.entries[i].event.touch != result.entries[i].event.touch)
            std::abort();
    }
    return 0;
}
