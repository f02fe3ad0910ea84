/*
 * Finds the suit that the worn pieces satisfy, attaches suit effects to players and judges whether
 * a piece can advance. FlushEquipStage tests the configured suits against EntityEquipManager's
 * slots and keeps the chosen index, row and id together; an index of -1 means this has not run yet
 * and makes the readers run it. Effects are chosen from a suit id plus the player's gender and
 * occupation, and the attached id is remembered on the player. The advance checks combine stage
 * data from ConfEquipHelper with the bag's contents and the promotion controller's state.
 */
#include "features/equip/EquipAdvanceManager.h"

#include "config/ConfEquip.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/equip/ConfEquipHelper.h"
#include "features/equip/EntityEquipManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/items/ConsumeManager.h"
#include "features/items/PackDataManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

void EquipAdvanceManager::OnInit() {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        EntityEquipManager::EquipReadyEvent, ZT_DELEGATE(this, &EquipAdvanceManager::OnEquipChanged));
}

const ConfEquipSuit* EquipAdvanceManager::get_confEquipSuit() {
    if (!confEquipSuit_)
        confEquipSuit_ =
            XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfEquipSuit>(EquipSuitName, "EquipAdvanceManager");
    return confEquipSuit_;
}

const std::vector<ConfEquipSuitUnit>* EquipAdvanceManager::get_confEquipSuitList() {
    const ConfEquipSuit* suit = get_confEquipSuit();
    return suit ? &suit->equip_suit() : nullptr;
}

// The reset comes first, so when no suit fits, the index is 0, the row null and the id 0. Index 0
// may therefore also mean the first suit is active; the row or the id tells the two apart.
void EquipAdvanceManager::FlushEquipStage() {
    curSuitIndex_ = 0;
    curSuitUnit_ = nullptr;
    curSuitId_ = 0;
    const std::vector<ConfEquipSuitUnit>* list = get_confEquipSuitList();
    if (!list || list->empty()) return;
    // Walks from the end so that the last satisfied row wins over earlier ones. Testing before
    // decrementing keeps the unsigned index from wrapping: three rows are visited as 2, 1, 0.
    for (std::size_t i = list->size(); i-- > 0;) {
        if (!CheckEquipSuitConditon(&(*list)[i])) continue;
        curSuitIndex_ = static_cast<int>(i);
        curSuitUnit_ = &(*list)[i];
        curSuitId_ = curSuitUnit_->suit_id();
        // Pushed after all three fields are set, and also when the same suit is found again; no
        // event is pushed when none fits.
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(SuitChangedEvent, true, 0.0f);
        return;
    }
}

bool EquipAdvanceManager::CheckEquipSuitConditon(const ConfEquipSuitUnit* unit) const {
    if (!unit) return false;
    const int needed = unit->equip_num();
    int count = 0;
    EntityEquipManager* worn = EntityEquipManager::GetInstance();
    for (int slot = 1; slot <= EntityEquipManager::EquipSlotCount; ++slot) {
        // Stops once enough pieces count or the slots left cannot make up the number. With 6
        // needed and 2 found before slot 8, three slots remain, and 2 + 3 < 6 ends the loop.
        if (count >= needed || count + (EntityEquipManager::EquipSlotCount - slot + 1) < needed) break;
        if (CheckCondition(worn->GetEquipItem(slot), unit)) ++count;
    }
    // An equip_num of 0 or less is met without any piece.
    return count >= needed;
}

bool EquipAdvanceManager::CheckCondition(const PackItemPtr& item, const ConfEquipSuitUnit* unit) {
    if (!item || !unit) return false;
    // The requirements are minimums: a piece at stage 5 counts for a suit asking for stage 3.
    if (item->GetCurAdvanceStage() < unit->equip_stage()) return false;
    // A negative equip_lv drops the level test, and with it the need for equipment template data.
    if (unit->equip_lv() >= 0) {
        const ConfEquip* equip = item->GetConfItemData<ConfEquip>();
        if (!equip || !equip->equip_basics() || !equip->item_basiscs()) return false;
        if (equip->item_basiscs()->use_min_level() < unit->equip_lv()) return false;
    }
    if (unit->equip_class() != -1 && item->ItemClass() < unit->equip_class()) return false;
    return true;
}

int EquipAdvanceManager::GetCurEquipSuitUnitIndex() {
    if (curSuitIndex_ == -1) FlushEquipStage();
    return curSuitIndex_;
}

const ConfEquipSuitUnit* EquipAdvanceManager::GetEquipSuitUnit(int index) {
    const std::vector<ConfEquipSuitUnit>* list = get_confEquipSuitList();
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return nullptr;
    return &(*list)[static_cast<std::size_t>(index)];
}

int EquipAdvanceManager::GetMaxEquipSuitCnt() {
    const std::vector<ConfEquipSuitUnit>* list = get_confEquipSuitList();
    return list ? static_cast<int>(list->size()) : 0;
}

const ConfEquipSuitUnit* EquipAdvanceManager::GetConfEquipSuitBySuitID(int suitId) {
    // Id 0 stands for no suit, as FlushEquipStage leaves it, so it is not looked up among the
    // rows.
    if (suitId == 0) return nullptr;
    const std::vector<ConfEquipSuitUnit>* list = get_confEquipSuitList();
    if (!list) return nullptr;
    for (const ConfEquipSuitUnit& unit : *list)
        if (unit.suit_id() == suitId) return &unit;
    return nullptr;
}

// A null player means the user's own entity. An empty effect list gives 0 before the default is
// considered, so default_afx_id applies only when effects exist but none matches both gender and
// occupation.
int EquipAdvanceManager::GetAfxId(const ConfEquipSuitUnit* unit, const PlayerEntity* player) {
    if (!unit || !unit->effect_list()) return 0;
    const ConfEquipSuitEffectList& effects = *unit->effect_list();
    if (effects.effect().empty()) return 0;
    if (!player) player = EntityManager::GetInstance()->get_userEntity();
    if (!player) return 0;
    for (const ConfEquipSuitEffect& effect : effects.effect())
        if (effect.sex() == player->get_Gender() && effect.occ() == player->get_Occupation()) return effect.afx_id();
    return effects.default_afx_id();
}

void EquipAdvanceManager::ChangeUserEquipSuitAfx(PlayerEntity* player, int suitId) {
    if (!player) return;
    if (curSuitIndex_ == -1) FlushEquipStage();
    const int afx = GetAfxId(GetConfEquipSuitBySuitID(suitId), player);
    // Leaves an effect that is already right running instead of detaching and restarting it.
    if (player->suitAfxId == afx) return;
    // The old effect has to go before suitAfxId is overwritten, because that field holds the id
    // needed to remove it.
    ClearUserEquipSuitAfx(player);
    if (afx == 0) return;
    player->AddAttachFx(afx);
    player->suitAfxId = afx;
}

void EquipAdvanceManager::ClearUserEquipSuitAfx(PlayerEntity* player) {
    if (!player) return;
    if (player->suitAfxId != 0) player->RemoveAttachFx(player->suitAfxId);
    // Zero marks nothing attached, so a second call removes nothing.
    player->suitAfxId = 0;
}

bool EquipAdvanceManager::HasNextAdvance(const PackItemPtr& item) const {
    return item && ConfEquipHelper::GetNextAdvanceProperty(item->GetConfItemData(), item->GetCurAdvanceStage());
}

bool EquipAdvanceManager::CanAdvance(const PackItemPtr& item, bool checkConsume) const {
    if (!item) return false;
    const int stage = item->GetCurAdvanceStage();
    // Without checkConsume, neither the materials nor the existence of a next stage is tested;
    // HasNextAdvance answers the latter.
    if (checkConsume) {
        const ConfAdvanceProperty* next = ConfEquipHelper::GetNextAdvanceProperty(item->GetConfItemData(), stage);
        const ConfAdvanceProperty* current = ConfEquipHelper::GetAdvanceProperty(item->GetConfItemData(), stage);
        if (!next || !current) return false;
        // The cost sits on the stage being left: going from stage 2 to 3 uses the stageup_consume
        // of entry 2.
        if (!ConsumeManager::IsConsumeItemFull(current->stageup_consume(), false, true)) return false;
    }
    // Advancing eats a duplicate of the same stage from the main bag.
    if (!PackDataManager::GetInstance()->CheckItemExist(item->TplID(), 1, stage)) return false;
    return SingleBase<EquipPromoteController>::GetInstance()->suitChanged;
}

void EquipAdvanceManager::SetEquipAdvanceRedPoint(bool on) {
    if (on == advanceRedPoint_) return;
    // Switching the point off forgets that it was seen, so it counts as unseen when it lights up
    // again.
    if (!on) advanceRedPointSeen_ = false;
    advanceRedPoint_ = on;
}

void EquipAdvanceManager::SetHasEquipAdvanceRedPoint(bool seen) {
    // Marking as seen takes effect only while the point is lit; clearing the mark works at any
    // time.
    if (!seen || advanceRedPoint_) advanceRedPointSeen_ = seen;
}

}  // namespace zt
