/*
 * Turns plain spec structs into the encoded bytes of achievement configuration and task rows, and
 * makes item slots for scenes. Encoding works from the inside out: each nested message is filled
 * before it is added to its parent, and the outermost one yields the bytes. Most optional values
 * are skipped when zero or empty.
 */
#include "testing/AchievementFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/ItemWindowFixture.h"
#include "testing/PrefabBuilder.h"

namespace zt::testing {

namespace {

// taskId is written even when 0; the other fields appear only when set, so a test can check how a
// reader handles missing ones.
RowMessage AchievementRow(const AchievementRowSpec& a) {
    RowMessage row;
    row.Int32(1, a.taskId);
    if (a.dropPoint) row.Int32(2, a.dropPoint);
    if (!a.name.empty()) row.String(3, a.name);
    if (a.lv) row.Int32(4, a.lv);
    if (a.hide) row.Bool(5, true);
    if (!a.icon.empty()) row.String(7, a.icon);
    if (a.mileStone) row.Int32(8, a.mileStone);
    if (!a.mileStoneIcon.empty()) row.String(9, a.mileStoneIcon);
    if (a.achieveClass) row.Int32(11, a.achieveClass);
    return row;
}

}  // namespace

engine::GameObject* PrefabItemSlot(engine::GameObject* parent, const std::string& name) {
    PrefabBuilder prefab(name);
    ItemWindowFixture::ItemSlot(prefab.root(), false, false, false, true);
    engine::GameObject* slot = engine::Instantiate(prefab.Make(), parent->transform());
    // Names the instantiated copy itself, so finding it by `name` does not depend on what
    // Instantiate calls it.
    slot->SetName(name);
    return slot;
}

std::string AchievementConfigBytes(const AchievementConfigSpec& spec) {
    RowMessage config;
    for (const AchievementType1Spec& first : spec.firsts) {
        RowMessage type1;
        for (const AchievementType2Spec& second : first.seconds) {
            RowMessage type2;
            // Field 1 holds the children at both levels: a first type with two second types of
            // three achievements becomes one field 11 with two field 1 messages, each holding
            // three rows.
            for (const AchievementRowSpec& a : second.achievements) type2.Message(1, AchievementRow(a));
            type2.Int32(2, second.id);
            if (!second.name.empty()) type2.String(3, second.name);
            type1.Message(1, type2);
        }
        type1.Int32(2, first.id);
        if (!first.name.empty()) type1.String(3, first.name);
        config.Message(11, type1);
    }
    for (const AchievementLevelSpec& l : spec.levels) {
        RowMessage level;
        // Written even when 0, so a lowest level starting at 0 points states its minPoint.
        level.Int32(1, l.level).Int32(3, l.minPoint).Int32(4, l.maxPoint);
        if (!l.name.empty()) level.String(2, l.name);
        if (!l.icon.empty()) level.String(6, l.icon);
        if (!l.desc.empty()) level.String(7, l.desc);
        config.Message(12, level);
    }
    if (spec.stayTime) config.Float(13, spec.stayTime);
    if (spec.fadeTime) config.Float(14, spec.fadeTime);
    return config.bytes();
}

std::string AchievementTaskRowBytes(std::int32_t id, const std::string& desc, const std::vector<std::string>& conds,
                                    std::int32_t level) {
    RowMessage base;
    // This 11 is the task type, a value; the 11 below is the field number that holds `base`.
    base.Int32(1, 11);
    if (!desc.empty()) base.String(4, desc);
    if (level) base.Int32(10, level);
    RowMessage row;
    row.Int32(1, id).Message(11, base);
    // Each condition gets its own message, so two conditions give two field 22 entries, and an
    // empty string still takes its place.
    for (const std::string& cond : conds) row.Message(22, RowMessage().String(1, cond));
    return row.bytes();
}

}  // namespace zt::testing
