/*
 * Declares the scene configuration records as value-holding classes: three are rows built on
 * PBIEntitySheet, and the rest are ConfRecord pieces nested inside them. Numbers start at 0,
 * strings and lists start empty, and single nested records are std::optional, so only those can
 * tell absent from default. Records are filled through MergeField or by hand through the set_ and
 * mutable_ methods, and read through const accessors that return null for an absent nested record.
 * Because std::optional members need complete types, each nested class is declared above the class
 * that holds it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// The runtime's scene rows: scene, scene resource and scene expansion.
namespace zt::ConfRuntime {

// Where a scene is and what runs in it (held by ConfScene.scene_info).
class SceneInfo : public ConfRecord {
    // Repeats the class name and the base from the class head; the two places have to change
    // together. The access label after it is written out, so the members below do not depend on
    // the access the macro leaves behind.
    ZT_CONF_RECORD(SceneInfo, ConfRecord)
public:
    std::int32_t map_id() const { return mapId_; }
    void set_map_id(std::int32_t v) { mapId_ = v; }
    std::int32_t expand_id() const { return expandId_; }
    void set_expand_id(std::int32_t v) { expandId_ = v; }
    std::int32_t alive_time() const { return aliveTime_; }
    void set_alive_time(std::int32_t v) { aliveTime_ = v; }
    const std::string& lua_name() const { return luaName_; }
    // Takes the string by value and moves it in, so a temporary is handed over without a copy,
    // while a named string passed as it is stays unchanged in the caller.
    void set_lua_name(std::string v) { luaName_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The = 0 matters: without it a field missing from the data could leave an indeterminate
    // number. With it, missing and 0 look the same to callers, and there is no has_map_id() to
    // tell them apart.
    std::int32_t mapId_ = 0;
    std::int32_t expandId_ = 0;
    std::int32_t aliveTime_ = 0;
    std::string luaName_;
};

// The runtime's scene row by id; not the scene subsystem's ConfScene.
class ConfScene : public PBIEntitySheet {
    // Unlike SceneInfo this derives from PBIEntitySheet, so it has that class's fields besides the
    // ones below; its MergeField and AppendFields both call on to it.
    ZT_CONF_RECORD(ConfScene, PBIEntitySheet)
public:
    const std::string& scene_name() const { return sceneName_; }
    void set_scene_name(std::string v) { sceneName_ = std::move(v); }
    std::int32_t scene_type() const { return sceneType_; }
    void set_scene_type(std::int32_t v) { sceneType_ = v; }
    std::int32_t resource_id() const { return resourceId_; }
    void set_resource_id(std::int32_t v) { resourceId_ = v; }
    // Null means the row has no scene_info, so check it, or has_scene_info(), before use. The
    // pointer leads into this row and must not be deleted or kept beyond the row's life.
    const SceneInfo* scene_info() const { return sceneInfo_ ? &*sceneInfo_ : nullptr; }
    bool has_scene_info() const { return sceneInfo_.has_value(); }
    // Asking for the mutable pointer already makes the record present: after mutable_scene_info()
    // with nothing set, has_scene_info() is true and the nested map_id() gives 0. Use scene_info()
    // when only reading.
    SceneInfo* mutable_scene_info() {
        // Creates the nested record on first use only. Calling emplace() without the test would
        // replace an existing SceneInfo with a fresh one and lose its values, and dereferencing an
        // empty optional is undefined behaviour.
        if (!sceneInfo_) sceneInfo_.emplace();
        return &*sceneInfo_;
    }
    const std::string& music() const { return music_; }
    void set_music(std::string v) { music_ = std::move(v); }
    std::int32_t cinema_id() const { return cinemaId_; }
    void set_cinema_id(std::int32_t v) { cinemaId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string sceneName_;
    std::int32_t sceneType_ = 0;
    std::int32_t resourceId_ = 0;
    std::optional<SceneInfo> sceneInfo_;
    std::string music_;
    std::int32_t cinemaId_ = 0;
};

// Map sizes and images of one scene, by id.
class ConfSceneResource : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfSceneResource, PBIEntitySheet)
public:
    const std::string& show_name() const { return showName_; }
    void set_show_name(std::string v) { showName_ = std::move(v); }
    // Sizes are signed and stored unchecked, so 0 from a row that leaves them out, or a negative
    // number, reaches the caller; test before dividing by width or height.
    std::int32_t width() const { return width_; }
    void set_width(std::int32_t v) { width_ = v; }
    std::int32_t height() const { return height_; }
    void set_height(std::int32_t v) { height_ = v; }
    const std::string& obs_file() const { return obsFile_; }
    void set_obs_file(std::string v) { obsFile_ = std::move(v); }
    const std::string& scene_name() const { return sceneName_; }
    void set_scene_name(std::string v) { sceneName_ = std::move(v); }
    const std::string& minimap() const { return minimap_; }
    void set_minimap(std::string v) { minimap_ = std::move(v); }
    const std::string& big_map() const { return bigMap_; }
    void set_big_map(std::string v) { bigMap_ = std::move(v); }
    std::int32_t mini_w() const { return miniW_; }
    void set_mini_w(std::int32_t v) { miniW_ = v; }
    std::int32_t big_w() const { return bigW_; }
    void set_big_w(std::int32_t v) { bigW_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string showName_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::string obsFile_;
    std::string sceneName_;
    std::string minimap_;
    std::string bigMap_;
    std::int32_t miniW_ = 0;
    std::int32_t bigW_ = 0;
};

// Nested row.
class ConfEnterConditionItem : public ConfRecord {
    ZT_CONF_RECORD(ConfEnterConditionItem, ConfRecord)
public:
    // The parameters carry no meaning inside this class; type and param1 to param4 are stored side
    // by side and not interpreted here.
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    std::int32_t param1() const { return param1_; }
    void set_param1(std::int32_t v) { param1_ = v; }
    std::int32_t param2() const { return param2_; }
    void set_param2(std::int32_t v) { param2_ = v; }
    std::int32_t param3() const { return param3_; }
    void set_param3(std::int32_t v) { param3_ = v; }
    std::int32_t param4() const { return param4_; }
    void set_param4(std::int32_t v) { param4_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t type_ = 0;
    std::int32_t param1_ = 0;
    std::int32_t param2_ = 0;
    std::int32_t param3_ = 0;
    std::int32_t param4_ = 0;
};

// Nested row.
class ConfEnterCondition : public ConfRecord {
    ZT_CONF_RECORD(ConfEnterCondition, ConfRecord)
public:
    // Returns the list by reference; there is no has_condition(), so a record without conditions
    // simply has an empty vector.
    const std::vector<ConfEnterConditionItem>& condition() const { return condition_; }
    // Not null, since it points at the member. Growing the vector through it may move the items,
    // which invalidates item references and iterators taken earlier from condition().
    std::vector<ConfEnterConditionItem>* mutable_condition() { return &condition_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfEnterConditionItem> condition_;
};

// Nested row.
class ConfPlayerHP : public ConfRecord {
    ZT_CONF_RECORD(ConfPlayerHP, ConfRecord)
public:
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    std::int32_t hp_percent() const { return hpPercent_; }
    // Stores any int32 as given: set_hp_percent(150) makes hp_percent() return 150. Limits, if
    // wanted, belong in the calling code.
    void set_hp_percent(std::int32_t v) { hpPercent_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t type_ = 0;
    std::int32_t hpPercent_ = 0;
};

// Nested row.
class ConfMove : public ConfRecord {
    ZT_CONF_RECORD(ConfMove, ConfRecord)
public:
    std::int32_t show_btn() const { return showBtn_; }
    void set_show_btn(std::int32_t v) { showBtn_ = v; }
    // An int32, not a bool. A message without the field gives 0, the same as one that sends 0,
    // though a missing ConfMove as a whole can be seen with ConfPlayerAction::has_move().
    std::int32_t is_can_move() const { return isCanMove_; }
    void set_is_can_move(std::int32_t v) { isCanMove_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t showBtn_ = 0;
    std::int32_t isCanMove_ = 0;
};

// Nested row.
class ConfShowSkill : public ConfRecord {
    ZT_CONF_RECORD(ConfShowSkill, ConfRecord)
public:
    std::int32_t show_btn() const { return showBtn_; }
    void set_show_btn(std::int32_t v) { showBtn_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t showBtn_ = 0;
};

// Nested row.
class ConfNeedCamp : public ConfRecord {
    ZT_CONF_RECORD(ConfNeedCamp, ConfRecord)
public:
    // Wrapping the single number in a record lets ConfPlayerCamp hold a list of these entries,
    // each merged and written as text by its own class.
    std::int32_t camp() const { return camp_; }
    void set_camp(std::int32_t v) { camp_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t camp_ = 0;
};

// Nested row.
class ConfPlayerCamp : public ConfRecord {
    ZT_CONF_RECORD(ConfPlayerCamp, ConfRecord)
public:
    // Kept apart from need_camp: neither the setter nor the merge compares the two, so a
    // default_idx of 3 beside a two-entry or empty list is stored as is.
    std::int32_t default_idx() const { return defaultIdx_; }
    void set_default_idx(std::int32_t v) { defaultIdx_ = v; }
    const std::vector<ConfNeedCamp>& need_camp() const { return needCamp_; }
    std::vector<ConfNeedCamp>* mutable_need_camp() { return &needCamp_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t defaultIdx_ = 0;
    std::vector<ConfNeedCamp> needCamp_;
};

// Nested row.
class ConfPetEntity : public ConfRecord {
    ZT_CONF_RECORD(ConfPetEntity, ConfRecord)
public:
    std::int32_t summon() const { return summon_; }
    void set_summon(std::int32_t v) { summon_ = v; }
    std::int32_t default_summon() const { return defaultSummon_; }
    void set_default_summon(std::int32_t v) { defaultSummon_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t summon_ = 0;
    std::int32_t defaultSummon_ = 0;
};

// Nested row.
class ConfTrumpEntity : public ConfRecord {
    // Same fields as ConfPetEntity but a distinct type, so the compiler rejects a pet record where
    // a trump record is expected. Keep the layouts in step by hand; what they share is ConfRecord,
    // which does not declare these fields for them.
    ZT_CONF_RECORD(ConfTrumpEntity, ConfRecord)
public:
    std::int32_t summon() const { return summon_; }
    void set_summon(std::int32_t v) { summon_ = v; }
    std::int32_t default_summon() const { return defaultSummon_; }
    void set_default_summon(std::int32_t v) { defaultSummon_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t summon_ = 0;
    std::int32_t defaultSummon_ = 0;
};

// Nested row.
class ConfMountEntity : public ConfRecord {
    ZT_CONF_RECORD(ConfMountEntity, ConfRecord)
public:
    std::int32_t summon() const { return summon_; }
    void set_summon(std::int32_t v) { summon_ = v; }
    std::int32_t default_summon() const { return defaultSummon_; }
    void set_default_summon(std::int32_t v) { defaultSummon_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t summon_ = 0;
    std::int32_t defaultSummon_ = 0;
};

// Nested row.
class ConfOtherEntity : public ConfRecord {
    ZT_CONF_RECORD(ConfOtherEntity, ConfRecord)
public:
    // Returns null when there is no pet. That differs from a pet whose summon() is 0, which is
    // present and gives a usable pointer.
    const ConfPetEntity* pet() const { return pet_ ? &*pet_ : nullptr; }
    bool has_pet() const { return pet_.has_value(); }
    ConfPetEntity* mutable_pet() {
        if (!pet_) pet_.emplace();
        return &*pet_;
    }
    const ConfTrumpEntity* trump() const { return trump_ ? &*trump_ : nullptr; }
    bool has_trump() const { return trump_.has_value(); }
    ConfTrumpEntity* mutable_trump() {
        if (!trump_) trump_.emplace();
        return &*trump_;
    }
    const ConfMountEntity* mount() const { return mount_ ? &*mount_ : nullptr; }
    bool has_mount() const { return mount_.has_value(); }
    ConfMountEntity* mutable_mount() {
        if (!mount_) mount_.emplace();
        return &*mount_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfPetEntity> pet_;
    std::optional<ConfTrumpEntity> trump_;
    std::optional<ConfMountEntity> mount_;
};

// Nested row.
class ConfReviveType : public ConfRecord {
    ZT_CONF_RECORD(ConfReviveType, ConfRecord)
public:
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    std::int32_t param1() const { return param1_; }
    void set_param1(std::int32_t v) { param1_ = v; }
    std::int32_t param2() const { return param2_; }
    void set_param2(std::int32_t v) { param2_ = v; }
    std::int32_t param3() const { return param3_; }
    void set_param3(std::int32_t v) { param3_ = v; }
    std::int32_t param4() const { return param4_; }
    void set_param4(std::int32_t v) { param4_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t type_ = 0;
    std::int32_t param1_ = 0;
    std::int32_t param2_ = 0;
    std::int32_t param3_ = 0;
    std::int32_t param4_ = 0;
};

// Nested row.
class ConfRevive : public ConfRecord {
    ZT_CONF_RECORD(ConfRevive, ConfRecord)
public:
    const std::vector<ConfReviveType>& revive_type() const { return reviveType_; }
    // Points straight at the member, so edits such as clear() or push_back() take effect at once,
    // and clear() makes the list look just like one that had no entries.
    std::vector<ConfReviveType>* mutable_revive_type() { return &reviveType_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfReviveType> reviveType_;
};

// Nested row.
class ConfPlayerAction : public ConfRecord {
    ZT_CONF_RECORD(ConfPlayerAction, ConfRecord)
public:
    // The six parts are independent: each has its own null check, and a record that sets only move
    // gives null from the other five accessors.
    const ConfPlayerHP* player_hp() const { return playerHp_ ? &*playerHp_ : nullptr; }
    bool has_player_hp() const { return playerHp_.has_value(); }
    ConfPlayerHP* mutable_player_hp() {
        if (!playerHp_) playerHp_.emplace();
        return &*playerHp_;
    }
    const ConfMove* move() const { return move_ ? &*move_ : nullptr; }
    bool has_move() const { return move_.has_value(); }
    ConfMove* mutable_move() {
        if (!move_) move_.emplace();
        return &*move_;
    }
    const ConfShowSkill* skill() const { return skill_ ? &*skill_ : nullptr; }
    bool has_skill() const { return skill_.has_value(); }
    ConfShowSkill* mutable_skill() {
        if (!skill_) skill_.emplace();
        return &*skill_;
    }
    const ConfPlayerCamp* player_camp() const { return playerCamp_ ? &*playerCamp_ : nullptr; }
    bool has_player_camp() const { return playerCamp_.has_value(); }
    ConfPlayerCamp* mutable_player_camp() {
        if (!playerCamp_) playerCamp_.emplace();
        return &*playerCamp_;
    }
    const ConfOtherEntity* other_entity() const { return otherEntity_ ? &*otherEntity_ : nullptr; }
    bool has_other_entity() const { return otherEntity_.has_value(); }
    // Calls can be chained to build a path: on an empty ConfPlayerAction,
    // mutable_other_entity()->mutable_pet()->set_summon(1) creates two nested records and leaves
    // trump and mount absent.
    ConfOtherEntity* mutable_other_entity() {
        if (!otherEntity_) otherEntity_.emplace();
        return &*otherEntity_;
    }
    const ConfRevive* revive() const { return revive_ ? &*revive_ : nullptr; }
    bool has_revive() const { return revive_.has_value(); }
    ConfRevive* mutable_revive() {
        if (!revive_) revive_.emplace();
        return &*revive_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfPlayerHP> playerHp_;
    std::optional<ConfMove> move_;
    std::optional<ConfShowSkill> skill_;
    std::optional<ConfPlayerCamp> playerCamp_;
    std::optional<ConfOtherEntity> otherEntity_;
    std::optional<ConfRevive> revive_;
};

// Nested row.
class ConfLeaveWayTpl : public ConfRecord {
    ZT_CONF_RECORD(ConfLeaveWayTpl, ConfRecord)
public:
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    // to_scene and to_scene_point are plain int32 values with 0 as the default; nothing here
    // checks that a scene or point with that number exists.
    std::int32_t to_scene() const { return toScene_; }
    void set_to_scene(std::int32_t v) { toScene_ = v; }
    std::int32_t to_scene_point() const { return toScenePoint_; }
    void set_to_scene_point(std::int32_t v) { toScenePoint_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t type_ = 0;
    std::int32_t toScene_ = 0;
    std::int32_t toScenePoint_ = 0;
};

// Nested row.
class ConfLeaveDungeonWay : public ConfRecord {
    ZT_CONF_RECORD(ConfLeaveDungeonWay, ConfRecord)
public:
    // Check for null first: no accessor here falls back from one way to another, so a missing
    // complete is not replaced by tacit.
    const ConfLeaveWayTpl* complete() const { return complete_ ? &*complete_ : nullptr; }
    bool has_complete() const { return complete_.has_value(); }
    ConfLeaveWayTpl* mutable_complete() {
        if (!complete_) complete_.emplace();
        return &*complete_;
    }
    const ConfLeaveWayTpl* failed() const { return failed_ ? &*failed_ : nullptr; }
    bool has_failed() const { return failed_.has_value(); }
    ConfLeaveWayTpl* mutable_failed() {
        if (!failed_) failed_.emplace();
        return &*failed_;
    }
    const ConfLeaveWayTpl* tacit() const { return tacit_ ? &*tacit_ : nullptr; }
    bool has_tacit() const { return tacit_.has_value(); }
    ConfLeaveWayTpl* mutable_tacit() {
        if (!tacit_) tacit_.emplace();
        return &*tacit_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Three members of one type, so a mix-up between them compiles; the names and the field
    // numbers 1, 2 and 3 in MergeField are all that separates them.
    std::optional<ConfLeaveWayTpl> complete_;
    std::optional<ConfLeaveWayTpl> failed_;
    std::optional<ConfLeaveWayTpl> tacit_;
};

// Nested row.
class ConfInviteTpl : public ConfRecord {
    ZT_CONF_RECORD(ConfInviteTpl, ConfRecord)
public:
    std::int32_t need_invite() const { return needInvite_; }
    void set_need_invite(std::int32_t v) { needInvite_ = v; }
    // The number is kept without a unit or a range check, and 0 is also what a message without the
    // field gives.
    std::int32_t over_time() const { return overTime_; }
    void set_over_time(std::int32_t v) { overTime_ = v; }
    std::int32_t over_time_do() const { return overTimeDo_; }
    void set_over_time_do(std::int32_t v) { overTimeDo_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t needInvite_ = 0;
    std::int32_t overTime_ = 0;
    std::int32_t overTimeDo_ = 0;
};

// Entry, behaviour and exit rules of one scene, by id.
class ConfSceneExpand : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfSceneExpand, PBIEntitySheet)
public:
    std::int32_t enter_default_point() const { return enterDefaultPoint_; }
    void set_enter_default_point(std::int32_t v) { enterDefaultPoint_ = v; }
    // Null if the row has no such part. A present enter_condition with an empty condition() list
    // is a different state, and a reader has to handle both.
    const ConfEnterCondition* enter_condition() const { return enterCondition_ ? &*enterCondition_ : nullptr; }
    bool has_enter_condition() const { return enterCondition_.has_value(); }
    ConfEnterCondition* mutable_enter_condition() {
        if (!enterCondition_) enterCondition_.emplace();
        return &*enterCondition_;
    }
    const ConfPlayerAction* player_action() const { return playerAction_ ? &*playerAction_ : nullptr; }
    bool has_player_action() const { return playerAction_.has_value(); }
    ConfPlayerAction* mutable_player_action() {
        // Without this test a second call would wipe what the first one had set. With it,
        // mutable_player_action()->mutable_move() followed by
        // mutable_player_action()->mutable_skill() leaves both parts in place.
        if (!playerAction_) playerAction_.emplace();
        return &*playerAction_;
    }
    const ConfLeaveDungeonWay* leave_dungeon_way() const { return leaveDungeonWay_ ? &*leaveDungeonWay_ : nullptr; }
    bool has_leave_dungeon_way() const { return leaveDungeonWay_.has_value(); }
    ConfLeaveDungeonWay* mutable_leave_dungeon_way() {
        if (!leaveDungeonWay_) leaveDungeonWay_.emplace();
        return &*leaveDungeonWay_;
    }
    // A non-null result only says that the record exists; its need_invite() may still be 0, so
    // test the pointer first and the value after it.
    const ConfInviteTpl* invite() const { return invite_ ? &*invite_ : nullptr; }
    bool has_invite() const { return invite_.has_value(); }
    ConfInviteTpl* mutable_invite() {
        if (!invite_) invite_.emplace();
        return &*invite_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t enterDefaultPoint_ = 0;
    // These four are held by value, so they are destroyed with the row, and pointers obtained from
    // the accessors above become invalid at that moment.
    std::optional<ConfEnterCondition> enterCondition_;
    std::optional<ConfPlayerAction> playerAction_;
    std::optional<ConfLeaveDungeonWay> leaveDungeonWay_;
    std::optional<ConfInviteTpl> invite_;
};

}  // namespace zt::ConfRuntime
