#include "testing/WildBossFixture.h"

#include "testing/ConfigContainerWriter.h"
#include "testing/ItemFixture.h"

namespace zt::testing {

ConfigObject WildBossConfigObject(const WildBossConfigSpec& spec) {
    RowMessage conf;
    conf.String(1, "ConfWildBossConfig");
    for (const WildBossItemSpec& item : spec.items) {
        RowMessage row;
        row.Int32(1, item.sceneId).Int32(2, item.bossId).Float(3, item.x).Float(3, item.y).Float(3, item.z);
        if (!item.flushTime.empty()) row.String(4, item.flushTime);
        if (!item.bossDesc.empty()) row.String(5, item.bossDesc);
        if (!item.icon.empty()) row.String(6, item.icon);
        row.Int32(7, item.weight);
        if (!item.style.empty()) row.String(8, item.style);
        conf.Message(12, row);
    }
    conf.Float(13, spec.distance).Int32(14, spec.ruleId);
    return {"ConfWildBossConfig", "ConfWildBossConfig", conf.bytes()};
}

ItemFixtureBuilder& AddBossSheetRow(ItemFixtureBuilder& items, std::int32_t id, const std::string& name,
                                    std::int32_t level) {
    RowMessage row;
    row.Int32(1, id).Int32(21, level).Int32(24, 1).Message(102, RowMessage().String(1, name));
    return items.SheetRow(id, "ConfCharacterSheet", row.bytes(), "ConfCharacterSheet");
}

pb::PBWildBossData WildBossLine(const WildBossLineSpec& spec) {
    pb::PBWildBossData data;
    data.set_boss_id(spec.bossId);
    data.set_line_id(spec.lineId);
    data.set_state(spec.state);
    data.set_cur_hp(spec.curHp);
    data.set_max_hp(spec.maxHp);
    data.set_scene_id(spec.sceneId);
    data.set_next_appear_time(spec.nextAppear);
    if (!spec.rewards.empty()) {
        pb::PBPropsList* rewards = data.mutable_rewards();
        for (std::int32_t tpl : spec.rewards) {
            pb::PBPropsInfo* info = rewards->add_props_list();
            info->set_tpl_id(tpl);
            info->set_item_num(1);
        }
    }
    return data;
}

pb::PBWildBossState WildBossLineState(std::int32_t bossId, std::int32_t lineId, std::int32_t state) {
    pb::PBWildBossState record;
    record.set_boss_id(bossId);
    record.set_line_id(lineId);
    record.set_state(state);
    return record;
}

pb::PBWildBossDamage WildBossDamage(std::int32_t rank, std::int32_t percent, std::string guild, std::string role,
                                    std::string team) {
    pb::PBWildBossDamage record;
    record.set_rank(rank);
    record.set_damage_percent(percent);
    record.set_guild_name(std::move(guild));
    record.set_role_name(std::move(role));
    record.set_team_name(std::move(team));
    return record;
}

}  // namespace zt::testing
