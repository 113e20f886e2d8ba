#pragma once
// Runs a program with arguments through the shell and collects what it printed (stdout and
// stderr) and its exit code; for tests of the rubblex program from the outside.
#include <string>

namespace testsupport {

struct ProgramRun {
    int exitCode;  // -1 when it did not exit normally
    std::string out;
};

ProgramRun RunProgram(const std::string& executable, const std::string& args);

}  // namespace testsupport
