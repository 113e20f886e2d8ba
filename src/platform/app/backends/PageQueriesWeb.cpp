// What the page may ask the running game in the browser (its tests and tools call these through
// Module.ccall; the build exports them): where a named object shows on the surface, and what
// the store holds under a key. Both only read.
#include <emscripten.h>

#include <string>

#include "platform/app/Runner.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"

namespace {
std::string& Answer() {
    static std::string answer;
    return answer;
}
}  // namespace

extern "C" {

// "x y" in surface pixels from the bottom-left corner, or "" when the object does not show.
EMSCRIPTEN_KEEPALIVE const char* rubblex_tap_point(const char* path) {
    Answer().clear();
    if (!path || !platform::Engine::CurrentOrNull())
        return "";
    if (auto point = platform::TapPoint(path))
        Answer() = std::to_string(point->x) + " " + std::to_string(point->y);
    return Answer().c_str();
}

// The stored value under `key` as text (ints in decimal), or "" when the key is missing.
EMSCRIPTEN_KEEPALIVE const char* rubblex_stored_value(const char* key) {
    Answer().clear();
    if (!key || !platform::Engine::CurrentOrNull() || !platform::Prefs::HasKey(key))
        return "";
    // A key holds one kind of value: a string key never answers the fallback of GetString.
    const std::string notText(1, '\0');
    Answer() = platform::Prefs::GetString(key, notText);
    if (Answer() == notText)
        Answer() = std::to_string(platform::Prefs::GetInt(key, 0));
    return Answer().c_str();
}

}  // extern "C"
