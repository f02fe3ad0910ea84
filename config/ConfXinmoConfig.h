/*
 * Declares a tree of configuration records in which a config owns its groups by value and a group
 * owns its bosses by value. Members are filled by MergeField while decoding, or by the setters and
 * the mutable_ pointers. Display names are stored as raw keys beside a LocalizedText, which turns
 * the key into text when the name is read.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// Xinmo boss configuration records.
namespace zt {

// Nested record (an entry of ConfXinmoBossGroup::boss).
class ConfXinmoBoss : public ConfRecord {
    ZT_CONF_RECORD(ConfXinmoBoss, ConfRecord)
public:
    std::int32_t boss_id() const { return bossId_; }
    void set_boss_id(std::int32_t v) { bossId_ = v; }
    const std::string& boss_icon() const { return bossIcon_; }
    void set_boss_icon(std::string v) { bossIcon_ = std::move(v); }
    // Gives the key exactly as stored and does not trigger the text lookup.
    const std::string& _boss_name() const { return bossName_; }
    void set__boss_name(std::string v) { bossName_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string boss_name() const { return bossNameText_.Get(bossName_); }
    // Expects a raw key, not display text: it writes the same member as set__boss_name. Call it
    // before the first successful boss_name(), or the text already resolved stays.
    void set_boss_name(std::string v) { bossName_ = std::move(v); }
    std::int32_t basic_battle() const { return basicBattle_; }
    void set_basic_battle(std::int32_t v) { basicBattle_ = v; }
    std::int32_t suggest_battle() const { return suggestBattle_; }
    void set_suggest_battle(std::int32_t v) { suggestBattle_ = v; }
    std::int32_t scene_id() const { return sceneId_; }
    void set_scene_id(std::int32_t v) { sceneId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Numbers start at 0 and no presence flag is kept beside them, so a field absent from the data
    // reads the same as one sent as 0.
    std::int32_t bossId_ = 0;
    std::string bossIcon_;
    std::string bossName_;
    // Used from a const getter, so reading a const record can still change what is kept here.
    LocalizedText bossNameText_;
    std::int32_t basicBattle_ = 0;
    std::int32_t suggestBattle_ = 0;
    std::int32_t sceneId_ = 0;
};

// Nested record (an entry of ConfXinmoConfig::boss_group).
class ConfXinmoBossGroup : public ConfRecord {
    ZT_CONF_RECORD(ConfXinmoBossGroup, ConfRecord)
public:
    std::int32_t group_id() const { return groupId_; }
    void set_group_id(std::int32_t v) { groupId_ = v; }
    const std::string& _group_name() const { return groupName_; }
    void set__group_name(std::string v) { groupName_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string group_name() const { return groupNameText_.Get(groupName_); }
    // Stores a key, like set__group_name. Printing the group also resolves its name, so a group
    // that was logged earlier may already hold its text.
    void set_group_name(std::string v) { groupName_ = std::move(v); }
    std::int32_t level_need() const { return levelNeed_; }
    void set_level_need(std::int32_t v) { levelNeed_ = v; }
    const std::vector<ConfXinmoBoss>& boss() const { return boss_; }
    // Points at the member itself, so it is valid only as long as the record. Adding a boss can
    // move the vector's storage and invalidate references taken through boss().
    std::vector<ConfXinmoBoss>* mutable_boss() { return &boss_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t groupId_ = 0;
    std::string groupName_;
    LocalizedText groupNameText_;
    std::int32_t levelNeed_ = 0;
    std::vector<ConfXinmoBoss> boss_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfXinmoConfig : public PBEntityXml {
    // PBEntityXml is the type that ConfigObjectCache stores and names; the two nested records
    // derive from ConfRecord instead and are reached through their parent.
    ZT_CONF_RECORD(ConfXinmoConfig, PBEntityXml)
public:
    std::int32_t activity_id() const { return activityId_; }
    void set_activity_id(std::int32_t v) { activityId_ = v; }
    const std::vector<ConfXinmoBossGroup>& boss_group() const { return bossGroup_; }
    std::vector<ConfXinmoBossGroup>* mutable_boss_group() { return &bossGroup_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t activityId_ = 0;
    std::vector<ConfXinmoBossGroup> bossGroup_;
};

}  // namespace zt
