#pragma once

#include <cstdint>
#include <vector>

#include "config/RecordBases.h"

namespace zt {

// An interface audio type and the audio id it plays (tags 1 type, 2 value, 3 audio_id).
class ConfUIAudio : public ConfRecord {
    ZT_CONF_RECORD(ConfUIAudio, ConfRecord)
public:
    std::int32_t type() const { return type_; }
    std::int32_t value() const { return value_; }
    std::int32_t audio_id() const { return audioId_; }
    void set_type(std::int32_t v) { type_ = v; }
    void set_value(std::int32_t v) { value_ = v; }
    void set_audio_id(std::int32_t v) { audioId_ = v; }

protected:
    bool MergeField(const WireField& field) override;

private:
    std::int32_t type_ = 0, value_ = 0, audioId_ = 0;
};

// The interface sounds (tag 11 audio).
class ConfAudioConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfAudioConfig, PBEntityXml)
public:
    const std::vector<ConfUIAudio>& audio() const { return audio_; }
    std::vector<ConfUIAudio>& mutable_audio() { return audio_; }

protected:
    bool MergeField(const WireField& field) override;

private:
    std::vector<ConfUIAudio> audio_;
};

}  // namespace zt
