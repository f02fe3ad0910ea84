#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <vector>

#include "net/tests/SettleSends.h"
#include "testing/FakeGameServer.h"

namespace zt::testing {

// The records the client sent with `id`: at least `atLeast`, waited for
// without running game time, and every one it had sent before the call.
template <class T>
std::vector<T> SentRecords(FakeGameServer& server, int id, std::size_t atLeast) {
    server.WaitUntil([&] { return server.ReceivedWithId(id).size() >= atLeast; });
    EXPECT_TRUE(SettleSends(server)) << "the marker behind the requests never arrived";
    std::vector<T> records;
    for (const auto& frame : server.ReceivedWithId(id)) {
        T record;
        record.ParseFromString(frame.body);
        records.push_back(record);
    }
    return records;
}

}  // namespace zt::testing
