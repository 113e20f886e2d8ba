/*
 * Turns the function list into one lookup per entry, in list order, and stops at the first null
 * result, whose "gl" name is handed back through `missing`.
 */
#include "platform/render/backends/GlApi.h"

namespace platform {

bool GlApi::Load(GlProcLoader loader, const char** missing) {
#define RUBBLEX_GL_LOAD(type, name)                    \
    name = reinterpret_cast<type>(loader("gl" #name)); \
    if (!name) {                                       \
        if (missing)                                   \
            *missing = "gl" #name;                     \
        return false;                                  \
    }
    RUBBLEX_GL_FUNCTIONS(RUBBLEX_GL_LOAD)
#undef RUBBLEX_GL_LOAD
    return true;
}

}  // namespace platform
