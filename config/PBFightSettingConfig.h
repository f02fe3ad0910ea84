/*
 * Declares the fight settings: ranges, markers and colours in PBWarning, and a two-level tactics
 * list keyed by skill id and then by stage id. PBFightSettingConfig owns all of it, with optionals
 * for the single parts and a vector for the tactics. Most accessors return the stored value
 * unchanged. The exceptions are the two radius helpers, which replace unset values with a default,
 * and the colour accessors, which convert between a packed integer and Color32. The Find methods
 * return pointers into the vectors held here, so those live no longer than the entries.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"
#include "config/PBAutoFightSetting.h"
#include "platform/engine/Color32.h"

// Fight setting records.
namespace zt::ConfRuntime {

// Ranges, target markers, health-bar sprites and name colours (held by PBFightSettingConfig.warningInfo).
class PBWarning : public ConfRecord {
    ZT_CONF_RECORD(PBWarning, ConfRecord)
public:
    float radius() const { return radius_; }
    void set_radius(float v) { radius_ = v; }
    float change_target_radius() const { return changeTargetRadius_; }
    void set_change_target_radius(float v) { changeTargetRadius_ = v; }
    float lock_boss_dis() const { return lockBossDis_; }
    void set_lock_boss_dis(float v) { lockBossDis_ = v; }
    float lock_player_dis() const { return lockPlayerDis_; }
    void set_lock_player_dis(float v) { lockPlayerDis_ = v; }
    float find_range() const { return findRange_; }
    void set_find_range(float v) { findRange_ = v; }
    std::int32_t max_find_player_num() const { return maxFindPlayerNum_; }
    void set_max_find_player_num(std::int32_t v) { maxFindPlayerNum_ = v; }
    std::int32_t friend_circle_id() const { return friendCircleId_; }
    void set_friend_circle_id(std::int32_t v) { friendCircleId_ = v; }
    std::int32_t enemy_circle_id() const { return enemyCircleId_; }
    void set_enemy_circle_id(std::int32_t v) { enemyCircleId_ = v; }
    const std::string& friend_bar_name() const { return friendBarName_; }
    void set_friend_bar_name(std::string v) { friendBarName_ = std::move(v); }
    const std::string& enemy_bar_name() const { return enemyBarName_; }
    void set_enemy_bar_name(std::string v) { enemyBarName_ = std::move(v); }
    const std::string& teammate_bar_name() const { return teammateBarName_; }
    void set_teammate_bar_name(std::string v) { teammateBarName_ = std::move(v); }
    const std::string& slaughter_bar_name() const { return slaughterBarName_; }
    void set_slaughter_bar_name(std::string v) { slaughterBarName_ = std::move(v); }
    // The accessors with a leading underscore carry the packed integer as stored; those without it
    // convert to and from Color32. Both work on one field, so a colour set through either is seen
    // through the other.
    std::int32_t _teammate_name_color() const { return teammateNameColor_; }
    void set__teammate_name_color(std::int32_t v) { teammateNameColor_ = v; }
    std::int32_t _slaughter_color() const { return slaughterColor_; }
    void set__slaughter_color(std::int32_t v) { slaughterColor_ = v; }
    std::int32_t _friend_name_color() const { return friendNameColor_; }
    void set__friend_name_color(std::int32_t v) { friendNameColor_ = v; }
    std::int32_t _enemy_name_color() const { return enemyNameColor_; }
    void set__enemy_name_color(std::int32_t v) { enemyNameColor_ = v; }

    // Unpacks on each call and returns a copy, so editing the returned colour has no effect until
    // it goes through the setter.
    engine::Color32 teammate_name_color() const { return UnpackColor(teammateNameColor_); }
    void set_teammate_name_color(const engine::Color32& c) { teammateNameColor_ = PackColor(c); }
    engine::Color32 slaughter_color() const { return UnpackColor(slaughterColor_); }
    void set_slaughter_color(const engine::Color32& c) { slaughterColor_ = PackColor(c); }
    engine::Color32 friend_name_color() const { return UnpackColor(friendNameColor_); }
    void set_friend_name_color(const engine::Color32& c) { friendNameColor_ = PackColor(c); }
    engine::Color32 enemy_name_color() const { return UnpackColor(enemyNameColor_); }
    void set_enemy_name_color(const engine::Color32& c) { enemyNameColor_ = PackColor(c); }
    // Readers treat 0 or less as unset.
    float WarningRadius() const { return radius_ > 0 ? radius_ : 20.0f; }
    // Falls back to 6 for 0 and for negative values, while 2.5 is returned as it is. The test is
    // written as "> 0", so NaN also gets the default. change_target_radius() still returns the raw
    // value, without the fallback.
    float ChangeTargetRadius() const { return changeTargetRadius_ > 0 ? changeTargetRadius_ : 6.0f; }
    static engine::Color32 UnpackColor(std::int32_t packed);
    // Packing and then unpacking returns the same four components, and every 32-bit value survives
    // the opposite trip, since each of the four bytes has its own place.
    static std::int32_t PackColor(const engine::Color32& c);

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The default of 0 is what WarningRadius() takes as unset and turns into 20. Changing this
    // initial value would bypass that fallback.
    float radius_ = 0;
    float changeTargetRadius_ = 0;
    // Unlike the two radii above, this and the next two ranges have no fallback helper, so their
    // readers see a plain 0 when nothing was set.
    float lockBossDis_ = 0;
    float lockPlayerDis_ = 0;
    float findRange_ = 0;
    std::int32_t maxFindPlayerNum_ = 0;
    std::int32_t friendCircleId_ = 0;
    std::int32_t enemyCircleId_ = 0;
    std::string friendBarName_;
    std::string enemyBarName_;
    std::string teammateBarName_;
    std::string slaughterBarName_;
    // A colour never set is 0, which unpacks to zero in all four components, alpha included. It is
    // therefore not opaque black.
    std::int32_t teammateNameColor_ = 0;
    std::int32_t slaughterColor_ = 0;
    std::int32_t friendNameColor_ = 0;
    std::int32_t enemyNameColor_ = 0;
};

// How the automatic battle uses one stage of a skill.
class PBAutoFightTacticsInfo : public ConfRecord {
    ZT_CONF_RECORD(PBAutoFightTacticsInfo, ConfRecord)
public:
    std::int32_t skill_logic_id() const { return skillLogicId_; }
    void set_skill_logic_id(std::int32_t v) { skillLogicId_ = v; }
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    float param1() const { return param1_; }
    void set_param1(float v) { param1_ = v; }
    bool ischase() const { return isChase_; }
    void set_ischase(bool v) { isChase_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The key for PBAutoFightTactics::FindInfo. Uniqueness is not enforced, and a later entry with
    // the same id is never returned by that search.
    std::int32_t skillLogicId_ = 0;
    std::int32_t type_ = 0;
    float param1_ = 0;
    bool isChase_ = false;
};

// The tactics of one skill.
class PBAutoFightTactics : public ConfRecord {
    ZT_CONF_RECORD(PBAutoFightTactics, ConfRecord)
public:
    std::int32_t skill_id() const { return skillId_; }
    void set_skill_id(std::int32_t v) { skillId_ = v; }
    const std::vector<PBAutoFightTacticsInfo>& info() const { return info_; }
    // Pointers returned by FindInfo refer to elements of this vector. Adding or removing entries
    // can leave them dangling, so search again after an edit.
    std::vector<PBAutoFightTacticsInfo>* mutable_info() { return &info_; }

    // First entry for the stage; null when none.
    const PBAutoFightTacticsInfo* FindInfo(std::int32_t skillLogicId) const;

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t skillId_ = 0;
    std::vector<PBAutoFightTacticsInfo> info_;
};

// The fight settings of the player.
class PBFightSettingConfig : public PBEntityXml {
    ZT_CONF_RECORD(PBFightSettingConfig, PBEntityXml)
public:
    const PBWarning* warninginfo() const { return warningInfo_ ? &*warningInfo_ : nullptr; }
    bool has_warninginfo() const { return warningInfo_.has_value(); }
    // Creates the record if it is missing, after which has_warninginfo() is true. The new record
    // has radius 0, so WarningRadius() on it gives 20.
    PBWarning* mutable_warninginfo() {
        if (!warningInfo_) warningInfo_.emplace();
        return &*warningInfo_;
    }
    // Null when the settings are absent; this differs from a present record that holds only
    // defaults.
    const ::zt::PBAutoFightSetting* autofight() const { return autoFight_ ? &*autoFight_ : nullptr; }
    bool has_autofight() const { return autoFight_.has_value(); }
    ::zt::PBAutoFightSetting* mutable_autofight() {
        if (!autoFight_) autoFight_.emplace();
        return &*autoFight_;
    }
    const std::vector<PBAutoFightTactics>& tactics() const { return tactics_; }
    // Growing the list may move the tactics and the info vectors inside them, so fetch results of
    // FindTactics again afterwards.
    std::vector<PBAutoFightTactics>* mutable_tactics() { return &tactics_; }

    // First entry of the skill; null when none.
    const PBAutoFightTactics* FindTactics(std::int32_t skillId) const;

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<PBWarning> warningInfo_;
    std::optional<::zt::PBAutoFightSetting> autoFight_;
    // Kept in the order in which entries were added, which matters when a skill id occurs twice.
    std::vector<PBAutoFightTactics> tactics_;
};

}  // namespace zt::ConfRuntime
