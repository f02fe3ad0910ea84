/*
 * Keeps one list of shared skill records per entity and builds them from server messages.
 * InitConfig and InitPetSkill build a fresh list and swap it in, and the same list object goes
 * into the entity map, so an addition made through userSkills is also seen by look-ups by entity
 * id. Look-ups scan a list in order and return the first match, while level changes go to each
 * matching record. Requests to the server change nothing here; the level moves when the answer
 * arrives, and the events that follow tell the panels to read again. The red-point check walks the
 * same records and asks the rune code for each rune's state.
 */
#include "combat/skills/SkillDataManager.h"

#include "combat/skills/BattleMsgHandler.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/TransformBuffManager.h"
#include "config/ConfTreasure.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/growth/treasure/TreasureController.h"
#include "ui/manager/ZtUIManager.h"
#include "net/MsgCodeManager.h"
#include "features/items/ConsumeManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "platform/runtime/StringFormat.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
// The colour code label texts read: two hex digits a channel.
constexpr std::string_view ColorCodeFormat = "[{0:X2}{1:X2}{2:X2}{3:X2}]";

// A null list gives null, so callers can pass the result of ListOf unchecked. When several records
// match, the earliest in the list wins, which makes the order of building matter.
template <class Pred>
SkillDataManager::SkillPtr FirstOf(const SkillDataManager::SkillList* list, Pred pred) {
    if (!list) return nullptr;
    for (const auto& data : *list)
        if (data && pred(*data)) return data;
    return nullptr;
}
}  // namespace

// Both lists start empty rather than null, because GetUserSkill, GetPetSkill and SetUserSkillLevel
// dereference them without a check, even before the first server message.
SkillDataManager::SkillDataManager()
    : userSkills(std::make_shared<SkillList>()), petSkills(std::make_shared<SkillList>()) {}

// Both events lead to the same check, since a new level or a fresh login can make a skill or rune
// affordable that was not before.
void SkillDataManager::OnInit() {
    ClientEventManager* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    events->RegisterEvent(LevelChangedEvent, ZT_DELEGATE(this, &SkillDataManager::OnRefreshSkillRedReminder));
    events->RegisterEvent(EnteredGameEvent, ZT_DELEGATE(this, &SkillDataManager::OnRefreshSkillRedReminder));
}

// A null message or one without skills leaves the present lists and runes as they are; its runes
// and jianhun entry are then ignored too.
void SkillDataManager::InitConfig(const pb::PBSkillInfoList* message) {
    if (!message || message->skilllist_size() == 0) return;
    // The runes first: each record resolves its rows with their levels.
    runeInfos.assign(message->rune_list().begin(), message->rune_list().end());
    auto skills = std::make_shared<SkillList>();
    for (const pb::PBUserSkillInfo& info : message->skilllist()) {
        auto data = std::make_shared<SkillData>();
        data->Init(info.secial_id(), info.level(), info.slot(), info.equip_rune_id());
        skills->push_back(std::move(data));
    }
    // The jianhun skill comes outside the skill list and always takes slot 5. Its runes are
    // appended before Init runs, for the same reason as the ordinary ones above.
    if (message->has_jianhun() && message->jianhun().skill_id() != 0) {
        const pb::PBUserJianHunSkillInfo& soul = message->jianhun();
        runeInfos.insert(runeInfos.end(), soul.runeinfo().begin(), soul.runeinfo().end());
        auto data = std::make_shared<SkillData>();
        data->Init(soul.skill_id(), soul.skil_lv(), 5, soul.rune_id());
        skills->push_back(std::move(data));
    }
    // The swap has to come before InitTreasureSkillList, which appends to userSkills; the other
    // way round the treasure entries would land in the list being replaced. The map is given the
    // pointer last and shares the finished list.
    userSkills = std::move(skills);
    InitTreasureSkillList();
    if (UserEntity* user = User()) skillListByEntity[user->get_entityId()] = userSkills;
}

void SkillDataManager::InitTreasureSkillList() {
    const ConfTreasureGroup* group = SingleBase<TreasureController>::GetInstance()->get_confTreasureGroup();
    if (!group) return;
    for (std::int32_t id : group->treasure_id()) {
        const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTreasure>(id, true);
        if (!row) continue;
        auto data = std::make_shared<SkillData>();
        // Level 1 makes the entry count as learnt, slot -1 means it sits in no slot, and it
        // carries no rune. EquipTreasureSkill later moves it to slot 5.
        data->Init(row->skill_id(), 1, -1, 0);
        userSkills->push_back(std::move(data));
    }
}

// Finds the record through the player's entry in the entity map, so nothing happens without a
// player entity or a matching skill. Only the slot changes, and UnEquipTreasureSkill puts it back
// to -1.
void SkillDataManager::EquipTreasureSkill(std::int32_t serverSkillId) {
    UserEntity* user = User();
    if (SkillPtr record = user ? GetSkillDataByServerSkillID(user->get_entityId(), serverSkillId) : nullptr)
        record->EquipTreasure();
}

void SkillDataManager::UnEquipTreasureSkill(std::int32_t serverSkillId) {
    UserEntity* user = User();
    if (SkillPtr record = user ? GetSkillDataByServerSkillID(user->get_entityId(), serverSkillId) : nullptr)
        record->UnEquipTreasure();
}

// Does nothing while the skill panel is open. Otherwise the flag is computed anew, and the event
// goes out only when something was found.
void SkillDataManager::OnRefreshSkillRedReminder(const ClientEvent&) {
    if (ZtUIManager::GetInstance()->IsPanelVisible(SkillPanelName)) return;
    CheckShowSkillIndicator();
    if (ShowSkillIndicator)
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(RedPointsChangedEvent, true, 0.0f);
}

// The flag is cleared first, so a missing player also ends with it off. The scan stops at the
// first skill that can be raised or rune that can be activated or advanced, as one is enough for
// the red point.
void SkillDataManager::CheckShowSkillIndicator() {
    UserEntity* user = User();
    ShowSkillIndicator = false;
    if (!user) return;
    for (const SkillPtr& data : GetSkillByType(user->get_entityId(), 0)) {
        if (data->IsCanLevelUp()) {
            ShowSkillIndicator = true;
            return;
        }
        const auto runes = data->GetConfRuneList();
        if (!runes) continue;
        for (std::int32_t rune : *runes) {
            bool canActivate = false, canAdvance = false;
            CheckRuneState(rune, canActivate, canAdvance);
            if (canActivate || canAdvance) {
                ShowSkillIndicator = true;
                return;
            }
        }
    }
}

// Null slots keep the old list, while an empty set of slots replaces it with an empty list. Slots
// whose skill id is 0 or below are skipped. petSkills follows the latest call; a list made earlier
// for another pet id stays in the map under that id.
void SkillDataManager::InitPetSkill(const google::protobuf::RepeatedPtrField<pb::PBMsgPetSkillSlot>* slots,
                                    std::int32_t petEntityId) {
    if (!slots) return;
    auto skills = std::make_shared<SkillList>();
    for (const pb::PBMsgPetSkillSlot& slot : *slots) {
        if (slot.skill_id() <= 0) continue;
        auto data = std::make_shared<SkillData>();
        data->Init(slot.skill_id(), slot.skill_level(), slot.slot_id(), 0);
        skills->push_back(std::move(data));
    }
    petSkills = std::move(skills);
    skillListByEntity[petEntityId] = petSkills;
}

// The raw pointer is good only as long as the map holds that list, so it serves for a scan and
// must not be stored. GetSkillList hands out shared ownership instead, which survives a later
// swap.
const SkillDataManager::SkillList* SkillDataManager::ListOf(std::int32_t entityId) const {
    auto it = skillListByEntity.find(entityId);
    return it == skillListByEntity.end() ? nullptr : it->second.get();
}

SkillDataManager::SkillPtr SkillDataManager::GetSkillDataBySlot(std::int32_t entityId, std::int32_t slot) const {
    return FirstOf(ListOf(entityId), [&](const SkillData& d) { return d.GetSlot() == slot; });
}

SkillDataManager::SkillPtr SkillDataManager::GetSkillDataBySlotUser(std::int32_t entityId, std::int32_t slot) const {
    TransformBuffManager* transform = TransformBuffManager::get_instance();
    if (transform->IsHasTransformBuffSkill()) return transform->GetSkillDataBySlot(slot);
    return GetSkillDataBySlot(entityId, slot);
}

// Matches the ground or the sky row, so an id from either layer leads to the same record. A
// missing row reports 0, so a rowId of 0 matches the first record that lacks one of the two.
SkillDataManager::SkillPtr SkillDataManager::GetSkillDataBySkillID(std::int32_t entityId, std::int32_t rowId) const {
    return FirstOf(ListOf(entityId),
                   [&](const SkillData& d) { return d.GetGroudSkillID() == rowId || d.GetSkySkillID() == rowId; });
}

SkillDataManager::SkillPtr SkillDataManager::GetSkillDataByServerSkillID(std::int32_t entityId,
                                                                         std::int32_t serverSkillId) const {
    return FirstOf(ListOf(entityId), [&](const SkillData& d) { return d.GetServerSkillID() == serverSkillId; });
}

// A record without a rune carries 0, so asking for rune 0 gives the first record that has none.
SkillDataManager::SkillPtr SkillDataManager::GetSkillDataByEquipRuneID(std::int32_t entityId,
                                                                       std::int32_t runeId) const {
    return FirstOf(ListOf(entityId), [&](const SkillData& d) { return d.GetEquipRuneID() == runeId; });
}

std::shared_ptr<SkillDataManager::SkillList> SkillDataManager::GetSkillList(std::int32_t entityId) const {
    auto it = skillListByEntity.find(entityId);
    return it == skillListByEntity.end() ? nullptr : it->second;
}

SkillDataManager::SkillList SkillDataManager::GetSkillByType(std::int32_t entityId, std::int32_t skillType) const {
    return GetSkillListByType(entityId, skillType, 2);
}

SkillDataManager::SkillPtr SkillDataManager::GetNormalSkill(std::int32_t entityId) const {
    SkillList normal = GetSkillByType(entityId, 1);
    return normal.empty() ? nullptr : normal.front();
}

// Returns a new vector of the shared records, so callers may change the vector without touching
// the entity's list, but a change to a record is seen everywhere. An unknown entity gives an empty
// result. With mode 0 a record of flag 1 is dropped; with mode 2 both stay.
SkillDataManager::SkillList SkillDataManager::GetSkillListByType(std::int32_t entityId, std::int32_t skillType,
                                                                 std::int32_t mode) const {
    SkillList result;
    const SkillList* list = ListOf(entityId);
    if (!list) return result;
    for (const auto& data : *list) {
        if (!data || data->GetSkillType() != skillType) continue;
        const std::int32_t flag = data->GetSkillTypeFlag();
        if ((mode == 0 && flag != 2) || (mode == 1 && flag != 1)) continue;
        result.push_back(data);
    }
    return result;
}

void SkillDataManager::SetUserSkillLevel(std::int32_t serverSkillId, std::int32_t level) {
    for (const auto& data : *userSkills)
        if (data && data->GetServerSkillID() == serverSkillId) data->SetSkillLevel(level);
}

void SkillDataManager::SendSkillLearnRequest() {
    if (selectedSkill) BattleMsgHandler::SendSkillLearnRequest(selectedSkill->GetServerSkillID());
}

void SkillDataManager::SendSkillLevelUpRequest() {
    if (!selectedSkill) return;
    pb::PBMsgSkillLevelUpRequest request;
    request.set_skill_id(selectedSkill->GetServerSkillID());
    BattleMsgHandler::SendSkillLevelUpRequest(&request);
}

// The level is written before the events go out, so listeners already read the new value, and so
// does the text when the selected skill is the one raised. The text needs a selected skill for its
// name; the events are pushed without one too.
void SkillDataManager::OnLevelAnswer(std::int32_t skillId, std::int32_t level, int textCode, bool withLevel) {
    SetUserSkillLevel(skillId, level);
    ClientEventManager* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    events->PushEvent(BattleMsgHandler::SkillDataChangedEvent, true, 0.0f);
    events->PushEvent(SkillLevelChangedEvent, true, 0.0f, skillId);
    if (!selectedSkill) return;
    MsgCodeManager* codes = SingleBase<MsgCodeManager>::GetInstance();
    if (withLevel) codes->ParseMsg(textCode, selectedSkill->GetSkillName(), selectedSkill->GetSkillLevel());
    else codes->ParseMsg(textCode, selectedSkill->GetSkillName());
}

void SkillDataManager::OnSkillLevelUpResponse(const pb::PBMsgSkillLevelUpResponse* message) {
    if (message) OnLevelAnswer(message->skill_id(), message->skill_level(), LevelUpTextCode, true);
}

void SkillDataManager::OnSkillLearnResponse(const pb::PBMsgSkillLearnResponse* message) {
    if (message) OnLevelAnswer(message->skill_id(), message->skill_level(), LearnTextCode, false);
}

// Without a selected skill the cost is 0, which Enough2Learn then reports as 2.
std::int32_t SkillDataManager::GetNextCostValue(std::int32_t itemType) const {
    if (!selectedSkill) return 0;
    return ConsumeManager::GetSpecialTypeCost(selectedSkill->GetNextConsume(), itemType);
}

std::int64_t SkillDataManager::GetCurrentExp(bool skillExp) const {
    UserEntity* user = User();
    if (!user || !user->get_Attributes()) return 0;
    return skillExp ? user->get_Attributes()->get_skillExp() : user->get_Attributes()->get_currentExp();
}

// Type 206 pays with bound silver before silver, type 208 with skill experience before ordinary
// experience. For a cost of 100, 120 preferred gives 2, 30 with 80 of the fallback gives 1, 0 with
// 100 gives 0, and 30 with 60 gives -1.
std::int8_t SkillDataManager::Enough2Learn(std::int32_t itemType) const {
    std::int64_t preferred = 0, fallback = 0;
    if (itemType == 206) {
        const CurrencyDataMgr* purse = Singleton<CurrencyDataMgr>::GetInstance();
        preferred = purse->SilverBind();
        fallback = purse->Silver();
    } else if (itemType == 208) {
        preferred = GetCurrentExp(true);
        fallback = GetCurrentExp(false);
    } else {
        return 2;
    }
    const std::int64_t need = GetNextCostValue(itemType);
    if (preferred >= need) return 2;
    if (preferred + fallback < need) return -1;
    return preferred > 0 ? 1 : 0;
}

// Class 0 is white at alpha 178 of 255, about 0.7; a class outside 0 to 6 gets opaque white. The
// table holds bytes, so each channel is divided by 255 to reach the 0 to 1 range.
engine::Color SkillDataManager::GetColorByClass(std::int32_t classType) {
    static constexpr float Channels[7][4] = {{255, 255, 255, 178}, {48, 255, 63, 255},  {69, 173, 255, 255},
                                             {255, 67, 198, 255},  {255, 170, 43, 255}, {255, 78, 101, 255},
                                             {255, 255, 255, 255}};
    if (classType < 0 || classType > 6) return engine::Color(1, 1, 1, 1);
    const float* c = Channels[classType];
    return engine::Color(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f);
}

// The cast cuts off the fraction: 0.5 gives 127.5, then 127, written 7F. Channels are expected
// within 0 to 1, since a value above 1 would need more than two digits. Opaque white becomes
// [FFFFFFFF].
std::string SkillDataManager::ColorToStr(const engine::Color& color) {
    auto channel = [](float v) { return static_cast<int>(v * 255.0f); };
    return runtime::Format(ColorCodeFormat, channel(color.r), channel(color.g), channel(color.b), channel(color.a));
}

// An unknown rune counts as level 0, the same as one not activated; IsRuneLearn and CheckRuneState
// rely on that.
std::int32_t SkillDataManager::GetRuneLevel(std::int32_t runeId) const {
    for (const pb::PBUserRuneInfo& rune : runeInfos)
        if (rune.rune_id() == runeId) return rune.rune_level();
    return 0;
}

}  // namespace zt
