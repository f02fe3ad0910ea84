#include "native/voice/RecordAudio.h"

#include "native/voice/AmrWav.h"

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

double RecordAudio::getAudioTime(const std::string& data) {
    auto player = iOS::AVAudioPlayer::initWithData(data);
    return player ? player->duration() : 0.0;
}

void RecordAudio::play(const std::string& amr) {
    if (avPlayer_) {
        stopPlay();
        return;
    }
    const auto wav = decodeAmr(amr);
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
    if (!avPlayer_) return;
    avPlayer_->stop();
    sendStatus(1);
}

void RecordAudio::sendStatus(int status) {
    if (status != 0 && avPlayer_) {
        avPlayer_->stop();
        // The player calls its delegate through a copy, so it may go here.
        avPlayer_.reset();
    }
    if (RecordStatus) RecordStatus(status);
}

}  // namespace zt
