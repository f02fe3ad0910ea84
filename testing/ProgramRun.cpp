/*
 * Runs a program as a child process and collects what it prints, how it ended and how long it
 * took. RunProgram forks, points the child's output and error at one pipe, then alternates between
 * reading and checking for the child's end until it exits or the limit passes. LastLine picks the
 * final line out of such output.
 */
#include "testing/ProgramRun.h"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zt::testing {

ProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& arguments, bool closeReader,
                          std::chrono::seconds limit) {
    int pipeEnds[2];
    // Close-on-exec removes the child's original pipe ends at execv, while the dup2 copies stay
    // open. If no pipe can be made, the caller gets the default outcome: not exited, status -1.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::dup2(pipeEnds[1], STDERR_FILENO);
        std::vector<std::string> copies = arguments;
        copies.insert(copies.begin(), program);
        std::vector<char*> argv;
        // The pointers are taken only once the vector is complete, since inserting could move the
        // strings. A failed execv shows up as exit status 127.
        for (std::string& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    ProgramOutcome outcome;
    if (closeReader) ::close(pipeEnds[0]);
    int wstatus = 0;
    while (true) {
        if (!closeReader) {
            pollfd ready{pipeEnds[0], POLLIN, 0};
            // The 50 ms bound keeps a silent child from holding up the exit and limit checks
            // below.
            if (::poll(&ready, 1, 50) > 0) {
                char buffer[4096];
                const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
                if (n > 0) outcome.output.append(buffer, static_cast<size_t>(n));
            }
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (::waitpid(child, &wstatus, WNOHANG) == child) break;
        if (std::chrono::steady_clock::now() - start > limit) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &wstatus, 0);
            if (!closeReader) ::close(pipeEnds[0]);
            // After a kill, exited and status keep their defaults, false and -1; output read so
            // far is kept.
            outcome.took = std::chrono::steady_clock::now() - start;
            return outcome;
        }
    }
    outcome.took = std::chrono::steady_clock::now() - start;
    // Output written between the last read and the exit is still in the pipe, so it is drained
    // here.
    if (!closeReader) {
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) outcome.output.append(buffer, static_cast<size_t>(n));
        ::close(pipeEnds[0]);
    }
    outcome.exited = WIFEXITED(wstatus);
    outcome.status = outcome.exited ? WEXITSTATUS(wstatus) : WTERMSIG(wstatus);
    return outcome;
}

// Strips all trailing newlines first: "a\nb\n\n" gives "b", and text without a newline comes back
// whole.
std::string LastLine(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const size_t newline = text.rfind('\n');
    return newline == std::string::npos ? text : text.substr(newline + 1);
}

}  // namespace zt::testing
