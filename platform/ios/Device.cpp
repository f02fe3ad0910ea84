/*
 * Keeps the device generation and the list of no-backup paths in two function-local statics. On
 * first use each one registers a reset hook, which puts it back to its starting value.
 */
#include "platform/ios/Device.h"

#include "platform/engine/StaticState.h"

namespace zt::iOS {

namespace {
int& Generation() {
    static int generation = Device::Unknown;
    // The hook needs no capture, because a static local can be named inside the lambda.
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { generation = Device::Unknown; });
        return true;
    }();
    (void)hooked;
    return generation;
}
std::vector<std::string>& NoBackup() {
    static std::vector<std::string> paths;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { paths.clear(); });
        return true;
    }();
    (void)hooked;
    return paths;
}
}  // namespace

void Device::SetNoBackupFlag(const std::string& path) { NoBackup().push_back(path); }
const std::vector<std::string>& Device::noBackupPaths() { return NoBackup(); }

int Device::generation() { return Generation(); }
void Device::SetGeneration(int generation) { Generation() = generation; }

}  // namespace zt::iOS
