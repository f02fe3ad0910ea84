#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

#include "testing/FakeGameServer.h"

namespace zt::testing {

// The records the client sent with `id`, waited for without running game
// time (briefly when none are expected).
template <class T>
std::vector<T> SentRecords(FakeGameServer& server, int id, std::size_t atLeast) {
    server.WaitUntil([&] { return server.ReceivedWithId(id).size() >= atLeast; },
                     atLeast ? testing::LoopbackWait : std::chrono::milliseconds(150));
    std::vector<T> records;
    for (const auto& frame : server.ReceivedWithId(id)) {
        T record;
        record.ParseFromString(frame.body);
        records.push_back(record);
    }
    return records;
}

}  // namespace zt::testing
