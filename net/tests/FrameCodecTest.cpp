/*
 * Tests the frame codec in both directions, then the byte helpers beneath it. Client frames come
 * from EncodeMessage and are compared byte by byte, with their sequence numbers. Server frames are
 * built by hand, fed to the codec in chunks of chosen sizes, and gathered by the fixture's
 * callback as copies in the order they were announced. One codec lives through a whole test, so
 * bytes waiting for the rest of a frame carry over from one Receive to the next until the window
 * is cleared.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/FixedMemoryStream.h"
#include "net/MessageDataPool.h"
#include "net/MessageProtocal.h"
#include "net/MessageUtils.h"
#include "net/tests/NetLogCapture.h"
#include "platform/runtime/Exceptions.h"
#include "protocol/RecordCodec.h"
#include "protocol/records/position.pb.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using zt::MessageProtocal;

// Builds a frame as the server sends it: total length, identifier, body. The length counts the 8
// header bytes, so a 3-byte body gives 11. Passing totalLength writes a length that disagrees with
// the bytes that follow, for the broken and endless frames.
Bytes ServerFrame(std::int32_t id, const Bytes& body, std::optional<std::int32_t> totalLength = std::nullopt) {
    Bytes frame(8);
    zt::MessageUtils::writeIntToBuffer(frame, totalLength.value_or(8 + static_cast<int>(body.size())), 0);
    zt::MessageUtils::writeIntToBuffer(frame, id, 4);
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class FrameCodecTest : public ::testing::Test {
protected:
    // Holds a copy of the body, because a block its receiver does not take returns to the pool and
    // may be filled again by the next frame.
    struct Announced {
        int id;
        Bytes body;
    };

    void SetUp() override {
        codec.SetOnReceiveMessageData([this](int id, zt::MessageDataBlockPtr& block) {
            announced.push_back({id, Bytes(block->Buffer(), block->Buffer() + block->DataSize())});
        });
    }

    // ReceiveData returns 1 even when the chunk completes no frame. Tests that expect an exception
    // call the codec directly instead.
    void Receive(const Bytes& bytes) { EXPECT_EQ(codec.ReceiveData(bytes.data(), static_cast<int>(bytes.size())), 1); }

    static Bytes Frame(const zt::MessageDataBlockPtr& block) {
        return Bytes(block->Buffer(), block->Buffer() + block->DataSize());
    }
    // Reads the two sequence bytes behind length (0 to 3), identifier (4 to 7) and flag (8), low
    // byte first.
    static std::uint16_t SequenceOf(const zt::MessageDataBlockPtr& block) {
        return static_cast<std::uint16_t>(block->Buffer()[9] | (block->Buffer()[10] << 8));
    }

    // Declared before the codec, so it is constructed first and still exists while the codec is
    // destroyed.
    zt::testing::NetLogCapture logs;
    MessageProtocal codec;
    std::vector<Announced> announced;
};

TEST_F(FrameCodecTest, ClientFramesCarryLengthIdentifierFlagAndSequence) {
    zt::pb::PBSpawnArea area;
    area.set_position(std::string(18, 'p'));  // a 20-byte body
    auto frame = codec.EncodeMessage(1030, &area);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->id, 1030);
    const Bytes bytes = Frame(frame);
    ASSERT_EQ(bytes.size(), 31u);
    // The 11-byte header and 20-byte body make 31, or 0x1F; 1030 is 0x0406, written 06 04. The
    // flag and the first sequence number are zero.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 11),
              (Bytes{0x1F, 0x00, 0x00, 0x00, 0x06, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00}));
    const std::string body = zt::RecordCodec::EncodeToString(area);
    EXPECT_EQ(std::string(bytes.begin() + 11, bytes.end()), body);

    // Explicit defaults stay out of the body here too.
    zt::pb::PBPositionData data;
    data.set_scene_id(1001);
    data.set_line_id(2);
    data.set_layer(zt::pb::LAYER_GROUND);
    auto second = codec.EncodeMessage(2000, &data);
    EXPECT_EQ(Frame(second), (Bytes{0x10, 0x00, 0x00, 0x00, 0xD0, 0x07, 0x00, 0x00, 0x00, 0x01, 0x00, 0x08, 0xE9,
                                    0x07, 0x28, 0x02}));
}

TEST_F(FrameCodecTest, EmptyRecordsMakeElevenByteFrames) {
    zt::pb::PBShield shield;
    shield.set_shield_type(zt::pb::EShield_PlayerPk);
    // The casts give both list elements one type, which the braced list needs. A null record must
    // encode like one holding only defaults: a bare header.
    for (const google::protobuf::Message* record : {static_cast<const google::protobuf::Message*>(&shield),
                                                    static_cast<const google::protobuf::Message*>(nullptr)}) {
        auto frame = codec.EncodeMessage(513, record);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->DataSize(), 11);
        EXPECT_EQ(zt::MessageUtils::readInt32FromBuffer({frame->Buffer(), 11}, 0), 11);
    }
}

TEST_F(FrameCodecTest, SequenceRunsFromZeroAndWrapsAfter62001ToFive) {
    zt::pb::PBPosition point;
    EXPECT_EQ(SequenceOf(codec.EncodeMessage(1, &point)), 0);
    EXPECT_EQ(SequenceOf(codec.EncodeMessage(1, &point)), 1);
    // Sets the number the next frame will carry, which spares the test from encoding 62,000 frames
    // to reach the wrap.
    codec.SetMsgCount(62000);
    EXPECT_EQ(SequenceOf(codec.EncodeMessage(1, &point)), 62000);
    EXPECT_EQ(SequenceOf(codec.EncodeMessage(1, &point)), 62001);
    EXPECT_EQ(SequenceOf(codec.EncodeMessage(1, &point)), 5);
    codec.SetMsgCount(65535);
    // A number above the wrap point is still sent as it is; only the step after it goes to 5.
    EXPECT_EQ(SequenceOf(codec.EncodeMessage(1, &point)), 65535);
    EXPECT_EQ(codec.sequence(), 5);
    codec.SetMsgCount(0x10003);  // the low 16 bits
    EXPECT_EQ(SequenceOf(codec.EncodeMessage(1, &point)), 3);
}

TEST_F(FrameCodecTest, ARecordTooLargeForTheSendBufferBuildsNoFrameAndKeepsTheSequence) {
    zt::pb::PBSpawnArea area;
    // The field adds one tag byte and a two-byte length to the 16,370 characters. With the 11-byte
    // header that makes 16,384, the whole send buffer.
    area.set_position(std::string(16370, 'x'));  // 16,373 bytes: exactly what fits behind the header
    auto fits = codec.EncodeMessage(7, &area);
    ASSERT_NE(fits, nullptr);
    EXPECT_EQ(fits->DataSize(), MessageProtocal::SendBufferSize);
    EXPECT_EQ(codec.sequence(), 1);

    area.set_position(std::string(16371, 'x'));
    // One byte more must throw before the sequence advances. The next good frame then carries 1,
    // leaving no gap in the numbers.
    EXPECT_THROW(codec.EncodeMessage(7, &area), zt::RecordEncodeError);
    EXPECT_EQ(codec.sequence(), 1);
    zt::pb::PBPosition point;
    EXPECT_EQ(SequenceOf(codec.EncodeMessage(8, &point)), 1);
}

TEST_F(FrameCodecTest, CutsEveryCompleteFrameOfAChunkInOrder) {
    Receive(Cat(ServerFrame(1030, {1, 2, 3}), ServerFrame(518, {4, 5})));
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0].id, 1030);
    EXPECT_EQ(announced[0].body, (Bytes{1, 2, 3}));
    EXPECT_EQ(announced[1].id, 518);
    EXPECT_EQ(announced[1].body, (Bytes{4, 5}));
    // Nothing may be left waiting, since the chunk ended exactly on a frame boundary.
    EXPECT_EQ(codec.pendingBytes(), 0);
    // Announced blocks nobody kept go back to the pool.
    EXPECT_EQ(zt::MessageDataPool::FreeCount(), 1);
}

TEST_F(FrameCodecTest, SplitFramesAreAnnouncedOnceWhenTheirLastByteArrives) {
    // Eight header bytes and six of body make 14, so the last cut, at 13, leaves a single byte to
    // come.
    const Bytes frame = ServerFrame(77, {10, 11, 12, 13, 14, 15});
    struct Split {
        const char* where;
        std::vector<std::size_t> cuts;
    };
    const Split splits[] = {{"inside the header", {5}},
                            {"inside the body", {10}},
                            {"after the header", {8}},
                            {"byte by byte", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}}};
    // The codec is not cleared between rows: each split starts on the boundary the one before it
    // left, so a leftover byte would spoil the next row.
    for (const auto& split : splits) {
        SCOPED_TRACE(split.where);
        announced.clear();
        std::size_t from = 0;
        for (std::size_t cut : split.cuts) {
            Receive(Bytes(frame.begin() + static_cast<std::ptrdiff_t>(from), frame.begin() + static_cast<std::ptrdiff_t>(cut)));
            EXPECT_TRUE(announced.empty());
            from = cut;
        }
        Receive(Bytes(frame.begin() + static_cast<std::ptrdiff_t>(from), frame.end()));
        ASSERT_EQ(announced.size(), 1u);
        EXPECT_EQ(announced[0].body, (Bytes{10, 11, 12, 13, 14, 15}));
        EXPECT_EQ(codec.pendingBytes(), 0);
    }
}

TEST_F(FrameCodecTest, TheStartOfTheNextFrameWaitsForTheNextChunk) {
    const Bytes second = ServerFrame(2, {7, 7, 7, 7});
    // Three bytes are less than the length field itself, so the codec cannot yet know how long the
    // second frame is.
    Receive(Cat(ServerFrame(1, {1}), Bytes(second.begin(), second.begin() + 3)));
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(codec.pendingBytes(), 3);
    Receive(Bytes(second.begin() + 3, second.end()));
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[1].id, 2);
    EXPECT_EQ(announced[1].body, (Bytes{7, 7, 7, 7}));
}

TEST_F(FrameCodecTest, TotalLengthEightAnnouncesAnEmptyBody) {
    Receive(ServerFrame(300, {}));
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].id, 300);
    EXPECT_TRUE(announced[0].body.empty());
}

TEST_F(FrameCodecTest, TotalLengthBelowTheHeaderEndsTheStreamUntilTheWindowIsCleared) {
    // Seven is the largest length that cannot hold the header. The negative values check that the
    // length is treated as signed and not as a huge size.
    for (std::int32_t length : {7, 4, 0, -100, INT32_MIN}) {
        SCOPED_TRACE(length);
        announced.clear();
        // A good frame stands on each side of the broken one, to show both that earlier frames are
        // delivered and that the codec does not skip ahead to find a later one.
        const Bytes chunk = Cat(Cat(ServerFrame(1, {0x01}), ServerFrame(1030, {}, length)), ServerFrame(5, {0xAB}));
        try {
            codec.ReceiveData(chunk.data(), static_cast<int>(chunk.size()));
            ADD_FAILURE() << "no error";
        } catch (const runtime::Exception& error) {
            EXPECT_NE(std::string(error.what()).find("total length " + std::to_string(length)), std::string::npos)
                << error.what();
        }
        // What came before the broken header was delivered, nothing behind it.
        ASSERT_EQ(announced.size(), 1u);
        EXPECT_EQ(announced[0].id, 1);
        EXPECT_TRUE(logs.Errors().empty()) << "the socket client logs the one error as it closes";

        // After a broken length there is no telling where the next frame starts, so only dropping
        // the waiting bytes makes the codec usable again.
        codec.ClearReceiveWindow();
        EXPECT_EQ(codec.pendingBytes(), 0);
        Receive(ServerFrame(6, {0xCD}));
        ASSERT_EQ(announced.size(), 2u);
        EXPECT_EQ(announced[1].id, 6);
    }
}

TEST_F(FrameCodecTest, AFrameFillingTheWholeWindowIsCut) {
    // The body is the window less the 8 header bytes, the largest frame that can be held complete.
    const Bytes frame = ServerFrame(9, Bytes(MessageProtocal::ReceiveWindowSize - 8, 0x5A));
    Receive(frame);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].body.size(), static_cast<std::size_t>(MessageProtocal::ReceiveWindowSize - 8));
}

TEST_F(FrameCodecTest, AFrameThatCanNeverCompleteOverflowsTheWindow) {
    const Bytes header = ServerFrame(9, {}, 70000);
    Receive(header);
    const Bytes chunk(4096, 0);
    int appended = 8;
    // Starts from the 8 header bytes already waiting and stops at the first chunk that would no
    // longer fit.
    while (appended + 4096 <= MessageProtocal::ReceiveWindowSize) {
        Receive(chunk);
        appended += 4096;
    }
    EXPECT_THROW(codec.ReceiveData(chunk.data(), static_cast<int>(chunk.size())), runtime::Exception);
    // The chunk that did not fit is refused whole: the count still equals what was accepted before
    // it.
    EXPECT_EQ(codec.pendingBytes(), appended);
    EXPECT_TRUE(announced.empty());

    // A new connection starts on a frame boundary again.
    codec.ClearReceiveWindow();
    Receive(ServerFrame(10, {3}));
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].id, 10);
}

TEST_F(FrameCodecTest, AReceiverMayKeepTheAnnouncedBlock) {
    zt::MessageDataBlockPtr kept;
    // The block comes by reference to its owning pointer, so moving from it takes ownership and
    // the codec has nothing to give back.
    codec.SetOnReceiveMessageData([&kept](int, zt::MessageDataBlockPtr& block) { kept = std::move(block); });
    Receive(ServerFrame(4, {1, 2}));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->id, 4);
    EXPECT_EQ(kept->DataSize(), 2);
    EXPECT_EQ(zt::MessageDataPool::FreeCount(), 0);
}

TEST_F(FrameCodecTest, AReceiverMayKeepAnyBlockOfAReadAndTheOthersGoBackOnce) {
    // The blocks left by the first and the last frame are reused within the
    // read; the one kept in the middle is never handed out again.
    zt::MessageDataBlockPtr kept;
    codec.SetOnReceiveMessageData([&](int id, zt::MessageDataBlockPtr& block) {
        // Copied before the move below, which leaves the block pointer null.
        announced.push_back({id, Frame(block)});
        if (id == 2) kept = std::move(block);
    });
    // The bodies shrink from 5 bytes to 2 to 1, so a reused block that kept its old size would
    // show stale bytes.
    Receive(Cat(Cat(ServerFrame(1, {1, 2, 3, 4, 5}), ServerFrame(2, {6, 7})), ServerFrame(3, {8})));
    ASSERT_EQ(announced.size(), 3u);
    EXPECT_EQ(announced[0].body, (Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(announced[1].body, (Bytes{6, 7}));
    EXPECT_EQ(announced[2].body, (Bytes{8}));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->id, 2);
    EXPECT_EQ(Frame(kept), (Bytes{6, 7}));
    // Frame 2 takes the block frame 1 left and keeps it, so frame 3 needs another; that one alone
    // is free at the end.
    EXPECT_EQ(zt::MessageDataPool::FreeCount(), 1);

    // A read that ends in the middle of a frame gives its left block back too.
    Receive(Cat(ServerFrame(4, {9}), Bytes{20, 0, 0}));
    EXPECT_EQ(announced.back().id, 4);
    EXPECT_EQ(zt::MessageDataPool::FreeCount(), 1);
    EXPECT_EQ(Frame(kept), (Bytes{6, 7}));
}

TEST(MessageUtilsTest, LittleEndianValuesWithEveryBytePositionChecked) {
    Bytes buffer(8, 0);
    // Each writer returns the offset just behind what it wrote, so calls can be chained: 0 to 4, 4
    // to 6, 6 to 7.
    EXPECT_EQ(zt::MessageUtils::writeIntToBuffer(buffer, -2, 0), 4);
    EXPECT_EQ(zt::MessageUtils::writeUshortToBuffer(buffer, 0xBEEF, 4), 6);
    EXPECT_EQ(zt::MessageUtils::writeByteToBuffer(buffer, 0x7F, 6), 7);
    EXPECT_EQ(buffer, (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0xEF, 0xBE, 0x7F, 0x00}));
    EXPECT_EQ(zt::MessageUtils::readInt32FromBuffer(buffer, 0), -2);
    EXPECT_EQ(zt::MessageUtils::readUint32FromBuffer(buffer, 0), 0xFFFFFFFEu);
    EXPECT_EQ(zt::MessageUtils::readShortFromBuffer(buffer, 4), static_cast<std::int16_t>(0xBEEF));

    // Four bytes from offset 5 would end at 9 in a buffer of 8. The range check must cover the
    // whole value, not only its first byte.
    EXPECT_THROW(zt::MessageUtils::writeIntToBuffer(buffer, 1, 5), runtime::IndexOutOfRangeException);
    EXPECT_THROW(zt::MessageUtils::readInt32FromBuffer(buffer, 6), runtime::IndexOutOfRangeException);
    EXPECT_THROW(zt::MessageUtils::readInt32FromBuffer(buffer, -1), runtime::IndexOutOfRangeException);
    EXPECT_THROW(zt::MessageUtils::writeByteToBuffer(buffer, 1, 8), runtime::IndexOutOfRangeException);

    std::uint8_t raw[4] = {0x00, 0x00, 0x01, 0x02};
    zt::FixedMemoryStream network(raw, 4);
    network.SetLength(4);
    // The same four bytes are read in both orders: high byte first they give 0x0102, low byte
    // first 0x02010000. The rewind between is needed because a read moves the position.
    EXPECT_EQ(zt::MessageUtils::readInt32FromNetwork(network), 0x0102);
    network.SetPosition(0);
    EXPECT_EQ(zt::MessageUtils::readInt32FromStream(network), 0x02010000);
    // The read before it used up all four bytes, so nothing is left for a short.
    EXPECT_ANY_THROW(zt::MessageUtils::readShortFromStream(network));

    struct Pair {
        std::int16_t a;
        std::int16_t b;
    };
    // Three bytes cannot fill a 4-byte struct, and the result is empty, not partly filled.
    EXPECT_FALSE(zt::MessageUtils::BytesToStuct<Pair>(Bytes{1, 0, 2}, 4).has_value());
    const auto pair = zt::MessageUtils::BytesToStuct<Pair>(zt::MessageUtils::StructToBytes(Pair{1, -2}, 4), 4);
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(pair->b, -2);
}

}  // namespace
