/*
 * Plays the server side of equipment promotion on one in-memory storage: strengthening, gem inlay
 * and engraving requests change it and are answered from it. SetStorage supplies the equipment,
 * SetRolls the strengthen results, and Install connects the handlers to a fake server. The
 * handlers, setters and getters share lock_, while FindSlot and NextRoll expect their caller to
 * hold it. The Demo functions provide a storage, a gem row and configurations that agree with each
 * other through shared constants, so a change to one has to be carried to the others.
 */
#include "testing/EquipPromoteServerScript.h"

#include "config/records/equip_engrave_data.pb.h"
#include "config/records/equip_gem.pb.h"
#include "config/records/item_digit.pb.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/equip_improve.pb.h"
#include "protocol/messages/item.pb.h"
#include "testing/BagServerScript.h"
#include "testing/EquipFixture.h"

namespace zt::testing {

namespace {
template <class T>
T Decode(const std::string& body) {
    T record;
    record.ParseFromString(body);
    return record;
}
}  // namespace

const std::vector<EquipPromoteServerScript::DemoTemplate>& EquipPromoteServerScript::DemoTemplates() {
    // Built on the first call and then shared by reference, so going through it once per slot
    // costs no copies.
    static const std::vector<DemoTemplate> templates{
        {DemoSword, 1, 3, 10, "Training Sword"}, {DemoDress, 3, 2, 10, "Quilted Dress"}, {DemoRing, 10, 4, 10, "Copper Ring"}};
    return templates;
}

pb::PBEquipStorage EquipPromoteServerScript::DemoStorage() {
    std::vector<EquipSlotSpec> slots;
    for (int slot = 1; slot <= 10; ++slot) {
        // Strengthen level 0 is set explicitly, so each slot carries strengthen data. A slot that
        // no template matches keeps tpl 0 and is sent without equipment.
        EquipSlotSpec spec{.slot = slot, .strengthLevel = 0};
        for (const DemoTemplate& t : DemoTemplates())
            if (t.slot == slot) spec.tpl = t.id;
        // Slot 1 alone starts with rolls, engrave data and gem holes, so it is the one slot on
        // which each kind of request can succeed at once. Its two ratios go with level 2, one roll
        // per level.
        if (slot == 1) {
            spec.strengthLevel = 2;
            spec.ratios = {120, 200};
            spec.engrave = true;
            for (int hole = 1; hole <= DemoGemHoles; ++hole) spec.gems.emplace_back(hole, 0);
        }
        slots.push_back(spec);
    }
    pb::PBEquipStorage storage = MakeEquipStorage(slots, {{DemoSuitId, DemoSuitPower}});
    for (pb::PBEquipSlot& slot : *storage.mutable_equip_list()) {
        // Only the piece in slot 1 gets a base power; the check for equipment keeps
        // mutable_equip() from creating a piece in an empty slot.
        if (slot.slot_id() != 1 || !slot.has_equip()) continue;
        pb::PBEquipObj* equip = slot.mutable_equip()->mutable_item_extend()->mutable_equip();
        const int power = DemoSwordPower;
        // Ten occupations, so the piece has its power whatever the role is.
        for (int occupation = 1; occupation <= 10; ++occupation) {
            // The occupation number is not written, so an entry is told apart by its position in
            // the list alone.
            pb::PBStagePower* stage = equip->add_base_power()->add_stage_power();
            // Filed under the piece's own stage, so a lookup by the current stage finds the power.
            stage->set_stage(equip->stage());
            stage->set_base_power(power);
        }
    }
    return storage;
}

pb::PBSlotEngrave EquipPromoteServerScript::DemoEngraveRoll() {
    std::vector<EngraveAttrSpec> roll;
    // Places count from 0 and their values rise from 10: place 2 has 12. Places 0 to 2 share
    // DemoResonateType, which makes three of a kind, the count at which DemoEngraveConfig grants
    // its resonance.
    for (int place = 0; place < DemoEngravePlaces; ++place)
        roll.push_back({.pos = place, .bgType = place < 3 ? DemoResonateType : 4, .propertyType = 2, .value = 10 + place});
    // The roll is entirely pending: the committed list is empty, and only the cached power is set.
    pb::PBSlotEngrave engrave = MakeSlotEngrave({}, roll);
    engrave.set_power_cache(60);
    return engrave;
}

// The row takes its id, family, type, class, level and name from the bag script's ruby, so the gem
// configured here matches the one in the bag. Other bag templates are skipped.
std::string EquipPromoteServerScript::DemoGemRows() {
    (void)cfg::ConfItemGem::descriptor();
    std::string rows = "<rows>\n";
    for (const auto& t : BagServerScript::DemoTemplates())
        if (t.id == BagServerScript::DemoRuby)
            rows += "  <ConfItemGem id=\"" + std::to_string(t.id) + "\"><item_basiscs family=\"" + std::to_string(t.family) +
                    "\" item_type=\"" + std::to_string(t.type) + "\" item_class=\"" + std::to_string(t.itemClass) +
                    "\" use_min_level=\"" + std::to_string(t.level) + "\"/><item_client _ui_name=\"" + t.name +
                    "\" icon=\"icon_" + std::to_string(t.id) + "\"/><item_gem level=\"1\" gem_type=\"" +
                    std::to_string(DemoGemType) +
                    "\"><properties property_type=\"3\" property_value=\"12\"/></item_gem></ConfItemGem>\n";
    return rows + "</rows>";
}

std::string EquipPromoteServerScript::DemoGemConfig() {
    (void)cfg::ConfEquipGem::descriptor();
    std::string holes;
    // Holes are numbered from 1 up to DemoGemHoles, just like the empty holes that DemoStorage
    // gives slot 1, and player level 0 leaves them open to any role.
    for (int hole = 1; hole <= DemoGemHoles; ++hole)
        holes += "<slot player_level=\"0\" gem_hole=\"" + std::to_string(hole) + "\"/>";
    return "<ConfEquipGem><gem_hole><equip_slot slot_type=\"1\" gem_type=\"" + std::to_string(DemoGemType) +
           "\" type_name=\"Weapon\" gem_type_name=\"Attack gem\">" + holes +
           "</equip_slot></gem_hole><gem_openLv><gemLv level=\"1\" openLevel=\"1\"/><gemLv level=\"2\" "
           "openLevel=\"1\"/></gem_openLv><gem_infoList><gem_Type gem_type=\"" + std::to_string(DemoGemType) +
           "\"><gem_info level=\"0\" nextlevelTplid=\"" + std::to_string(BagServerScript::DemoRuby) +
           "\"/></gem_Type></gem_infoList></ConfEquipGem>";
}

std::string EquipPromoteServerScript::DemoEngraveConfig() {
    (void)cfg::ConfEquipEngraveData::descriptor();
    // The maximum count equals the number of places DemoEngraveRoll fills, and the two resonance
    // kinds cover the two background types it uses, DemoResonateType and 4.
    return "<ConfEquipEngraveData><equip_engrave_info equip_type=\"1\" open_lev=\"0\" engrave_max_count=\"" +
           std::to_string(DemoEngravePlaces) + "\" consume_info=\"\" resonate_type=\"" +
           std::to_string(DemoResonateType) +
           "\"><resonate count=\"3\"><property property_type=\"2\" property_value=\"30\"/></resonate>"
           "</equip_engrave_info><engrave_resonate_info resonate_type=\"" + std::to_string(DemoResonateType) +
           "\" resonate_icon=\"engrave_thunder\" resonate_name=\"Thunder\"/><engrave_resonate_info "
           "resonate_type=\"4\" resonate_icon=\"engrave_wind\" resonate_name=\"Wind\"/></ConfEquipEngraveData>";
}

void EquipPromoteServerScript::SetStorage(pb::PBEquipStorage storage) {
    std::lock_guard guard(lock_);
    storage_ = std::move(storage);
    hasStorage_ = true;
}

void EquipPromoteServerScript::SetRolls(std::vector<std::int32_t> rolls) {
    std::lock_guard guard(lock_);
    // An empty list keeps the current rolls and just starts them over. It must not replace them,
    // because NextRoll computes size minus one, which would wrap around for an empty list.
    if (!rolls.empty()) rolls_ = std::move(rolls);
    nextRoll_ = 0;
}

bool EquipPromoteServerScript::HasStorage() const {
    std::lock_guard guard(lock_);
    return hasStorage_;
}

// Returns a copy made under the lock, so the caller can read it freely but does not see what later
// requests change.
pb::PBEquipStorage EquipPromoteServerScript::Storage() const {
    std::lock_guard guard(lock_);
    return storage_;
}

void EquipPromoteServerScript::Install(FakeGameServer& server) {
    // The handlers capture this script by pointer, so it must outlive the server's use of them.
    server.AnswerRequest(pb::ID_EQUIP_STRENGTHEN_REQUEST, [this](const auto& r) { return OnStrengthen(r.body); });
    server.AnswerRequest(pb::ID_EQUIP_RE_STRENGTHEN_REQUEST, [this](const auto& r) { return OnReStrengthen(r.body); });
    server.AnswerRequest(pb::ID_INLAY_GEM_REQUEST, [this](const auto& r) { return OnInlayGem(r.body); });
    server.AnswerRequest(pb::ID_EQUIP_ENGRAVE_REQUEST, [this](const auto& r) { return OnEngrave(r.body); });
    server.AnswerRequest(pb::ID_ENGRAVE_REPLACE_REQUEST, [this](const auto& r) { return OnReplaceEngrave(r.body); });
}

// The caller must hold lock_ for as long as it uses the result, since the pointer leads into
// storage_, which SetStorage can replace. Returns null when no slot has the number.
pb::PBEquipSlot* EquipPromoteServerScript::FindSlot(int slotId) {
    for (pb::PBEquipSlot& slot : *storage_.mutable_equip_list())
        if (slot.slot_id() == slotId) return &slot;
    return nullptr;
}

std::int32_t EquipPromoteServerScript::NextRoll() {
    // Once the list is used up the last roll repeats: {100, 150} gives 100, 150, 150 and so on.
    const std::int32_t roll = rolls_[std::min(nextRoll_, rolls_.size() - 1)];
    ++nextRoll_;
    return roll;
}

EquipPromoteServerScript::Out EquipPromoteServerScript::OnStrengthen(const std::string& body) {
    const auto asked = Decode<pb::PBMsgC2SEquipStrengthenRequest>(body);
    std::lock_guard guard(lock_);
    pb::PBEquipSlot* slot = FindSlot(asked.slot());
    // Refused before NextRoll is called, so a request for an unknown slot does not use up a roll.
    if (!slot) return {{pb::ID_EQUIP_STRENGTHEN_RESPONSE, StrengthenAnswerBody(-1, asked.slot(), 0, 0)}};
    pb::PBSlotStrengthen* strength = slot->mutable_slot_data()->mutable_strength();
    const std::int32_t roll = NextRoll();
    // The level and the ratio list grow together, which keeps the roll of level n at index n - 1.
    // Slot 1 of the demo storage, at level 2 with {120, 200}, goes to level 3 with {120, 200, 150}
    // on a roll of 150.
    strength->set_strength_level(strength->strength_level() + 1);
    strength->add_addtion_ratio(roll);
    // The update holds just the changed slot and is filled after the change, so it shows the new
    // level and roll. It follows the response in the list of answers.
    pb::PBEquipStorage update;
    *update.add_equip_list() = *slot;
    return {{pb::ID_EQUIP_STRENGTHEN_RESPONSE,
             StrengthenAnswerBody(0, asked.slot(), strength->strength_level(), roll)},
            {pb::ID_EQUIP_STORAGE_UPDATE, EquipStorageUpdateBody(update)}};
}

EquipPromoteServerScript::Out EquipPromoteServerScript::OnReStrengthen(const std::string& body) {
    const auto asked = Decode<pb::PBMsgC2SEquipReStrengthenRequest>(body);
    std::lock_guard guard(lock_);
    pb::PBEquipSlot* slot = FindSlot(asked.slot());
    pb::PBSlotStrengthen* strength = slot ? slot->mutable_slot_data()->mutable_strength() : nullptr;
    // Levels count from 1 and ratios from 0: level 2 rerolls index 1, while level 0 gives -1 and
    // is refused below, as is a level without a stored ratio.
    const int index = asked.strength_level() - 1;
    if (!strength || index < 0 || index >= strength->addtion_ratio_size())
        return {{pb::ID_EQUIP_RE_STRENGTHEN_RESPONSE, StrengthenAnswerBody(-1, asked.slot(), asked.strength_level(), 0)}};
    const std::int32_t roll = NextRoll();
    strength->set_addtion_ratio(index, roll);
    // The level stays as it was and only its ratio is replaced. The new roll travels in the
    // response alone, with no storage update.
    return {{pb::ID_EQUIP_RE_STRENGTHEN_RESPONSE, StrengthenAnswerBody(0, asked.slot(), asked.strength_level(), roll)}};
}

EquipPromoteServerScript::Out EquipPromoteServerScript::OnInlayGem(const std::string& body) {
    const auto asked = Decode<pb::PBMsgC2SInlayGemRequest>(body);
    pb::PBMsgS2CInlayGemResponse answer;
    // The slot and hole numbers are echoed before anything is checked, so a refusal also tells
    // which hole was meant.
    answer.set_equip_slot_id(asked.equip_slot_id());
    answer.set_gem_slot_id(asked.gem_slot_id());
    std::lock_guard guard(lock_);
    pb::PBEquipSlot* slot = FindSlot(asked.equip_slot_id());
    pb::PBPropsGrid* hole = nullptr;
    if (slot)
        for (pb::PBPropsGrid& grid : *slot->mutable_slot_data()->mutable_gem()->mutable_gem_list()->mutable_grid_list())
            if (grid.pos() == asked.gem_slot_id()) hole = &grid;
    // gem_id is compared with the ruby's position in the bag, not with its template id. Whether
    // the hole is already filled is not checked, so a second inlay replaces the gem in it.
    if (!hole || asked.gem_id() != BagServerScript::DemoRubyPosition) {
        answer.set_ret_code(-1);
    } else {
        *hole = MakeGrid({.pos = asked.gem_slot_id(), .tpl = BagServerScript::DemoRuby});
        *answer.mutable_gem_data() = slot->slot_data().gem();
    }
    return {{pb::ID_INLAY_GEM_RESPONSE, answer.SerializeAsString()}};
}

EquipPromoteServerScript::Out EquipPromoteServerScript::OnEngrave(const std::string& body) {
    const auto asked = Decode<pb::PBMsgC2SEquipEngraveRequest>(body);
    std::lock_guard guard(lock_);
    pb::PBEquipSlot* slot = FindSlot(asked.slot_id());
    // Engrave data must already be there and is not created on demand, so slots without it are
    // refused.
    if (!slot || !slot->slot_data().has_engrave())
        return {{pb::ID_EQUIP_ENGRAVE_RESPONSE, EngraveAnswerBody(-1, asked.slot_id(), nullptr)}};
    pb::PBSlotEngrave* engrave = slot->mutable_slot_data()->mutable_engrave();
    // Each request brings the same fixed roll, which replaces a pending one. The committed
    // attributes stay untouched until OnReplaceEngrave.
    const pb::PBSlotEngrave roll = DemoEngraveRoll();
    *engrave->mutable_attr_list_cache() = roll.attr_list_cache();
    // The pending power is the committed power plus that of the roll: 0 + 60 gives 60 at first,
    // and after that is committed a further engrave gives 60 + 60 = 120.
    engrave->set_power_cache(engrave->power() + roll.power_cache());
    return {{pb::ID_EQUIP_ENGRAVE_RESPONSE, EngraveAnswerBody(0, asked.slot_id(), engrave)}};
}

EquipPromoteServerScript::Out EquipPromoteServerScript::OnReplaceEngrave(const std::string& body) {
    const auto asked = Decode<pb::PBMsgC2SEngraveReplaceRequest>(body);
    std::lock_guard guard(lock_);
    pb::PBEquipSlot* slot = FindSlot(asked.slot_id());
    pb::PBSlotEngrave* engrave = slot && slot->slot_data().has_engrave() ? slot->mutable_slot_data()->mutable_engrave() : nullptr;
    // There must be a pending roll to commit. As committing clears it, a second replace without a
    // new engrave is refused.
    if (!engrave || engrave->attr_list_cache_size() == 0)
        return {{pb::ID_ENGRAVE_REPLACE_RESPONSE, EngraveAnswerBody(-1, asked.slot_id(), nullptr)}};
    *engrave->mutable_attr_list() = engrave->attr_list_cache();
    // The pending list is cleared only after it was copied, and the pending power is likewise read
    // before it is reset; the other way round the committed values would be lost.
    engrave->clear_attr_list_cache();
    engrave->set_power(engrave->power_cache());
    engrave->set_power_cache(0);
    return {{pb::ID_ENGRAVE_REPLACE_RESPONSE, EngraveAnswerBody(0, asked.slot_id(), engrave)}};
}

}  // namespace zt::testing
