#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/RecordBases.h"

// The interface sounds.
namespace zt {

// Nested row, the sound of one interface event (element of field audio of ConfAudioConfig).
class ConfUIAudio : public ConfRecord {
    ZT_CONF_RECORD(ConfUIAudio, ConfRecord)
public:
    const std::string& type() const { return type_; }
    void set_type(std::string v) { type_ = std::move(v); }
    // The interface sound event number.
    std::int32_t value() const { return value_; }
    void set_value(std::int32_t v) { value_ = v; }
    std::int32_t audio_id() const { return audioId_; }
    void set_audio_id(std::int32_t v) { audioId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string type_;
    std::int32_t value_ = 0;
    std::int32_t audioId_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfAudioConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfAudioConfig, PBEntityXml)
public:
    const std::vector<ConfUIAudio>& audio() const { return audio_; }
    std::vector<ConfUIAudio>* mutable_audio() { return &audio_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfUIAudio> audio_;
};

}  // namespace zt
