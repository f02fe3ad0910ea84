// The rune side of the skill lists: rune levels and the rune cases.
#include "combat/skills/BattleMsgHandler.h"
#include "combat/skills/SkillData.h"
#include "config/ConfSkillIdList.h"
#include "config/XmlSheetConfigManager.h"
#include "core/services/ClientData.h"
#include "net/MsgCodeManager.h"
#include "combat/skills/SkillDataManager.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/ConditionCheckMgr.h"
#include "features/items/ItemUtils.h"
#include "platform/engine/Debug.h"
#include "net/MsgHandlerBase.h"
#include "platform/runtime/StringFormat.h"
#include "protocol/ids/fight_growth.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
// Returns 0 when there is no player entity, so callers can pass the result straight to an entity
// look-up instead of testing for null.
int UserId() {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_entityId() : 0;
}

// A condition the configuration cannot spell is not reached: the red point
// stays off instead of the check throwing out of an event handler.
bool ReachedAndAffordable(std::int32_t runeId, const std::string& condition, const std::string& consume) {
    // The condition is tested before the cost, so the items are not looked at for a rune whose
    // condition is not reached.
    try {
        if (!ConditionCheckMgr::IsReachCondAll(condition, false)) return false;
    } catch (const std::exception& e) {
        engine::Debug::LogError("SkillDataManager: rune " + std::to_string(runeId) + " condition \"" + condition +
                                "\" does not parse: " + e.what());
        return false;
    }
    return ItemUtils::IsConsumeEnough(consume, false, false, false);
}
}  // namespace

// The level is stored before UpdateRuneForSkill runs, because the records read it back from
// runeInfos when they resolve their rows. In the other order they would keep the rows of the old
// level.
void SkillDataManager::SetRuneLevel(std::int32_t runeId, std::int32_t level) {
    for (pb::PBUserRuneInfo& rune : runeInfos)
        if (rune.rune_id() == runeId) {
            rune.set_rune_level(level);
            UpdateRuneForSkill(runeId);
            return;
        }
    // A rune seen for the first time gets its own entry, so the next change of its level takes the
    // branch above.
    pb::PBUserRuneInfo& added = runeInfos.emplace_back();
    added.set_rune_id(runeId);
    added.set_rune_level(level);
}

// Resolve is private to the record, so Init is called with the record's own id, level and slot to
// make it look up its rows again. Records in userSkills are updated in place, and panels holding
// them see the result.
void SkillDataManager::UpdateRuneForSkill(std::int32_t runeId) {
    // Two records can carry the rune (a skill and its sword-soul twin); each
    // must follow the new level, not only the first.
    for (const auto& data : *userSkills)
        if (data && data->GetEquipRuneID() == runeId)
            data->Init(data->get_SkillId(), data->GetSkillLevel(), data->GetSlot(), runeId);
}

// Only the first record of the skill takes the rune. SetRuneID has to come first, as
// UpdateRuneForSkill finds its records by the rune they carry and would otherwise miss this one.
void SkillDataManager::UpdateEquipRuneID(std::int32_t serverSkillId, std::int32_t runeId) {
    for (const auto& data : *userSkills)
        if (data && data->GetServerSkillID() == serverSkillId) {
            data->SetRuneID(runeId);
            UpdateRuneForSkill(runeId);
            return;
        }
}

// The rune's row supplies both the name for the message and the skill it belongs to. Without that
// row nothing happens at all.
void SkillDataManager::OnSkillS2CRuneActiveResponse(std::int32_t runeId, std::int32_t level) {
    const ConfRuneInfo* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfRuneInfo>(runeId, true);
    if (!row) return;
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(RuneActiveTextCode, row->runeName());
    SkillPtr record = GetSkillDataByServerSkillID(UserId(), row->skill_id());
    if (!record) return;
    // Only a skill with no rune asks for this one, so activating a second rune does not push out
    // the equipped one. The request changes nothing locally; the record keeps rune 0 until its
    // rune is set elsewhere.
    if (record->GetEquipRuneID() == 0) {
        pb::PBMsgSkillC2SRuneEquipRequest request;
        request.set_skill_id(record->GetServerSkillID());
        request.set_rune_id(runeId);
        BattleMsgHandler::SendSkill2SRuneEquipRequest(&request);
    }
    SetRuneLevel(runeId, level);
    // Pushed after SetRuneLevel, so that listeners which read the rune's level get the new one.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(BattleMsgHandler::SkillDataChangedEvent, true, 0.0f);
}

void SkillDataManager::SendSkillC2SRuneActiveRequest() {
    pb::PBMsgSkillC2SRuneActiveRequest request;
    request.set_rune_id(selectedRuneId);
    BattleMsgHandler::SendSkillC2SRuneActiveRequest(&request);
}

void SkillDataManager::SendSkillC2SRuneAdvanceRequest() {
    pb::PBMsgSkillC2SRuneAdvanceRequest request;
    request.set_rune_id(selectedRuneId);
    BattleMsgHandler::SendSkillC2SRuneAdvanceRequest(&request);
}

// Equipping names the skill and the selected rune. Taking out names only the skill, since a record
// carries one rune at a time.
void SkillDataManager::SendEquipRune(bool equip) {
    if (!selectedSkill) return;
    if (equip) {
        pb::PBMsgSkillC2SRuneEquipRequest request;
        request.set_skill_id(selectedSkill->GetServerSkillID());
        request.set_rune_id(selectedRuneId);
        BattleMsgHandler::SendSkill2SRuneEquipRequest(&request);
    } else {
        pb::PBMsgSkillC2SRuneUnequipRequest request;
        request.set_skill_id(selectedSkill->GetServerSkillID());
        BattleMsgHandler::SendSkillS2CRuneUnEquipRequest(&request);
    }
}

// The cases are handed to the client data before it is sent, so the message carries the latest
// change. Every method that edits runeCaseData in place has to end here, or the edit stays in
// memory only.
void SkillDataManager::StoreRuneCases() {
    if (!runeCaseData) return;
    services::IClientData* clientData = &services::ClientData();
    clientData->SetRuneCaseData(*runeCaseData);
    clientData->SendClientData();
}

// Given data is taken over as it is and not stored again. Only the defaults made below are new to
// the client data and need StoreRuneCases.
void SkillDataManager::InitRuneCaseData(const pb::PBRuneViewData* data) {
    if (data) {
        runeCaseData = *data;
        return;
    }
    pb::PBRuneViewData cases;
    cases.set_runecaseindex(0);
    const std::string name =
        Singleton<StaticStringMgr>::GetInstance()->GetStaticString(CaseNameTable, CaseNameKey);
    for (int i = 0; i < DefaultCaseCount; ++i) {
        pb::PBRuneCaseSingleView* view = cases.add_runecaseunit();
        view->set_runecaseindex(i);
        // The static string is a format with the case number as its argument; i + 1 makes the
        // shown numbers 1 to 3 while the case indices run from 0 to 2.
        view->set_runecasename(runtime::Format(name, i + 1));
        // Each default case gets items for slots 1 to 4, all with rune 0, meaning none. Slot 0 has
        // no item at first; UpdateCurrentRuneCase adds one when it is needed.
        for (int slot = 1; slot <= 4; ++slot) {
            pb::PBRuneCaseSingleViewItem* item = view->add_runecasesingleviewitemlist();
            item->set_slot(slot);
            item->set_runeid(0);
        }
    }
    runeCaseData = std::move(cases);
    StoreRuneCases();
}

const google::protobuf::RepeatedPtrField<pb::PBRuneCaseSingleView>* SkillDataManager::GetAllRuneCaseView() const {
    return runeCaseData ? &runeCaseData->runecaseunit() : nullptr;
}

// The index is a position in the list, not a search by the runecaseindex field of the views. The
// pointer leads into runeCaseData, so edits through it change the stored case, and it must not be
// kept across InitRuneCaseData, which replaces the data.
pb::PBRuneCaseSingleView* SkillDataManager::GetRuneCaseByRuneIndex(std::int32_t index) {
    if (!runeCaseData || index < 0 || index >= runeCaseData->runecaseunit_size()) return nullptr;
    return runeCaseData->mutable_runecaseunit(index);
}

pb::PBRuneCaseSingleView* SkillDataManager::GetCurrentRuneCaseSingleView() {
    return GetRuneCaseByRuneIndex(GetEquipRuneCaseIndex());
}

// OnQuickEquipResponse edits the current case in place and then passes that same object. The
// address test skips the pointless copy onto itself, and the case is stored either way.
void SkillDataManager::SetCurrentRuneCaseSingleView(const pb::PBRuneCaseSingleView& view) {
    pb::PBRuneCaseSingleView* current = GetCurrentRuneCaseSingleView();
    if (!current) return;
    if (current != &view) *current = view;
    StoreRuneCases();
}

std::string SkillDataManager::GetCurrentRuneCaseName() {
    const pb::PBRuneCaseSingleView* current = GetCurrentRuneCaseSingleView();
    return current ? current->runecasename() : std::string();
}

void SkillDataManager::UpdateRuneCaseName(std::int32_t index, const std::string& name) {
    if (pb::PBRuneCaseSingleView* view = GetRuneCaseByRuneIndex(index)) view->set_runecasename(name);
    StoreRuneCases();
}

// Cases are kept by slot, not by skill, so the skill's present slot picks the item to change.
// Without a record or a current case nothing is changed or stored.
void SkillDataManager::UpdateCurrentRuneCase(std::int32_t serverSkillId, std::int32_t runeId) {
    SkillPtr record = GetSkillDataByServerSkillID(UserId(), serverSkillId);
    pb::PBRuneCaseSingleView* current = GetCurrentRuneCaseSingleView();
    if (!record || !current) return;
    bool matched = false;
    for (pb::PBRuneCaseSingleViewItem& item : *current->mutable_runecasesingleviewitemlist())
        if (item.slot() == record->GetSlot()) {
            item.set_runeid(runeId);
            matched = true;
        }
    // For a skill in slot 0 and a default case with items for slots 1 to 4, no item matches, so a
    // fifth one is added for slot 0.
    if (!matched) {
        pb::PBRuneCaseSingleViewItem* item = current->add_runecasesingleviewitemlist();
        item->set_slot(record->GetSlot());
        item->set_runeid(runeId);
    }
    StoreRuneCases();
}

// The index is set before the request goes out, because OnQuickEquipResponse writes the server's
// answer into whichever case is current by then. With the old index still in place, the answer
// would overwrite the case being left. An index that matches no case sends no request.
void SkillDataManager::UpdateEquipRuneCaseViewIndex(std::int32_t index) {
    if (!runeCaseData) return;
    runeCaseData->set_runecaseindex(index);
    StoreRuneCases();
    if (const pb::PBRuneCaseSingleView* view = GetRuneCaseByRuneIndex(index)) CompareRuneCaseView(view);
}

// Builds one entry for each slot with a learnt skill, whatever its present rune, so the request
// describes the full set and not just the differences. Slots are read from the player's own list,
// not from transformation skills.
void SkillDataManager::CompareRuneCaseView(const pb::PBRuneCaseSingleView* view) {
    if (!view) return;
    pb::PBMsgSkillC2SRuneQuickEquipRequest request;
    const int userId = UserId();
    for (int slot = 0; slot <= 4; ++slot) {
        SkillPtr record = GetSkillDataBySlot(userId, slot);
        if (!record || record->GetSkillLevel() < 1 || record->GetServerSkillID() == 0) continue;
        // Rune 0 is sent when the case has no item for the slot or names a rune not yet activated,
        // which asks for the slot to be emptied. If the case names rune 12 for slot 2 and its
        // level is 0, the entry for that skill carries 0. The first item of a slot decides.
        std::int32_t rune = 0;
        for (const pb::PBRuneCaseSingleViewItem& item : view->runecasesingleviewitemlist())
            if (item.slot() == slot) {
                rune = IsRuneLearn(item.runeid()) ? item.runeid() : 0;
                break;
            }
        pb::PBSkillEquipRune* entry = request.add_skill_rune();
        entry->set_skill_id(record->GetServerSkillID());
        entry->set_rune_id(rune);
    }
    BattleMsgHandler::SendPBMsgSkillC2SRuneQuickEquipRequest(&request);
}

// Brings the records and the current case in line with the runes the server returned. An answer
// that is null or empty, or a missing current case, leaves both untouched and pushes no event.
void SkillDataManager::OnQuickEquipResponse(const pb::PBMsgSkillS2CRuneQuickEquipResponse* answer) {
    pb::PBRuneCaseSingleView* current = GetCurrentRuneCaseSingleView();
    if (!answer || answer->skill_rune_size() == 0 || !current) return;
    const int userId = UserId();
    // If slot 1 is unlearnt, the second entry can belong to slot 2, so each entry is matched by
    // its skill id. Entries for skills the player's list does not hold are skipped.
    for (const pb::PBSkillEquipRune& entry : answer->skill_rune()) {
        SkillPtr record = GetSkillDataByServerSkillID(userId, entry.skill_id());
        if (!record) continue;
        record->SetRuneID(entry.rune_id());
        // The answer leaves out unlearnt slots, so its positions are not
        // slots: the case entry is the one of the record's own slot.
        for (pb::PBRuneCaseSingleViewItem& item : *current->mutable_runecasesingleviewitemlist())
            if (item.slot() == record->GetSlot()) {
                item.set_runeid(entry.rune_id());
                break;
            }
    }
    // Stored once after the loop rather than for every entry, and before the event, so listeners
    // find the finished case.
    SetCurrentRuneCaseSingleView(*current);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(RuneCaseChangedEvent, true, 0.0f);
}

// Both results are cleared first, so each early return leaves them defined. Level 0 asks about
// activation, a higher level about the next step; the two are never true together.
void SkillDataManager::CheckRuneState(std::int32_t runeId, bool& canActivate, bool& canAdvance) const {
    canActivate = canAdvance = false;
    const ConfRuneInfo* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfRuneInfo>(runeId, true);
    if (!row) return;
    const std::int32_t level = GetRuneLevel(runeId);
    if (level <= 0) {
        canActivate = ReachedAndAffordable(runeId, row->active_condition(), row->active_consume());
        return;
    }
    // The level doubles as the index of the next entry: at level 2 with a top level of 5 and five
    // entries, index 2 is read, the third entry. At level 5 the method stops. The size test guards
    // the access when the table is shorter than the top level says.
    if (level == row->max_level() || level >= static_cast<std::int32_t>(row->rune_level().size())) return;
    const ConfRuneLevelInfo& next = row->rune_level()[static_cast<std::size_t>(level)];
    canAdvance = ReachedAndAffordable(runeId, next.active_condition(), next.active_consume());
}

// A rune missing from runeInfos reads as level 0 and so counts as locked. Skills without a rune
// list are passed over, and with no skills to check, as when there is no player, the answer is
// true.
bool SkillDataManager::IsAllRuneUnlock() const {
    for (const SkillPtr& data : GetSkillByType(UserId(), 0)) {
        const auto runes = data->GetConfRuneList();
        if (!runes) continue;
        for (std::int32_t rune : *runes)
            if (GetRuneLevel(rune) == 0) return false;
    }
    return true;
}

const ConfRuneRecommend* SkillDataManager::get_ConfRuneRecommend() {
    if (!confRuneRecommend)
        confRuneRecommend = XmlConfigManager::GetInstance()->GetEntityXmlByName<ConfRuneRecommend>(RuneRecommendName);
    return confRuneRecommend;
}

// Returns none only when the configuration is missing; a player with none of the skills learnt
// gets a view without items. The case index of 0 is a filler, as CompareRuneCaseView reads only
// the items.
std::optional<pb::PBRuneCaseSingleView> SkillDataManager::GetRecommendView() {
    const ConfRuneRecommend* recommend = get_ConfRuneRecommend();
    if (!recommend) return std::nullopt;
    pb::PBRuneCaseSingleView view;
    view.set_runecaseindex(0);
    for (const RuneRecommendInfo& info : recommend->runerecommendinfo()) {
        SkillPtr record = GetSkillDataByServerSkillID(UserId(), info.skillid());
        if (!record || record->GetSkillLevel() < 1) continue;
        pb::PBRuneCaseSingleViewItem* item = view.add_runecasesingleviewitemlist();
        // The slot comes from the player's record, so the recommendation follows the player's own
        // arrangement of skills. Whether the rune is activated is not tested here;
        // CompareRuneCaseView turns a locked one into 0.
        item->set_slot(record->GetSlot());
        item->set_runeid(info.runeid());
    }
    return view;
}

}  // namespace zt
