#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ios/AudioSystem.h"

namespace zt {

// Plays downloaded voices: AMR decoded to WAV, handed to the system player.
// Statuses to the delegate: 0 started, 1 ended or stopped or refused, 2 decode error.
class RecordAudio {
public:
    // RecordStatus:(status); the delegate is not owned.
    std::function<void(int)> RecordStatus;

    // Session category play-and-record, the loudspeaker, session active.
    RecordAudio();

    void play(const std::string& amr);
    void stopPlay();
    bool playing() const { return avPlayer_ != nullptr; }
    static std::optional<std::string> decodeAmr(const std::optional<std::string>& amr);
    void sendStatus(int status);
    // Playing time in seconds of WAV data (0 when it does not parse).
    static double getAudioTime(const std::string& data);

    // A recorder of its own, beside the dictation kit's capture (the voice
    // flow records through the kit): 8 kHz mono 16-bit little-endian PCM into
    // <tmp>/<milliseconds since 2001-01-01>.caf. A start while recording
    // changes nothing; false when the recorder cannot start.
    bool startRecord();
    // Stops and releases the recorder; the file's path, empty when none recorded.
    std::filesystem::path stopRecord();
    // The file name a recording started at `unixMilliseconds` gets.
    static std::string RecordFileName(std::int64_t unixMilliseconds);

private:
    std::unique_ptr<iOS::AVAudioPlayer> avPlayer_;
    std::unique_ptr<iOS::AVAudioRecorder> recorder_;
    std::string error_;
};

}  // namespace zt
