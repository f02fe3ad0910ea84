#pragma once

namespace zt {

// Crash capture of the native side. Here only the install, which is
// recorded; the capture and the report come with the crash work.
class RvUncaughtExceptionHandler {
public:
    static void InstallUncaughtExceptionHandler();
    static int installCount();
};

}  // namespace zt
