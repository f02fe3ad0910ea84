#pragma once

#include <chrono>

namespace zt::testing {

// How long a test waits for what a loopback peer or worker thread must
// deliver. A wait that succeeds returns at once, so the bound only decides
// how soon a broken test gives up; it is generous because sanitized test
// programs run side by side on a loaded machine take far longer than usual.
inline constexpr std::chrono::milliseconds LoopbackWait{10000};

}  // namespace zt::testing
