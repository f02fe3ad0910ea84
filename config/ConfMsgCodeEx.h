/*
 * Holds one message code row as plain members with getters and setters, filled by MergeField and
 * printed by AppendFields. Content is the one member with two forms, the raw key in content_ and
 * the text that contentText_ resolves from it and keeps. Code that changes the key has to do so
 * before the first successful content() read if the new key is to show.
 */
#pragma once

#include <cstdint>
#include <string>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// Message codes.
namespace zt {

// Sheet row keyed by the message code (base PBIEntitySheet, tags 1-2 in the base). Its tags are 11 and 14 to 24.
class ConfMsgCodeEx : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfMsgCodeEx, PBIEntitySheet)
public:
    const std::string& channel() const { return channel_; }
    bool need_queue() const { return needQueue_; }
    // Raw key as stored, without a lookup; after a late set_content() it can differ from the key
    // the kept text came from.
    const std::string& _content() const { return content_; }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string content() const { return contentText_.Get(content_); }
    void set_content(std::string v) { content_ = std::move(v); }
    std::int32_t audio() const { return audio_; }
    const std::string& effect() const { return effect_; }
    std::int32_t npc_id() const { return npcId_; }
    const std::string& npc_icon() const { return npcIcon_; }
    float show_time() const { return showTime_; }
    const std::string& events() const { return events_; }
    std::int32_t wait_time() const { return waitTime_; }
    bool effect_queue() const { return effectQueue_; }
    bool enable_setting() const { return enableSetting_; }

    void set_channel(std::string v) { channel_ = std::move(v); }
    void set_need_queue(bool v) { needQueue_ = v; }
    // Same effect as set_content(): both replace only the raw key.
    void set__content(std::string v) { content_ = std::move(v); }
    void set_audio(std::int32_t v) { audio_ = v; }
    void set_effect(std::string v) { effect_ = std::move(v); }
    void set_npc_id(std::int32_t v) { npcId_ = v; }
    void set_npc_icon(std::string v) { npcIcon_ = std::move(v); }
    void set_show_time(float v) { showTime_ = v; }
    void set_events(std::string v) { events_ = std::move(v); }
    void set_wait_time(std::int32_t v) { waitTime_ = v; }
    void set_effect_queue(bool v) { effectQueue_ = v; }
    void set_enable_setting(bool v) { enableSetting_ = v; }

protected:
    bool MergeField(const WireField& field) override;
    void AppendFields(std::string& out) const override;

private:
    // No member records whether its tag was present, so a missing wait_time and a stored 0 look
    // the same.
    std::string channel_;
    bool needQueue_ = false;
    std::string content_;
    // Not touched by MergeField or the setters; content() hands it the current content_.
    LocalizedText contentText_;
    std::int32_t audio_ = 0;
    std::string effect_;
    std::int32_t npcId_ = 0;
    std::string npcIcon_;
    float showTime_ = 0;
    std::string events_;
    std::int32_t waitTime_ = 0;
    bool effectQueue_ = false;
    bool enableSetting_ = false;
};

}  // namespace zt
