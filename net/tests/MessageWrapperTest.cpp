/*
 * Sends records and bare ids through message wrappers and follows the encoded body, the
 * subscribers and a send counter shared by the wrappers, up to the point where a cleared wrapper
 * refuses to send. The other tests cover the return codes of the static handler table and the
 * initial values of a DataHolder.
 */
#include <gtest/gtest.h>
#include <google/protobuf/wrappers.pb.h>

#include "net/DataHolder.h"
#include "net/secondary/protobuf.h"

namespace {

using zt::protobuf;

TEST(MessageWrapperTest, SendEncodesCountsAndAnnounces) {
    protobuf wrapper;
    google::protobuf::Int32Value record;
    record.set_value(150);
    // No subscriber: still encoded and counted.
    EXPECT_EQ(wrapper.Send(513, record), protobuf::Ok);
    EXPECT_EQ(wrapper.MessageId(), 513);
    // 150 needs two varint bytes: 0x08 is field 1 as a varint, 0x96 carries the low seven bits
    // (22) with the continuation bit, and 0x01 adds 128.
    EXPECT_EQ(wrapper.Body(), std::string("\x08\x96\x01", 3));
    EXPECT_EQ(protobuf::SendCount(), 1);

    int seen = 0;
    zt::HandleDazuMessage onSend = [&](protobuf& msg) { seen += msg.MessageId(); };
    wrapper.add_HandleDazuMessageEvent(onSend);
    EXPECT_EQ(wrapper.Send(7), protobuf::Ok);
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(wrapper.Body(), "");
    wrapper.remove_HandleDazuMessageEvent(onSend);
    wrapper.Send(9);
    EXPECT_EQ(seen, 7);

    protobuf other;
    other.Send(1);
    // The counter is static: 513, 7 and 9 went out through the first wrapper and 1 through this
    // one.
    EXPECT_EQ(protobuf::SendCount(), 4);
    EXPECT_EQ(other.Clear(), protobuf::Ok);
    EXPECT_EQ(other.MessageId(), 0);
    EXPECT_EQ(protobuf::SendCount(), 0);
    EXPECT_THROW(other.Send(2), runtime::InvalidOperationException);
}

TEST(MessageWrapperTest, HandlerTableReturnCodes) {
    int calls = 0;
    EXPECT_EQ(protobuf::ExecuteDazuMessage(5, *std::make_unique<runtime::Box>()), protobuf::NotRegistered);
    EXPECT_EQ(protobuf::AddDazuMessageHandler(5, [&](runtime::Box&) { ++calls; }), protobuf::Ok);
    // The refused handler must not replace the first, or calls would end at 100 instead of 1.
    EXPECT_EQ(protobuf::AddDazuMessageHandler(5, [&](runtime::Box&) { calls += 100; }), protobuf::HandlerExists);
    // A null handler still takes the id, so running 6 gives HandlerEmpty, not NotRegistered.
    EXPECT_EQ(protobuf::AddDazuMessageHandler(6, nullptr), protobuf::Ok);
    runtime::Box data;
    EXPECT_EQ(protobuf::ExecuteDazuMessage(5, data), protobuf::Ok);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(protobuf::ExecuteDazuMessage(6, data), protobuf::HandlerEmpty);
}

TEST(DataHolderTest, DefaultsInOrder) {
    zt::DataHolder holder;
    const float expected[] = {7, 4, 75, -75, 1, 1, 1.1f, 1, 15, 10, 10, 10, 10};
    const float actual[] = {holder.distance,     holder.dragSensitivity, holder.pitchMax,    holder.pitchMin,
                            holder.rotateDamping, holder.groundHeight,   holder.zoomMin,     holder.scaleSensitivity,
                            holder.zoomMax,      holder.lastDistance,    holder.lastYaw,     holder.lastPitch,
                            holder.lookSpeed};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(actual[i], expected[i]) << i;
    EXPECT_EQ(holder.cameraMode, zt::DataHolder::FreeModeName);
}

}  // namespace
