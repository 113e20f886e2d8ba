/*
 * Makes a uniquely named folder by letting mkdtemp fill in the X's of a writable pattern, and
 * ignores errors when removing it.
 */
#include "support/ScratchDir.h"

#include <cstdlib>
#include <system_error>

namespace testsupport {

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rubblex-test-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    path_ = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testsupport
