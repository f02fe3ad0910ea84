#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfSkill.h"
#include "config/RecordBases.h"

// Rule sheet of one skill stage.
namespace zt {

// Rule sheet of one skill stage: costs, cooldowns, range, target masks and areas.
class ConfSkillLogic : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfSkillLogic, PBIEntitySheet)
public:
    std::int32_t self_cd() const { return selfCd_; }
    void set_self_cd(std::int32_t v) { selfCd_ = v; }
    std::int32_t delay() const { return delay_; }
    void set_delay(std::int32_t v) { delay_ = v; }
    std::int32_t costmp() const { return costmp_; }
    void set_costmp(std::int32_t v) { costmp_ = v; }
    std::int32_t costhp() const { return costhp_; }
    void set_costhp(std::int32_t v) { costhp_ = v; }
    std::int32_t costap() const { return costap_; }
    void set_costap(std::int32_t v) { costap_ = v; }
    std::int32_t client_cd() const { return clientCd_; }
    void set_client_cd(std::int32_t v) { clientCd_ = v; }
    float maxrange() const { return maxrange_; }
    void set_maxrange(float v) { maxrange_ = v; }
    std::int32_t sing_time() const { return singTime_; }
    void set_sing_time(std::int32_t v) { singTime_ = v; }
    std::int32_t circle() const { return circle_; }
    void set_circle(std::int32_t v) { circle_ = v; }
    std::int32_t loop() const { return loop_; }
    void set_loop(std::int32_t v) { loop_ = v; }
    std::int32_t skill_show_id() const { return skillShowId_; }
    void set_skill_show_id(std::int32_t v) { skillShowId_ = v; }
    std::int32_t skill_group_id() const { return skillGroupId_; }
    void set_skill_group_id(std::int32_t v) { skillGroupId_ = v; }
    std::int32_t skill_id() const { return skillId_; }
    void set_skill_id(std::int32_t v) { skillId_ = v; }
    std::int32_t skill_stage() const { return skillStage_; }
    void set_skill_stage(std::int32_t v) { skillStage_ = v; }
    std::int32_t casttime() const { return castTime_; }
    void set_casttime(std::int32_t v) { castTime_ = v; }
    bool is_client_show() const { return isClientShow_; }
    void set_is_client_show(bool v) { isClientShow_ = v; }
    std::int32_t skill_type() const { return skillType_; }
    void set_skill_type(std::int32_t v) { skillType_ = v; }
    const std::string& break_option() const { return breakOption_; }
    void set_break_option(std::string v) { breakOption_ = std::move(v); }
    bool is_need_target() const { return isNeedTarget_; }
    void set_is_need_target(bool v) { isNeedTarget_ = v; }
    bool is_need_chase() const { return isNeedChase_; }
    void set_is_need_chase(bool v) { isNeedChase_ = v; }
    const std::string& relation_mask() const { return relationMask_; }
    void set_relation_mask(std::string v) { relationMask_ = std::move(v); }
    const std::string& status_mask() const { return statusMask_; }
    void set_status_mask(std::string v) { statusMask_ = std::move(v); }
    const std::string& entity_type_mask() const { return entityTypeMask_; }
    void set_entity_type_mask(std::string v) { entityTypeMask_ = std::move(v); }
    const std::string& creature_type_mask() const { return creatureTypeMask_; }
    void set_creature_type_mask(std::string v) { creatureTypeMask_ = std::move(v); }
    const std::vector<ConfSkillTargetActionInfo>& target_actions() const { return targetActions_; }
    std::vector<ConfSkillTargetActionInfo>* mutable_target_actions() { return &targetActions_; }
    const std::vector<std::int32_t>& need_cdlist() const { return needCdlist_; }
    std::vector<std::int32_t>* mutable_need_cdlist() { return &needCdlist_; }
    const std::vector<std::int32_t>& show_cdlist() const { return showCdlist_; }
    std::vector<std::int32_t>* mutable_show_cdlist() { return &showCdlist_; }
    const std::vector<ConfTodoCDInfo>& todo_cdlist() const { return todoCdlist_; }
    std::vector<ConfTodoCDInfo>* mutable_todo_cdlist() { return &todoCdlist_; }
    bool keep_range() const { return keepRange_; }
    void set_keep_range(bool v) { keepRange_ = v; }
    std::int32_t passive() const { return passive_; }
    void set_passive(std::int32_t v) { passive_ = v; }

    // The stage's own cooldown id: the first needed cooldown, 0 when none is listed.
    std::int32_t self_cdid() const;
    // The time of the third started cooldown (0 with fewer than three), as the stage data lays it out.
    float self_cdTime() const;
    // The longest time among the started cooldowns; 0 unless the stage lists cooldowns to show.
    float show_cd_time() const;
    // The time with which the stage starts that cooldown (the first entry of the id), 0 when it starts none.
    float GetCDTimeById(std::int32_t cdId) const;
    // Skill type of the first action list of the action entry; 8 when there is none.
    std::int32_t GetSkillType(std::int32_t index) const;
    // Area type of the action entry; 0 when there is no such entry or it carries no area.
    std::int32_t GetAreaType(std::int32_t index) const;
    // The area of every action entry in order, null where an entry carries none.
    std::vector<const ConfSkillAreaInfo*> GetAreaInfoList() const;
    // The started cooldown at the index, or null.
    const ConfTodoCDInfo* GetCDInfo(std::int32_t index) const;

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t selfCd_ = 0;
    std::int32_t delay_ = 0;
    std::int32_t costmp_ = 0;
    std::int32_t costhp_ = 0;
    std::int32_t costap_ = 0;
    std::int32_t clientCd_ = 0;
    float maxrange_ = 0;
    std::int32_t singTime_ = 0;
    std::int32_t circle_ = 0;
    std::int32_t loop_ = 0;
    std::int32_t skillShowId_ = 0;
    std::int32_t skillGroupId_ = 0;
    std::int32_t skillId_ = 0;
    std::int32_t skillStage_ = 0;
    std::int32_t castTime_ = 0;
    bool isClientShow_ = false;
    std::int32_t skillType_ = 0;
    std::string breakOption_;
    bool isNeedTarget_ = false;
    bool isNeedChase_ = false;
    std::string relationMask_;
    std::string statusMask_;
    std::string entityTypeMask_;
    std::string creatureTypeMask_;
    std::vector<ConfSkillTargetActionInfo> targetActions_;
    std::vector<std::int32_t> needCdlist_;
    std::vector<std::int32_t> showCdlist_;
    std::vector<ConfTodoCDInfo> todoCdlist_;
    bool keepRange_ = false;
    std::int32_t passive_ = 0;
};

}  // namespace zt
