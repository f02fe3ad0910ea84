#include "testing/EquipPromoteServerScript.h"

#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/equip_improve.pb.h"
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
    static const std::vector<DemoTemplate> templates{
        {DemoSword, 1, 3, 10, "Training Sword"}, {DemoDress, 3, 2, 10, "Quilted Dress"}, {DemoRing, 10, 4, 10, "Copper Ring"}};
    return templates;
}

pb::PBEquipStorage EquipPromoteServerScript::DemoStorage() {
    std::vector<EquipSlotSpec> slots;
    for (int slot = 1; slot <= 10; ++slot) {
        EquipSlotSpec spec{.slot = slot, .strengthLevel = 0};
        for (const DemoTemplate& t : DemoTemplates())
            if (t.slot == slot) spec.tpl = t.id;
        if (slot == 1) {
            spec.strengthLevel = 2;
            spec.ratios = {120, 200};
        }
        slots.push_back(spec);
    }
    pb::PBEquipStorage storage = MakeEquipStorage(slots, {{DemoSuitId, DemoSuitPower}});
    for (pb::PBEquipSlot& slot : *storage.mutable_equip_list()) {
        if (slot.slot_id() != 1 || !slot.has_equip()) continue;
        pb::PBEquipObj* equip = slot.mutable_equip()->mutable_item_extend()->mutable_equip();
        const int power = DemoSwordPower;
        // Ten occupations, so the piece has its power whatever the role is.
        for (int occupation = 1; occupation <= 10; ++occupation) {
            pb::PBStagePower* stage = equip->add_base_power()->add_stage_power();
            stage->set_stage(equip->stage());
            stage->set_base_power(power);
        }
    }
    return storage;
}

void EquipPromoteServerScript::SetStorage(pb::PBEquipStorage storage) {
    std::lock_guard guard(lock_);
    storage_ = std::move(storage);
    hasStorage_ = true;
}

void EquipPromoteServerScript::SetRolls(std::vector<std::int32_t> rolls) {
    std::lock_guard guard(lock_);
    if (!rolls.empty()) rolls_ = std::move(rolls);
    nextRoll_ = 0;
}

bool EquipPromoteServerScript::HasStorage() const {
    std::lock_guard guard(lock_);
    return hasStorage_;
}

pb::PBEquipStorage EquipPromoteServerScript::Storage() const {
    std::lock_guard guard(lock_);
    return storage_;
}

void EquipPromoteServerScript::Install(FakeGameServer& server) {
    server.AnswerRequest(pb::ID_EQUIP_STRENGTHEN_REQUEST, [this](const auto& r) { return OnStrengthen(r.body); });
    server.AnswerRequest(pb::ID_EQUIP_RE_STRENGTHEN_REQUEST, [this](const auto& r) { return OnReStrengthen(r.body); });
}

pb::PBEquipSlot* EquipPromoteServerScript::FindSlot(int slotId) {
    for (pb::PBEquipSlot& slot : *storage_.mutable_equip_list())
        if (slot.slot_id() == slotId) return &slot;
    return nullptr;
}

std::int32_t EquipPromoteServerScript::NextRoll() {
    const std::int32_t roll = rolls_[std::min(nextRoll_, rolls_.size() - 1)];
    ++nextRoll_;
    return roll;
}

EquipPromoteServerScript::Out EquipPromoteServerScript::OnStrengthen(const std::string& body) {
    const auto asked = Decode<pb::PBMsgC2SEquipStrengthenRequest>(body);
    std::lock_guard guard(lock_);
    pb::PBEquipSlot* slot = FindSlot(asked.slot());
    if (!slot) return {{pb::ID_EQUIP_STRENGTHEN_RESPONSE, StrengthenAnswerBody(-1, asked.slot(), 0, 0)}};
    pb::PBSlotStrengthen* strength = slot->mutable_slot_data()->mutable_strength();
    const std::int32_t roll = NextRoll();
    strength->set_strength_level(strength->strength_level() + 1);
    strength->add_addtion_ratio(roll);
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
    const int index = asked.strength_level() - 1;
    if (!strength || index < 0 || index >= strength->addtion_ratio_size())
        return {{pb::ID_EQUIP_RE_STRENGTHEN_RESPONSE, StrengthenAnswerBody(-1, asked.slot(), asked.strength_level(), 0)}};
    const std::int32_t roll = NextRoll();
    strength->set_addtion_ratio(index, roll);
    return {{pb::ID_EQUIP_RE_STRENGTHEN_RESPONSE, StrengthenAnswerBody(0, asked.slot(), asked.strength_level(), roll)}};
}

}  // namespace zt::testing
