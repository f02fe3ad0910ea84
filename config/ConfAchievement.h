/*
 * Holds achievement configuration as a tree of plain rows: ConfAchievement owns first-level
 * groups, those own second-level groups, and those own the achievement entries, with a flat list
 * of point levels beside the groups. Rows are stored by value in vectors, so a parent owns its
 * whole subtree, and each row type is defined before the one that contains it. Fields arrive
 * through the protected MergeField overrides or the public setters. Setters store what they get
 * without range checks, so a reader must cope with unexpected numbers.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"
#include "protocol/enums/item.pb.h"

// Achievement records.
namespace zt {

// Nested row (element of ConfAchievement2Type.achievement).
class ConfAchievementInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfAchievementInfo, ConfRecord)
public:
    std::int32_t task_id() const { return taskId_; }
    void set_task_id(std::int32_t v) { taskId_ = v; }
    std::int32_t drop_point() const { return dropPoint_; }
    void set_drop_point(std::int32_t v) { dropPoint_ = v; }
    const std::string& name() const { return name_; }
    // Taken by value and moved into the member: a temporary costs no copy, a named string costs
    // one. The string setters below work the same way.
    void set_name(std::string v) { name_ = std::move(v); }
    std::int32_t lv() const { return lv_; }
    void set_lv(std::int32_t v) { lv_ = v; }
    bool is_hide() const { return isHide_; }
    void set_is_hide(bool v) { isHide_ = v; }
    std::int32_t notice_scope() const { return noticeScope_; }
    void set_notice_scope(std::int32_t v) { noticeScope_ = v; }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }
    std::int32_t mile_stone() const { return mileStone_; }
    void set_mile_stone(std::int32_t v) { mileStone_ = v; }
    const std::string& mile_stone_icon() const { return mileStoneIcon_; }
    void set_mile_stone_icon(std::string v) { mileStoneIcon_ = std::move(v); }
    const std::string& mile_stone_bg() const { return mileStoneBg_; }
    void set_mile_stone_bg(std::string v) { mileStoneBg_ = std::move(v); }
    std::int32_t achieve_class() const { return achieveClass_; }
    // Accepts numbers outside pb::EItemColor; achieve_class_enum() then casts them unchanged, so a
    // switch on its result needs a default branch.
    void set_achieve_class(std::int32_t v) { achieveClass_ = v; }
    // Typed view; the stored number may name no member.
    pb::EItemColor achieve_class_enum() const { return static_cast<pb::EItemColor>(achieveClass_); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t taskId_ = 0;
    std::int32_t dropPoint_ = 0;
    std::string name_;
    std::int32_t lv_ = 0;
    bool isHide_ = false;
    std::int32_t noticeScope_ = 0;
    std::string icon_;
    std::int32_t mileStone_ = 0;
    std::string mileStoneIcon_;
    std::string mileStoneBg_;
    // The one number here that does not start at 0: a row whose class is never set reads as 2, so
    // a stored 2 cannot be told apart from an absent value.
    std::int32_t achieveClass_ = 2;
};

// Nested row (element of ConfAchievement1Type.second_type).
class ConfAchievement2Type : public ConfRecord {
    ZT_CONF_RECORD(ConfAchievement2Type, ConfRecord)
public:
    const std::vector<ConfAchievementInfo>& achievement() const { return achievement_; }
    // Gives write access to the row's own vector. Adding elements through it can reallocate, which
    // invalidates references and pointers to entries taken earlier through achievement().
    std::vector<ConfAchievementInfo>* mutable_achievement() { return &achievement_; }
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfAchievementInfo> achievement_;
    std::int32_t id_ = 0;
    std::string name_;
};

// Nested row (element of ConfAchievement.first_type).
class ConfAchievement1Type : public ConfRecord {
    ZT_CONF_RECORD(ConfAchievement1Type, ConfRecord)
public:
    const std::vector<ConfAchievement2Type>& second_type() const { return secondType_; }
    std::vector<ConfAchievement2Type>* mutable_second_type() { return &secondType_; }
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // A full path to one entry is first_type()[0].second_type()[1].achievement()[2], the third
    // entry of the second subgroup in the first group. Indexing a vector this way does no bounds
    // check, so test each size first; each list can be empty.
    std::vector<ConfAchievement2Type> secondType_;
    std::int32_t id_ = 0;
    std::string name_;
};

// Nested row (element of ConfAchievement.achievement_level).
class ConfAchievementLevel : public ConfRecord {
    ZT_CONF_RECORD(ConfAchievementLevel, ConfRecord)
public:
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    std::int32_t min_point() const { return minPoint_; }
    void set_min_point(std::int32_t v) { minPoint_ = v; }
    std::int32_t max_point() const { return maxPoint_; }
    void set_max_point(std::int32_t v) { maxPoint_ = v; }
    const std::string& award() const { return award_; }
    void set_award(std::string v) { award_ = std::move(v); }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }
    const std::string& _desc() const { return desc_; }
    void set__desc(std::string v) { desc_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string desc() const { return descText_.Get(desc_); }
    // Writes the same member as set__desc, so despite the matching name it takes the key, not the
    // text that desc() returns. Call it before the first desc() read if that read is to use the
    // new key.
    void set_desc(std::string v) { desc_ = std::move(v); }
    const std::string& icon_bg() const { return iconBg_; }
    void set_icon_bg(std::string v) { iconBg_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t level_ = 0;
    std::string name_;
    // Stored independently of maxPoint_: setting one does not adjust or check the other.
    std::int32_t minPoint_ = 0;
    std::int32_t maxPoint_ = 0;
    std::string award_;
    std::string icon_;
    std::string desc_;
    // Keeps the state behind desc(). Reading a const level can therefore change what it holds,
    // once the first lookup succeeds.
    LocalizedText descText_;
    std::string iconBg_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfAchievement : public PBEntityXml {
    ZT_CONF_RECORD(ConfAchievement, PBEntityXml)
public:
    const std::vector<ConfAchievement1Type>& first_type() const { return firstType_; }
    std::vector<ConfAchievement1Type>* mutable_first_type() { return &firstType_; }
    const std::vector<ConfAchievementLevel>& achievement_level() const { return achievementLevel_; }
    std::vector<ConfAchievementLevel>* mutable_achievement_level() { return &achievementLevel_; }
    float stay_time() const { return stayTime_; }
    void set_stay_time(float v) { stayTime_ = v; }
    float fade_time() const { return fadeTime_; }
    void set_fade_time(float v) { fadeTime_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfAchievement1Type> firstType_;
    std::vector<ConfAchievementLevel> achievementLevel_;
    // Stays 0, like fadeTime_, until read or set, so 0 may mean that the configuration gave no
    // value.
    float stayTime_ = 0;
    float fadeTime_ = 0;
};

}  // namespace zt
