/*
 * Plays AMR voices through one system player and records to a file through a separate recorder.
 * Every playback outcome passes through sendStatus, which frees the player on anything but 0, so
 * holding a player means that a voice is loaded.
 */
#include "native/voice/RecordAudio.h"

#include <chrono>

#include "native/voice/AmrWav.h"
#include "platform/ios/FileManager.h"

namespace zt {

RecordAudio::RecordAudio() {
    iOS::AVAudioSession::setCategory(iOS::AVAudioSession::CategoryPlayAndRecord);
    iOS::AVAudioSession::overrideToSpeaker();
    iOS::AVAudioSession::setActive(true);
}

std::optional<std::string> RecordAudio::decodeAmr(const std::optional<std::string>& amr) {
    if (!amr) return std::nullopt;
    return AmrWav::DecodeAMRToWAVE(*amr);
}

// A time 1500 ms after the reference date, 978307201500, gives "1500.caf".
std::string RecordAudio::RecordFileName(std::int64_t unixMilliseconds) {
    // The reference date's distance from 1970, as the platform's dates count.
    constexpr std::int64_t ReferenceDateMs = 978307200000;
    return std::to_string(unixMilliseconds - ReferenceDateMs) + ".caf";
}

bool RecordAudio::startRecord() {
    if (recorder_ && recorder_->isRecording()) return true;
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    const std::filesystem::path file = iOS::FileManager::temporaryDirectory() / RecordFileName(now.count());
    iOS::FileManager::createDirectoryAtPath(file.parent_path(), true);
    recorder_ = iOS::AVAudioRecorder::initWithURL(file, iOS::AVAudioRecorder::Settings{}, &error_);
    if (!recorder_ || !recorder_->record()) {
        // Dropped, so that stopRecord gives an empty path after a failed start.
        recorder_.reset();
        return false;
    }
    return true;
}

std::filesystem::path RecordAudio::stopRecord() {
    if (!recorder_) return {};
    recorder_->stop();
    std::filesystem::path file = recorder_->url();
    recorder_.reset();
    return file;
}

double RecordAudio::getAudioTime(const std::string& data) {
    auto player = iOS::AVAudioPlayer::initWithData(data);
    return player ? player->duration() : 0.0;
}

// A call while a player is held only stops it; the new data is not played.
void RecordAudio::play(const std::string& amr) {
    if (avPlayer_) {
        stopPlay();
        return;
    }
    const auto wav = decodeAmr(amr);
    // Data that does not decode goes on as empty text, so one check covers both failures.
    avPlayer_ = iOS::AVAudioPlayer::initWithData(wav.value_or(std::string()), &error_);
    if (!avPlayer_) {
        // No playable audio: the player's decode error.
        sendStatus(2);
        return;
    }
    avPlayer_->delegate.audioPlayerDidFinishPlaying = [this](iOS::AVAudioPlayer&, bool) { sendStatus(1); };
    avPlayer_->delegate.audioPlayerDecodeErrorDidOccur = [this](iOS::AVAudioPlayer&) { sendStatus(2); };
    avPlayer_->prepareToPlay();
    avPlayer_->setVolume(1.0f);
    sendStatus(avPlayer_->play() ? 0 : 1);
}

void RecordAudio::stopPlay() {
    // Without a player no status goes out, so a needless stop sends no finish.
    if (!avPlayer_) return;
    avPlayer_->stop();
    sendStatus(1);
}

// On 1 or 2 the player goes before the callback runs, so the callback already finds playing()
// false.
void RecordAudio::sendStatus(int status) {
    if (status != 0 && avPlayer_) {
        avPlayer_->stop();
        // The player calls its delegate through a copy, so it may go here.
        avPlayer_.reset();
    }
    if (RecordStatus) RecordStatus(status);
}

}  // namespace zt
