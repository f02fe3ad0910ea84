#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "protocol/records/entity.pb.h"
#include "protocol/records/skill.pb.h"
#include "testing/FakeGameServer.h"

namespace zt::testing {

// The fight's side of a loopback game server: each use-skill request (769)
// is answered with 770 (code 0) and broadcast as a fight report (775):
//   CAST_SKILL_BEGIN (stage logic, target), APPLY_SKILL (stage logic),
//   DAMAGE (normal, `firstHit`) and DAMAGE (crit, `secondHit`) on the target
//   with the HP the server keeps for it, then BUFF_ADD of `buffId` for
//   `buffMs` on the target (instance id `buffIdentify`), and with a
//   `selfBuffId` set, BUFF_ADD of that buff for `buffMs` on the caster.
// A request without a target gets the 770 alone. The stage logic is
// `logicBySkill[skill id]` (the skill id itself when absent) plus the stage.
// Each level-up request (773) is answered with 774 (code 0) and the skill's
// next level, counted from `SetSkillLevel` (1 for a skill never set).
// With `fightStatus` set, a caster hitting a target enters the fight status
// (537, modes 1) and leaves it (537, modes 0) once that target's HP is 0.
//   FightServerScript fight;
//   fight.SetHp(2001, 1000);
//   fight.Install(server);
class FightServerScript {
public:
    static constexpr int ReportId = 775;
    // The demo's fight: skill 1300 (group 5300, server id 300, stage logic
    // 8101, a projectile of fly set 910) in slot 1, and a hostile monster of
    // template 7000 beside the place the demo scene puts the player.
    static constexpr std::int32_t DemoSkill = 1300, DemoSkillGroup = 5300, DemoServerSkill = 300, DemoLogic = 8101;
    static constexpr std::int32_t DemoExpress = 900, DemoFlySet = 910, DemoBuff = 4001;
    // The buff the demo's cast leaves on the caster, which the HUD's buff row shows.
    static constexpr std::int32_t DemoSelfBuff = 4002;
    // The expression's effects: a hand effect on the caster while it casts
    // and a bolt on the projectile, each one particle prefab of the demo's bundles.
    static constexpr std::int32_t DemoCastFxSet = 920, DemoBoltFxSet = 921, DemoCastEffect = 930, DemoBoltEffect = 931;
    static constexpr const char* DemoCastFxName = "fx_demo_cast";
    static constexpr const char* DemoBoltFxName = "fx_demo_bolt";
    static constexpr std::int32_t DemoMonster = 5201, DemoMonsterTemplate = 7000, DemoMonsterHp = 1000;
    static pb::PBSkillInfoList DemoSkillList();
    static pb::PBEntity DemoMonsterEntity();
    // Answers the demo skill with its stage logic, keeps the monster's HP,
    // buffs the caster and puts it in the fight status while the monster lives.
    void SetUpDemo();

    std::int32_t firstHit = 120;
    std::int32_t secondHit = 180;
    std::int32_t buffId = DemoBuff;
    std::int32_t buffIdentify = 71;
    std::int32_t buffMs = 5000;
    std::int32_t selfBuffId = 0;
    std::int32_t selfBuffIdentify = 72;
    std::int32_t defaultHp = 1000;
    std::map<std::int32_t, std::int32_t> logicBySkill;
    bool fightStatus = false;

    // The level the server holds for a skill (server id) before its next level-up.
    void SetSkillLevel(std::int32_t serverSkillId, std::int32_t level);
    // The target's HP before the next hit.
    void SetHp(std::int32_t entityId, std::int32_t hp);
    std::int32_t Hp(std::int32_t entityId) const;
    void Install(FakeGameServer& server);
    // The report the script sends for one request body (the HP kept moves on).
    std::string ReportFor(const std::string& requestBody);

private:
    mutable std::mutex mutex_;
    std::map<std::int32_t, std::int32_t> hp_;
    std::map<std::int32_t, std::int32_t> skillLevels_;
    std::map<std::int32_t, bool> fighting_;
};

}  // namespace zt::testing
