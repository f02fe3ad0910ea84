#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/RecordBases.h"

namespace zt {

// One presentation of a return code's text: the kind of channel, the chat
// channel for chat lines, and whether a chat line also goes to the head-up chat.
class ConfChannelItem : public ConfRecord {
    ZT_CONF_RECORD(ConfChannelItem, ConfRecord)
public:
    std::int32_t channel_type() const { return channelType_; }
    std::int32_t chat_type() const { return chatType_; }
    bool show_hud() const { return showHud_; }
    void set_channel_type(std::int32_t v) { channelType_ = v; }
    void set_chat_type(std::int32_t v) { chatType_ = v; }
    void set_show_hud(bool v) { showHud_ = v; }

protected:
    bool MergeField(const WireField& field) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t channelType_ = 0;
    std::int32_t chatType_ = 0;
    bool showHud_ = false;
};

// A named group of presentations, which return-code rows refer to by key.
class ConfMultiChannel : public ConfRecord {
    ZT_CONF_RECORD(ConfMultiChannel, ConfRecord)
public:
    const std::string& key() const { return key_; }
    const std::vector<ConfChannelItem>& channel() const { return channel_; }
    void set_key(std::string v) { key_ = std::move(v); }
    std::vector<ConfChannelItem>* mutable_channel() { return &channel_; }

protected:
    bool MergeField(const WireField& field) override;
    void AppendFields(std::string& out) const override;

private:
    std::string key_;
    std::vector<ConfChannelItem> channel_;
};

// The channel groups of the return codes (one configuration object).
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
