/*
 * Gathers outgoing frames in memory through NetManager's send hook and writes them as one protobuf
 * file when recording stops. StartRecord creates the record before it installs the hook,
 * RecordPacket appends to it, and StopRecord takes it away, after which RecordPacket returns
 * early. A non-null record_ is what marks a recording as running; lock_ guards it together with
 * startTime_.
 */
#include "net/PacketRecorder.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "net/NetManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/DateTime.h"
#include "protocol/messages/robot_record.pb.h"

namespace zt {

namespace fs = std::filesystem;

PacketRecorder::PacketRecorder() = default;
PacketRecorder::~PacketRecorder() = default;

std::string PacketRecorder::RecordFilePath() {
    return (fs::path(engine::Application::streamingAssetsPath()) / RecordFileName).string();
}

bool PacketRecorder::IsRecording() const {
    std::lock_guard guard(lock_);
    return record_ != nullptr;
}

void PacketRecorder::StartRecord() {
    {
        // Starting again during a recording discards the frames gathered so far and restarts the
        // clock.
        std::lock_guard guard(lock_);
        record_ = std::make_unique<pb::PBRobotSendingRecord>();
        startTime_ = std::chrono::steady_clock::now();
    }
    engine::Debug::Log("PacketRecorder: recording the outgoing frames");
    MonoBehaviourSingle<NetManager>::GetInstance()->set_netSendDelegate(
        NetSendDelegate(this, &PacketRecorder::RecordPacket, "RecordPacket"));
}

void PacketRecorder::RecordPacket(const std::uint8_t* bytes, int length) {
    std::lock_guard guard(lock_);
    if (!record_ || bytes == nullptr || length <= 0) return;
    if (length >= 8) {
        // The message id is read from bytes 4 to 7, lowest byte first: 0B 01 00 00 gives 11 + 256
        // = 267. Sign-in requests stay out of the record; a frame under 8 bytes is too short for
        // this check and is kept.
        const std::int32_t id = static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[4]) |
                                                          (static_cast<std::uint32_t>(bytes[5]) << 8) |
                                                          (static_cast<std::uint32_t>(bytes[6]) << 16) |
                                                          (static_cast<std::uint32_t>(bytes[7]) << 24));
        if (id == SignInRequestId) return;
    }
    pb::PBRobotSendingPacket* packet = record_->add_packet();
    // Seconds since StartRecord, on the steady clock, so a change of the system time does not
    // shift them.
    packet->set_sending_time(
        std::chrono::duration<float>(std::chrono::steady_clock::now() - startTime_).count());
    packet->set_sending_data(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
}

void PacketRecorder::StopRecord() {
    std::unique_ptr<pb::PBRobotSendingRecord> record;
    {
        std::lock_guard guard(lock_);
        // Moving the record out under the lock keeps the slow file work below from blocking
        // RecordPacket, and makes a second stop return without writing.
        record = std::move(record_);
    }
    if (!record) return;
    const fs::path file = RecordFilePath();
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (fs::exists(file, error)) {
        const std::string stamp = runtime::DateTime::Now().ToString("yyyyMMdd_HHmmss");
        fs::path kept = file.parent_path() / ("robot_sending_record_" + stamp + ".bytes");
        // An earlier record with the same stamp is not overwritten: the next names tried end in
        // _2, then _3.
        for (int n = 2; fs::exists(kept, error); ++n) {
            kept = file.parent_path() / ("robot_sending_record_" + stamp + "_" + std::to_string(n) + ".bytes");
        }
        fs::rename(file, kept, error);
        if (error) engine::Debug::LogWarning("PacketRecorder: the earlier record stays: " + error.message());
    }
    // Written beside the target and renamed, so a crash leaves no half file.
    const fs::path temporary = fs::path(file.string() + ".tmp");
    {
        // The inner scope closes the stream before the file is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out || !record->SerializeToOstream(&out)) {
            engine::Debug::LogError("PacketRecorder: cannot write " + temporary.string());
            fs::remove(temporary, error);
            return;
        }
    }
    // Set before the rename, so the file gets its final name after its access is narrowed to the
    // owner.
    fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, error);
    fs::rename(temporary, file, error);
    if (error) {
        engine::Debug::LogError("PacketRecorder: cannot write " + file.string() + ": " + error.message());
        fs::remove(temporary, error);
        return;
    }
    engine::Debug::Log("PacketRecorder: " + std::to_string(record->packet_size()) + " frames written to " + file.string());
}

}  // namespace zt
