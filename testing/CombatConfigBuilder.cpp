/*
 * Collects skill, item, buff, effect and scene rows in vectors and encodes them into two
 * configuration containers: one of named objects, one of sheets whose rows are keyed by id. The
 * chained setters only store their argument and return the builder, so nothing is written before
 * Install. Install fills and writes the object container, then the sheet container, and finally
 * initialises the two configuration managers. It is const and keeps the vectors, so a further call
 * encodes all rows collected so far again. Ids that link one row to another are written as given,
 * without a check that the target row exists.
 */
#include "testing/CombatConfigBuilder.h"

#include <algorithm>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "resources/update/HotfixManager.h"
#include "shell/QualityInfoConfigManager.h"
#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

// The row holds only integers, so it is copied instead of moved. Call order becomes the order of
// the entries in ConfSkillIdList.
CombatConfigBuilder& CombatConfigBuilder::SkillId(SkillIdRowSpec row) {
    ids_.push_back(row);
    return *this;
}
CombatConfigBuilder& CombatConfigBuilder::Skill(SkillRowSpec row) {
    skills_.push_back(std::move(row));
    return *this;
}
// Install writes each of these rows twice, to the default id sheet and to the ConfSkillLogic
// sheet, so one call serves both ways of looking a stage up.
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
CombatConfigBuilder& CombatConfigBuilder::Item(CombatItemSpec row) {
    items_.push_back(std::move(row));
    return *this;
}

CombatConfigBuilder& CombatConfigBuilder::Express(SkillExpressSpec row) {
    expresses_.push_back(row);
    return *this;
}
// The effect and special ids in the row refer to rows added through Effect and Special. They are
// resolved by id, so the calls can come in either order.
CombatConfigBuilder& CombatConfigBuilder::FxSet(AnimationFxSetSpec row) {
    fxSets_.push_back(std::move(row));
    return *this;
}
CombatConfigBuilder& CombatConfigBuilder::Effect(EffectSpec row) {
    effects_.push_back(std::move(row));
    return *this;
}
CombatConfigBuilder& CombatConfigBuilder::FlySet(FlySetSpec row) {
    flySets_.push_back(std::move(row));
    return *this;
}
CombatConfigBuilder& CombatConfigBuilder::Special(SkillSpecialSpec row) {
    specials_.push_back(std::move(row));
    return *this;
}
CombatConfigBuilder& CombatConfigBuilder::QualityFx(QualityFxSpec row) {
    qualityFx_.push_back(row);
    return *this;
}
// Replaces instead of appending: the vector serves as an optional value with zero or one element.
// After two calls only the second warning is written, and with none the warning part of
// FightSetting is left out.
CombatConfigBuilder& CombatConfigBuilder::Warning(WarningSpec warning) {
    warnings_.assign(1, warning);
    return *this;
}
CombatConfigBuilder& CombatConfigBuilder::Buff(BuffSpec row) {
    buffs_.push_back(row);
    return *this;
}
CombatConfigBuilder& CombatConfigBuilder::Transformer(TransformerSpec row) {
    transformers_.push_back(std::move(row));
    return *this;
}

CombatConfigBuilder& CombatConfigBuilder::Transformation(TransformationSpec row) {
    transformations_.push_back(row);
    return *this;
}
CombatConfigBuilder& CombatConfigBuilder::Character(CharacterSheetSpec row) {
    characters_.push_back(row);
    return *this;
}

CombatConfigBuilder& CombatConfigBuilder::Rune(RuneSpec row) {
    runes_.push_back(std::move(row));
    return *this;
}

// Stored as (skill, rune) in that order, which Install relies on when it unpacks the pair. Several
// runes for one skill become separate entries.
CombatConfigBuilder& CombatConfigBuilder::RuneRecommend(std::int32_t serverSkillId, std::int32_t runeId) {
    recommends_.emplace_back(serverSkillId, runeId);
    return *this;
}

// One call feeds two places in Install: the id goes into the ConfTreasureGroup object, and id and
// skill together form the ConfTreasure row.
CombatConfigBuilder& CombatConfigBuilder::Treasure(std::int32_t id, std::int32_t skillId) {
    treasures_.emplace_back(id, skillId);
    return *this;
}

CombatConfigBuilder& CombatConfigBuilder::Scene(SceneRowSpec row) {
    scenes_.push_back(row);
    return *this;
}

// The array positions matter: 0 is the skill, 1 the logic row, 2 the type. Install groups by
// position 0 and unpacks the rest in this order.
CombatConfigBuilder& CombatConfigBuilder::Tactic(std::int32_t skillId, std::int32_t logicId, std::int32_t type) {
    tactics_.push_back({skillId, logicId, type});
    return *this;
}

CombatConfigBuilder& CombatConfigBuilder::NoticeCode(std::int32_t code, std::string text) {
    codes_.emplace_back(code, std::move(text));
    return *this;
}

// `message` must already be an encoded row, since Install passes it to the container as it stands.
// The id is the key of the row and is not written into the message here.
CombatConfigBuilder& CombatConfigBuilder::SheetRow(std::int32_t id, std::string typeName, std::string message) {
    sheetRows_.emplace_back(id, std::move(typeName), std::move(message));
    return *this;
}

// `message` is taken as encoded bytes, as in SheetRow. Install adds these after its own objects
// and does not compare their names with the ones it has already added.
CombatConfigBuilder& CombatConfigBuilder::Object(std::string name, std::string typeName, std::string message) {
    objects_.push_back({std::move(name), std::move(typeName), std::move(message)});
    return *this;
}

// Field tags are those of the configuration schema of each table.
void CombatConfigBuilder::Install() const {
    ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    // Unlike the objects below, ConfSkillIdList is added even when no id rows were given; it is
    // then an empty message.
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
    // Warnings and tactics share the FightSetting object, in fields 11 and 13, so either one alone
    // is enough to write it. They have to be encoded into one message before the single Add.
    if (!warnings_.empty() || !tactics_.empty()) {
        RowMessage setting;
        for (const WarningSpec& w : warnings_)
            setting.Message(11, RowMessage()
                                    .Float(1, w.radius)
                                    .Float(2, w.changeTargetRadius)
                                    .Float(3, w.lockBossDis)
                                    .Float(4, w.lockPlayerDis));
        // One entry per skill, its logic rows in call order.
        std::vector<std::int32_t> skills;
        // Gathers the distinct skill ids in order of first use. Tactics (5, 51, 1), (7, 71, 1) and
        // (5, 52, 2) give the skills 5 and 7; the loop below then writes one entry for 5 holding
        // logic rows 51 and 52, and one for 7 holding 71.
        for (const auto& t : tactics_)
            if (std::find(skills.begin(), skills.end(), t[0]) == skills.end()) skills.push_back(t[0]);
        for (std::int32_t skill : skills) {
            RowMessage entry;
            entry.Int32(1, skill);
            // Scans all tactics again for each skill, which keeps the logic rows of one skill
            // together even if calls for other skills came between them.
            for (const auto& [id, logic, type] : tactics_)
                if (id == skill) entry.Message(2, RowMessage().Int32(1, logic).Int32(2, type));
            setting.Message(13, entry);
        }
        objects.Add("FightSetting", "ConfRuntime.PBFightSettingConfig", setting.bytes());
    }
    if (!recommends_.empty()) {
        RowMessage recommend;
        recommend.String(1, "ConfRuneRecommend");
        // Each pair becomes its own message in the repeated field 11; inside it the skill and rune
        // take tags 11 and 12, not 1 and 2.
        for (const auto& [skill, rune] : recommends_) recommend.Message(11, RowMessage().Int32(11, skill).Int32(12, rune));
        objects.Add("ConfRuneRecommend", "ConfRuneRecommend", recommend.bytes());
    }
    if (!treasures_.empty()) {
        RowMessage group;
        group.String(1, "ConfTreasureGroup");
        // Only the ids belong in the group, one field 11 value each. The skill of the pair is
        // written later, in the ConfTreasure sheet row.
        for (const auto& treasure : treasures_) group.Int32(11, treasure.first);
        objects.Add("ConfTreasureGroup", "ConfTreasureGroup", group.bytes());
    }
    if (!qualityFx_.empty()) {
        RowMessage quality;
        quality.String(1, QualityInfoConfigManager::QualityName);
        // The graphic level must lie between 0 and 3, because it is added to the first field tag
        // without a range check: level 2 gives field 23. Use each level once, since a second spec
        // for it would write the same field again.
        for (const QualityFxSpec& fx : qualityFx_) {
            RowMessage settings;
            settings.Int32(1, fx.fxLevel).Int32(2, fx.otherActiveCount).Int32(3, fx.skillActiveCount).Bool(4, fx.enableSceneFx);
            // g_high is field 21, down to g_very_low at 24; the settings are the graphic record's field 2.
            quality.Message(static_cast<std::uint32_t>(21 + fx.graphicLevel), RowMessage().Message(2, settings));
        }
        objects.Add(QualityInfoConfigManager::QualityName, "ConfQuality", quality.bytes());
    }
    // These bytes were encoded by the caller and go in unchanged. They must be added before Build,
    // which produces the container that is written.
    for (const auto& [name, type, message] : objects_) objects.Add(name, type, message);
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));

    SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    // Row takes no sheet name, so rows belong to the sheet that IdSheet started last. Every row up
    // to the next IdSheet call goes to the default sheet, and a block moved past that call would
    // change sheets.
    sheets.IdSheet(BinarySheetConfigManager::DefaultSheet);
    for (const SkillRowSpec& r : skills_) {
        RowMessage row;
        row.Int32(1, r.id).Int32(11, r.serverSkillId).Int32(12, r.learnId).Int32(13, r.uiId);
        row.Int32(14, static_cast<std::int32_t>(r.stages.size()));
        // Stages have separate fields instead of a repeated one: stage 0 is field 15 and stage 4
        // is field 19. The limit of five stops a longer list from running on into field 20 and the
        // skill type at 21.
        for (std::size_t i = 0; i < r.stages.size() && i < 5; ++i)
            row.Int32(static_cast<std::uint32_t>(15 + i), r.stages[i]);
        row.Int32(21, r.skillType).Int32(22, r.rank).Int32(23, r.castRank);
        // Repeats field 24 once per rune; with no runes the field is absent.
        for (std::int32_t rune : r.runes) row.Int32(24, rune);
        sheets.Row(r.id, "ConfSkill", row.bytes());
    }
    // Keeps the encoded logic rows for a second sheet. They cannot be written there right away, as
    // starting that sheet would end the default one while it still has rows to come.
    std::vector<std::pair<std::int32_t, std::string>> logicRows;
    for (const SkillLogicRowSpec& r : logics_) {
        RowMessage row;
        row.Int32(1, r.id).Int32(13, r.costMp).Int32(15, r.costAp).Int32(16, r.clientCd).Float(17, r.maxRange);
        row.Int32(18, r.singTime).Int32(19, r.circle).Int32(20, r.loop).Int32(21, r.skillShowId);
        row.Int32(23, r.skillId).Int32(24, r.skillStage).Int32(25, r.castTime).Int32(27, r.skillType);
        row.String(28, r.breakOption);
        row.Bool(29, r.needTarget).String(31, r.relationMask).String(32, r.statusMask);
        row.String(33, r.entityTypeMask).String(34, r.creatureTypeMask);
        // The area sits two messages deep, in field 1 of each field 35 entry. Its tags run one
        // ahead of the parameter numbers: param1 is 2, param2 is 3 and param4 is 5, while tag 4 is
        // not written.
        for (const SkillAreaSpec& a : r.areas)
            row.Message(35, RowMessage().Message(1, RowMessage()
                                                        .Int32(1, a.type)
                                                        .Float(2, a.param1)
                                                        .Float(3, a.param2)
                                                        .Float(5, a.param4)));
        for (std::int32_t id : r.needCdList) row.Int32(36, id);
        for (std::int32_t id : r.showCdList) row.Int32(37, id);
        // Each cooldown pair becomes a small message whose time is a float, in contrast to
        // clientCd in the same row, which is an integer.
        for (const auto& [cdId, ms] : r.todoCdList) row.Message(38, RowMessage().Int32(1, cdId).Float(2, ms));
        row.Bool(39, r.keepRange).Int32(40, r.passive);
        sheets.Row(r.id, "ConfSkillLogic", row.bytes());
        logicRows.emplace_back(r.id, row.bytes());
    }
    for (const SkillUIRowSpec& r : uis_) {
        RowMessage row;
        row.Int32(1, r.id).String(11, r.name).String(13, r.simpleDes).String(14, r.des).String(15, r.mark);
        row.String(19, r.icon);
        // The entry number is written explicitly and starts at 0: parameters "a" and "b" become
        // (0, "a") and (1, "b"). Rune levels further down start at 1 instead.
        for (std::size_t i = 0; i < r.levelParams.size(); ++i)
            row.Message(21, RowMessage().Int32(1, static_cast<std::int32_t>(i)).String(2, r.levelParams[i]));
        row.Int32(22, r.classType);
        sheets.Row(r.id, "ConfSkillUI", row.bytes());
    }
    for (const SkillLearnRowSpec& r : learns_) {
        RowMessage row;
        row.Int32(1, r.id);
        // Each level is an entry of the repeated field 12 with its own required level and power.
        // The values in fields 15 and 16 after the loop belong to the whole row and are not
        // derived from the levels.
        for (const SkillLevelUpSpec& l : r.levels)
            row.Message(12, RowMessage()
                                .Int32(1, l.level)
                                .Int32(2, l.requireLevel)
                                .String(3, l.consume)
                                .Int32(10, l.power));
        row.Int32(15, r.requireLevel).Int32(16, r.power);
        sheets.Row(r.id, "ConfSkillLearnList", row.bytes());
    }
    for (const CombatItemSpec& r : items_) {
        RowMessage row;
        row.Int32(1, r.id).Message(11, RowMessage().Int32(2, r.itemType).Int32(10, r.cdId).Int32(11, r.cdValue));
        // The icon has a message of its own, so an item without one carries no field 12 at all.
        // Items added with just an id and a type take this path.
        if (!r.icon.empty()) row.Message(12, RowMessage().String(3, r.icon));
        sheets.Row(r.id, "ConfItemBase", row.bytes());
    }
    for (const RuneSpec& r : runes_) {
        RowMessage row;
        row.Int32(1, r.id).Int32(11, r.serverSkillId).String(14, r.name).String(15, r.condition);
        row.Int32(18, r.maxLevel).String(20, r.consume);
        row.String(12, r.icon).String(13, r.iconUnequiped).String(17, r.element);
        // Rune level entries are numbered from 1, so levels[0] is written as level 1 and levels[1]
        // as level 2. maxLevel is stored separately and does not limit how many entries are
        // written.
        for (std::size_t i = 0; i < r.levels.size(); ++i)
            row.Message(19, RowMessage()
                                .Int32(1, static_cast<std::int32_t>(i + 1))
                                .String(2, r.levels[i].condition)
                                .String(3, r.levels[i].des)
                                .String(5, r.levels[i].consume));
        sheets.Row(r.id, "ConfRuneInfo", row.bytes());
    }
    for (const auto& [id, skill] : treasures_)
        sheets.Row(id, "ConfTreasure", RowMessage().Int32(1, id).Int32(23, skill).bytes());
    // Must stay ahead of the first named sheet below, because these rows are meant for the default
    // sheet, which is still the current one here.
    for (const auto& [id, type, message] : sheetRows_) sheets.Row(id, type, message);
    // Their readers ask these sheets by name (stage rows are read from both).
    if (!logicRows.empty()) sheets.IdSheet("ConfSkillLogic");
    // Replays the bytes encoded above, so both copies of a logic row are identical. A change to
    // the encoding in the first loop reaches both sheets.
    for (const auto& [id, bytes] : logicRows) sheets.Row(id, "ConfSkillLogic", bytes);
    // From here on a sheet is started only if it has rows. The guard and the loop after it belong
    // together: without the IdSheet call the rows would land in whichever sheet came before.
    if (!expresses_.empty()) sheets.IdSheet("ConfSkillExpress");
    for (const SkillExpressSpec& r : expresses_)
        sheets.Row(r.id, "ConfSkillExpress",
                   RowMessage()
                       .Int32(1, r.id)
                       .Int32(11, r.singId)
                       .Int32(15, r.castFx)
                       .Int32(16, r.flyFx)
                       .Int32(17, r.hitFx)
                       .String(19, r.hurtColour)
                       .String(20, r.healColour)
                       .bytes());
    if (!buffs_.empty()) sheets.IdSheet("ConfBuff");
    for (const BuffSpec& r : buffs_)
        sheets.Row(r.id, "ConfBuff",
                   RowMessage()
                       .Int32(1, r.id)
                       .Int32(12, r.showId)
                       .Int32(13, r.endState)
                       .Int32(14, r.removeId)
                       .Int32(15, r.uiShow)
                       .Int32(16, r.typeEx)
                       .Int32(20, r.transformerId)
                       .Int32(21, r.accordRemove)
                       .Float(22, r.scale)
                       .Float(23, r.range)
                       .Int32(24, r.rangeSkillId)
                       .String(17, r.icon)
                       .String(18, r.name)
                       .String(19, r.des)
                       .bytes());
    if (!transformers_.empty()) sheets.IdSheet("ConfTransformer");
    for (const TransformerSpec& r : transformers_) {
        RowMessage skills;
        // Wraps each skill id in its own message, with a constant 1 in field 2. The list goes into
        // the row as a single field 13, which is written even when there are no skills.
        for (std::int32_t skill : r.skills) skills.Message(1, RowMessage().Int32(1, skill).Int32(2, 1));
        RowMessage row;
        row.Int32(1, r.id).Int32(11, r.type);
        // Without a model, field 12 is left out and npcId is ignored. With one, the entry gets a
        // constant 0 in its first field and the npc id in its second.
        if (r.withModel) row.Message(12, RowMessage().Int32(1, 0).Int32(2, r.npcId));
        row.Message(13, skills).Bool(14, r.addSkill);
        sheets.Row(r.id, "ConfTransformer", row.bytes());
    }
    if (!fxSets_.empty()) sheets.IdSheet("ConfAnimationFxSet");
    for (const AnimationFxSetSpec& r : fxSets_) {
        RowMessage row;
        row.Int32(1, r.id).Int32(12, r.stateType).Int32(13, r.allowMoveType);
        // Three id lists in three repeated fields: effects in 14, audio in 15, specials in 16.
        // Each list keeps its order, and an empty one writes nothing.
        for (std::int32_t effect : r.effectIds) row.Int32(14, effect);
        for (std::int32_t audio : r.audioIds) row.Int32(15, audio);
        for (std::int32_t special : r.specialIds) row.Int32(16, special);
        sheets.Row(r.id, "ConfAnimationFxSet", row.bytes());
    }
    if (!effects_.empty()) sheets.IdSheet("ConfEffect");
    for (const EffectSpec& r : effects_) {
        RowMessage row;
        row.Int32(1, r.id).String(11, r.name).Int32(12, r.repeat).Float(13, r.playDelay).Int32(15, r.type);
        // The offset is passed whole to PackedFloats, so its length is not checked here; the
        // caller supplies three floats or none.
        row.Int32(16, r.stickMode).Int32(17, r.stickBone).PackedFloats(18, r.offset).Float(19, r.deleteDelay);
        sheets.Row(r.id, "ConfEffect", row.bytes());
    }
    if (!flySets_.empty()) sheets.IdSheet("ConfFlyAnimationFxSet");
    for (const FlySetSpec& r : flySets_) {
        RowMessage row;
        row.Int32(1, r.id).Int32(11, r.flyType).Int32(12, r.onlyMainTarget).Int32(14, r.fxSet).Float(17, r.speed);
        // The target offset follows the same convention as the offset of an effect row: one packed
        // field holding all its floats.
        row.Int32(18, r.targetStickMode).Int32(19, r.targetStickBone).PackedFloats(20, r.targetOffset);
        row.Float(21, r.parabolaHeight);
        sheets.Row(r.id, "ConfFlyAnimationFxSet", row.bytes());
    }
    if (!specials_.empty()) sheets.IdSheet("ConfSkillSpecial");
    for (const SkillSpecialSpec& r : specials_)
        sheets.Row(r.id, "ConfSkillSpecial", RowMessage().Int32(1, r.id).String(11, r.effect1).bytes());
    if (!characters_.empty()) sheets.IdSheet("ConfCharacterSheet");
    for (const CharacterSheetSpec& r : characters_)
        sheets.Row(r.id, "ConfCharacterSheet",
                   RowMessage().Int32(1, r.id).Int32(24, r.creatureType).Bool(31, r.attackable).bytes());
    if (!transformations_.empty()) sheets.IdSheet("ConfTransformation");
    // Every row gets the constant text "shape_bone" in field 11; the spec can only vary the id and
    // the attached effect set.
    for (const TransformationSpec& r : transformations_)
        sheets.Row(r.id, "ConfTransformation",
                   RowMessage().Int32(1, r.id).String(11, "shape_bone").Int32(16, r.attachFx).bytes());
    if (!scenes_.empty()) sheets.IdSheet("ConfScene");
    // The scene type is nested in field 11, whereas needCamp is a field of the row itself.
    for (const SceneRowSpec& r : scenes_)
        sheets.Row(r.id, "ConfScene",
                   RowMessage().Int32(1, r.id).Message(11, RowMessage().Int32(2, r.type)).Bool(12, r.needCamp).bytes());
    if (!codes_.empty()) sheets.IdSheet("ConfMsgCodeEx");
    // The code is both the row key and field 1, and the constant "notice" goes into field 11. No
    // ConfChannelConfig object is added along with these rows; a caller that needs one can pass it
    // through Object.
    for (const auto& [code, text] : codes_)
        sheets.Row(code, "ConfMsgCodeEx", RowMessage().Int32(1, code).String(11, "notice").String(15, text).bytes());
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    // Both files have to be written before this point, so that the managers are initialised from
    // the new tables and not from what the folder held earlier.
    XmlConfigManager::GetInstance()->Init();
    XmlSheetConfigManager::GetInstance()->Init();
}

}  // namespace zt::testing
