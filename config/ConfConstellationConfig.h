/*
 * Holds the constellation configuration as one XML entity that owns lists of nested rows, with the
 * row types declared first because the entity stores them by value. Data comes in one wire field
 * at a time through the MergeField overrides and goes out as text through AppendFields, while
 * other code reads through const accessors and edits through setters or pointers to the lists.
 * Rows live inside the owner's vectors, so a reference to a row lasts no longer than the owner and
 * can break when its list grows.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfStoryConfig.h"
#include "config/RecordBases.h"

// Constellation records.
namespace zt {

// Nested row (element of ConfConstellationConfig.comment).
class ConfComment : public ConfRecord {
    ZT_CONF_RECORD(ConfComment, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::vector<std::string>& content() const { return content_; }
    // Points at the member itself and is never null. Adding strings through it may reallocate the
    // list, which breaks references taken earlier from content().
    std::vector<std::string>* mutable_content() { return &content_; }

protected:
    // Takes one field per call, so members whose field never arrives keep their defaults: id_
    // stays 0 and content_ stays empty.
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::vector<std::string> content_;
};

// Nested row (element of ConfConstellationConfig.constellation).
class ConfConstellationItem : public ConfRecord {
    ZT_CONF_RECORD(ConfConstellationItem, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& name() const { return name_; }
    // Taken by value and then moved: a temporary goes in without a copy, while a named string is
    // copied once and stays intact for the caller.
    void set_name(std::string v) { name_ = std::move(v); }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }
    const std::string& sprite() const { return sprite_; }
    void set_sprite(std::string v) { sprite_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string name_;
    std::string icon_;
    std::string sprite_;
};

// Nested row (element of ConfConstellationConfig.fate).
class ConfFateItem : public ConfRecord {
    ZT_CONF_RECORD(ConfFateItem, ConfRecord)
public:
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }
    const std::string& icon_bg() const { return iconBg_; }
    void set_icon_bg(std::string v) { iconBg_ = std::move(v); }
    // Kept as raw text. Nothing in this class parses or checks it, so code that reads it has to
    // cope with an empty string.
    const std::string& consume() const { return consume_; }
    void set_consume(std::string v) { consume_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t type_ = 0;
    std::string icon_;
    std::string iconBg_;
    std::string consume_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfConstellationConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfConstellationConfig, PBEntityXml)
public:
    const std::vector<ConfConstellationItem>& constellation() const { return constellation_; }
    std::vector<ConfConstellationItem>* mutable_constellation() { return &constellation_; }
    const std::vector<ConfFateItem>& fate() const { return fate_; }
    std::vector<ConfFateItem>* mutable_fate() { return &fate_; }
    const std::string& change_consume() const { return changeConsume_; }
    void set_change_consume(std::string v) { changeConsume_ = std::move(v); }
    // A stored number, not the size of comment(). Adding three rows through mutable_comment() to a
    // new record leaves comment_count() at 0 until the number is set as well.
    std::int32_t comment_count() const { return commentCount_; }
    void set_comment_count(std::int32_t v) { commentCount_ = v; }
    const std::vector<ConfComment>& comment() const { return comment_; }
    std::vector<ConfComment>* mutable_comment() { return &comment_; }
    std::int32_t view_count() const { return viewCount_; }
    void set_view_count(std::int32_t v) { viewCount_ = v; }
    const std::vector<ConfRobotComment>& robot_comment() const { return robotComment_; }
    std::vector<ConfRobotComment>* mutable_robot_comment() { return &robotComment_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfConstellationItem> constellation_;
    std::vector<ConfFateItem> fate_;
    std::string changeConsume_;
    std::int32_t commentCount_ = 0;
    std::vector<ConfComment> comment_;
    std::int32_t viewCount_ = 0;
    std::vector<ConfRobotComment> robotComment_;
};

}  // namespace zt
