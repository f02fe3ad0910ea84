#pragma once

#include <cstdint>
#include <string>

#include "config/RecordBases.h"

namespace zt {

// One row of the audio table, by audio id (tags: 11 audio_type, 12
// audio_name, 13 audio_playTimes, 14 interval, 15 audio_delay).
class ConfAudio : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfAudio, PBIEntitySheet)
public:
    static constexpr const char* SheetName = "ConfAudio";

    std::int32_t audio_type() const { return audioType_; }
    // Clip names separated by ','.
    const std::string& audio_name() const { return audioName_; }
    // 1 or 0 once, n times, -1 without end.
    std::int32_t audio_playTimes() const { return playTimes_; }
    // Milliseconds of silence between the plays of an endless sound.
    std::int32_t interval() const { return interval_; }
    // Milliseconds from the request to the start.
    float audio_delay() const { return delay_; }
    void set_audio_type(std::int32_t v) { audioType_ = v; }
    void set_audio_name(std::string v) { audioName_ = std::move(v); }
    void set_audio_playTimes(std::int32_t v) { playTimes_ = v; }
    void set_interval(std::int32_t v) { interval_ = v; }
    void set_audio_delay(float v) { delay_ = v; }

protected:
    bool MergeField(const WireField& field) override;

private:
    std::int32_t audioType_ = 0;
    std::string audioName_;
    std::int32_t playTimes_ = 0;
    std::int32_t interval_ = 0;
    float delay_ = 0.0f;
};

}  // namespace zt
