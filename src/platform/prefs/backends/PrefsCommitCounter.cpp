/*
 * Keeps one count in a side file as a fixed 21-byte record: 42 is eighteen zeros, then 42 and a
 * line end. Write overwrites it in place through a descriptor kept open; Read opens its own and
 * answers 0 for whatever is not a whole record.
 */
#include "platform/prefs/backends/PrefsCommitCounter.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>

namespace platform {
namespace {
constexpr size_t WIDTH = 20;  // digits; then a line end
}

PrefsCommitCounter::PrefsCommitCounter(const std::string& storePath)
    : path_(storePath + ".commits") {}

PrefsCommitCounter::~PrefsCommitCounter() {
    if (fd_ >= 0)
        close(fd_);
}

int64_t PrefsCommitCounter::Read() const {
    // O_NONBLOCK keeps a pipe at this path from hanging the open.
    int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return 0;
    char text[WIDTH + 1] = {};
    ssize_t n = pread(fd, text, WIDTH + 1, 0);
    close(fd);
    int64_t count = 0;
    if (n != static_cast<ssize_t>(WIDTH + 1) || text[WIDTH] != '\n')
        return 0;
    auto [end, error] = std::from_chars(text, text + WIDTH, count);
    return error == std::errc() && end == text + WIDTH && count >= 0 ? count : 0;
}

void PrefsCommitCounter::Write(int64_t count) {
    if (fd_ < 0)
        fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd_ < 0)
        return;  // the count is a check, never a reason to fail a commit
    char text[WIDTH + 2];
    std::snprintf(text, sizeof text, "%020lld\n", static_cast<long long>(count));
    if (pwrite(fd_, text, WIDTH + 1, 0) != static_cast<ssize_t>(WIDTH + 1)) {
        // Dropping the descriptor makes the next Write open the path anew.
        close(fd_);
        fd_ = -1;
    }
}

}  // namespace platform
