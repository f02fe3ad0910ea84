/*
 * Turns a GemConfigSpec into one serialised gem configuration object and queues it on the builder.
 * The hole, level, chain and price parts of the spec are copied one after another into a single
 * record, and the builder returns itself so that calls can be chained.
 */
#include "testing/GemFixture.h"

#include "config/records/equip_gem.pb.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/EquipFixture.h"

namespace zt::testing {

EquipConfigBuilder& EquipConfigBuilder::Gems(const GemConfigSpec& spec) {
    cfg::ConfEquipGem record;
    for (const GemHoleSpec& h : spec.holes) {
        cfg::EquipSlot* slot = record.mutable_gem_hole()->add_equip_slot();
        slot->set_slot_type(h.equipType);
        slot->set_gem_type(h.gemType);
        slot->set_type_name(h.typeName);
        slot->set_gem_type_name(h.gemTypeName);
        for (std::size_t i = 0; i < h.holeLevels.size(); ++i) {
            cfg::Slot* hole = slot->add_slot();
            // Holes are numbered from 1, so holeLevels {10, 20} gives hole 1 at level 10 and hole
            // 2 at level 20.
            hole->set_gem_hole(static_cast<std::int32_t>(i) + 1);
            hole->set_player_level(h.holeLevels[i]);
        }
        for (const GemResonantSpec& r : h.resonant) {
            cfg::GemResonant* entry = slot->mutable_gem_resonant()->add_resonant();
            entry->set_level(r.level);
            entry->set_gem_num(r.gemNum);
            entry->set_gem_level(r.gemLevel);
        }
    }
    for (const auto& [level, open] : spec.levels) {
        cfg::GemLevel* entry = record.mutable_gem_openlv()->add_gemlv();
        entry->set_level(level);
        entry->set_openlevel(open);
    }
    for (const auto& [gemType, level, next] : spec.chain) {
        cfg::ConfGemType* type = nullptr;
        // Links of one gem type share one entry, found by scanning the types added so far. The
        // chain (1,1,a), (2,1,b), (1,2,c) gives two entries, the first with two levels.
        for (cfg::ConfGemType& t : *record.mutable_gem_infolist()->mutable_gem_type())
            if (t.gem_type() == gemType) type = &t;
        if (!type) {
            type = record.mutable_gem_infolist()->add_gem_type();
            type->set_gem_type(gemType);
        }
        cfg::ConfGemInfo* info = type->add_gem_info();
        info->set_level(level);
        info->set_nextleveltplid(next);
    }
    // The price message is left out only when both parts are empty.
    if (!spec.lv1Price.empty() || !spec.upgrade.empty()) {
        cfg::ConfGem_Price* price = record.mutable_gem_price();
        price->set_lv1_gem_price(spec.lv1Price);
        for (const auto& [level, text] : spec.upgrade) {
            cfg::ConfGem_Price_Item* item = price->add_upgrade();
            item->set_level(level);
            item->set_price(text);
        }
    }
    // Concatenated protobuf bytes parse as one message, so field 1 with the name joins the
    // record's own fields.
    objects_.push_back({"ConfEquipGem", "ConfEquipGem",
                        RowMessage().String(1, "ConfEquipGem").bytes() + record.SerializeAsString()});
    return *this;
}

}  // namespace zt::testing
