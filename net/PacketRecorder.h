#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace zt::pb {
class PBRobotSendingRecord;
}

namespace zt {

// Records the outgoing frames of the game connection for the test robot to
// replay: it hooks itself into the facade's send hook, and writes what it
// recorded as one record file into the streaming-assets folder of the data
// root. The sign-in request is left out; the file is readable by its owner
// only all the same.
class PacketRecorder {
public:
    static constexpr const char* RecordFileName = "robot_sending_record.bytes";
    // Never recorded: it carries the password's digest.
    static constexpr std::int32_t SignInRequestId = 257;

    PacketRecorder();
    ~PacketRecorder();

    void StartRecord();
    // Nothing while no record is open. Any thread.
    void RecordPacket(const std::uint8_t* bytes, int length);
    // Moves an earlier file aside (its name gets the date and time), then
    // writes the record and closes it. Nothing while no record is open.
    void StopRecord();

    bool IsRecording() const;
    static std::string RecordFilePath();

private:
    mutable std::mutex lock_;
    std::unique_ptr<pb::PBRobotSendingRecord> record_;
    std::chrono::steady_clock::time_point startTime_;
};

}  // namespace zt
