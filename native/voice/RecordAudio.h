#pragma once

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

private:
    std::unique_ptr<iOS::AVAudioPlayer> avPlayer_;
    std::string error_;
};

}  // namespace zt
