#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/RecordBases.h"
#include "protocol/enums/social.pb.h"

// Message codes and the channel sets that show them.
namespace zt {

// Display channel of a message. There is no member 0; fields of this type are
// stored as int32 so any stored value survives.
enum class EMsgChannel : std::int32_t {
    Broadcast = 1,
    Televation = 2,
    Chat = 3,
    Notice = 4,
    Toast = 5,
    AeraTip = 6,
    HintTip = 7,
    DialogTip = 8,
    DialogBoxTip = 9,
};
// Member name, or the number for a value without a member.
std::string EMsgChannelName(std::int32_t value);

// Nested row (element of field channel of ConfMultiChannel).
class ConfChannelItem : public ConfRecord {
    ZT_CONF_RECORD(ConfChannelItem, ConfRecord)
public:
    std::int32_t channel_type() const { return channelType_; }
    void set_channel_type(std::int32_t v) { channelType_ = v; }
    // Typed view; the stored number may name no member.
    EMsgChannel channel_type_enum() const { return static_cast<EMsgChannel>(channelType_); }
    std::int32_t chat_type() const { return chatType_; }
    void set_chat_type(std::int32_t v) { chatType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EChatChannelType chat_type_enum() const { return static_cast<pb::EChatChannelType>(chatType_); }
    bool show_hud() const { return showHud_; }
    void set_show_hud(bool v) { showHud_ = v; }

protected:
    bool MergeField(const WireField& field) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t channelType_ = 0;
    std::int32_t chatType_ = 0;
    bool showHud_ = false;
};

// Nested row (element of field multi_channel of ConfChannelConfig): a named channel set.
class ConfMultiChannel : public ConfRecord {
    ZT_CONF_RECORD(ConfMultiChannel, ConfRecord)
public:
    const std::string& key() const { return key_; }
    void set_key(std::string v) { key_ = std::move(v); }
    const std::vector<ConfChannelItem>& channel() const { return channel_; }
    std::vector<ConfChannelItem>* mutable_channel() { return &channel_; }

protected:
    bool MergeField(const WireField& field) override;
    void AppendFields(std::string& out) const override;

private:
    std::string key_;
    std::vector<ConfChannelItem> channel_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfChannelConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfChannelConfig, PBEntityXml)
public:
    const std::vector<ConfMultiChannel>& multi_channel() const { return multiChannel_; }
    std::vector<ConfMultiChannel>* mutable_multi_channel() { return &multiChannel_; }

protected:
    bool MergeField(const WireField& field) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfMultiChannel> multiChannel_;
};

}  // namespace zt
