/*
 * Applies server messages and fight results to one character's numbers and tells the rest of the
 * game about them. Values are written to the property store or a field first and announced
 * afterwards, through numbered events and, for mp, experience, power and level, through delegates.
 * Hp has a shown value and an actual one, which a counted pair of calls brings back together.
 * Death and revive drive the state commands of the owner, while the title updates change the
 * shared TitleManager and nothing in this object.
 */
#include "world/entities/AttributeAbility.h"

#include <algorithm>

#include "combat/effects/AttachedFxManager.h"
#include "combat/effects/SkillExpressManager.h"
#include "core/ClientEventManager.h"
#include "core/MonoBehaviourSingle.h"
#include "features/fashion/TitleManager.h"
#include "features/growth/treasure/TreasureController.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PetEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

namespace {
// Every title info of the node's title is got at the node's time. The node
// may be any of the title's nodes, not only the one its entries start on.
void MarkGot(TitleManager* titles, const pb::PBRoleTitleNode& node) {
    // A title without an info list is skipped. The node id stored below is the one from the
    // message, and DeleteRoleTitleInfo later matches on exactly that id.
    if (std::vector<TitleInfo>* infos = titles->GetTitleInfoListById(titles->FindTitleIdOfAnyNode(node.title_id())))
        for (TitleInfo& info : *infos) {
            info.set_HasGot(true);
            info.set_GotTime(node.title_time());
            info.set_NodeId(node.title_id());
        }
}

ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
}  // namespace

AttributeAbility::AttributeAbility(CharacterEntity* owner)
    : Owner(owner) {}

bool AttributeAbility::OwnerIsUser() const { return Owner && Owner->IsUser(); }

void AttributeAbility::PushHpChanged() const {
    if (Owner) Events()->PushEvent(EventHpChanged, true, 0.0f, Owner->get_entityId());
}

float AttributeAbility::get_hpPercent() {
    // The field is refreshed only here, so it can lag behind the hp between calls.
    hpPercent = GetCurrentHpPercent();
    return hpPercent;
}

float AttributeAbility::GetCurrentHpPercent() const {
    const int max = get_maxHp();
    // A max hp of 0, as before any data has come in, would divide by zero. Otherwise 50 of 200
    // gives 0.25; the casts keep integer division from turning that into 0.
    if (max <= 0) return 0.0f;
    return static_cast<float>(get_currentHp()) / static_cast<float>(max);
}

std::string AttributeAbility::get_hpPercentStr() const {
    // Despite the name this gives both numbers, for example "50/200".
    return std::to_string(get_currentHp()) + "/" + std::to_string(get_maxHp());
}

int AttributeAbility::get_hpUiNum() const { return Owner ? Owner->get_HpUiNum() : 1; }

float AttributeAbility::get_WalkSpeed() const {
    // The property holds thousandths: 3500 means a speed of 3.5.
    return static_cast<float>(PropertyMgr.GetPropertyValue(pb::PROPERTY_WALK_SPEED)) * 0.001f;
}

float AttributeAbility::get_RunSpeed() const {
    return static_cast<float>(PropertyMgr.GetPropertyValue(pb::PROPERTY_RUN_SPEED)) * 0.001f;
}

float AttributeAbility::get_MovingSpeed() const {
    // Owners of type 9 move at the user's speed. If there is no user entity, the lookup falls
    // through to the owner's own speed.
    if (Owner && Owner->get_EntityType() == 9)
        if (UserEntity* user = Entities()->get_userEntity()) return user->get_Attributes()->get_MovingSpeed();
    // Only state 1 walks. Every other state, and a missing owner, gets the run speed.
    const int state = Owner ? Owner->get_MoveAbility()->MovingState : 0;
    return state == 1 ? get_WalkSpeed() : get_RunSpeed();
}

void AttributeAbility::SetCurrenMp(int value) {
    PropertyMgr.set_currentMp(value);
    if (OnMPChangeEvent) OnMPChangeEvent(static_cast<float>(value), static_cast<float>(get_maxMp()));
}

void AttributeAbility::SetCurrentHp(int hp, bool alsoActual) {
    PropertyMgr.set_currentHp(hp);
    // The actual hp follows only on request. Server values pass true; RevertCurActualHp passes
    // false, because there the actual hp is the source.
    if (alsoActual) PropertyMgr.set_curActualHp(hp);
    PushHpChanged();
}

void AttributeAbility::AddHp(int amount) {
    // The sum is made in 64 bits so that a large amount cannot overflow before the cap. With 180
    // of 200 hp, adding 50 gives 200. The actual hp is not touched.
    const int64_t sum = static_cast<int64_t>(get_currentHp()) + amount;
    PropertyMgr.set_currentHp(static_cast<int>(std::min<int64_t>(sum, get_maxHp())));
    PushHpChanged();
}

void AttributeAbility::ReduceHp(int amount) {
    // Widened for the same reason as in AddHp, but held at 0 from below: 30 hp less 50 gives 0.
    const int64_t rest = static_cast<int64_t>(get_currentHp()) - amount;
    PropertyMgr.set_currentHp(static_cast<int>(std::max<int64_t>(rest, 0)));
    PushHpChanged();
    if (OwnerIsUser()) Events()->PushEvent(EventUserHpLost, true, 0.0f);
}

void AttributeAbility::SetCurActualHp(int hp) {
    PropertyMgr.set_curActualHp(hp);
    // Each call counts as one pending result and needs one RevertCurActualHp to settle it.
    PropertyMgr.set_curActualHpRef(PropertyMgr.get_curActualHpRef() + 1);
}

void AttributeAbility::RevertCurActualHp() {
    const int pending = PropertyMgr.get_curActualHpRef();
    // A revert without a pending result does nothing, so the count cannot go below zero.
    if (pending <= 0) return;
    PropertyMgr.set_curActualHpRef(pending - 1);
    // Only the last pending revert corrects the shown hp. After SetCurActualHp(80) and
    // SetCurActualHp(60) the count is 2; the first revert lowers it to 1 and stops, the second
    // reaches 0 and shows 60.
    if (pending - 1 > 0) return;
    if (PropertyMgr.get_curActualHp() != get_currentHp()) SetCurrentHp(PropertyMgr.get_curActualHp(), false);
}

bool AttributeAbility::InitProperty() {
    // Init comes first, since the record's values are written into the store it prepares.
    PropertyMgr.Init();
    const pb::PBEntity* record = Owner ? Owner->get_pbEntity() : nullptr;
    if (!record) return true;
    for (const pb::PBViewData& data : record->view_data()) {
        switch (data.data_type()) {
            case pb::EVIEW_DATA_CUR_HP: SetCurrentHp(data.data_value(), true); break;
            case pb::EVIEW_DATA_MAX_HP: set_maxHp(data.data_value()); break;
            // The level is set directly, so filling in a new character raises no level-up event.
            // Later levels go through the owner in UpdateRuntimeInfo.
            case pb::EVIEW_DATA_CUR_LEVEL: level = data.data_value(); break;
            default: break;
        }
    }
    return true;
}

void AttributeAbility::UpdateRuntimeInfo(const pb::PBMsgS2CViewDataBroadcast& message) {
    for (const pb::PBViewData& data : message.view_data()) {
        switch (data.data_type()) {
            case pb::EVIEW_DATA_CUR_HP: SetCurrentHp(data.data_value(), true); break;
            case pb::EVIEW_DATA_MAX_HP: set_maxHp(data.data_value()); break;
            case pb::EVIEW_DATA_CUR_LEVEL:
                if (Owner) Owner->UpdateLevel(data.data_value());
                break;
            default: break;
        }
    }
}

void AttributeAbility::UpdateProperty1(const pb::PBS2CMsgEntityPropertyUpdate& message) {
    bool maxHpChanged = false;
    // Read once before the loop, so all entries of the first update stay without a prompt, and for
    // characters other than the user every update does.
    const bool prompt = OwnerIsUser() && !isFirstPropertyUpdate;
    for (const pb::PBEntityPropInfo& info : message.property()) {
        // The comparison has to precede the write, after which the store would already hold the
        // new value. The flag gathers the result so that one message pushes at most one hp event.
        if (info.type() == pb::PROPERTY_MAX_HP && info.state() != get_maxHp()) maxHpChanged = true;
        PropertyMgr.UpdatePropertyValue(info, prompt);
    }
    if (maxHpChanged) PushHpChanged();
    isFirstPropertyUpdate = false;
}

void AttributeAbility::UpdateLevel1(int newLevel) {
    // The level only rises here: at level 10, a message with 10 or 9 is ignored and no event goes
    // out.
    if (level >= newLevel) return;
    level = newLevel;
    if (OwnerIsUser()) Events()->PushEvent(EventUserLevelUp, true, 0.0f, level);
    if (OnLevelChangeEvent) OnLevelChangeEvent(level);
}

void AttributeAbility::UpdatePlayerNumericalData(const pb::PBPlayerNumericalData& data) {
    // A negative number leaves a field as it is, while 0 is a real value and is stored.
    if (data.cur_mp() >= 0) SetCurrenMp(data.cur_mp());
    if (data.cur_exp() >= 0) currentExp = data.cur_exp();
    if (data.max_exp() >= 0) maxExp = data.max_exp();
    if (data.blood_pool() >= 0) SetHpPool(data.blood_pool());
    if (data.power() >= 0 && data.power() != get_power()) {
        // The old power is read before it is overwritten, because the event carries both the new
        // and the old value.
        const int old = get_power();
        PropertyMgr.set_currentPower(data.power());
        if (OnPowerChangeEvent) OnPowerChangeEvent(data.power());
        Events()->PushEvent(EventUserPowerChanged, true, 0.0f, data.power(), old);
    }
    if (data.skill_power() >= 0) {
        PropertyMgr.set_currentSkillPower(data.skill_power());
        Events()->PushEvent(EventSkillPower, true, 0.0f);
    }
    // Raised after both experience fields are stored, so listeners get a matching pair and are
    // called once even if both changed.
    if (OnExpChangeEvent && (data.cur_exp() >= 0 || data.max_exp() >= 0))
        OnExpChangeEvent(static_cast<float>(currentExp), static_cast<float>(maxExp));
    // This field has its own test: 0 skips it, and a negative number is passed on as 0.
    if (data.cur_ap() != 0) {
        SingleBase<TreasureController>::GetInstance()->EnergyNotify(std::max(data.cur_ap(), 0));
        Events()->PushEvent(EventEnergy, true, 0.0f);
    }
    // -1 means unchanged here as in every field before it; taking it would wipe the value.
    if (data.skill_exp() >= 0) skillExp = data.skill_exp();
}

void AttributeAbility::SetDeath1(bool immediate) {
    if (!Owner) return;
    const int id = Owner->get_entityId();
    // The user and the user's pet let go of their target only if it is this character; a target on
    // someone else stays.
    if (UserEntity* user = Entities()->get_userEntity())
        if (BaseStateCommand* command = user->get_StatesCommand(); command && command->get_TargetId() == id)
            command->ResetTargetId();
    if (UserPetEntity* pet = Entities()->get_userPetEntity())
        if (BaseStateCommand* command = pet->get_StatesCommand(); command && command->get_TargetId() == id)
            command->ResetTargetId();
    // The owner's own target is cleared whatever it is, before the death event goes out and the
    // state changes. The command may be null, but the event, the skill stop and OnDeath still
    // follow.
    BaseStateCommand* own = Owner->get_StatesCommand();
    if (own) own->ResetTargetId();
    Events()->PushEvent(EventDied, true, 0.0f, id);
    if (own) own->SetState(immediate ? 28 : 25, true, 0, false, 0);
    Singleton<SkillExpressManager>::GetInstance()->StopSkill(id);
    Owner->OnDeath(immediate);
}

void AttributeAbility::OnDeath1() {
    if (!Owner) return;
    // An id of 0 or less means that no effect is attached.
    const int fx = Owner->get_DeathAttachFxId();
    if (fx > 0) Singleton<AttachedFxManager>::GetInstance()->AddFxByAnimationID4Entity(fx, Owner->get_entityId(), false, 0);
}

void AttributeAbility::SetRevive1() {
    if (!Owner) return;
    Events()->PushEvent(EventRevived, true, 0.0f, Owner->get_entityId(), true);
    if (BaseStateCommand* own = Owner->get_StatesCommand()) own->SetState(24, true, 3, false, 0);
}

void AttributeAbility::UpdateRoleTitleInfo(const pb::PBS2CRoleTitleList& list) {
    TitleManager* titles = Singleton<TitleManager>::GetInstance();
    // The catalogue first: the worn node may be a later node of its title,
    // which only the built catalogue knows.
    titles->InitTitleDictByConf();
    const int worn = titles->FindTitleIdOfAnyNode(list.wear_title());
    titles->set_WearTitleId(worn);
    // The choose field of the message serves only as a switch: any value but 0 makes the worn
    // title the chosen one.
    titles->set_ChooseTitleId(list.choose_title() != 0 ? worn : 0);
    for (const pb::PBRoleTitleNode& node : list.role_title_list()) MarkGot(titles, node);
}

void AttributeAbility::AddRoleTitleInfo(const pb::PBS2CAddNewTitleNotify& notify) {
    // Without this check a message that lacks the title would be read as a node with default
    // values.
    if (!notify.has_new_title()) return;
    MarkGot(Singleton<TitleManager>::GetInstance(), notify.new_title());
}

void AttributeAbility::DeleteRoleTitleInfo(const pb::PBS2CDelTitleListNotify& notify) {
    TitleManager* titles = Singleton<TitleManager>::GetInstance();
    const auto& removed = notify.title_id_list();
    auto listed = [&](int nodeId) { return std::find(removed.begin(), removed.end(), nodeId) != removed.end(); };
    // The message lists node ids while the worn title is kept as a title id, so the worn title's
    // info supplies the node id to compare.
    if (TitleInfo* worn = titles->GetFstTitleInfoById(titles->get_WearTitleId()); worn && listed(worn->get_NodeId())) {
        titles->set_WearTitleId(0);
        titles->set_ChooseTitleId(0);
    }
    for (auto& [titleId, infos] : titles->get_TitleDict())
        for (TitleInfo& info : infos)
            if (listed(info.get_NodeId())) info.set_HasGot(false);
}

}  // namespace zt
