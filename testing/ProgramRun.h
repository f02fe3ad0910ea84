#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace zt::testing {

// One of the project's programs run as a user runs it: a child process,
// its standard output and error read together from a pipe.
struct ProgramOutcome {
    bool exited = false;  // false: ended by a signal, or killed at the limit
    int status = -1;      // the exit status, or the signal's number
    std::string output;
    std::chrono::steady_clock::duration took{};
};

// Runs `program` with `arguments` and this process's environment. With
// `closeReader` the pipe's reading end is closed at once, as `| head -1`
// does once it has its line. A program still running at `limit` is killed.
ProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                          bool closeReader = false, std::chrono::seconds limit = std::chrono::seconds(60));

// The output's last line, without its line end.
std::string LastLine(std::string text);

}  // namespace zt::testing
