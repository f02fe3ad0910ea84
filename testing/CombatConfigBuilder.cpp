#include "testing/CombatConfigBuilder.h"

#include <algorithm>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

CombatConfigBuilder& CombatConfigBuilder::SkillId(SkillIdRowSpec row) {
    ids_.push_back(row);
    return *this;
}
CombatConfigBuilder& CombatConfigBuilder::Skill(SkillRowSpec row) {
    skills_.push_back(std::move(row));
    return *this;
}
CombatConfigBuilder& CombatConfigBuilder::Logic(SkillLogicRowSpec row) {
    logics_.push_back(std::move(row));
    return *this;
}
CombatConfigBuilder& CombatConfigBuilder::UI(SkillUIRowSpec row) {
    uis_.push_back(std::move(row));
    return *this;
}
CombatConfigBuilder& CombatConfigBuilder::Learn(SkillLearnRowSpec row) {
    learns_.push_back(std::move(row));
    return *this;
}
CombatConfigBuilder& CombatConfigBuilder::Item(std::int32_t id, std::int32_t itemType) {
    items_.emplace_back(id, itemType);
    return *this;
}

// Field tags are those of the configuration schema of each table.
void CombatConfigBuilder::Install() const {
    ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    RowMessage idList;
    for (const SkillIdRowSpec& r : ids_)
        idList.Message(11, RowMessage()
                               .Int32(1, r.groupId)
                               .Int32(2, r.skillId)
                               .Int32(3, r.layer)
                               .Int32(4, r.minLvl)
                               .Int32(5, r.maxLvl)
                               .Int32(6, r.runeId)
                               .Int32(7, r.runeLevel));
    objects.Add("ConfSkillIdList", "ConfSkillIdList", idList.bytes());
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));

    SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    sheets.IdSheet(BinarySheetConfigManager::DefaultSheet);
    for (const SkillRowSpec& r : skills_) {
        RowMessage row;
        row.Int32(1, r.id).Int32(11, r.serverSkillId).Int32(12, r.learnId).Int32(13, r.uiId);
        row.Int32(14, static_cast<std::int32_t>(r.stages.size()));
        for (std::size_t i = 0; i < r.stages.size() && i < 5; ++i)
            row.Int32(static_cast<std::uint32_t>(15 + i), r.stages[i]);
        row.Int32(21, r.skillType).Int32(22, r.rank).Int32(23, r.castRank);
        for (std::int32_t rune : r.runes) row.Int32(24, rune);
        sheets.Row(r.id, "ConfSkill", row.bytes());
    }
    for (const SkillLogicRowSpec& r : logics_) {
        RowMessage row;
        row.Int32(1, r.id).Int32(13, r.costMp).Int32(15, r.costAp).Int32(18, r.singTime).Int32(20, r.loop);
        for (std::int32_t id : r.needCdList) row.Int32(36, id);
        for (std::int32_t id : r.showCdList) row.Int32(37, id);
        for (const auto& [cdId, ms] : r.todoCdList) row.Message(38, RowMessage().Int32(1, cdId).Float(2, ms));
        row.Int32(40, r.passive);
        sheets.Row(r.id, "ConfSkillLogic", row.bytes());
    }
    for (const SkillUIRowSpec& r : uis_) {
        RowMessage row;
        row.Int32(1, r.id).String(11, r.name).String(13, r.simpleDes).String(14, r.des).String(15, r.mark);
        row.String(19, r.icon);
        for (std::size_t i = 0; i < r.levelParams.size(); ++i)
            row.Message(21, RowMessage().Int32(1, static_cast<std::int32_t>(i)).String(2, r.levelParams[i]));
        row.Int32(22, r.classType);
        sheets.Row(r.id, "ConfSkillUI", row.bytes());
    }
    for (const SkillLearnRowSpec& r : learns_) {
        RowMessage row;
        row.Int32(1, r.id);
        for (const SkillLevelUpSpec& l : r.levels)
            row.Message(12, RowMessage()
                                .Int32(1, l.level)
                                .Int32(2, l.requireLevel)
                                .String(3, l.consume)
                                .Int32(10, l.power));
        row.Int32(15, r.requireLevel).Int32(16, r.power);
        sheets.Row(r.id, "ConfSkillLearnList", row.bytes());
    }
    for (const auto& [id, type] : items_)
        sheets.Row(id, "ConfItemBase", RowMessage().Int32(1, id).Message(11, RowMessage().Int32(2, type)).bytes());
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    XmlConfigManager::GetInstance()->Init();
    XmlSheetConfigManager::GetInstance()->Init();
}

}  // namespace zt::testing
