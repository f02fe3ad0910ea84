/*
 * Drives a PacketRecorder through the send delegate of the NetManager singleton and checks what
 * reaches disk. Frames go in through the hook between StartRecord and StopRecord, and the finished
 * file is then parsed back as protobuf and compared. The hook is reached through the singleton, so
 * each test's teardown destroys that object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "net/NetManager.h"
#include "net/PacketRecorder.h"
#include "platform/engine/Application.h"
#include "protocol/messages/robot_record.pb.h"
#include "testing/FakeGameServer.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

pb::PBRobotSendingRecord ReadRecord() {
    std::ifstream in(PacketRecorder::RecordFilePath(), std::ios::binary);
    pb::PBRobotSendingRecord record;
    // ASSERT_TRUE needs a void function, so a failed parse is only noted here and the caller still
    // gets a record.
    EXPECT_TRUE(record.ParseFromIstream(&in));
    return record;
}

void Hook(const std::string& frame) {
    const auto& hook = MonoBehaviourSingle<NetManager>::GetInstance()->netSendDelegate();
    // A failure here leaves only this helper; the calling test runs on.
    ASSERT_TRUE(hook);
    hook(reinterpret_cast<const std::uint8_t*>(frame.data()), static_cast<int>(frame.size()));
}

class PacketRecorderTest : public testing::DataRootTest {
protected:
    // Runs before the fixture's members are destroyed, so the recorder is still alive here.
    void TearDown() override { engine::Object::DestroyImmediate(MonoBehaviourSingle<NetManager>::GetInstance()->gameObject()); }
    PacketRecorder recorder;
};

TEST_F(PacketRecorderTest, FramesGivenToTheSendHookAreWrittenIntoTheStreamingFolder) {
    recorder.RecordPacket(reinterpret_cast<const std::uint8_t*>("x"), 1);  // no record open
    recorder.StopRecord();
    EXPECT_FALSE(fs::exists(PacketRecorder::RecordFilePath()));

    recorder.StartRecord();
    // The explicit length, 5 + 1 + 5 = 11, keeps the zero byte; a plain literal would end at
    // "first".
    Hook(std::string("first\0frame", 11));
    Hook("second");
    recorder.StopRecord();
    EXPECT_FALSE(recorder.IsRecording());

    const fs::path file = PacketRecorder::RecordFilePath();
    EXPECT_EQ(file.parent_path(), fs::path(engine::Application::streamingAssetsPath()));
    ASSERT_TRUE(fs::exists(file));
    // Owner bits are masked out: 0600 passes, 0640 fails.
    EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    const auto record = ReadRecord();
    ASSERT_EQ(record.packet_size(), 2);
    EXPECT_EQ(record.packet(0).sending_data(), std::string("first\0frame", 11));
    EXPECT_EQ(record.packet(1).sending_data(), "second");
    EXPECT_GE(record.packet(0).sending_time(), 0.0f);
    // Equal times are accepted, as both frames may fall on one clock reading.
    EXPECT_LE(record.packet(0).sending_time(), record.packet(1).sending_time());
}

TEST_F(PacketRecorderTest, ANewRecordMovesTheEarlierFileAside) {
    recorder.StartRecord();
    Hook("old");
    recorder.StopRecord();
    recorder.StartRecord();
    Hook("new");
    recorder.StopRecord();

    // The iterator does not descend, so the earlier file must stay in this same folder.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(engine::Application::streamingAssetsPath())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 2);
    const auto record = ReadRecord();
    ASSERT_EQ(record.packet_size(), 1);
    EXPECT_EQ(record.packet(0).sending_data(), "new");
}

TEST_F(PacketRecorderTest, TheSignInRequestIsNeverRecorded) {
    recorder.StartRecord();
    Hook(testing::FakeGameServer::ClientFrame(257, 1, "digest"));
    Hook(testing::FakeGameServer::ClientFrame(259, 2, "role"));
    recorder.StopRecord();
    const auto record = ReadRecord();
    // Only the 259 frame is left, so it sits at index 0 although it was sent second.
    ASSERT_EQ(record.packet_size(), 1);
    EXPECT_EQ(record.packet(0).sending_data(), testing::FakeGameServer::ClientFrame(259, 2, "role"));
}

}  // namespace
}  // namespace zt
