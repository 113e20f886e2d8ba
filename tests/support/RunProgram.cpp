/*
 * Reads the pipe to its end before pclose, which would otherwise cut the output short, then
 * decodes the wait status, giving -1 unless the shell exited normally.
 */
#include "support/RunProgram.h"

#include <sys/wait.h>

#include <cstdio>

namespace testsupport {

ProgramRun RunProgram(const std::string& executable, const std::string& args) {
    std::string cmd = executable + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return {-1, "cannot start " + executable};
    std::string out;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
        out.append(buf, n);
    int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace testsupport
