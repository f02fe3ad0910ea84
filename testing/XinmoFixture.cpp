#include "testing/XinmoFixture.h"

#include "testing/ConfigContainerWriter.h"
#include "testing/ItemFixture.h"
#include "world/scene/ZtSceneManager.h"

namespace zt::testing {

ItemFixtureBuilder& AddDungeonScene(ItemFixtureBuilder& items, const DungeonSceneSpec& spec) {
    RowMessage client;
    client.String(1, spec.name).Int32(2, spec.type).String(3, spec.desc).String(4, spec.target).Int32(5, spec.suggest);
    return items.SheetRow(spec.id, "ConfScene", RowMessage().Int32(1, spec.id).Message(11, client).bytes(),
                          ZtSceneManager::SceneSheetName);
}

ConfigObject PowerStyleObject(std::string weak, std::string equal, std::string strong) {
    RowMessage map;
    map.String(2, weak).String(3, strong).String(4, equal);
    return {"ConfClientSetting", "ConfClientSetting", RowMessage().Message(22, map).bytes()};
}

ConfigObject XinmoConfigObject(const XinmoConfigSpec& spec) {
    RowMessage conf;
    conf.String(1, "ConfXinmoConfig").Int32(11, spec.activityId);
    for (const XinmoGroupSpec& group : spec.groups) {
        RowMessage row;
        row.Int32(1, group.groupId).String(2, group.name).Int32(3, group.levelNeed);
        for (const XinmoBossSpec& boss : group.bosses) {
            row.Message(4, RowMessage()
                               .Int32(1, boss.bossId)
                               .String(2, boss.icon)
                               .String(3, boss.name)
                               .Int32(4, boss.basic)
                               .Int32(5, boss.suggest)
                               .Int32(6, boss.sceneId));
        }
        conf.Message(12, row);
    }
    return {"ConfXinmoConfig", "ConfXinmoConfig", conf.bytes()};
}

pb::PBXinmoGroup XinmoGroup(std::int32_t groupId, std::vector<std::pair<std::int32_t, bool>> bosses, bool unlocked,
                            pb::EXinmoAwardState awardState, std::vector<std::int32_t> award) {
    pb::PBXinmoGroup group;
    group.set_group_id(groupId);
    group.set_unlocked(unlocked);
    group.set_award_state(awardState);
    for (const auto& boss : bosses) {
        pb::PBXinmoBoss* entry = group.add_boss_list();
        entry->set_boss_id(boss.first);
        entry->set_defeated(boss.second);
    }
    for (std::int32_t tpl : award) {
        pb::PBPropsInfo* info = group.mutable_award()->add_props_list();
        info->set_tpl_id(tpl);
        info->set_item_num(1);
    }
    return group;
}

}  // namespace zt::testing
