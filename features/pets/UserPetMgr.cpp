/*
 * Keeps the player's one pet, applies server messages to it and answers what the windows ask about
 * its skins, skills and costs. Login and obtain notices replace the pet; later messages edit it in
 * place and are ignored while there is none. Two lists are derived from it and rebuilt as a whole:
 * the suits ready to activate, after skin or suit changes, and the duan-dan of the current duan.
 * The yes-or-no checks read this state together with cached configuration, and the red point
 * combines them. OnInit has to run first, as it registers the red point event and fills the skill
 * books.
 */
#include "features/pets/UserPetMgr.h"

#include <algorithm>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "config/ConfPet.h"
#include "config/ConfPetCommon.h"
#include "config/ConfPetSkill.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ConfigTextFormat.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackPredefine.h"
#include "features/pets/PetMsgHandler.h"
#include "features/pets/UIPetSkillPanel.h"
#include "net/MsgCodeManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PetEntity.h"

namespace zt {

namespace {

void Raise(int eventId) { ClientEventManager::GetInstance()->PushEvent(eventId, true, 0.0f); }

// Fills the caller's cache pointer on first use. A failed lookup leaves it null, so the next call
// tries again, and callers must handle a null result.
template <class T>
const T* ConfigObject(const T*& cache, const char* name) {
    if (!cache) cache = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<T>(name, "UserPetMgr");
    return cache;
}

template <class... Args>
void Prompt(int code, const Args&... args) {
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::MakeBoxArray(args...));
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void UserPetMgr::OnInit() {
    canActiveSuitList.clear();
    ClientEventManager::GetInstance()->RegisterEvent(EventRecomputeRedPoint,
                                                     ZT_DELEGATE(this, &UserPetMgr::OnRefreshPetRedReminder));
    const std::vector<std::int32_t>* ids = get_PetSkillBookIdList();
    if (ids && !ids->empty()) {
        // emplace starts from an empty list, so running OnInit again does not double the books.
        // With no configured ids the list is not created here, and GetPetSkillBookByType has to
        // allow for that.
        PetSkillBookList.emplace();
        for (std::int32_t id : *ids) PetSkillBookList->push_back(PetSkillBook::CreateSkillBook(id));
    }
}

void UserPetMgr::Clear() {
    userPet.reset();
    canActiveSuitList.clear();
}

// --- the pet and its entity -----------------------------------------------------------------------

UserPetEntity* UserPetMgr::GetCurrentEntity(std::int32_t entityId) const {
    return Singleton<EntityManager>::GetInstance()->GetEntity<UserPetEntity>(entityId);
}

void UserPetMgr::OnlineNotifyPet(const pb::PBMsgS2CPetNotify* notice) {
    if (!notice) return;
    // Only one pet is held, so with several entries the last one wins. A notice with no entries
    // keeps the present pet.
    for (const pb::PBMsgPetInfo& info : notice->pet_info()) {
        auto pet = std::make_unique<Pet>();
        pet->Initialization(&info);
        userPet = std::move(pet);
    }
    RefreshCanActiveSuitList();
}

void UserPetMgr::CreatePet(const pb::PBMsgS2CPetObtainNotify* notice) {
    if (!notice) return;
    auto pet = std::make_unique<Pet>();
    // A notice without pet info still creates a pet: Initialization gets null, and the new pet
    // replaces the old one.
    pet->Initialization(notice->has_pet_info() ? &notice->pet_info() : nullptr);
    userPet = std::move(pet);
    RefreshCanActiveSuitList();
}

// Works on the entity named by the broadcast and leaves userPet alone. An entity that is not found
// is ignored.
void UserPetMgr::OnPetMainDataBroadcastResponse(const pb::PBMsgS2CPetDataBroadcast* broadcast) {
    if (!broadcast) return;
    if (auto* pet = Singleton<EntityManager>::GetInstance()->GetEntity<PetEntity>(broadcast->entity_id()))
        pet->ChangeAppearance(broadcast->has_main_data() ? &broadcast->main_data() : nullptr);
}

// --- requests ----------------------------------------------------------------------------------

void UserPetMgr::SendPetFightRequest() {
    if (!userPet) return;
    // Energy is tested before the fighting state, so a pet at 0 energy gives the prompt even if it
    // is already fighting. A pet that has energy and is fighting sends nothing.
    if (userPet->get_curEnergy() <= 0) {
        Prompt(NoEnergyCode);
        return;
    }
    if (userPet->get_isFight()) return;
    PetMsgHandler::SendPetFightRequest(userPet->get_entityId());
}

void UserPetMgr::SendPetSkillFogetRequest(std::int32_t petId, std::int32_t slotId) {
    PetMsgHandler::SendPetSkillFogetRequest(petId, slotId);
}

// --- updates from the messages ---------------------------------------------------------------------

void UserPetMgr::PetLevelUp(const pb::PBMsgS2CPetLevelUpNotify* notice) {
    if (!notice || !userPet) return;
    // Must run before set_level, since it compares with the old level. A pet at 12 that receives
    // 13 shows the prompt; a notice that repeats 12 just updates the experience.
    if (notice->level() > userPet->get_level()) Prompt(LevelUpCode, userPet->get_ColoredName(), notice->level());
    userPet->set_level(notice->level());
    userPet->set_curExp(notice->cur_exp());
    userPet->set_maxExp(notice->need_exp());
}

void UserPetMgr::SetCurEnergy(const pb::PBMsgS2CPetEnergyNotify* notice) {
    if (notice && userPet) userPet->set_curEnergy(notice->cur_energy());
}

void UserPetMgr::OnSwallowCountChange(const pb::PBMsgS2CPetSwallowCountNotify* notice) {
    if (!notice || !userPet) return;
    userPet->set_curSwallowNum(notice->cur_swallow_count());
    userPet->set_maxSwallowNum(notice->max_swallow_count());
}

void UserPetMgr::UpdatePetPropertyNotify(const pb::PBMsgS2CPetAttrNotify* notice) {
    if (notice && userPet) userPet->UpdatePropertyNotify(notice);
}

void UserPetMgr::SetTrainZizhi(const pb::PBMsgS2CPetTrainZiZhiRes* answer) {
    if (!answer || !userPet) return;
    // The rolled values are stored as the last training result, apart from the current ones, which
    // SaveZizhi updates when its own answer arrives. UpdateCurZizhiMax comes last so that it runs
    // with the answer's jie already set; keep that order.
    userPet->SetLastTrainZizhi(&answer->last_zi_zhi());
    userPet->set_lastTrainPower(answer->trained_combat_power());
    userPet->set_curJie(answer->cur_jie());
    userPet->UpdateCurZizhiMax();
}

void UserPetMgr::SaveZizhi(const pb::PBMsgS2CPetSaveZiZhiRes* answer) {
    if (answer && userPet) userPet->UpdateCurZizhi(&answer->cur_zi_zhi());
}

void UserPetMgr::ModifyPetName(const pb::PBMsgS2CPetRenameRes* answer) {
    if (!answer || !userPet) return;
    userPet->ModifyName(&answer->name());
    // The pet's data is renamed in any case, but its entity may not be present in the world. The
    // rename event carries the entity's id, so it is pushed only when the entity was found.
    if (UserPetEntity* entity = GetCurrentEntity(userPet->get_entityId())) {
        entity->ModifyName(answer->name());
        ClientEventManager::GetInstance()->PushEvent(EventPetRenamed, false, 0.0f, entity->get_entityId());
    }
}

void UserPetMgr::OnPetPeiyangResponse(std::int32_t, std::int32_t curDuan, std::int32_t) {
    if (userPet) userPet->set_curDuan(curDuan);
    // Needs the new curDuan, because the list is built for the duan the pet holds at that moment.
    // The event follows, once both are up to date.
    InitPetDuanDanList();
    Raise(EventPetData);
}

void UserPetMgr::OnPetSkillForgetResponse(std::int32_t, std::int32_t slotId) {
    if (!userPet) return;
    // The skill's name is looked up while the slot still holds its id, so this has to stay ahead
    // of ResetSkillListBySlot. If the slot or the skill data is missing, the prompt is skipped but
    // the slot is still reset.
    if (const pb::PBMsgPetSkillSlot* slot = userPet->GetSkillBySlot(slotId))
        if (auto data = Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(userPet->get_entityId(),
                                                                                             slot->skill_id()))
            Prompt(SkillForgottenCode, data->GetClassColorSkillName());
    userPet->ResetSkillListBySlot(slotId);
    UIPetSkillPanel::rightUIType() = 2;
    Raise(EventPetData);
    Raise(EventSkillChanged);
}

void UserPetMgr::SetSkillSlotData(const pb::PBMsgPetSkillSlot* slot) {
    if (userPet) userPet->SetSkillSlotData(slot);
}

const pb::PBMsgPetSkillSlot* UserPetMgr::GetSkillBySlot(std::int32_t slotId) const {
    return userPet ? userPet->GetSkillBySlot(slotId) : nullptr;
}

bool UserPetMgr::HasLearnSkill(std::int32_t skillId) const { return userPet && userPet->HasLearnSkill(skillId); }

// --- skins and suits ---------------------------------------------------------------------------------

const std::vector<std::int32_t>* UserPetMgr::get_unLockSkinList() const {
    return userPet ? &userPet->get_unlockSkin() : nullptr;
}

std::int32_t UserPetMgr::get_unlockSkinNum() const {
    return userPet ? static_cast<std::int32_t>(userPet->get_unlockSkin().size()) : 0;
}

std::int32_t UserPetMgr::get_activeSuitNum() const {
    return userPet ? static_cast<std::int32_t>(userPet->get_skinSuitList().size()) : 0;
}

std::int32_t UserPetMgr::get_totalSkinNum() {
    const ConfPetSkinGroup* group = get_confSkinGroup();
    return group ? static_cast<std::int32_t>(group->skin_id().size()) : 0;
}

std::int32_t UserPetMgr::get_totalSuitNum() {
    const ConfPetSkinSuitGroup* group = get_confSkinSuitGroup();
    return group ? static_cast<std::int32_t>(group->suit_id().size()) : 0;
}

bool UserPetMgr::IsUnlockSkin(std::int32_t skinId) const {
    return userPet && Contains(userPet->get_unlockSkin(), skinId);
}

// While no skin is unlocked, none counts as equipped, even if its id equals the pet's appearance
// id.
bool UserPetMgr::IsEquipedSkin(std::int32_t skinId) const {
    return userPet && !userPet->get_unlockSkin().empty() && userPet->get_appearanceId() == skinId;
}

bool UserPetMgr::IsActiveSuit(std::int32_t suitId) const {
    return userPet && Contains(userPet->get_skinSuitList(), suitId);
}

// Reads the list left by the last RefreshCanActiveSuitList, so code that changes the unlocked
// skins or active suits must refresh it afterwards.
bool UserPetMgr::CanActiveSuit(std::int32_t suitId) const { return Contains(canActiveSuitList, suitId); }

const ConfPetSkin* UserPetMgr::GetPetSkinInfo(std::int32_t skinId) const {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfPetSkin>(skinId, "ConfPetSkin");
}

std::string UserPetMgr::GetColoredPetSkinName(std::int32_t skinId) const {
    const ConfPetSkin* skin = GetPetSkinInfo(skinId);
    if (!skin) return {};
    return FormatConfigText(ClassColorNameFormat, PackPredefine::GetClassColorCode(skin->skin_class()), skin->name());
}

void UserPetMgr::SetUnLockSkin(const pb::PBMsgS2CPetUnlockSkinRes* answer) {
    if (!answer) return;
    // A repeated answer must not count the skin twice.
    if (userPet && !Contains(userPet->get_unlockSkin(), answer->appearance_id()))
        userPet->mutable_unlockSkin().push_back(answer->appearance_id());
    // The new skin may have been the last one a suit was waiting for.
    RefreshCanActiveSuitList();
}

void UserPetMgr::SetActiveSkinSuit(const pb::PBMsgS2CPetUnlockSkinSuitRes* answer) {
    if (!answer) return;
    if (userPet) userPet->mutable_skinSuitList().push_back(answer->skin_suit_id());
    // Takes the suit just activated out of the list of those ready to activate.
    RefreshCanActiveSuitList();
}

// Rebuilds the list of suits that are not yet active and whose skins are all unlocked. A suit of
// skins 3 and 5 is left out while only 3 is unlocked, and is added by the refresh after 5 arrives.
// Without a pet the old list is kept.
void UserPetMgr::RefreshCanActiveSuitList() {
    if (!userPet) return;
    canActiveSuitList.clear();
    const ConfPetSkinSuitGroup* group = get_confSkinSuitGroup();
    if (!group) return;
    for (std::int32_t suitId : group->suit_id()) {
        if (Contains(userPet->get_skinSuitList(), suitId)) continue;
        const ConfPetSkinSuit* suit =
            XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfPetSkinSuit>(suitId, "ConfPetSkinSuit");
        // all_of is true for an empty range, so without this test a suit with no skins would count
        // as complete.
        if (!suit || suit->skin_id().empty()) continue;
        if (std::all_of(suit->skin_id().begin(), suit->skin_id().end(), [&](int id) { return IsUnlockSkin(id); }))
            canActiveSuitList.push_back(suitId);
    }
}

void UserPetMgr::DestroyChild(engine::Component* component) {
    if (!component || !component->gameObject()) return;
    ObjectCommon::DestoryChildren(component->gameObject());
}

// --- configuration -------------------------------------------------------------------------------

const ConfPetCommon* UserPetMgr::get_petCommonConfig() { return ConfigObject(petCommonConfig, PetCommonConfigName); }
const ConfPetSkill* UserPetMgr::get_petSkillConfig() { return ConfigObject(petSkillConfig, PetSkillConfigName); }
const ConfPetSkinGroup* UserPetMgr::get_confSkinGroup() { return ConfigObject(confSkinGroup, SkinGroupConfigName); }
const ConfPetSkinSuitGroup* UserPetMgr::get_confSkinSuitGroup() {
    return ConfigObject(confSkinSuitGroup, SkinSuitGroupConfigName);
}

const std::vector<std::int32_t>* UserPetMgr::get_PetSkillBookIdList() {
    const ConfPetSkill* config = get_petSkillConfig();
    return config && config->skill_family() ? &config->skill_family()->book_id() : nullptr;
}

const ConfPetSkillSlot* UserPetMgr::GetPetSkillSlot(std::int32_t slotId) {
    const ConfPetSkill* config = get_petSkillConfig();
    if (!config) return nullptr;
    for (const ConfPetSkillSlot& slot : config->skill_slot())
        if (slot.slot_id() == slotId) return &slot;
    return nullptr;
}

// --- skill slots and books ---------------------------------------------------------------------------

std::optional<std::vector<const pb::PBMsgPetSkillSlot*>> UserPetMgr::GetPBMsgPetSkillSlotListByType(
    std::int32_t type) const {
    // No pet gives nullopt, whereas a pet with no matching slot gives an empty list. The pointers
    // come from the pet and must not be kept after it is replaced.
    if (!userPet) return std::nullopt;
    std::vector<const pb::PBMsgPetSkillSlot*> slots;
    for (std::int32_t id = 0; id <= 9; ++id)
        if (const pb::PBMsgPetSkillSlot* slot = userPet->GetSkillBySlot(id); slot && (type == 0 || slot->slot_type() == type))
            slots.push_back(slot);
    return slots;
}

// Type 0 hands back the result of get_PetSkillBookList and leaves `filtered` alone. Other types
// fill the caller's buffer and return its address, so the buffer must outlive the result. No match
// gives an empty list rather than null, so callers have to test for both.
const std::vector<PetSkillBook>* UserPetMgr::GetPetSkillBookByType(std::int32_t type,
                                                                   std::vector<PetSkillBook>& filtered) {
    if (type == 0) return get_PetSkillBookList();
    if (!PetSkillBookList || PetSkillBookList->empty()) return nullptr;
    filtered.clear();
    for (const PetSkillBook& book : *PetSkillBookList)
        if (book.slotType == type) filtered.push_back(book);
    return &filtered;
}

bool UserPetMgr::CanLearnSkill(std::int32_t type) {
    const auto slots = GetPBMsgPetSkillSlotListByType(type);
    // slots has a value only when a pet exists, which is why the lambda below can use userPet
    // without a check.
    if (!slots || slots->empty()) return false;
    const bool open = std::any_of(slots->begin(), slots->end(), [&](const pb::PBMsgPetSkillSlot* slot) {
        // A slot is open when it is unlocked and the pet has not learned the skill id stored in
        // it. After that, one owned book of the requested type is enough.
        return slot->is_unlock() && !userPet->HasLearnSkill(slot->skill_id());
    });
    if (!open) return false;
    std::vector<PetSkillBook> filtered;
    const std::vector<PetSkillBook>* books = GetPetSkillBookByType(type, filtered);
    if (!books || books->empty()) return false;
    return std::any_of(books->begin(), books->end(), [](const PetSkillBook& book) { return book.get_Count() > 0; });
}

// --- duan and duan-dan ---------------------------------------------------------------------------------

const ConfPetCommonDuan* UserPetMgr::GetConfPetCommonDuan(std::int32_t duan) {
    const ConfPetCommon* config = get_petCommonConfig();
    if (!config) return nullptr;
    for (const ConfPetCommonDuan& row : config->duan())
        if (row.duan_lv() == duan) return &row;
    return nullptr;
}

std::int32_t UserPetMgr::get_maxDuan() {
    const ConfPetCommon* config = get_petCommonConfig();
    // Takes the last row as the highest, so the table must list duan_lv in rising order: rows 1,
    // 2, 3 give 3. Without rows the result is 0.
    return config && !config->duan().empty() ? config->duan().back().duan_lv() : 0;
}

float UserPetMgr::GetDuanGrowCoefficient(std::int32_t duan) {
    const ConfPetCommonDuan* row = GetConfPetCommonDuan(duan);
    return row ? row->coefficient() : 0.0f;
}

void UserPetMgr::InitPetDuanDanList() {
    if (!userPet) return;
    const std::int32_t duan = userPet->get_curDuan();
    const ConfPetCommonDuan* row = GetConfPetCommonDuan(duan);
    // A duan with no row, or with no dan in it, leaves the earlier list as it was.
    if (!row || row->dan().empty()) return;
    if (!PetDuanDanList) PetDuanDanList.emplace();
    // Ends the life of the old entries, so pointers from GetPetDuanDanByType or GetPetDuanDanByTid
    // must not be held across a rebuild.
    PetDuanDanList->clear();
    for (const ConfPetDuanDan& dan : row->dan()) PetDuanDanList->push_back(PetDuanDan::CreatePetDuanDan(duan, dan.type()));
}

const PetDuanDan* UserPetMgr::GetPetDuanDanByType(std::int32_t type) const {
    if (!PetDuanDanList) return nullptr;
    for (const PetDuanDan& dan : *PetDuanDanList)
        if (dan.type == type) return &dan;
    return nullptr;
}

const PetDuanDan* UserPetMgr::GetPetDuanDanByTid(std::int32_t itemTid) const {
    if (!PetDuanDanList) return nullptr;
    for (const PetDuanDan& dan : *PetDuanDanList)
        if (dan.itemTid == itemTid) return &dan;
    return nullptr;
}

std::string UserPetMgr::GetPetDuanDanDesc(std::int32_t type) {
    const ConfPetCommon* config = get_petCommonConfig();
    if (!config) return {};
    for (const ConfPetDuanDanDesc& row : config->duan_dan_desc()) {
        if (row.type() != type) continue;
        const PetDuanDan* dan = GetPetDuanDanByType(type);
        // The level is filled in only if the row asks for it and the current list has a configured
        // dan of this type. Otherwise the text is returned as configured, with nothing filled in.
        if (row.use_down_lv() && dan && dan->confDuanDan) return FormatConfigText(row.desc(), dan->confDuanDan->down_lv());
        return row.desc();
    }
    return {};
}

// --- checks -----------------------------------------------------------------------------------------

bool UserPetMgr::IsZiZhiFull() const {
    // No pet or no aptitudes counts as full, which makes CanWash answer false in those cases.
    if (!userPet || !userPet->get_zizhiList() || userPet->get_zizhiList()->empty()) return true;
    for (const PetZizhi& zizhi : *userPet->get_zizhiList())
        if (zizhi.curValue != zizhi.maxValue) return false;
    return true;
}

bool UserPetMgr::CanWash() {
    if (IsZiZhiFull() || !userPet) return false;
    // The cost of a wash depends on the pet's current jie, so a jie without configuration means no
    // wash.
    const ConfPetJie* jie = userPet->GetConfPetJie(userPet->get_curJie());
    if (!jie) return false;
    return ItemUtils::IsConsumeEnough(jie->train_consume(), false, false, false);
}

bool UserPetMgr::CanTrain() const {
    // The list does not exist until InitPetDuanDanList has first run for a pet whose duan has dan.
    // From then on, one affordable dan is enough.
    if (!PetDuanDanList) return false;
    return std::any_of(PetDuanDanList->begin(), PetDuanDanList->end(),
                       [](const PetDuanDan& dan) { return dan.get_IsConsumeEnough(); });
}

bool UserPetMgr::CanUseJingYuanItem() {
    const ConfPetCommon* config = get_petCommonConfig();
    if (!userPet || !config) return false;
    // The limit comes from the common configuration, not from the pet's own maxSwallowNum. With a
    // limit of 10, a pet at 9 goes on to the item check and one at 10 stops here.
    if (userPet->get_curSwallowNum() >= config->max_swallow_count()) return false;
    for (const ConfPetCommonSwallowItem& item : config->swallow()) {
        auto entries = ConsumeManager::GetConsumeInfoList(item.consume());
        // Only items whose cost resolves to exactly one entry are considered, which also makes
        // front() valid below. One such item with a count above zero settles the answer.
        if (!entries || entries->size() != 1) continue;
        if (Singleton<CurrencyDataMgr>::GetInstance()->GetCurrencyNumByConsumeInfo(&entries->front()) > 0) return true;
    }
    return false;
}

bool UserPetMgr::CanUnlockSkin(std::int32_t skinId) const {
    // An unlocked skin has nothing left to buy, so it can't keep the red point lit.
    if (IsUnlockSkin(skinId)) return false;
    const ConfPetSkin* skin = GetPetSkinInfo(skinId);
    return skin && ItemUtils::IsConsumeEnough(skin->consume(), false, false, false);
}

bool UserPetMgr::CanUnlockSkin() {
    const ConfPetSkinGroup* group = get_confSkinGroup();
    if (!group) return false;
    return std::any_of(group->skin_id().begin(), group->skin_id().end(),
                       [&](std::int32_t id) { return CanUnlockSkin(id); });
}

// The result points into `list`, so it is valid only as long as the caller's list is unchanged. If
// a type occurs twice, the first entry is returned.
const pb::PBEntityPropInfo* UserPetMgr::GetPropInfoByType(const std::vector<pb::PBEntityPropInfo>& list,
                                                          std::int32_t type) {
    for (const pb::PBEntityPropInfo& entry : list)
        if (entry.type() == type) return &entry;
    return nullptr;
}

// --- red point -----------------------------------------------------------------------------------------

void UserPetMgr::set_showPetIndicator(bool value) {
    // Stops here when nothing changed, so the event is raised only when the indicator switches,
    // however often the checks run.
    if (value == showPetIndicator) return;
    showPetIndicator = value;
    Raise(EventRedPointChanged);
}

void UserPetMgr::OnRefreshPetRedReminder(const ClientEvent&) {
    // While the pet window is visible the indicator keeps its last value; it is worked out again
    // by the first such event after the window has closed.
    if (ZtUIManager::GetInstance()->IsPanelVisible(PetPanelName)) return;
    // The checks stop at the first that is true. Type 0 covers skill slots of every type.
    set_showPetIndicator(CanUnlockSkin() || CanWash() || CanTrain() || CanUseJingYuanItem() || CanLearnSkill(0));
}

}  // namespace zt
