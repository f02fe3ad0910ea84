/*
 * Declares two record trees loaded as XML entities: ConfChatChannelData holds channels, each with
 * its own list of cost rows, and ConfExpression holds face icons. The top records derive from
 * PBEntityXml, the nested rows from ConfRecord. Nested rows are held by value in vectors, so a
 * parent owns its rows and pointers to them last only until the vector changes. The setters check
 * nothing; limits and colors are plain data for the calling code to apply.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/RecordBases.h"
#include "protocol/enums/social.pb.h"

// Chat channel and expression records.
namespace zt {

// Nested row (element of ConfChatChannelInfo.limit_consume).
class ConfChatConsumeData : public ConfRecord {
    ZT_CONF_RECORD(ConfChatConsumeData, ConfRecord)
public:
    std::int32_t consume_id() const { return consumeId_; }
    void set_consume_id(std::int32_t v) { consumeId_ = v; }
    // Left as the raw string from the row; this record neither splits nor validates it.
    const std::string& consume() const { return consume_; }
    void set_consume(std::string v) { consume_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t consumeId_ = 0;
    std::string consume_;
};

// Nested row (element of ConfChatChannelData.channel_list).
class ConfChatChannelInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfChatChannelInfo, ConfRecord)
public:
    // Kept as a number so that a channel type unknown to this build survives loading and can still
    // be printed. Check it with pb::EChatChannelType_IsValid before relying on
    // channel_type_enum().
    std::int32_t channel_type() const { return channelType_; }
    void set_channel_type(std::int32_t v) { channelType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EChatChannelType channel_type_enum() const { return static_cast<pb::EChatChannelType>(channelType_); }
    // The limits are stored as they come, with no unit or range enforced here, and 0 is also what
    // an unset limit reads as.
    std::int32_t limit_time_interval() const { return limitTimeInterval_; }
    void set_limit_time_interval(std::int32_t v) { limitTimeInterval_ = v; }
    std::int32_t limit_content_length() const { return limitContentLength_; }
    void set_limit_content_length(std::int32_t v) { limitContentLength_ = v; }
    std::int32_t limit_level() const { return limitLevel_; }
    void set_limit_level(std::int32_t v) { limitLevel_ = v; }
    bool send_message() const { return sendMessage_; }
    void set_send_message(bool v) { sendMessage_ = v; }
    const std::string& dynamic_sprite() const { return dynamicSprite_; }
    void set_dynamic_sprite(std::string v) { dynamicSprite_ = std::move(v); }
    const std::string& channel_name() const { return channelName_; }
    void set_channel_name(std::string v) { channelName_ = std::move(v); }
    // Plain text as far as this record is concerned; whoever applies the color has to parse it and
    // cope with an empty string.
    const std::string& channel_color() const { return channelColor_; }
    void set_channel_color(std::string v) { channelColor_ = std::move(v); }
    const std::vector<ConfChatConsumeData>& limit_consume() const { return limitConsume_; }
    // Gives direct access to the owned list. Adding a row may move the others in memory, so don't
    // hold a pointer to one row while appending the next.
    std::vector<ConfChatConsumeData>* mutable_limit_consume() { return &limitConsume_; }
    const std::string& voice_icon() const { return voiceIcon_; }
    void set_voice_icon(std::string v) { voiceIcon_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t channelType_ = 0;
    std::int32_t limitTimeInterval_ = 0;
    std::int32_t limitContentLength_ = 0;
    std::int32_t limitLevel_ = 0;
    // False until a row sets it, so a channel without this field reports that sending is off.
    bool sendMessage_ = false;
    std::string dynamicSprite_;
    std::string channelName_;
    std::string channelColor_;
    // A channel can carry several cost rows or none; an empty list is the state of a fresh record.
    std::vector<ConfChatConsumeData> limitConsume_;
    std::string voiceIcon_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfChatChannelData : public PBEntityXml {
    ZT_CONF_RECORD(ConfChatChannelData, PBEntityXml)
public:
    // In stored order and without an index by type. Finding a channel means scanning for its
    // channel_type(), and nothing here prevents two entries with the same type.
    const std::vector<ConfChatChannelInfo>& channel_list() const { return channelList_; }
    std::vector<ConfChatChannelInfo>* mutable_channel_list() { return &channelList_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfChatChannelInfo> channelList_;
};

// Nested row (element of ConfExpression.face_icon).
class ConfFaceIcon : public ConfRecord {
    ZT_CONF_RECORD(ConfFaceIcon, ConfRecord)
public:
    // The number that identifies the icon row, not a display string; it also differs from the name
    // that the PBEntityXml records inherit.
    std::int32_t name() const { return name_; }
    void set_name(std::int32_t v) { name_ = v; }
    const std::string& atlas() const { return atlas_; }
    void set_atlas(std::string v) { atlas_ = std::move(v); }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }
    // Height comes before width both here and in the field numbering (4 and 5), which is easy to
    // swap when filling a row by hand.
    std::int32_t height() const { return height_; }
    void set_height(std::int32_t v) { height_ = v; }
    std::int32_t width() const { return width_; }
    void set_width(std::int32_t v) { width_ = v; }
    // Stored as one string; any separation into single phrases is left to the reader.
    const std::string& phrases() const { return phrases_; }
    void set_phrases(std::string v) { phrases_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t name_ = 0;
    std::string atlas_;
    std::string icon_;
    std::int32_t height_ = 0;
    std::int32_t width_ = 0;
    std::string phrases_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfExpression : public PBEntityXml {
    ZT_CONF_RECORD(ConfExpression, PBEntityXml)
public:
    const std::vector<ConfFaceIcon>& face_icon() const { return faceIcon_; }
    // Edits the list in place. Changes show at once through face_icon(), which returns a reference
    // to the same vector and not a copy.
    std::vector<ConfFaceIcon>* mutable_face_icon() { return &faceIcon_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Element order is the order of the rows on the wire, as each one is appended when its field
    // is read.
    std::vector<ConfFaceIcon> faceIcon_;
};

}  // namespace zt
