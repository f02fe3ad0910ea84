/*
 * Collects mount, pet, fashion, item and notice rows and encodes them for the same two files that
 * CombatConfigBuilder writes. AddTo does the encoding: it adds the named objects first, then the
 * default sheet, then the named sheets one after another, because a row always goes to the sheet
 * started last. Install creates the containers, has AddTo fill them, writes both files and
 * initialises the managers. Setters either append a row or replace a single setting, and some also
 * decide whether an object is written at all. Links between rows are plain ids that are not
 * checked here.
 */
#include "testing/CompanionConfigBuilder.h"

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "features/fashion/FashionConfigExtend.h"
#include "features/pets/MountManager.h"
#include "features/pets/UserPetMgr.h"
#include "net/MsgCodeManager.h"
#include "resources/update/HotfixManager.h"
#include "testing/AvatarPartBuilder.h"

namespace zt::testing {

CompanionConfigBuilder& CompanionConfigBuilder::MountSheet(MountSheetSpec spec) {
    mountSheets_.push_back(std::move(spec));
    return *this;
}

CompanionConfigBuilder& CompanionConfigBuilder::MountItem(MountItemSpec spec) {
    mountItems_.push_back(std::move(spec));
    return *this;
}

CompanionConfigBuilder& CompanionConfigBuilder::AnimationSpeed(AnimationSpeedSpec spec) {
    speeds_.push_back(std::move(spec));
    return *this;
}

// Assigns a list of one pair, so a later call replaces an earlier one. An empty list means that
// the setting was never given.
CompanionConfigBuilder& CompanionConfigBuilder::MountSetting(std::int32_t showFxId, std::int32_t hideFxId) {
    mountSetting_ = {{showFxId, hideFxId}};
    return *this;
}

CompanionConfigBuilder& CompanionConfigBuilder::Pet(PetSpec spec) {
    pets_.push_back(std::move(spec));
    return *this;
}

CompanionConfigBuilder& CompanionConfigBuilder::PetSkin(PetSkinSpec spec) {
    skins_.push_back(std::move(spec));
    return *this;
}

CompanionConfigBuilder& CompanionConfigBuilder::PetSkinSuit(PetSkinSuitSpec spec) {
    suits_.push_back(std::move(spec));
    return *this;
}

// Replaces any earlier spec, leaving a list of exactly one. AddTo loops over that list, which
// makes the object optional without a separate flag.
CompanionConfigBuilder& CompanionConfigBuilder::PetCommon(PetCommonSpec spec) {
    common_ = {std::move(spec)};
    return *this;
}

// Replaces the whole slot list, in contrast to PetSkillBook, which appends. The flag makes AddTo
// write the ConfPetSkill object even if the list is empty.
CompanionConfigBuilder& CompanionConfigBuilder::PetSkillSlots(std::vector<PetSkillSlotSpec> slots) {
    slots_ = std::move(slots);
    petSkill_ = true;
    return *this;
}

// Sets the same flag as PetSkillSlots, so a single book is enough to produce the ConfPetSkill and
// ConfSkillIdList objects. AddTo also derives four skill rows from each book.
CompanionConfigBuilder& CompanionConfigBuilder::PetSkillBook(PetSkillBookSpec spec) {
    books_.push_back(spec);
    petSkill_ = true;
    return *this;
}

// Overrides the group that AddTo would otherwise derive from the added skins. An empty list counts
// as given too, and yields a group without ids.
CompanionConfigBuilder& CompanionConfigBuilder::SkinGroup(std::vector<std::int32_t> ids) {
    skinGroup_ = std::move(ids);
    return *this;
}

// Does for suits what SkinGroup does for skins: once set, the ids of the added suits no longer
// decide what the group contains.
CompanionConfigBuilder& CompanionConfigBuilder::SuitGroup(std::vector<std::int32_t> ids) {
    suitGroup_ = std::move(ids);
    return *this;
}

CompanionConfigBuilder& CompanionConfigBuilder::Item(std::int32_t id, std::int32_t itemType, std::string uiName) {
    items_.emplace_back(id, itemType, std::move(uiName));
    return *this;
}

CompanionConfigBuilder& CompanionConfigBuilder::Fashion(FashionSpec spec) {
    fashions_.push_back(std::move(spec));
    return *this;
}

CompanionConfigBuilder& CompanionConfigBuilder::ModelInfo(std::int32_t id, std::string mesh) {
    models_.emplace_back(id, std::move(mesh));
    return *this;
}

CompanionConfigBuilder& CompanionConfigBuilder::ColorGroup(std::string name, std::vector<FashionColorSpec> colors) {
    colorGroups_.emplace_back(std::move(name), std::move(colors));
    return *this;
}

CompanionConfigBuilder& CompanionConfigBuilder::FashionCatalogue(
    std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> groups) {
    fashionCatalogue_ = std::move(groups);
    return *this;
}

// These positions are written only as part of a fashion system entry in ClientSettingRow, so they
// have no effect unless FashionSystem is called as well. The order of the two calls does not
// matter.
CompanionConfigBuilder& CompanionConfigBuilder::FashionPosList(std::vector<std::int32_t> positions) {
    fashionPosList_ = std::move(positions);
    return *this;
}

CompanionConfigBuilder& CompanionConfigBuilder::FashionSystem(FashionSystemSpec spec) {
    fashionSystem_ = {std::move(spec)};
    return *this;
}

// Adding a code has three effects: AddTo writes the channel object and the code sheet, and Install
// also initialises MsgCodeManager.
CompanionConfigBuilder& CompanionConfigBuilder::NoticeCode(std::int32_t code, std::string text) {
    codes_.emplace_back(code, std::move(text));
    return *this;
}

// The sheet name decides where the row goes: default sheet rows are written ahead of the built-in
// ones there, others in sheets of their own at the end of AddTo. The message should carry its own
// id field, because `id` is used only as the key.
CompanionConfigBuilder& CompanionConfigBuilder::Row(std::string sheet, std::int32_t id, std::string typeName,
                                                    RowMessage row) {
    rows_.push_back({std::move(sheet), id, std::move(typeName), std::move(row)});
    return *this;
}

CompanionConfigBuilder& CompanionConfigBuilder::Object(std::string name, std::string typeName, RowMessage row) {
    objects_.push_back({std::move(name), std::move(typeName), std::move(row)});
    return *this;
}

RowMessage CompanionConfigBuilder::MountSheetRow(const MountSheetSpec& spec) {
    RowMessage row;
    row.Int32(1, spec.id).Int32(12, spec.layerType);
    // Zero means "not set": the speed field is then missing from the row instead of holding 0.
    if (spec.speed != 0) row.Float(22, spec.speed);
    // Without client info the whole field 102 is dropped, and with it the prefab, bones, names and
    // ride type of the spec. The animations below are written either way.
    if (spec.clientInfo) {
        RowMessage info;
        info.String(2, spec.prefab).String(8, spec.mountBone).String(9, spec.riderBone).Int32(11, spec.rideType);
        info.Int32(14, spec.animationSpeedId).Int32(15, spec.attachFxId).Int32(17, spec.zoneEffectId);
        if (!spec.showName.empty()) info.String(1, spec.showName);
        if (!spec.headIcon.empty()) info.String(5, spec.headIcon);
        // The spec only switches this block on or off; its numbers are fixed here and the same for
        // every mount.
        if (spec.controlInfo)
            info.Message(16, RowMessage().Float(2, 1.5f).PackedFloats(3, {0, 0.8f, 0}).PackedFloats(4, {0.6f, 0, 0}));
        row.Message(102, info);
    }
    for (const std::string& name : spec.animations) row.Message(103, RowMessage().String(1, name));
    return row;
}

RowMessage CompanionConfigBuilder::MountConfigRow() const {
    RowMessage config;
    config.String(1, MountManager::MountConfigName);
    for (const MountItemSpec& item : mountItems_) {
        RowMessage entry;
        entry.Int32(1, item.id).Int32(2, item.unlockType).String(3, item.unlockItem);
        // Each property is a (type, value) pair in its own message, so an item can carry several
        // in the repeated field 4.
        for (auto [type, value] : item.properties) entry.Message(4, RowMessage().Int32(1, type).Int32(2, value));
        config.Message(11, entry);
    }
    return config;
}

RowMessage CompanionConfigBuilder::ClientSettingRow() const {
    RowMessage setting;
    // Runs at most once, as MountSetting keeps a single pair.
    for (auto [show, hide] : mountSetting_) setting.Message(14, RowMessage().Int32(1, show).Int32(2, hide));
    for (const FashionSystemSpec& system : fashionSystem_) {
        RowMessage fashion;
        // The name written here is also the name under which AddTo adds the ConfFashionSystemInfo
        // object, which links the setting to that object. The id 100 is the same for every system.
        fashion.Int32(1, 100).String(2, system.name);
        for (std::int32_t position : fashionPosList_) fashion.Int32(3, position);
        setting.Message(25, fashion);
    }
    return setting;
}

// Fills containers owned by the caller and neither builds nor writes them. It starts the default
// sheet itself, and afterwards the current sheet is whichever came last, so rows added by the
// caller later need an IdSheet call first.
void CompanionConfigBuilder::AddTo(ObjectContainerBuilder& objects, SheetContainerBuilder& sheets) const {
    // Both parts are runs of tagged fields of one message, so joining their bytes gives a single
    // ConfMountConfig. Either part alone is enough for the object to be written.
    if (!mountItems_.empty() || !mountEquip_.bytes().empty())
        objects.Add(MountManager::MountConfigName, "ConfMountConfig", MountConfigRow().bytes() + mountEquip_.bytes());
    // Colour groups and the catalogue share one object, in fields 11 and 12, so it is written if
    // at least one of them was given.
    if (!colorGroups_.empty() || !fashionCatalogue_.empty()) {
        RowMessage colors;
        colors.String(1, FashionConfigExtend::ColorsConfigName);
        for (const auto& [name, list] : colorGroups_) {
            RowMessage group;
            group.String(1, name);
            // A colour is five numbers addressed by position: element 0 goes to field 1 and
            // element 4 to field 5, so their order in the spec must not change.
            for (const FashionColorSpec& c : list)
                group.Message(2, RowMessage().Int32(1, c[0]).Int32(2, c[1]).Int32(3, c[2]).Int32(4, c[3]).Int32(5, c[4]));
            colors.Message(11, group);
        }
        for (const auto& [position, ids] : fashionCatalogue_) {
            RowMessage group;
            group.Int32(1, position);
            // Wraps each id in a message instead of repeating a plain integer, unlike the skin and
            // suit groups further down.
            for (std::int32_t id : ids) group.Message(2, RowMessage().Int32(1, id));
            colors.Message(12, group);
        }
        objects.Add(FashionConfigExtend::ColorsConfigName, "ConfFashionColors", colors.bytes());
    }
    for (const FashionSystemSpec& system : fashionSystem_) {
        RowMessage lib;
        lib.String(1, system.randomColorCost);
        for (std::int32_t id : system.randomColors) lib.Message(2, RowMessage().Int32(1, id));
        for (const auto& [id, cost] : system.specialColors) lib.Message(3, RowMessage().Int32(1, id).String(2, cost));
        RowMessage row;
        row.String(1, system.name).Message(11, lib);
        for (const auto& [sln, cost] : system.slnCosts) row.Message(12, RowMessage().Int32(1, sln).String(2, cost));
        RowMessage grades;
        for (const auto& [level, cost] : system.grades) {
            RowMessage grade;
            grade.Int32(1, level).String(2, cost);
            // Properties are looked up by grade level, and a grade without any simply gets no
            // field 3. With grades 1 and 2 but properties only for 2, grade 1 holds just its level
            // and cost. Properties for a level that is not among the grades are not written.
            if (auto found = system.gradeProperties.find(level); found != system.gradeProperties.end())
                for (auto [type, value] : found->second) grade.Message(3, RowMessage().Int32(1, type).Int32(2, value));
            grades.Message(2, grade);
        }
        row.Message(13, grades);
        objects.Add(system.name, "ConfFashionSystemInfo", row.bytes());
    }
    // Mount effects and the fashion system live in the same client setting object, so
    // ClientSettingRow encodes both and either one triggers it.
    if (!mountSetting_.empty() || !fashionSystem_.empty()) objects.Add("ConfClientSetting", "ConfClientSetting", ClientSettingRow().bytes());
    // Defines the channel "notice", the name that each code row below refers to in its field 11.
    if (!codes_.empty())
        objects.Add(MsgCodeManager::ChannelConfigName, "ConfChannelConfig",
                    RowMessage().Message(11, RowMessage().String(1, "notice").Message(2, RowMessage().Int32(1, 4))).bytes());
    for (const ObjectRow& o : objects_) objects.Add(o.name, o.typeName, o.row.bytes());
    for (const PetCommonSpec& common : common_) {
        RowMessage row;
        row.String(1, UserPetMgr::PetCommonConfigName).Int32(18, common.maxSwallowCount);
        // The rename cost is left out when empty, while the swallow limit in field 18 is written
        // regardless.
        if (!common.renameConsume.empty()) row.String(13, common.renameConsume);
        for (const std::string& consume : common.swallowConsumes) row.Message(21, RowMessage().String(1, consume));
        for (const PetDuanDanDescSpec& d : common.duanDanDescs)
            row.Message(22, RowMessage().Int32(1, d.type).String(2, d.desc).Bool(3, d.useDownLv));
        // Two levels of nesting: each duan is an entry of field 23, and its dans are entries of
        // field 4 inside it. The fixed coefficient belongs to the duan, the ratios and level
        // changes to each dan.
        for (const PetDuanSpec& duan : common.duans) {
            RowMessage entry;
            entry.Int32(1, duan.duanLv).Float(2, duan.coefficient);
            for (const PetDuanDanSpec& dan : duan.dans)
                entry.Message(4, RowMessage()
                                     .Int32(1, dan.type)
                                     .Int32(2, dan.upRatio)
                                     .String(3, dan.consume)
                                     .Int32(4, dan.upLv)
                                     .Int32(5, dan.downLv));
            row.Message(23, entry);
        }
        objects.Add(UserPetMgr::PetCommonConfigName, "ConfPetCommon", row.bytes());
    }
    if (petSkill_) {
        RowMessage row;
        row.String(1, UserPetMgr::PetSkillConfigName);
        for (const PetSkillSlotSpec& slot : slots_)
            row.Message(12, RowMessage().Int32(1, slot.slotId).Int32(2, slot.slotType).Int32(3, slot.unlockJie));
        RowMessage family;
        // A book with item id 0 stands for a skill without a book item. It is kept out of the
        // family list but still gets its id entry and its skill rows.
        for (const PetSkillBookSpec& book : books_)
            if (book.itemId != 0) family.Int32(1, book.itemId);
        row.Message(13, family);
        objects.Add(UserPetMgr::PetSkillConfigName, "ConfPetSkill", row.bytes());
        RowMessage idList;
        // Maps each skill to its group row, whose id is the skill id plus 100000, the same offset
        // as in the sheet rows below; the two must change together. Field 5, the highest level in
        // this table, is fixed at 99.
        for (const PetSkillBookSpec& book : books_)
            idList.Message(11, RowMessage().Int32(1, book.skillId + 100000).Int32(2, book.skillId).Int32(5, 99));
        objects.Add("ConfSkillIdList", "ConfSkillIdList", idList.bytes());
    }
    if (!skins_.empty() || skinGroup_) {
        RowMessage row;
        row.String(1, UserPetMgr::SkinGroupConfigName);
        // An explicit list wins over the added skins. With skins 1 and 2 and SkinGroup({2}), the
        // group lists only 2, yet both skins still get their ConfPetSkin rows.
        if (skinGroup_)
            for (std::int32_t id : *skinGroup_) row.Int32(11, id);
        else
            for (const PetSkinSpec& skin : skins_) row.Int32(11, skin.id);
        objects.Add(UserPetMgr::SkinGroupConfigName, "ConfPetSkinGroup", row.bytes());
    }
    if (!suits_.empty() || suitGroup_) {
        RowMessage row;
        row.String(1, UserPetMgr::SkinSuitGroupConfigName);
        // The same choice as for skins: the given ids if there are any settings, otherwise one id
        // per added suit in call order.
        if (suitGroup_)
            for (std::int32_t id : *suitGroup_) row.Int32(11, id);
        else
            for (const PetSkinSuitSpec& suit : suits_) row.Int32(11, suit.id);
        objects.Add(UserPetMgr::SkinSuitGroupConfigName, "ConfPetSkinSuitGroup", row.bytes());
    }

    // Rows of the default sheet first: its sheet is started once.
    sheets.IdSheet(BinarySheetConfigManager::DefaultSheet);
    // Only the rows meant for the default sheet are picked here; the rest wait for the loop at the
    // end, where their own sheets are started.
    for (const SheetRow& r : rows_)
        if (r.sheet == BinarySheetConfigManager::DefaultSheet) sheets.Row(r.id, r.typeName, r.row.bytes());
    for (const auto& [id, type, uiName] : items_) {
        RowMessage row;
        row.Int32(1, id).Message(11, RowMessage().Int32(2, type));
        row.Message(12, RowMessage().String(1, uiName));
        sheets.Row(id, "ConfItemBase", row.bytes());
    }
    for (const PetSkillBookSpec& book : books_) {
        // Derives four row ids from one skill id: 7 gives group 100007, logic 200007, learn 300007
        // and ui 400007. Skill ids should stay below 100000, or the ranges overlap: the logic id
        // of skill 7 equals the group id of skill 100007.
        const std::int32_t group = book.skillId + 100000, logic = book.skillId + 200000;
        const std::int32_t learn = book.skillId + 300000, ui = book.skillId + 400000;
        if (book.itemId != 0) {
            RowMessage item;
            item.Int32(1, book.itemId);
            // With item type 0 the item row holds only its id and skill, and the book name and
            // class are ignored. Otherwise the icon name is built from the item id: 31 gives
            // "book_31".
            if (book.itemType != 0)
                item.Message(11, RowMessage().Int32(2, book.itemType).Int32(12, book.itemClass))
                    .Message(12, RowMessage().String(1, book.bookName).String(3, "book_" + std::to_string(book.itemId)));
            item.Message(15, RowMessage().Int32(1, book.skillId));
            sheets.Row(book.itemId, "ConfItemBase", item.bytes());
        }
        // Ties the derived rows together: the group points to its learn and ui rows and has a
        // single stage, whose logic row is in field 15.
        sheets.Row(group, "ConfSkill",
                   RowMessage().Int32(1, group).Int32(11, book.skillId).Int32(12, learn).Int32(13, ui).Int32(14, 1).Int32(15, logic).bytes());
        sheets.Row(logic, "ConfSkillLogic", RowMessage().Int32(1, logic).Int32(40, book.passive).bytes());
        RowMessage levels;
        levels.Int32(1, learn);
        // Without explicit levels the skill gets three, and power grows in proportion to the
        // level: a book power of 10 gives 10, 20 and 30.
        if (book.levels.empty())
            for (int level = 1; level <= 3; ++level)
                levels.Message(12, RowMessage().Int32(1, level).Int32(10, level * book.power));
        // Explicit levels replace the default three. Power still comes from the book, times the
        // level number and not the position in the list: level 4 with book power 10 gives 40.
        for (const PetSkillLevelSpec& l : book.levels) {
            RowMessage entry;
            entry.Int32(1, l.level).Int32(10, l.level * book.power).Int32(11, l.bookFragmentNum);
            if (!l.consume.empty()) entry.String(3, l.consume);
            if (!l.rateClient.empty()) entry.String(13, l.rateClient);
            levels.Message(12, entry);
        }
        // The fragment and upgrade texts belong to the whole learn row, not to one level, and are
        // left out when empty.
        if (!book.bookFragment.empty()) levels.String(14, book.bookFragment);
        if (!book.upgradeBook.empty()) levels.String(18, book.upgradeBook);
        sheets.Row(learn, "ConfSkillLearnList", levels.bytes());
        sheets.Row(ui, "ConfSkillUI", RowMessage().Int32(1, ui).String(11, book.name).bytes());
    }
    // This sheet and ConfAnimationSpeed are started even without rows, so both exist in each
    // container that AddTo fills. The sheets after them appear only when they have content.
    sheets.IdSheet("ConfMountSheet");
    for (const MountSheetSpec& spec : mountSheets_) sheets.Row(spec.id, "ConfMountSheet", MountSheetRow(spec).bytes());
    sheets.IdSheet("ConfAnimationSpeed");
    for (const AnimationSpeedSpec& spec : speeds_) {
        RowMessage row;
        row.Int32(1, spec.id);
        // Speeds are keyed by animation name, one message per name, in the repeated field 12.
        for (const auto& [name, speed] : spec.speeds) row.Message(12, RowMessage().String(1, name).Float(2, speed));
        sheets.Row(spec.id, "ConfAnimationSpeed", row.bytes());
    }
    if (!fashions_.empty()) sheets.IdSheet("ConfFashion");
    for (const FashionSpec& f : fashions_) {
        RowMessage row;
        row.Int32(1, f.id);
        // Position, quality, drop list, cost and the colour switch exist only inside the base
        // info. When it is off, those values of the spec are ignored, but the client part is still
        // written.
        if (f.baseInfo) {
            RowMessage base;
            base.Int32(1, f.pos).Int32(2, f.quality).String(5, f.dropList);
            if (!f.consumeList.empty()) base.String(4, f.consumeList);
            // Written only when true, so a fashion without colouring has no field 6 instead of an
            // explicit false.
            if (f.enableColour) base.Bool(6, true);
            row.Message(11, base);
        }
        RowMessage client;
        client.String(1, f.name).String(3, f.des);
        if (!f.icon.empty()) client.String(2, f.icon);
        // One module per occupation and gender. Its default colours are wrapped one per message,
        // like the ids of the fashion catalogue.
        for (const FashionModuleSpec& m : f.modules) {
            RowMessage module;
            module.Int32(1, m.occupation).Int32(2, m.gender).Int32(3, m.modelId).Int32(4, m.attachFxId);
            for (std::int32_t colour : m.defaultColours) module.Message(5, RowMessage().Int32(1, colour));
            client.Message(4, module);
        }
        row.Message(12, client);
        sheets.Row(f.id, "ConfFashion", row.bytes());
    }
    if (!models_.empty()) sheets.IdSheet("ConfModelInfo");
    for (const auto& [id, mesh] : models_) sheets.Row(id, "ConfModelInfo", RowMessage().Int32(1, id).String(12, mesh).bytes());
    if (!pets_.empty()) sheets.IdSheet("ConfPet");
    for (const PetSpec& pet : pets_) {
        RowMessage row;
        row.Int32(1, pet.id);
        // Each jie is an entry of field 15 that carries its own name, cost, property gains and
        // random ranges; the pet row itself adds only the id.
        for (const PetJieSpec& jie : pet.jie) {
            RowMessage entry;
            entry.Int32(1, jie.jieLv).String(2, jie.name).String(6, jie.trainConsume).Int32(7, jie.jieClass);
            if (!jie.awardSkill.empty()) entry.String(4, jie.awardSkill);
            for (const auto& [type, value] : jie.propertyUp) entry.Message(11, RowMessage().Int32(1, type).Int32(2, value));
            for (const ZiZhiRandSpec& rand : jie.ziZhiRand) {
                RowMessage r;
                r.Int32(1, rand.propType);
                // The property type is written in any case, but the segments only when randFun is
                // set; otherwise they are ignored. Each segment is a (ratio, min, max) triple in
                // that order.
                if (rand.randFun) {
                    RowMessage fun;
                    for (const auto& [ratio, min, max] : rand.segments)
                        fun.Message(11, RowMessage().Int32(1, ratio).Int32(2, min).Int32(3, max));
                    r.Message(2, fun);
                }
                entry.Message(12, r);
            }
            row.Message(15, entry);
        }
        sheets.Row(pet.id, "ConfPet", row.bytes());
    }
    if (!skins_.empty()) sheets.IdSheet("ConfPetSkin");
    for (const PetSkinSpec& skin : skins_) {
        RowMessage row;
        row.Int32(1, skin.id).String(12, skin.name).String(18, skin.consume).Int32(19, skin.skinClass);
        if (!skin.des.empty()) row.String(14, skin.des);
        if (skin.suitId != 0) row.Int32(17, skin.suitId);
        // Plain and typed starting skills share field 21, the plain ones first. Only typed entries
        // carry field 1; both get a constant 5 in field 3.
        for (std::int32_t id : skin.initSkills) row.Message(21, RowMessage().Int32(2, id).Int32(3, 5));
        for (const auto& [type, id] : skin.typedInitSkills)
            row.Message(21, RowMessage().Int32(1, type).Int32(2, id).Int32(3, 5));
        for (const auto& [type, value] : skin.propertyUp) row.Message(20, RowMessage().Int32(1, type).Int32(2, value));
        sheets.Row(skin.id, "ConfPetSkin", row.bytes());
    }
    if (!suits_.empty()) sheets.IdSheet("ConfPetSkinSuit");
    for (const PetSkinSuitSpec& suit : suits_) {
        RowMessage row;
        row.Int32(1, suit.id).String(12, suit.name);
        for (std::int32_t id : suit.skins) row.Int32(15, id);
        // The same pair encoding as for skins, but in field 14 instead of 20; the skins of the
        // suit are plain ids in the repeated field 15.
        for (const auto& [type, value] : suit.propertyUp) row.Message(14, RowMessage().Int32(1, type).Int32(2, value));
        sheets.Row(suit.id, "ConfPetSkinSuit", row.bytes());
    }
    if (!codes_.empty()) {
        sheets.IdSheet(MsgCodeManager::MsgCodeSheetName);
        for (const auto& [code, content] : codes_)
            sheets.Row(code, "ConfMsgCodeEx", RowMessage().Int32(1, code).String(11, "notice").String(15, content).bytes());
    }
    // Writes the remaining custom rows grouped by sheet, since each sheet is to be started once.
    // Rows for A, B and A again produce sheet A with both its rows, then sheet B. The list
    // remembers only sheets opened in this loop.
    std::vector<std::string> started;
    for (const SheetRow& r : rows_) {
        if (r.sheet == BinarySheetConfigManager::DefaultSheet) continue;
        bool seen = false;
        for (const std::string& s : started) seen = seen || s == r.sheet;
        if (seen) continue;
        started.push_back(r.sheet);
        sheets.IdSheet(r.sheet);
        // Collects all rows of this sheet in one pass, in call order, including those that come
        // later in the list. That is why later rows of the same sheet are skipped above.
        for (const SheetRow& same : rows_)
            if (same.sheet == r.sheet) sheets.Row(same.id, same.typeName, same.row.bytes());
    }
}

void CompanionConfigBuilder::Install() const {
    ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    // Has to run before either Build call, because it fills both containers.
    AddTo(objects, sheets);
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    // The managers are initialised only after both files are written, so that they start from the
    // new tables.
    XmlConfigManager::GetInstance()->Init();
    XmlSheetConfigManager::GetInstance()->Init();
    // Comes last because the message codes are part of the sheets that the managers above have
    // just been initialised with. It is skipped when no codes were added, which leaves the state
    // of MsgCodeManager alone.
    if (!codes_.empty()) SingleBase<MsgCodeManager>::GetInstance()->Init();
}

// Forwards to AvatarParts, so callers of this builder can register the bone paths of a mount or
// pet prefab without using that class directly.
void RegisterModelBones(const std::string& prefab, std::vector<std::string> paths) {
    AvatarParts::RegisterModelBones(prefab, std::move(paths));
}

}  // namespace zt::testing
