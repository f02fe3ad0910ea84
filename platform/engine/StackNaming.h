#pragma once

#include <cstdint>

namespace engine::detail {

// Frames named from the symbol and line tables by threads other than the
// main one, since start-up: a first naming costs seconds, which must never
// hold up the network's or a worker's thread.
std::uint64_t FramesNamedOffTheMainThread();

}  // namespace engine::detail
