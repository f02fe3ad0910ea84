#include "testing/ThreadsAtRest.h"

#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>

namespace zt::testing {
namespace {

// A thread that polls (the message thread between two writes, at a
// millisecond) sleeps with work still queued: rest counts only when no
// other thread ran at all over a span longer than such a poll.
constexpr auto QuietSpan = std::chrono::microseconds(2500);

struct Threads {
    int others = 0;
    bool busy = false;
    // Times each thread was put on a processor, by thread id.
    std::map<long, unsigned long long> runs;
};

std::string ReadSmall(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return {};  // the thread has ended
    char text[512];
    const std::size_t read = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    return std::string(text, read);
}

// Time on a processor, time waiting for one, and the count of turns.
bool ReadTurns(const std::string& folder, unsigned long long& turns) {
    unsigned long long ran = 0, waited = 0;
    return std::sscanf(ReadSmall(folder + "/schedstat").c_str(), "%llu %llu %llu", &ran, &waited, &turns) == 3;
}

// Without the kernel's count of each thread's turns a thread that ran
// between two looks cannot be told from one that slept: the hold would
// shrink to one look at the states, so the first call says so, once.
bool TurnsReadable() {
    static const bool readable = [] {
        unsigned long long turns = 0;
        const std::string own = "/proc/self/task/" + std::to_string(syscall(SYS_gettid));
        if (ReadTurns(own, turns)) return true;
        const char* what = "the threads' turns cannot be read from /proc/self/task/*/schedstat: "
                           "the frames over the manual clock are not held while other threads work";
        std::fprintf(stderr, "%s\n", what);
        ADD_FAILURE() << what;
        return false;
    }();
    return readable;
}

Threads Read() {
    Threads threads;
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return threads;
    const long self = syscall(SYS_gettid);
    while (dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.') continue;
        const long id = std::strtol(entry->d_name, nullptr, 10);
        if (id == self) continue;
        ++threads.others;
        const std::string folder = std::string("/proc/self/task/") + entry->d_name;
        // The state follows the last ')': the name may hold spaces and parentheses.
        const std::string stat = ReadSmall(folder + "/stat");
        const auto close = stat.rfind(')');
        if (close != std::string::npos && close + 2 < stat.size())
            threads.busy = threads.busy || stat[close + 2] == 'R' || stat[close + 2] == 'D';
        if (unsigned long long turns = 0; ReadTurns(folder, turns)) threads.runs[id] = turns;
    }
    closedir(tasks);
    return threads;
}

}  // namespace

bool AwaitOtherThreadsAtRest(std::chrono::milliseconds guard) {
    TurnsReadable();
    const auto until = std::chrono::steady_clock::now() + guard;
    while (true) {
        const Threads before = Read();
        if (before.others == 0) return true;  // no other thread
        if (!before.busy) {
            std::this_thread::sleep_for(QuietSpan);
            const Threads after = Read();
            if (!after.busy && after.runs == before.runs) return true;
        }
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

}  // namespace zt::testing
