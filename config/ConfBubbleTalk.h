/*
 * Holds config records that take their values from tagged wire fields or from setters, and add
 * them to a text form through AppendFields. A ConfBubbleTalk row owns its ConfBubbleTalkAction
 * elements by value in one vector, while Comment is a separate set of strings that neither of them
 * uses. An action stores a raw text key and turns it into display text only when content() is
 * called. The two protected overrides are hooks for the record base, so outside code works through
 * the accessors.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// UI audio, channel address and bubble-talk records.
namespace zt {

// Nested row (element of ConfUserComment.user_comment_list).
class Comment : public ConfRecord {
    ZT_CONF_RECORD(Comment, ConfRecord)
public:
    // The string getters of this record hand out references to the members, so a caller that needs
    // the text past the next set, or past the record's life, has to copy it.
    const std::string& chid() const { return cHID_; }
    void set_chid(std::string v) { cHID_ = std::move(v); }
    const std::string& url() const { return url_; }
    void set_url(std::string v) { url_ = std::move(v); }
    const std::string& gmurl() const { return gMUrl_; }
    void set_gmurl(std::string v) { gMUrl_ = std::move(v); }
    const std::string& payurl() const { return payUrl_; }
    void set_payurl(std::string v) { payUrl_ = std::move(v); }
    const std::string& inviteurl() const { return inviteUrl_; }
    void set_inviteurl(std::string v) { inviteUrl_ = std::move(v); }
    const std::string& activationcodeurl() const { return activationCodeURL_; }
    void set_activationcodeurl(std::string v) { activationCodeURL_ = std::move(v); }
    const std::string& voiceuploadurl() const { return voiceUploadUrl_; }
    void set_voiceuploadurl(std::string v) { voiceUploadUrl_ = std::move(v); }
    const std::string& voicedownloadurl() const { return voiceDownloadUrl_; }
    void set_voicedownloadurl(std::string v) { voiceDownloadUrl_ = std::move(v); }
    const std::string& sdkurl() const { return sDKUrl_; }
    void set_sdkurl(std::string v) { sDKUrl_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string cHID_;
    std::string url_;
    std::string gMUrl_;
    std::string payUrl_;
    std::string inviteUrl_;
    std::string activationCodeURL_;
    std::string voiceUploadUrl_;
    std::string voiceDownloadUrl_;
    std::string sDKUrl_;
};

// Nested row (element of ConfBubbleTalk.actions). Tags 6 to 10 carry no field.
class ConfBubbleTalkAction : public ConfRecord {
    ZT_CONF_RECORD(ConfBubbleTalkAction, ConfRecord)
public:
    std::int32_t npc_id() const { return npcId_; }
    void set_npc_id(std::int32_t v) { npcId_ = v; }
    const std::string& _content() const { return content_; }
    // Writes the same member as set_content. Both take the raw key, so display text passed to
    // either one would be handed to the lookup as if it were a key.
    void set__content(std::string v) { content_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string content() const { return contentText_.Get(content_); }
    void set_content(std::string v) { content_ = std::move(v); }
    float delay() const { return delay_; }
    void set_delay(float v) { delay_ = v; }
    float duration() const { return duration_; }
    void set_duration(float v) { duration_ = v; }
    std::int32_t audio_id() const { return audioId_; }
    void set_audio_id(std::int32_t v) { audioId_ = v; }
    std::uint8_t delete_type() const { return deleteType_; }
    // Kept in one byte, so a larger number wraps on the way in: 256 becomes 0.
    void set_delete_type(std::uint8_t v) { deleteType_ = v; }
    float delete_time() const { return deleteTime_; }
    void set_delete_time(float v) { deleteTime_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t npcId_ = 0;
    std::string content_;
    LocalizedText contentText_;
    float delay_ = 0;
    float duration_ = 0;
    std::int32_t audioId_ = 0;
    // Starts at 1 rather than 0, as deleteTime_ does, so an action on which neither was set
    // reports 1 for both.
    std::uint8_t deleteType_ = 1;
    float deleteTime_ = 1.0f;
};

// Sheet row (base PBIEntitySheet, tags 1 id and 2 sheetType in the base); the row id is the bubble-talk id.
class ConfBubbleTalk : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfBubbleTalk, PBIEntitySheet)
public:
    const std::vector<ConfBubbleTalkAction>& actions() const { return actions_; }
    // Never null. Adding an action can reallocate the vector, which invalidates pointers and
    // references to elements taken earlier.
    std::vector<ConfBubbleTalkAction>* mutable_actions() { return &actions_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfBubbleTalkAction> actions_;
};

}  // namespace zt
