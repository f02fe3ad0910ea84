/*
 * Sends one chunk of server frames through MessageProtocal and MessageProcessHelper and checks
 * that identifiers without a binding are dropped with one warning each, while bound ones still
 * arrive in order. The fixture binds the table's S2C entries before it calls Init. The test then
 * hands the chunk over on a second thread and pumps OnFrameUpdate until two deliveries are in.
 * Bindings append to `delivered`, and the log capture holds the warnings that are compared with
 * the frame list by position.
 */
#include <cctype>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "net/ISocketSender.h"
#include "net/MessageDataFactory.h"
#include "net/MessageProcessHelper.h"
#include "net/MessageProtocal.h"
#include "net/MessageUtils.h"
#include "net/tests/NetLogCapture.h"
#include "protocol/MessageIdTable.h"
#include "protocol/records/position.pb.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using zt::MessageDirection;
using zt::MessageIdTable;
using zt::pb::PBPositionData;

// Reports that it is not sending and discards its input, so the helper has a sender but nothing
// goes out.
class IdleSender : public zt::ISocketSender {
public:
    bool IsSending() const override { return false; }
    void SendData(const std::uint8_t*, int) override {}
};

// The eight-byte header holds the total length, header included, then the identifier: a body of
// two bytes gives length 10, an empty one 8.
Bytes ServerFrame(std::int32_t id, const Bytes& body) {
    Bytes frame(8);
    zt::MessageUtils::writeIntToBuffer(frame, 8 + static_cast<int>(body.size()), 0);
    zt::MessageUtils::writeIntToBuffer(frame, id, 4);
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

// Waits (bounded) for the processing thread.
bool WaitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition runs on the calling thread, so it may itself drive the work waited for, as the
    // test does with OnFrameUpdate.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// The number stands on its own in the text: 256 is not named by "2560".
bool NamesId(const std::string& text, std::int32_t id) {
    const auto number = std::to_string(id);
    // The search resumes one character on, so a rejected hit does not hide a later one: in "2560
    // 256" the first 256 fails on the digit after it and the second passes.
    for (auto at = text.find(number); at != std::string::npos; at = text.find(number, at + 1)) {
        // The cast is needed because isdigit is undefined for negative char values.
        const bool digitBefore = at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1]));
        const auto after = at + number.size();
        const bool digitAfter = after < text.size() && std::isdigit(static_cast<unsigned char>(text[after]));
        if (!digitBefore && !digitAfter) return true;
    }
    return false;
}

// The client after start-up: every received identifier of the table is bound
// (to one record type here; which one does not matter to the registry).
class UnregisteredMessageIdTest : public ::testing::Test {
protected:
    void SetUp() override {
        codec.SetOnReceiveMessageData(ZT_DELEGATE(&helper, &zt::MessageProcessHelper::OnReceiveMessageData));
        for (const auto& entry : MessageIdTable::All()) {
            if (entry.direction != MessageDirection::S2C) continue;
            zt::MessageDataFactory::RegisterDeserializeDataType<PBPositionData>(
                entry.id, [this](int id, const std::shared_ptr<PBPositionData>&) { delivered.push_back(id); });
        }
        helper.Init();
    }
    void TearDown() override { helper.Dispose(); }

    void Receive(const Bytes& chunk) {
        // Joined before returning, so the chunk outlives the reference the thread captures.
        std::thread socket([&] { codec.ReceiveData(chunk.data(), static_cast<int>(chunk.size())); });
        socket.join();
    }

    zt::testing::NetLogCapture logs;
    IdleSender sender;
    zt::MessageProtocal codec;
    // Takes the addresses of sender and codec, so it is declared after them and destroyed before
    // them.
    zt::MessageProcessHelper helper{&sender, &codec};
    std::vector<int> delivered;
};

TEST_F(UnregisteredMessageIdTest, FramesOfIdentifiersNobodyBindsAreDroppedWithOneWarningEach) {
    // Markers and unused identifiers of the table, values nobody assigned
    // (the gaps the non-adjacent answers skip), and identifiers the client
    // only sends.
    std::vector<std::int32_t> unbound;
    for (const auto& entry : MessageIdTable::All()) {
        if (entry.direction == MessageDirection::Marker || entry.direction == MessageDirection::None)
            unbound.push_back(entry.id);
    }
    for (std::int32_t id : {527, 570, 3338, 4218, 5674, 10255, 5889, 513, 8728, 9217}) unbound.push_back(id);
    // The ten values listed above plus 69 from the table; a changed number of markers or unused
    // entries stops the test here.
    ASSERT_EQ(unbound.size(), 79u);

    // Bound messages in between must still arrive, in order: 5121 is bound
    // although the client also sends it.
    Bytes chunk;
    for (std::size_t i = 0; i < unbound.size(); ++i) {
        auto frame = ServerFrame(unbound[i], {0x08, 0x01});
        chunk.insert(chunk.end(), frame.begin(), frame.end());
        // Puts a bound message with an empty body right after the 41st unbound frame.
        if (i == 40) {
            auto bound = ServerFrame(5121, {});
            chunk.insert(chunk.end(), bound.begin(), bound.end());
        }
    }
    // Placed last, so its arrival shows that the frames ahead of it have been handled.
    auto last = ServerFrame(268, {0x08, 0x02});
    chunk.insert(chunk.end(), last.begin(), last.end());
    Receive(chunk);

    ASSERT_TRUE(WaitFor([&] {
        helper.OnFrameUpdate();
        return delivered.size() >= 2;
    }));
    EXPECT_EQ(delivered, (std::vector<int>{5121, 268}));
    const auto warnings = logs.Warnings();
    // Fatal on a mismatch, since the loop below indexes both lists together.
    ASSERT_EQ(warnings.size(), unbound.size());
    for (std::size_t i = 0; i < unbound.size(); ++i)
        EXPECT_TRUE(NamesId(warnings[i].text, unbound[i])) << warnings[i].text;
    EXPECT_TRUE(logs.Errors().empty());
}

}  // namespace
