/*
 * Answers skill requests for a fake game server and keeps the little state a fight needs. Install
 * registers two handlers: the skill handler echoes the request, lets ReportFor work out the hits
 * and store the new HP, then derives the caster's fight status from that HP; the level handler
 * counts levels up. HP, levels and fight flags are guarded by mutex_. The public settings are read
 * without it, so set them before requests arrive.
 */
#include "testing/FightServerScript.h"

#include <algorithm>

#include "protocol/ids/scene.pb.h"
#include "protocol/messages/fight.pb.h"
#include "protocol/messages/scene_entity.pb.h"
#include "protocol/records/fight.pb.h"

namespace zt::testing {

namespace {
// Parameters are positional: they are written in the order given, so callers must keep the order
// each action type expects.
void Add(pb::PBFightReport& report, pb::EFightAction type, std::int32_t src, std::vector<std::int32_t> params) {
    pb::PBFightAction* action = report.add_action_list();
    action->set_action_type(type);
    action->set_src(src);
    for (std::int32_t p : params) action->add_param(p);
}
}  // namespace

pb::PBSkillInfoList FightServerScript::DemoSkillList() {
    pb::PBSkillInfoList list;
    pb::PBUserSkillInfo* skill = list.add_skilllist();
    skill->set_secial_id(DemoSkill);
    skill->set_level(1);
    skill->set_slot(1);
    return list;
}

pb::PBEntity FightServerScript::DemoMonsterEntity() {
    pb::PBEntity monster;
    monster.set_entity_id(DemoMonster);
    monster.set_entity_type(2);
    monster.set_template_id(static_cast<std::uint32_t>(DemoMonsterTemplate));
    monster.set_fight_mode(pb::FIGHT_MODE_KILL);
    monster.mutable_position()->set_x(43);
    monster.mutable_position()->set_z(40);
    // Maximum and current HP start equal at 1000, the same constant SetUpDemo stores, so the
    // entity and the first report agree.
    for (auto type : {pb::EVIEW_DATA_MAX_HP, pb::EVIEW_DATA_CUR_HP}) {
        pb::PBViewData* view = monster.add_view_data();
        view->set_data_type(type);
        view->set_data_value(DemoMonsterHp);
    }
    return monster;
}

void FightServerScript::SetUpDemo() {
    // Keyed by the server id 300, not the 1300 that DemoSkillList sends. A request for skill 300
    // at stage 1 gives logic 8101 + 1 = 8102.
    logicBySkill[DemoServerSkill] = DemoLogic;
    SetHp(DemoMonster, DemoMonsterHp);
    selfBuffId = DemoSelfBuff;
    fightStatus = true;
}

void FightServerScript::SetHp(std::int32_t entityId, std::int32_t hp) {
    std::lock_guard lock(mutex_);
    hp_[entityId] = hp;
}

// An unknown entity yields defaultHp without being stored. The lock is taken here and is not
// recursive, so never call this or SetHp while holding mutex_.
std::int32_t FightServerScript::Hp(std::int32_t entityId) const {
    std::lock_guard lock(mutex_);
    auto it = hp_.find(entityId);
    return it == hp_.end() ? defaultHp : it->second;
}

std::string FightServerScript::ReportFor(const std::string& requestBody) {
    pb::PBMsgUseSkillRequest request;
    request.ParseFromString(requestBody);
    const std::int32_t actor = request.actor_id();
    const std::int32_t target = request.target_id();
    auto it = logicBySkill.find(request.skill_id());
    // The stage is added after the lookup, so it also counts for an unmapped skill: id 300 at
    // stage 2 becomes 302.
    const std::int32_t logic = (it == logicBySkill.end() ? request.skill_id() : it->second) + request.skill_stage();
    std::int32_t hp = Hp(target);
    pb::PBFightReport report;
    Add(report, pb::CAST_SKILL_BEGIN, actor, {logic, target});
    Add(report, pb::APPLY_SKILL, actor, {logic});
    // HP stops at 0 but the action still names the full hit. With the default hits, 1000 HP goes
    // to 880 and then 700, while 200 HP goes to 80 and then 0.
    hp = std::max(0, hp - firstHit);
    Add(report, pb::DAMAGE, actor, {target, pb::DAMAGE_NORAML, firstHit, hp});
    hp = std::max(0, hp - secondHit);
    Add(report, pb::DAMAGE, actor, {target, pb::DAMAGE_CRIT, secondHit, hp});
    Add(report, pb::BUFF_ADD, actor, {target, buffIdentify, buffId, buffMs, buffMs, 1});
    if (selfBuffId != 0) Add(report, pb::BUFF_ADD, actor, {actor, selfBuffIdentify, selfBuffId, buffMs, buffMs, 1});
    SetHp(target, hp);
    return report.SerializeAsString();
}

// Both handlers capture this object, so it must outlive their use by the server.
void FightServerScript::Install(FakeGameServer& server) {
    server.AnswerRequest(769, [this](const FakeGameServer::ReceivedFrame& frame) {
        pb::PBMsgUseSkillRequest request;
        request.ParseFromString(frame.body);
        pb::PBMsgUseSkillResponse answer;
        answer.set_actor_id(request.actor_id());
        answer.set_target_id(request.target_id());
        answer.set_skill_id(request.skill_id());
        answer.set_skill_stage(request.skill_stage());
        std::vector<FakeGameServer::OutFrame> out{{770, answer.SerializeAsString()}};
        if (request.target_id() == 0) return out;
        // ReportFor stores the HP left after both hits, so it has to run before the fight status
        // is read from Hp below.
        out.push_back({ReportId, ReportFor(frame.body), FakeGameServer::ToEveryone});
        if (!fightStatus) return out;
        // In the fight while the target lives; out of it once it is down.
        const bool inFight = Hp(request.target_id()) > 0;
        bool changed = false;
        {
            std::lock_guard lock(mutex_);
            // A new caster starts as not fighting. A first cast that leaves the target alive
            // therefore sends a mode change, while one that kills it outright sends none.
            bool& fighting = fighting_[request.actor_id()];
            changed = fighting != inFight;
            fighting = inFight;
        }
        if (changed) {
            pb::PBMsgS2CEntityModeChange mode;
            mode.set_entity_id(request.actor_id());
            mode.set_modes(inFight ? 1 : 0);
            out.push_back({pb::ID_SCENE_ENTITY_UPDATE_MODE, mode.SerializeAsString(), FakeGameServer::ToEveryone});
        }
        return out;
    });
    server.AnswerRequest(773, [this](const FakeGameServer::ReceivedFrame& frame) {
        pb::PBMsgSkillLevelUpRequest request;
        request.ParseFromString(frame.body);
        pb::PBMsgSkillLevelUpResponse answer;
        answer.set_ret_code(0);
        answer.set_skill_id(request.skill_id());
        {
            std::lock_guard lock(mutex_);
            // A skill never set starts at 1 and is raised before it is sent, so its first answer
            // is 2; after SetSkillLevel with 4 it is 5.
            auto level = skillLevels_.try_emplace(request.skill_id(), 1).first;
            answer.set_skill_level(++level->second);
        }
        return std::vector<FakeGameServer::OutFrame>{{774, answer.SerializeAsString()}};
    });
}

void FightServerScript::SetSkillLevel(std::int32_t serverSkillId, std::int32_t level) {
    std::lock_guard lock(mutex_);
    skillLevels_[serverSkillId] = level;
}

}  // namespace zt::testing
