// URL opener backend for Linux desktops: posix_spawnp of xdg-open, never a shell, so the address
// reaches the opener as one argument whatever characters it holds.
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/backends/DeviceBackend.h"

extern char** environ;

namespace platform::device_backend {
namespace {

// Openers started earlier; reaped without waiting at the next launch, so the process never
// changes its SIGCHLD handling (other code may wait for children of its own).
std::vector<pid_t>& Children() {
    static std::vector<pid_t> children;
    return children;
}

void ReapFinished() {
    auto& children = Children();
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
                   children.end());
}

}  // namespace

bool LaunchUrlOpener(const std::string& url) {
    ReapFinished();
    std::string program = "xdg-open";
    std::string argument = url;
    std::vector<char*> argv = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        Log::Warning("OpenURL: cannot start xdg-open: " + std::string(std::strerror(rc)));
        return false;
    }
    Children().push_back(pid);
    return true;
}

}  // namespace platform::device_backend
