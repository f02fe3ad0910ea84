/*
 * Declares the records for mail settings, name lists and minimap icons. ConfMail is a root entity
 * that owns one optional time block and a list of mail texts, ConfName is a bare list of strings,
 * and ConfMiniMapIcon is a sheet row. Members start from the values written here and change as
 * MergeField takes in wire fields or a caller uses a setter. List getters return references to
 * live storage.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/RecordBases.h"

// Name pool, mail and minimap icon records.
namespace zt {

// Nested row (element of field mail_info of ConfMail).
class ConfMailInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfMailInfo, ConfRecord)
public:
    std::int32_t mail_type() const { return mailType_; }
    void set_mail_type(std::int32_t v) { mailType_ = v; }
    const std::string& mail_title() const { return mailTitle_; }
    void set_mail_title(std::string v) { mailTitle_ = std::move(v); }
    const std::string& mail_content() const { return mailContent_; }
    void set_mail_content(std::string v) { mailContent_ = std::move(v); }
    const std::string& mail_sender() const { return mailSender_; }
    void set_mail_sender(std::string v) { mailSender_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t mailType_ = 0;
    std::string mailTitle_;
    std::string mailContent_;
    std::string mailSender_;
};

// Nested row (held by field time_related of ConfMail).
class ConfMailTime : public ConfRecord {
    ZT_CONF_RECORD(ConfMailTime, ConfRecord)
public:
    // These periods are 64-bit counts with no unit fixed by the type. The initial 0 cannot be told
    // apart from a stored 0, so a caller has to decide what zero means before acting on it.
    std::int64_t auto_delete_read() const { return autoDeleteRead_; }
    void set_auto_delete_read(std::int64_t v) { autoDeleteRead_ = v; }
    std::int64_t auto_delete_unread() const { return autoDeleteUnread_; }
    void set_auto_delete_unread(std::int64_t v) { autoDeleteUnread_ = v; }
    std::int64_t red_surplus() const { return redSurplus_; }
    void set_red_surplus(std::int64_t v) { redSurplus_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int64_t autoDeleteRead_ = 0;
    std::int64_t autoDeleteUnread_ = 0;
    std::int64_t redSurplus_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfMail : public PBEntityXml {
    ZT_CONF_RECORD(ConfMail, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfMailTime* time_related() const { return timeRelated_ ? &*timeRelated_ : nullptr; }
    bool has_time_related() const { return timeRelated_.has_value(); }
    // Never returns null, because it builds an empty time block when there is none. After that
    // has_time_related() is true and the three counts read as 0, so use the const getter for a
    // pure check.
    ConfMailTime* mutable_time_related() {
        // Only an empty optional is filled; a second emplace would wipe values already read.
        if (!timeRelated_) timeRelated_.emplace();
        return &*timeRelated_;
    }
    const std::vector<ConfMailInfo>& mail_info() const { return mailInfo_; }
    std::vector<ConfMailInfo>* mutable_mail_info() { return &mailInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfMailTime> timeRelated_;
    std::vector<ConfMailInfo> mailInfo_;
};

// Nested row (held by fields first_name and last_name of ConfRandomName).
class ConfName : public ConfRecord {
    ZT_CONF_RECORD(ConfName, ConfRecord)
public:
    // May be empty, so a caller that picks an entry at random must test the size before computing
    // an index. Repeated strings are kept, which makes them likelier to be drawn in an even pick.
    const std::vector<std::string>& array() const { return array_; }
    std::vector<std::string>* mutable_array() { return &array_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<std::string> array_;
};

// Sheet row keyed by the icon id (base PBIEntitySheet, tags 1-2 in the base).
class ConfMiniMapIcon : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfMiniMapIcon, PBIEntitySheet)
public:
    const std::string& sprite() const { return sprite_; }
    void set_sprite(std::string v) { sprite_ = std::move(v); }
    // A float list of any length, not a fixed pair. Check the size before indexing; the same holds
    // for the mini size and both health bar lists.
    const std::vector<float>& _size() const { return size_; }
    std::vector<float>* mutable__size() { return &size_; }
    std::int32_t layer() const { return layer_; }
    void set_layer(std::int32_t v) { layer_ = v; }
    const std::vector<float>& _mini_size() const { return miniSize_; }
    std::vector<float>* mutable__mini_size() { return &miniSize_; }
    const std::string& destroy_sprite() const { return destroySprite_; }
    void set_destroy_sprite(std::string v) { destroySprite_ = std::move(v); }
    const std::vector<float>& _hp_bar_size() const { return hpBarSize_; }
    std::vector<float>* mutable__hp_bar_size() { return &hpBarSize_; }
    const std::vector<float>& _hp_bar_pos() const { return hpBarPos_; }
    std::vector<float>* mutable__hp_bar_pos() { return &hpBarPos_; }
    bool is_show_hpbar() const { return isShowHpbar_; }
    void set_is_show_hpbar(bool v) { isShowHpbar_ = v; }
    bool is_dead_remove() const { return isDeadRemove_; }
    void set_is_dead_remove(bool v) { isDeadRemove_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string sprite_;
    std::vector<float> size_;
    std::int32_t layer_ = 0;
    std::vector<float> miniSize_;
    std::string destroySprite_;
    std::vector<float> hpBarSize_;
    std::vector<float> hpBarPos_;
    // Starts false, so the bar is shown only for rows that set the flag.
    bool isShowHpbar_ = false;
    // Starts true, unlike the flag above. A row that leaves out tag 19 therefore reads as true,
    // and turning the flag off takes an explicit false in the data. Changing this initial value
    // would alter the meaning of each row that omits the field.
    bool isDeadRemove_ = true;
};

}  // namespace zt
