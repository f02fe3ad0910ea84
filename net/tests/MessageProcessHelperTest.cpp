#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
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
#include "protocol/records/position.pb.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using zt::pb::PBPositionData;

// The socket as the processing thread sees it: frames it was asked to send,
// and a send in flight until the test completes it.
class FakeSender : public zt::ISocketSender {
public:
    bool IsSending() const override { return sending_.load(); }
    void SendData(const std::uint8_t* bytes, int length) override {
        if (holdSends_ && sending_.exchange(true)) overlapped_ = true;
        std::lock_guard lock(mutex_);
        frames_.emplace_back(bytes, bytes + length);
    }

    // Each send stays in flight until CompleteSend.
    void HoldSends() { holdSends_ = true; }
    void CompleteSend() { sending_ = false; }

    std::vector<Bytes> Frames() const {
        std::lock_guard lock(mutex_);
        return frames_;
    }
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return frames_.size();
    }
    bool overlapped() const { return overlapped_; }

private:
    mutable std::mutex mutex_;
    std::vector<Bytes> frames_;
    std::atomic<bool> sending_{false};
    std::atomic<bool> holdSends_{false};
    std::atomic<bool> overlapped_{false};
};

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
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

std::int32_t FrameId(const Bytes& frame) { return zt::MessageUtils::readInt32FromBuffer(frame, 4); }

class MessageProcessHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        codec.SetOnReceiveMessageData(ZT_DELEGATE(&helper, &zt::MessageProcessHelper::OnReceiveMessageData));
        zt::MessageDataFactory::RegisterDeserializeDataType<PBPositionData>(
            518, [this](int id, const std::shared_ptr<PBPositionData>& record) { delivered.push_back({id, record}); });
    }
    void TearDown() override { helper.Dispose(); }

    // What the socket's completion thread does with a chunk.
    void ReceiveChunk(const Bytes& chunk) {
        std::thread socket([&] { codec.ReceiveData(chunk.data(), static_cast<int>(chunk.size())); });
        socket.join();
    }
    void SendPosition(int id, int scene) {
        auto record = std::make_shared<PBPositionData>();
        record->set_scene_id(scene);
        helper.Send(id, record);
    }
    // Frames (main thread) until `count` messages were dispatched.
    bool DispatchUntil(std::size_t count) {
        return WaitFor([&] {
            helper.OnFrameUpdate();
            return delivered.size() >= count;
        });
    }

    struct Delivery {
        int id;
        std::shared_ptr<PBPositionData> record;
    };

    zt::testing::NetLogCapture logs;
    FakeSender sender;
    zt::MessageProtocal codec;
    zt::MessageProcessHelper helper{&sender, &codec};
    std::vector<Delivery> delivered;
};

TEST_F(MessageProcessHelperTest, ReceivedFramesReachTheirCallbacksInArrivalOrderOnTheMainThread) {
    helper.Init();
    Bytes chunk;
    for (int scene = 1; scene <= 10; ++scene) {
        const Bytes frame = ServerFrame(518, {0x08, static_cast<std::uint8_t>(scene)});
        chunk.insert(chunk.end(), frame.begin(), frame.end());
    }
    chunk.insert(chunk.end(), {8, 0, 0, 0, 6, 2, 0, 0});  // 518 with an empty body
    ReceiveChunk(chunk);
    ASSERT_TRUE(WaitFor([&] { return helper.decodedCount() == 11; }));
    EXPECT_TRUE(delivered.empty());  // nothing runs off the main thread
    helper.OnFrameUpdate();
    ASSERT_EQ(delivered.size(), 11u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(delivered[i].id, 518);
        EXPECT_EQ(delivered[i].record->scene_id(), i + 1);
    }
    ASSERT_NE(delivered[10].record.get(), nullptr);
    EXPECT_EQ(delivered[10].record->layer(), zt::pb::LAYER_GROUND);
}

TEST_F(MessageProcessHelperTest, ARecordNobodyKeptIsDecodedIntoAgainClearedAndAKeptOneNever) {
    struct Seen {
        const PBPositionData* address;
        int scene;
        zt::pb::PBEntityLayer layer;
        bool hasPosition;
    };
    std::vector<Seen> seen;
    zt::MessageDataFactory::RegisterDeserializeDataType<PBPositionData>(
        519, [&](int, const std::shared_ptr<PBPositionData>& record) {
            seen.push_back({record.get(), record->scene_id(), record->layer(), record->has_position()});
        });
    helper.Init();
    const auto dispatchSeen = [&](std::size_t count) {
        return WaitFor([&] {
            helper.OnFrameUpdate();
            return seen.size() >= count;
        });
    };
    ReceiveChunk(ServerFrame(519, {0x08, 0x07, 0x12, 0x00, 0x18, 0x02}));
    ASSERT_TRUE(dispatchSeen(1));
    ReceiveChunk(ServerFrame(519, {}));
    ASSERT_TRUE(dispatchSeen(2));
    EXPECT_EQ(seen[0].scene, 7);
    EXPECT_TRUE(seen[0].hasPosition);
    EXPECT_EQ(seen[1].address, seen[0].address);  // the record came back for reuse
    EXPECT_EQ(seen[1].scene, 0);
    EXPECT_EQ(seen[1].layer, zt::pb::LAYER_GROUND);
    EXPECT_FALSE(seen[1].hasPosition);

    // The fixture's callback keeps every 518 record: none may be decoded into again.
    ReceiveChunk(ServerFrame(518, {0x08, 0x01}));
    ASSERT_TRUE(DispatchUntil(1));
    ReceiveChunk(ServerFrame(518, {0x08, 0x02}));
    ASSERT_TRUE(DispatchUntil(2));
    EXPECT_NE(delivered[1].record.get(), delivered[0].record.get());
    EXPECT_EQ(delivered[0].record->scene_id(), 1);
    EXPECT_EQ(delivered[1].record->scene_id(), 2);
}

TEST_F(MessageProcessHelperTest, AnUndecodableBodyReachesItsCallbackAsNone) {
    helper.Init();
    ReceiveChunk(ServerFrame(518, {0x18, 0x03}));
    ASSERT_TRUE(DispatchUntil(1));
    EXPECT_EQ(delivered[0].record.get(), nullptr);
    ASSERT_EQ(logs.Errors().size(), 1u);
    EXPECT_NE(logs.Errors()[0].text.find("518"), std::string::npos);
}

TEST_F(MessageProcessHelperTest, OutgoingRecordsLeaveInSendOrderOneSendAtATime) {
    sender.HoldSends();
    helper.Init();
    helper.Send(0, std::make_shared<PBPositionData>());
    helper.Send(5, nullptr);
    for (int i = 1; i <= 20; ++i) SendPosition(1000 + i, i);
    for (std::size_t sent = 1; sent <= 20; ++sent) {
        ASSERT_TRUE(WaitFor([&] { return sender.Count() == sent; })) << sent;
        sender.CompleteSend();
        helper.OnSendCompleted();
    }
    const auto frames = sender.Frames();
    ASSERT_EQ(frames.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(FrameId(frames[i]), 1001 + i);
        EXPECT_EQ(frames[i][9], i);  // the sequence number
    }
    EXPECT_FALSE(sender.overlapped());
}

TEST_F(MessageProcessHelperTest, ARecordThatCannotBeEncodedIsDroppedAndTheNextGoes) {
    helper.Init();
    auto huge = std::make_shared<zt::pb::PBSpawnArea>();
    huge->set_position(std::string(20000, 'x'));
    helper.Send(900, huge);
    SendPosition(901, 1);
    ASSERT_TRUE(WaitFor([&] { return sender.Count() == 1; }));
    EXPECT_EQ(FrameId(sender.Frames()[0]), 901);
    ASSERT_EQ(logs.Errors().size(), 1u);
    EXPECT_NE(logs.Errors()[0].text.find("900"), std::string::npos);
}

TEST_F(MessageProcessHelperTest, DisposeDropsEverythingQueuedAndTheNextInitCarriesNewTraffic) {
    // Queued before any thread runs: received bodies and outgoing records.
    ReceiveChunk(ServerFrame(518, {0x08, 0x01}));
    SendPosition(1001, 1);
    helper.Dispose();
    EXPECT_FALSE(helper.IsRunning());

    // Decoded but not yet dispatched.
    helper.Init();
    ReceiveChunk(ServerFrame(518, {0x08, 0x02}));
    ASSERT_TRUE(WaitFor([&] { return helper.decodedCount() == 1; }));
    helper.Dispose();
    EXPECT_FALSE(helper.IsRunning());
    helper.OnFrameUpdate();
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(sender.Count(), 0u);

    helper.Init();
    helper.Init();  // one thread only
    EXPECT_TRUE(helper.IsRunning());
    ReceiveChunk(ServerFrame(518, {0x08, 0x03}));
    SendPosition(1003, 3);
    ASSERT_TRUE(DispatchUntil(1));
    ASSERT_TRUE(WaitFor([&] { return sender.Count() == 1; }));
    EXPECT_EQ(delivered[0].record->scene_id(), 3);
    EXPECT_EQ(FrameId(sender.Frames()[0]), 1003);
    helper.OnFrameUpdate();
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(MessageProcessHelperTest, EveryMessageOfABurstArrivesAndEveryRecordLeaves) {
    helper.Init();
    for (int chunk = 0; chunk < 10; ++chunk) {
        Bytes bytes;
        for (int i = 0; i < 300; ++i) {
            const Bytes frame = ServerFrame(518, {0x08, 0x01});
            bytes.insert(bytes.end(), frame.begin(), frame.end());
        }
        ReceiveChunk(bytes);
    }
    for (int i = 0; i < 3000; ++i) SendPosition(1001, 1);
    ASSERT_TRUE(DispatchUntil(3000));
    ASSERT_TRUE(WaitFor([&] { return sender.Count() == 3000; }));
}

}  // namespace
