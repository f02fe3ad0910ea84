/*
 * Prepares what window tests need from two sides: configuration bytes to append to an encoded
 * activities object, and engine state such as registered scripts, a list prefab and a local
 * player. Registration has to come before prefabs using those scripts are instantiated.
 */
#include "testing/ActivityPanelFixture.h"

#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/records/entity.pb.h"
#include "shell/GameScripts.h"
#include "testing/ConfigContainerWriter.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt::testing {

std::string LivenessRewardRows(const std::vector<LivenessRewardSpec>& rewards) {
    RowMessage rows;
    for (const LivenessRewardSpec& r : rewards) {
        RowMessage row;
        row.Int32(1, r.value);
        if (!r.reward.empty()) row.String(2, r.reward);
        // Field 11 also carries livenessBoxes in ActivitiesConfigBytes, so two boxes there plus
        // three rewards here read back as five entries.
        rows.Message(11, row);
    }
    return rows.bytes();
}

std::string ActivityCategoryRows(const std::vector<ActivityCategorySpec>& categories) {
    RowMessage rows;
    for (const ActivityCategorySpec& c : categories) {
        RowMessage row;
        // Written even when 0, whereas ActivitiesConfigBytes drops a category with id 0.
        row.Int32(1, c.id);
        if (!c.selectSprite.empty()) row.String(3, c.selectSprite);
        if (!c.defaultSprite.empty()) row.String(4, c.defaultSprite);
        for (std::int32_t id : c.activityIds) row.Int32(5, id);
        rows.Message(13, row);
    }
    return rows.bytes();
}

void RegisterWindowScripts() {
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
}

PrefabNode& ListViewRow(PrefabNode& list) {
    // Built first because itemTemplate below refers to this node.
    PrefabNode& row = list.Child("Content").Child("Row").Active(false);
    list.Add("UIPanel");
    list.Add("UIScrollView");
    list.Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 10).Set("maxPerLine", 1);
    return row;
}

void AddLocalPlayer(int level) {
    pb::PBEntity user;
    user.set_entity_id(1);
    // Creates an empty position, so the field counts as present with default coordinates.
    user.mutable_position();
    user.mutable_player_main_data()->set_role_level(level);
    Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, user);
    // Has to follow AddEntity, which supplies the user entity fetched here.
    Singleton<EntityManager>::GetInstance()->get_userEntity()->get_Attributes()->set_level(level);
}

}  // namespace zt::testing
