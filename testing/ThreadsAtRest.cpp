#include "testing/ThreadsAtRest.h"

#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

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

Threads Read() {
    Threads threads;
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return threads;
    const long self = syscall(SYS_gettid);
    while (dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.') continue;
        const long id = std::strtol(entry->d_name, nullptr, 10);
        if (id == self) continue;
        const std::string folder = std::string("/proc/self/task/") + entry->d_name;
        // The state follows the last ')': the name may hold spaces and parentheses.
        const std::string stat = ReadSmall(folder + "/stat");
        const auto close = stat.rfind(')');
        if (close != std::string::npos && close + 2 < stat.size())
            threads.busy = threads.busy || stat[close + 2] == 'R' || stat[close + 2] == 'D';
        // Time on a processor, time waiting for one, and the count of turns.
        unsigned long long ran = 0, waited = 0, turns = 0;
        if (std::sscanf(ReadSmall(folder + "/schedstat").c_str(), "%llu %llu %llu", &ran, &waited, &turns) == 3)
            threads.runs[id] = turns;
    }
    closedir(tasks);
    return threads;
}

}  // namespace

bool AwaitOtherThreadsAtRest(std::chrono::milliseconds guard) {
    const auto until = std::chrono::steady_clock::now() + guard;
    while (true) {
        const Threads before = Read();
        if (before.runs.empty() && !before.busy) return true;  // no other thread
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
