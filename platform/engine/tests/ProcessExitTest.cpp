#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

extern char** environ;

namespace {

// A program that returns from main with a camera, a collider and a renderer
// alive leaves their teardown to static destruction: it must still exit 0
// (under the sanitizers a use of a destroyed static shows as a non-zero
// status and a report on standard error).
TEST(ProcessExitTest, AProgramReturningWithLiveEngineObjectsExitsCleanly) {
    const std::string program = ZT_LIVE_OBJECTS_AT_EXIT_PROGRAM;
    const std::string errors = ::testing::TempDir() + "live_objects_at_exit." + std::to_string(::getpid()) + ".txt";
    posix_spawn_file_actions_t actions;
    ASSERT_EQ(::posix_spawn_file_actions_init(&actions), 0);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string name = program;
    char* argv[] = {name.data(), nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(spawned, 0) << program;

    int status = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (::waitpid(child, &status, WNOHANG) != child) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            FAIL() << "the program did not end within 60 s";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::stringstream whole;
    whole << std::ifstream(errors).rdbuf();
    ::unlink(errors.c_str());
    const std::string report = whole.str().substr(0, 4000);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << "\n"
                                   << report;
    EXPECT_EQ(WEXITSTATUS(status), 0) << report;
}

}  // namespace
