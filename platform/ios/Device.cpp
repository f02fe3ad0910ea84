#include "platform/ios/Device.h"

#include "platform/engine/StaticState.h"

namespace zt::iOS {

namespace {
int& Generation() {
    static int generation = Device::Unknown;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { generation = Device::Unknown; });
        return true;
    }();
    (void)hooked;
    return generation;
}
}  // namespace

int Device::generation() { return Generation(); }
void Device::SetGeneration(int generation) { Generation() = generation; }

}  // namespace zt::iOS
