/*
 * Turns small spec structs into protobuf data for equipment tests, in two halves. The builder
 * methods each fill one configuration record, serialize it and queue it as a name, type and bytes
 * triple; nothing reaches the item fixture until AddTo hands the queue over. The Make functions
 * compose slots, storages, engravings and rebuild data, and the Body functions put such messages
 * into server messages and return their serialized bytes. The Make and Body functions keep no
 * state, so they can be called in any order.
 */
#include "testing/EquipFixture.h"

#include "config/records/equip.pb.h"
#include "config/records/equip_engrave_data.pb.h"
#include "config/records/equip_gem.pb.h"
#include "config/records/open_function_config.pb.h"
#include "config/records/property_rule.pb.h"
#include "config/records/static_string.pb.h"
#include "protocol/messages/equip_improve.pb.h"
#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

namespace {
// An object row: the base's name at tag 1, then the record's own fields.
std::string Named(const std::string& name, const google::protobuf::Message& record) {
    // Concatenated protobuf encodings parse as one message, so the name can simply be put before
    // the record's own bytes.
    return RowMessage().String(1, name).bytes() + record.SerializeAsString();
}
}  // namespace

// Each call queues a new object and never extends an earlier one, so the caps and levels that
// belong together must be passed in one call. The other builder methods work the same way.
EquipConfigBuilder& EquipConfigBuilder::Strengthen(std::vector<StrengthenCapSpec> caps,
                                                   std::vector<StrengthenLevelSpec> levels) {
    cfg::ConfEquipStrengthen record;
    for (const StrengthenCapSpec& c : caps) {
        // The level_rules message is created by the first cap, so an empty caps list leaves it
        // unset.
        cfg::ConfStrengthenRuleInfo* rule = record.mutable_level_rules()->add_level_rule();
        rule->set_player_level_min(c.playerMin);
        rule->set_player_level_max(c.playerMax);
        rule->set_strengthen_level_max(c.cap);
    }
    for (const StrengthenLevelSpec& l : levels) {
        cfg::ConfStrengthenLevel* level = record.add_strengthen();
        level->set_level(l.level);
        level->set_consume_list(l.consume);
        // One rule per ratio, in the order given, so ratios {100, 150, 200} give three rules of
        // which the last holds 200.
        for (std::int32_t ratio : l.ratios) level->add_rule()->set_addtion_ratio(ratio);
    }
    objects_.push_back({"ConfEquipStrengthen", "ConfEquipStrengthen", Named("ConfEquipStrengthen", record)});
    return *this;
}

EquipConfigBuilder& EquipConfigBuilder::Resonant(std::vector<std::int32_t> levels,
                                                 std::vector<std::int32_t> fullThresholds) {
    cfg::ConfResonant record;
    for (std::int32_t level : levels) {
        cfg::ConfResonantInfo* info = record.add_strengthen_level_rewards();
        info->set_equip_level(level);
        // The power is derived from the level, not given by the caller: a reward at equip level 5
        // carries power 50.
        info->set_equip_power(level * 10);
    }
    // Only the threshold of a full-roll reward is filled in, so its other fields keep their
    // protobuf defaults.
    for (std::int32_t threshold : fullThresholds)
        record.add_strengthen_value_rewards()->set_full_value_count(threshold);
    objects_.push_back({"ConfResonant", "ConfResonant", Named("ConfResonant", record)});
    return *this;
}

EquipConfigBuilder& EquipConfigBuilder::GemHoles(
    std::vector<std::tuple<std::int32_t, std::int32_t, std::vector<std::int32_t>>> holes) {
    cfg::ConfEquipGem record;
    for (const auto& [equipType, gemType, levels] : holes) {
        cfg::EquipSlot* slot = record.mutable_gem_hole()->add_equip_slot();
        slot->set_slot_type(equipType);
        slot->set_gem_type(gemType);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            cfg::Slot* hole = slot->add_slot();
            // Holes are numbered from 1 while the list is indexed from 0: levels {1, 20} open hole
            // 1 at player level 1 and hole 2 at player level 20.
            hole->set_gem_hole(static_cast<std::int32_t>(i) + 1);
            hole->set_player_level(levels[i]);
        }
    }
    objects_.push_back({"ConfEquipGem", "ConfEquipGem", Named("ConfEquipGem", record)});
    return *this;
}

EquipConfigBuilder& EquipConfigBuilder::Promote(std::vector<PromoteInfoSpec> infos, std::int32_t multiVal) {
    cfg::ConfEquipPromoteData record;
    for (const PromoteInfoSpec& i : infos) {
        cfg::ConfEquipPromoteInfo* info = record.add_promote_info();
        info->set_equip_lv_min(i.lvMin);
        info->set_equip_lv_max(i.lvMax);
        info->set_equip_color(i.color);
        cfg::ConfEquipStamp* stamp = info->mutable_equip_stamp();
        stamp->set_first_consume_info(i.firstConsume);
        stamp->set_consume_info(i.consume);
        // Each count becomes an entry of its own with just the count set. The two lists are
        // independent and may differ in length.
        for (std::int32_t c : i.additionCounts) stamp->add_addition_props_info()->set_prop_count(c);
        for (std::int32_t c : i.multiCounts) stamp->add_multi_props_info()->set_prop_count(c);
        for (const auto& [slot, consume] : i.refines) {
            cfg::ConfEquipRefine* refine = info->add_equip_refine();
            refine->set_equip_type(slot);
            refine->set_consume_info(consume);
        }
    }
    // Belongs to the whole record and not to a single promote info, so it is written even when
    // infos is empty.
    record.set_multi_val(multiVal);
    objects_.push_back({"ConfEquipPromoteData", "ConfEquipPromoteData", Named("ConfEquipPromoteData", record)});
    return *this;
}

EquipConfigBuilder& EquipConfigBuilder::Engrave(std::vector<EngraveInfoSpec> infos,
                                                std::vector<std::pair<std::int32_t, std::string>> kinds,
                                                std::vector<std::pair<std::int32_t, std::string>> icons) {
    cfg::ConfEquipEngraveData record;
    for (const EngraveInfoSpec& i : infos) {
        cfg::ConfEquipEngraveInfo* info = record.add_equip_engrave_info();
        info->set_equip_type(i.equipType);
        info->set_open_lev(i.openLev);
        info->set_engrave_max_count(i.maxCount);
        info->set_consume_info(i.consume);
        info->set_resonate_type(i.resonateType);
        for (std::size_t t = 0; t < i.thresholds.size(); ++t) {
            cfg::ConfEngraveResonate* threshold = info->add_resonate();
            threshold->set_count(i.thresholds[t]);
            // thresholdProps may be shorter than thresholds, and the check keeps the index in
            // range. With thresholds {3, 6} and one property list, the threshold of 3 gets the
            // properties and the one of 6 is written without any.
            if (t >= i.thresholdProps.size()) continue;
            for (const auto& [type, value] : i.thresholdProps[t]) {
                cfg::ConfBasicProperty* property = threshold->add_property();
                property->set_property_type(type);
                property->set_property_value(value);
            }
        }
    }
    for (const auto& [type, name] : kinds) {
        cfg::ConfEquipEngraveResonateInfo* kind = record.add_engrave_resonate_info();
        kind->set_resonate_type(type);
        kind->set_resonate_name(name);
        // When a type is listed more than once the last icon wins. A kind without an icon keeps
        // the field unset, and icons of types not among the kinds are dropped.
        for (const auto& [iconType, icon] : icons)
            if (iconType == type) kind->set_resonate_icon(icon);
    }
    objects_.push_back({"ConfEquipEngraveData", "ConfEquipEngraveData", Named("ConfEquipEngraveData", record)});
    return *this;
}

EquipConfigBuilder& EquipConfigBuilder::Suit(std::vector<SuitUnitSpec> units) {
    cfg::ConfEquipSuit record;
    for (const SuitUnitSpec& u : units) {
        cfg::ConfEquipSuitUnit* unit = record.add_equip_suit();
        unit->set_equip_num(u.num);
        unit->set_equip_lv(u.lv);
        unit->set_equip_stage(u.stage);
        unit->set_equip_class(u.cls);
        unit->set_suit_id(u.suitId);
        // The effects hang on the default afx: without one the unit has no effect list, and any
        // effects given in the spec are left out.
        if (u.defaultAfx) {
            cfg::ConfEquipSuitEffectList* list = unit->mutable_effect_list();
            list->set_default_afx_id(*u.defaultAfx);
            for (const auto& [occ, sex, afx] : u.effects) {
                cfg::ConfEquipSuitEffect* effect = list->add_effect();
                effect->set_occ(occ);
                effect->set_sex(sex);
                effect->set_afx_id(afx);
            }
        }
    }
    objects_.push_back({"ConfEquipSuit", "ConfEquipSuit", Named("ConfEquipSuit", record)});
    return *this;
}

EquipConfigBuilder& EquipConfigBuilder::BaseProperty(std::vector<std::array<std::int32_t, 4>> rules) {
    cfg::ConfBaseProperty record;
    // The four numbers are told apart by position alone, so their order matters: {1, 50, 3, 8000}
    // is levels 1 to 50, quality 3, and 80 percent.
    for (const auto& [floor, upper, quality, percent] : rules) {
        cfg::ConfPropertyRuleInfo* rule = record.mutable_propertyrule()->add_rule();
        rule->set_level_floor(floor);
        rule->set_level_upper(upper);
        rule->set_item_class(quality);
        rule->set_property_percent(percent);
    }
    objects_.push_back({"ConfBaseProperty", "ConfBaseProperty", Named("ConfBaseProperty", record)});
    return *this;
}

EquipConfigBuilder& EquipConfigBuilder::StaticStrings(const std::string& group,
                                                      std::vector<std::pair<std::string, std::string>> entries) {
    cfg::ConfStaticString record;
    for (const auto& [key, value] : entries) {
        cfg::ConfStringInfo* entry = record.add_static_str_list();
        entry->set_key(key);
        entry->set_value(value);
    }
    // The object is named after the group while its type stays ConfStaticString, so several groups
    // can be queued side by side. The other methods use one text for both.
    objects_.push_back({group, "ConfStaticString", Named(group, record)});
    return *this;
}

// Hands the objects over in the order they were queued and does not empty the queue, so one
// builder can fill several fixtures and a second call adds the same objects again.
ItemFixtureBuilder& EquipConfigBuilder::AddTo(ItemFixtureBuilder& items) const {
    for (const auto& [name, type, bytes] : objects_) items.Object(name, type, bytes);
    return items;
}

pb::PBSlotEngrave MakeSlotEngrave(const std::vector<EngraveAttrSpec>& committed,
                                  const std::vector<EngraveAttrSpec>& pending) {
    pb::PBSlotEngrave engrave;
    // Used for both lists, so committed and pending attributes are encoded alike. The casts take
    // the spec's plain integers over to the enum types without a range check.
    const auto fill = [](pb::PBSlotEngraveAttr* attr, const EngraveAttrSpec& a) {
        attr->set_pos(a.pos);
        attr->set_bg_type(static_cast<pb::EEightDiagrams>(a.bgType));
        attr->mutable_attr()->set_property_type(static_cast<pb::EPropertyType>(a.propertyType));
        attr->mutable_attr()->set_property_value(a.value);
    };
    for (const EngraveAttrSpec& a : committed) fill(engrave.add_attr_list(), a);
    for (const EngraveAttrSpec& a : pending) fill(engrave.add_attr_list_cache(), a);
    // The powers of both lists are still unset here; a caller that needs one sets it on the
    // result, as DemoEngraveRoll does for the pending power.
    return engrave;
}

pb::PBEquipSlot MakeEquipSlot(const EquipSlotSpec& spec) {
    pb::PBEquipSlot slot;
    slot.set_slot_id(spec.slot);
    slot.set_power(spec.power);
    // The item's grid position is the slot number itself. With tpl 0 the equip message stays
    // absent, so has_equip() is false for the slot.
    if (spec.tpl) *slot.mutable_equip() = MakeGrid({.pos = spec.slot, .tpl = spec.tpl, .equip = true, .stage = spec.stage}).props();
    // Leaves slot_data absent altogether; the strengthen, engrave and gem values of the spec then
    // have no effect.
    if (!spec.slotData) return slot;
    pb::PBSlotData* data = slot.mutable_slot_data();
    // The optional tells strengthen level 0 from having no strengthen data. Ratios given without a
    // level are left out.
    if (spec.strengthLevel) {
        data->mutable_strength()->set_strength_level(*spec.strengthLevel);
        for (std::int32_t ratio : spec.ratios) data->mutable_strength()->add_addtion_ratio(ratio);
    }
    if (spec.engrave) *data->mutable_engrave() = MakeSlotEngrave(spec.engraved, spec.pending);
    // Asking for the mutable message creates it, so a slot with data has gem data even when no
    // gems are given; the gem list inside appears only when there are some.
    pb::PBGemData* gem = data->mutable_gem();
    if (!spec.gems.empty()) gem->mutable_gem_list();
    // An empty hole still takes its place in the list: gems {{1, 0}, {2, 500}} give two grids, of
    // which the first is empty and the second holds template 500.
    for (const auto& [hole, tpl] : spec.gems)
        *gem->mutable_gem_list()->add_grid_list() = tpl ? MakeGrid({.pos = hole, .tpl = tpl}) : EmptyGrid(hole);
    return slot;
}

// Slots and suit powers keep the order given, and duplicates are not merged. A slot number given
// twice yields two entries, so a search from the front meets the first one.
pb::PBEquipStorage MakeEquipStorage(const std::vector<EquipSlotSpec>& slots,
                                    const std::vector<std::pair<std::int32_t, std::int32_t>>& suitPowers) {
    pb::PBEquipStorage storage;
    for (const EquipSlotSpec& s : slots) *storage.add_equip_list() = MakeEquipSlot(s);
    for (const auto& [id, power] : suitPowers) {
        pb::PBSuitPower* suit = storage.add_suit_power();
        suit->set_suit_id(id);
        suit->set_suit_power(power);
    }
    return storage;
}

pb::PBEquipRebuildData MakeRebuildData(std::int32_t power, const std::vector<std::int32_t>& committed,
                                       std::int32_t committedMask, std::optional<std::int32_t> pendingPower,
                                       const std::vector<std::int32_t>& pending, std::int32_t pendingMask) {
    pb::PBEquipRebuildData data;
    data.set_power(power);
    // Fills one set of rolls. Only the values are written, without property types, and the mask
    // applies to the set as a whole.
    const auto fill = [](pb::PBEquipRefine* refine, const std::vector<std::int32_t>& values, std::int32_t mask) {
        for (std::int32_t v : values) refine->add_attr_list()->mutable_attr()->set_property_value(v);
        refine->set_attr_multi(mask);
    };
    fill(data.mutable_attr(), committed, committedMask);
    // Without a pending power the refine message stays absent and the pending values and mask are
    // ignored. A pending power of 0 still creates it, because the optional is tested and not its
    // value.
    if (pendingPower) {
        data.mutable_refine()->set_power(*pendingPower);
        fill(data.mutable_refine(), pending, pendingMask);
    }
    return data;
}

// Carries the packs and the worn equipment in the same message, so a client gets both at once when
// its items are initialized.
std::string PackInitWithEquipBody(const std::vector<pb::PBItemPack>& packs, const pb::PBEquipStorage& storage) {
    pb::PBMsgS2CItemPackInit message;
    for (const auto& pack : packs) *message.add_item_pack() = pack;
    *message.mutable_equip_storage() = storage;
    return message.SerializeAsString();
}

std::string EquipStorageUpdateBody(const pb::PBEquipStorage& storage) {
    pb::PBMsgS2CEquipStorageUpdate message;
    *message.mutable_storage_update() = storage;
    return message.SerializeAsString();
}

std::string EquipUpAnswerBody(std::int32_t retCode, const EquipSlotSpec& slot) {
    pb::PBMsgS2CEquipUpResponse message;
    message.set_ret_code(retCode);
    *message.mutable_slot() = MakeEquipSlot(slot);
    return message.SerializeAsString();
}

std::string EquipDownAnswerBody(std::int32_t retCode, std::int32_t slotId) {
    pb::PBMsgS2CEquipDownResponse message;
    message.set_ret_code(retCode);
    message.set_slot_id(slotId);
    return message.SerializeAsString();
}

// The ratio is the single roll of this request, not the list of ratios that a slot keeps for its
// levels.
std::string StrengthenAnswerBody(std::int32_t retCode, std::int32_t slot, std::int32_t level, std::int32_t ratio) {
    pb::PBMsgS2CEquipStrengthenResponse message;
    message.set_ret_code(retCode);
    message.set_slot(slot);
    message.set_strength_level(level);
    message.set_addtion_ratio(ratio);
    return message.SerializeAsString();
}

// A null engrave leaves slot_engrave unset, which the promotion script uses for refusals.
// Otherwise the message is copied, so the caller keeps ownership of its own.
std::string EngraveAnswerBody(std::int32_t retCode, std::int32_t slotId, const pb::PBSlotEngrave* engrave) {
    pb::PBMsgS2CEquipEngraveResponse message;
    message.set_ret_code(retCode);
    message.set_slot_id(slotId);
    if (engrave) *message.mutable_slot_engrave() = *engrave;
    return message.SerializeAsString();
}

// The data is written whatever the return code is, so a refusal built here carries rebuild data
// too, though that may be an empty message.
std::string RebuildAnswerBody(std::int32_t retCode, const pb::PBEquipRebuildData& data) {
    pb::PBMsgS2CEquipStampResponse message;
    message.set_ret_code(retCode);
    *message.mutable_rebuild_data() = data;
    return message.SerializeAsString();
}

std::string UpStageAnswerBody(std::int32_t retCode, std::int32_t pack, std::int32_t pos, std::int32_t stage) {
    pb::PBMsgS2CEquipUpStageResponse message;
    message.set_ret_code(retCode);
    // The pack arrives as a plain integer and is cast to the enum without a range check.
    message.set_equippack(static_cast<pb::EPackType>(pack));
    message.set_equip_pos(pos);
    message.set_stage(stage);
    return message.SerializeAsString();
}

}  // namespace zt::testing
