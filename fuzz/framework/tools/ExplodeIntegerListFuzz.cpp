// Integer lists from stored text: whole or nothing, and a list that reads joins back into a text
// that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/tools/MireloTools.h"

using framework::MireloTools;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const char separator = static_cast<char>(data[0]);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::vector<int> values = MireloTools::ExplodeIntegerList(separator, text);
    if (!values.empty()) {
        std::string joined = MireloTools::ImplodeIntegerList(",", values);
        if (MireloTools::ExplodeIntegerList(',', joined) != values)
            std::abort();
    }
    return 0;
}
