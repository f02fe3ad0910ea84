/*
 * Stores one sound row and offers its position offset in two forms, the raw float list and an
 * engine vector built on demand.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/RecordBases.h"
#include "platform/engine/Vector3.h"

// Playable sounds.
namespace zt {

// Sheet row keyed by the audio id (base PBIEntitySheet, tags 1-2 in the base).
class ConfAudio : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfAudio, PBIEntitySheet)
public:
    // Clip names separated by ','.
    const std::string& audio_name() const { return audioName_; }
    void set_audio_name(std::string v) { audioName_ = std::move(v); }
    float audio_delay() const { return audioDelay_; }
    void set_audio_delay(float v) { audioDelay_ = v; }
    std::int32_t audio_playtimes() const { return audioPlayTimes_; }
    void set_audio_playtimes(std::int32_t v) { audioPlayTimes_ = v; }
    // The raw list may have a length other than three; use this accessor to tell a stored zero
    // offset from an absent one.
    const std::vector<float>& _audiooffestpos() const { return audioOffestPos_; }
    std::vector<float>* mutable__audiooffestpos() { return &audioOffestPos_; }
    // Three stored components, else the zero vector.
    engine::Vector3 audioOffestPos() const {
        // The size test guards the three index reads. A list of {1, 2, 3} gives (1, 2, 3), while
        // an empty list or {1, 2} gives the zero vector.
        return audioOffestPos_.size() == 3 ? engine::Vector3{audioOffestPos_[0], audioOffestPos_[1], audioOffestPos_[2]}
                                           : engine::Vector3{};
    }
    // Replaces the whole list, so after this call it holds exactly three components and
    // audioOffestPos() returns v.
    void set_audioOffestPos(const engine::Vector3& v) { audioOffestPos_ = {v.x, v.y, v.z}; }
    std::int32_t audiostickmode() const { return audioStickMode_; }
    void set_audiostickmode(std::int32_t v) { audioStickMode_ = v; }
    std::int32_t audio_type() const { return audioType_; }
    void set_audio_type(std::int32_t v) { audioType_ = v; }
    std::int32_t interval() const { return interval_; }
    void set_interval(std::int32_t v) { interval_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string audioName_;
    float audioDelay_ = 0;
    std::int32_t audioPlayTimes_ = 0;
    // Empty until filled, which audioOffestPos() reports as a zero offset.
    std::vector<float> audioOffestPos_;
    std::int32_t audioStickMode_ = 0;
    std::int32_t audioType_ = 0;
    std::int32_t interval_ = 0;
};

}  // namespace zt
