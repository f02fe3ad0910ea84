/*
 * Keeps the buffs of one character and applies and undoes what they bring: effects, sounds, scale,
 * transformation, skills and skill ranges. AddBuff refreshes a known buff or builds a new unit,
 * and DestoryBuff undoes that unit when it is removed or runs out, so the two have to stay mirror
 * images. Server and client buffs share one list, newest first, and are told apart by a flag.
 * Changes to the list mark the display lists dirty, and those are rebuilt when next asked for. The
 * static overloads take an entity id and pass the call on to that entity's own object.
 */
#include "combat/fight/BuffExt.h"

#include <algorithm>

#include "combat/effects/AttachedFxManager.h"
#include "combat/skills/BattleMsgHandler.h"
#include "combat/skills/SkillExt.h"
#include "combat/skills/TransformBuffManager.h"
#include "config/ConfAnimationFxSet.h"
#include "config/ConfFlyAnimationFxSet.h"
#include "config/ConfSkillIdList.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/ClientTime.h"
#include "core/MonoBehaviourSingle.h"
#include "core/services/Sound.h"
#include "features/growth/worldlevel/WorldLevelHandler.h"
#include "features/team/TeamManager.h"
#include "platform/engine/Time.h"
#include "world/ai/AIController.h"
#include "world/avatar/ActorInstance.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityDisplay.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/UserEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

namespace {
template <class Row>
const Row* SheetRow(std::int32_t id, const char* sheet) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<Row>(id, sheet, true);
}
int Tick() { return Singleton<ClientTime>::GetInstance()->get_TickTime(); }
template <class... Args>
void Raise(int eventId, Args&&... args) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(eventId, true, 0.0f, std::forward<Args>(args)...);
}
CharacterEntity* Character(std::int32_t id) {
    return Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(id);
}
// Joins the two conditions under which BuffTransform hands out skills, so that the revert takes
// them away in the same cases. A new way of giving skills has to be added in both places.
bool GivesSkills(const ConfTransformer& t) { return BuffExt::IsUseTransformBuffSkill(t.transformer_type()) || t.add_skill(); }
}  // namespace

bool BuffExt::OwnerIsUser() const { return owner && owner->IsUser(); }

void BuffExt::SetTiming(EntityBuffUnit& unit, std::int32_t durationMs, std::int32_t allTimeMs) {
    // A duration of -1 means no end. endTick is left as it was, which does no harm because
    // OnUpdate ignores it for a permanent buff.
    if (durationMs == -1) {
        unit.permanent = true;
        return;
    }
    unit.allTime = allTimeMs;
    // Cleared so that a permanent buff refreshed with a real duration can run out. At tick 10000 a
    // duration of 3000 gives the end tick 13000.
    unit.permanent = false;
    // As the 32-bit tick clock wraps.
    unit.endTick = static_cast<std::int32_t>(static_cast<std::uint32_t>(Tick()) + static_cast<std::uint32_t>(durationMs));
}

// Works in two ways: a buff with the same identify id and the same client flag only gets a new
// count and time, while anything else becomes a new unit with its effects. The config row is
// checked before anything is started, so an unknown buff id leaves nothing to undo.
void BuffExt::AddBuff(std::int32_t identifyId, std::int32_t buffId, std::int32_t durationMs, std::int32_t allTimeMs,
                      std::int32_t buffCount, bool isClientBuff) {
    // Set even if the row turns out to be missing; from here on GetShowBuffList returns a list,
    // perhaps empty, and no longer null.
    buffListMade = true;
    for (const BuffPtr& buff : buffList)
        if (buff->identifyId == identifyId && buff->isClientBuff == isClientBuff) {
            // The buff id is not compared, so a refresh keeps the unit's first config row, effects
            // and scale. To swap the buff behind an identify id, remove it first, as
            // ChangeWorldLevelExpRate does.
            buff->buffCount = buffCount;
            SetTiming(*buff, durationMs, allTimeMs);
            SetShowBuffListDirty();
            return;
        }
    const ConfBuff* row = SheetRow<ConfBuff>(buffId, "ConfBuff");
    if (!row) return;

    auto unit = std::make_shared<EntityBuffUnit>();
    const std::int32_t showId = row->buff_show_id();
    const std::int32_t ownerId = owner ? owner->get_entityId() : 0;
    if (showId > 0 && owner)
        if (const ConfAnimationFxSet* set = SheetRow<ConfAnimationFxSet>(showId, "ConfAnimationFxSet"))
            if (BaseStateCommand* command = owner->get_StatesCommand())
                command->SetState(set->statetype(), false, set->allow_move_type(), false, 0);
    // The ids of the started effects are kept in the unit because DestoryBuff and ClearBuff need
    // them to end exactly these; no result counts as an empty list.
    unit->fxIds = Singleton<AttachedFxManager>::GetInstance()
                      ->AddFxByAnimationID4Entity(showId, ownerId, false, 0)
                      .value_or(std::vector<int>());
    if (!AIController::IfLimitPlaySound())
        unit->sounds = services::Sound().PlayAudioByAnimationID(showId);
    unit->identifyId = identifyId;
    unit->conf = row;
    unit->endState = row->end_state();
    unit->removeFxId = row->buff_remove_id();
    unit->buffCount = buffCount;
    unit->scale = row->change_scale();
    unit->isClientBuff = isClientBuff;
    SetTiming(*unit, durationMs, allTimeMs);
    // Inserted at the front, which makes the list newest first, and ahead of the dirty call, whose
    // scale sum has to include the new unit.
    buffList.insert(buffList.begin(), unit);
    SetShowBuffListDirty();

    if (row->accord_remove() != 0) SetCanCancelBuff(identifyId);
    // May be null when the buff transforms nothing. BuffTransform accepts that, and only a real
    // transformer is counted.
    unit->transformer = SheetRow<ConfTransformer>(row->transformer_id(), "ConfTransformer");
    BuffTransform(unit->transformer);
    if (unit->transformer) ++transformBuffCount;
    if (row->change_skill_id() != 0) AddSkillModifyRange(row->change_skill_id(), row->change_range());
}

// Finds the buff by identify id and client flag together, so a server removal cannot hit a client
// buff with the same number. An unknown id changes nothing and raises no event.
void BuffExt::RemoveBuff(std::int32_t identifyId, bool isClientBuff) {
    for (auto it = buffList.begin(); it != buffList.end(); ++it)
        if ((*it)->identifyId == identifyId && (*it)->isClientBuff == isClientBuff) {
            // A share of its own keeps the unit alive after the list has let go of its pointer.
            const BuffPtr unit = *it;
            DestoryBuff(*unit);
            buffList.erase(std::find(buffList.begin(), buffList.end(), unit));
            SetShowBuffListDirty();
            return;
        }
}

// Undoes one unit's effects but does not take it out of the list: the caller erases it and then
// marks the lists dirty. It also starts the removal effect and sets the end state, which ClearBuff
// leaves out.
void BuffExt::DestoryBuff(EntityBuffUnit& unit) {
    const std::int32_t ownerId = owner ? owner->get_entityId() : 0;
    AttachedFxManager* fx = Singleton<AttachedFxManager>::GetInstance();
    fx->AddFxByAnimationID4Entity(unit.removeFxId, ownerId, false, 0);
    if (unit.endState != 0 && owner)
        if (BaseStateCommand* command = owner->get_StatesCommand()) command->SetState(unit.endState, false, 4, false, 0);
    for (int id : unit.fxIds) fx->DestoryAttachedFx(id);
    unit.fxIds.clear();
    for (std::int64_t sound : unit.sounds) services::Sound().stopSound(sound);
    unit.sounds.clear();
    RevertBuffTransform(unit.transformer);
    // Balances the count raised in AddBuff, under the same condition.
    if (unit.transformer) --transformBuffCount;
    // A client buff that happens to share the identify id leaves the cancel status alone.
    if (cancelBuffIdentifyId == unit.identifyId && !unit.isClientBuff) ClearCanCancelStatus();
    if (unit.conf && unit.conf->change_skill_id() != 0) RemoveSkillModifyRange(unit.conf->change_skill_id());
}

// Merges the list into the present one: known buffs are refreshed, new ones added, and none
// removed. The end_time value is passed as the duration, so it counts from the current tick, and
// -1 means permanent.
void BuffExt::AddBuffList(const pb::PBEntityBuffList& list) {
    if (!owner) return;
    for (const pb::PBEntityBuff& buff : list.buff())
        AddBuff(buff.identify_id(), buff.buff_id(), buff.end_time(), buff.all_time(), buff.buff_cnt(), false);
}

// Removes the buffs whose time is over. The comparison is strict: with end tick 13000 a buff is
// still there at 13000 and goes at 13001. The lists are marked dirty once after the pass, however
// many buffs ended.
void BuffExt::OnUpdate() {
    if (buffList.empty()) return;
    const int now = Tick();
    bool removed = false;
    // Undone in list order; a buff's undoing may not touch the list itself.
    for (std::size_t i = 0; i < buffList.size();) {
        // The index moves on only when a unit stays; after an erase the next unit has slid into
        // the same place.
        const BuffPtr unit = buffList[i];
        if (!unit->permanent && unit->endTick < now) {
            DestoryBuff(*unit);
            auto it = std::find(buffList.begin(), buffList.end(), unit);
            if (it != buffList.end()) buffList.erase(it);
            removed = true;
        } else {
            ++i;
        }
    }
    if (removed) SetShowBuffListDirty();
}

// Drops all buffs at once, ending their effects and sounds and reverting transformations, but
// without removal effects or end states.
void BuffExt::ClearBuff() {
    AttachedFxManager* fx = Singleton<AttachedFxManager>::GetInstance();
    // Walks a copy, so the loop does not depend on buffList staying unchanged while
    // transformations are reverted.
    const BuffList buffs = buffList;
    for (const BuffPtr& unit : buffs) {
        for (int id : unit->fxIds) fx->DestoryAttachedFx(id);
        unit->fxIds.clear();
        for (std::int64_t sound : unit->sounds) services::Sound().stopSound(sound);
        unit->sounds.clear();
        RevertBuffTransform(unit->transformer);
    }
    ClearCanCancelStatus();
    buffList.clear();
    showBuffList.clear();
    iconBuffList.clear();
    skillRangeModifiers.clear();
    transformBuffCount = 0;
    // Comes after the clearing, so the scale is summed over an empty list and returns to 0.
    SetShowBuffListDirty();
}

// --- display ------------------------------------------------------------------

void BuffExt::SetShowBuffListDirty() {
    // Set before the events go out, so a listener that asks for the list gets a rebuilt one.
    // Without an owner there is nobody to scale or report, and only the flag is set.
    showListDirty = true;
    if (!owner) return;
    DoBuffScale();
    const std::int32_t id = owner->get_entityId();
    if (OwnerIsUser()) Raise(EventBuffsChanged, id);
    // For a player the event goes out only if the team manager knows the role id, which spares
    // listeners the changes of strangers.
    if (owner->IsPlayer())
        if (auto* player = dynamic_cast<PlayerEntity*>(owner))
            if (Singleton<TeamManager>::GetInstance()->GetTeamPlayerByRoleId(player->get_role_id()))
                Raise(EventBuffsChanged, id);
}

void BuffExt::DoBuffScale() {
    EntityDisplay* display = owner ? owner->get_Display() : nullptr;
    ActorInstance* actor = display ? display->get_ActorInstance() : nullptr;
    if (!actor) return;
    // Scales add up: buffs of 0.2 and 0.1 give 0.3, and no buffs give 0. The sum is taken afresh
    // each time, so no rounding error builds up over adds and removals.
    float sum = 0;
    for (const BuffPtr& unit : buffList) sum += unit->scale;
    actor->SetBuffScale(sum);
}

// Returns null until a buff has first been added, and the stored list while nothing has changed.
// Otherwise it rebuilds both display lists, so the result is good only until the next change.
const BuffExt::BuffList* BuffExt::GetShowBuffList() {
    if (!buffListMade) return nullptr;
    if (!showListDirty) return &showBuffList;
    showListDirty = false;
    showBuffList.clear();
    iconBuffList.clear();
    // Buffs flagged for the interface go into both lists, in opposite order: from C, B, A, newest
    // first, the icon list becomes A, B, C. The show list is then sorted by type, and equal types
    // stay newest first.
    for (const BuffPtr& unit : buffList)
        if (unit->conf && unit->conf->buff_ui_show() != 0) {
            showBuffList.push_back(unit);
            iconBuffList.insert(iconBuffList.begin(), unit);
        }
    // The comparison is a strict order of three ranks, so any sort gives the one display order.
    std::stable_sort(showBuffList.begin(), showBuffList.end(),
                     [](const BuffPtr& a, const BuffPtr& b) { return ShowBuffCompare(a.get(), b.get()) < 0; });
    return &showBuffList;
}

const BuffExt::BuffList* BuffExt::GetIconBuffList() {
    // The call is made for its rebuild as much as for the null test; without it the icon list
    // could be out of date.
    return GetShowBuffList() ? &iconBuffList : nullptr;
}

// Negative puts a first. Among the types 1, 0 and 2 that is also the display order: 1 against 0
// gives -1, 0 against 2 gives -1, and 2 against 0 gives 1. Null units or units without config
// compare as equal.
int BuffExt::ShowBuffCompare(const EntityBuffUnit* a, const EntityBuffUnit* b) {
    if (!a || !b || !a->conf || !b->conf) return 0;
    const std::int32_t ta = a->conf->buff_type_ex();
    const std::int32_t tb = b->conf->buff_type_ex();
    if (ta == tb) return 0;
    if (ta == 1) return -1;
    if (ta != 0) return 1;
    return tb == 2 ? -1 : 1;
}

// --- transformation -------------------------------------------------------------

void BuffExt::BuffTransform(const ConfTransformer* transformer) {
    if (!transformer || !owner || !owner->IsPlayerOrUser()) return;
    // The model changes for other players too, but the skills below are handed out only when the
    // owner is the user.
    BuffTransform(dynamic_cast<PlayerEntity*>(owner), transformer->client_info());
    if (!OwnerIsUser()) return;
    // The two kinds exclude each other, and a transformer that gives no skills returns before the
    // event.
    if (IsUseTransformBuffSkill(transformer->transformer_type()))
        TransformBuffManager::get_instance()->AddSkill(transformer->skill_list());
    else if (transformer->add_skill())
        TransformBuffManager::get_instance()->AddExtraSkill(transformer->skill_list());
    else
        return;
    Raise(EventTransformSkillsChanged);
}

void BuffExt::BuffTransform(PlayerEntity* player, const ConfClientTransformInfo* info) {
    // Stored before the checks, so a transformer without client info sets it to null.
    currentTransformInfo = info;
    if (!player || !info) return;
    // Type 0 takes the model of an NPC; the other types dress the player in the listed fashion
    // parts, and an empty part list leaves the look unchanged.
    if (info->transform_type() == 0) {
        player->TransformationNpc(info->npc_id());
        return;
    }
    if (info->body_list().empty()) return;
    std::vector<pb::PBFashionView> views;
    for (const ConfFashionInfo& body : info->body_list()) {
        pb::PBFashionView& view = views.emplace_back();
        view.set_id(body.conf_fashion_id());
        for (std::int32_t colour : body.color_id_list()) view.mutable_colours()->add_colour_id(colour);
    }
    player->TransformationPlayer(info->occ(), info->sex(), info->has_weapon(), std::move(views));
}

// A transformer without a model still took the player's bar on its add, so
// its skills go with it here as well.
void BuffExt::RevertBuffTransform(const ConfTransformer* transformer) {
    if (!transformer || !owner || !owner->IsPlayerOrUser()) return;
    // The model is released only if the transformer had one, while the skills are handled
    // separately below.
    if (transformer->client_info()) {
        currentTransformInfo = nullptr;
        if (auto* player = dynamic_cast<PlayerEntity*>(owner)) player->ReleaseTransformation();
    }
    if (!OwnerIsUser() || !GivesSkills(*transformer)) return;
    // The running skill is stopped before the skills it may belong to are taken away.
    owner->get_SkillExt()->Stop();
    TransformBuffManager::get_instance()->ClearAllSkill();
    Raise(EventTransformSkillsChanged);
}

// --- cancel, world level, by id -------------------------------------------------------

void BuffExt::SetCanCancelBuff(std::int32_t identifyId) {
    // Only the user can cancel a buff, and only one identify id is held: a later cancelable buff
    // replaces the earlier.
    if (!OwnerIsUser()) return;
    canCancelBuff = true;
    cancelBuffIdentifyId = identifyId;
    Raise(EventCancelableBuffChanged);
}

void BuffExt::ClearCanCancelStatus() {
    // Returning early keeps the event for real changes, as ClearBuff calls this whether or not
    // anything was cancelable.
    if (!canCancelBuff) return;
    canCancelBuff = false;
    Raise(EventCancelableBuffChanged);
}

// Only sends the request; the buff stays in the list here. The next request has to wait until
// CancelInterval seconds have passed, which stops repeated presses from sending more.
void BuffExt::CancelTransform() {
    const float now = engine::Time::time();
    if (!canCancelBuff || !(now > nextCancelTime)) return;
    BattleMsgHandler::SendCancelBuffRequest(cancelBuffIdentifyId);
    nextCancelTime = now + CancelInterval;
}

void BuffExt::ChangeWorldLevelExpRate(std::int32_t ratePercent) {
    // Stands before the equality check, so an open panel gets fresh data even when the rate is the
    // same.
    if (WorldLevelManager::IsWorldLevelTipsPanelShow() || WorldLevelManager::IsWorldLevelRankListPanelShow())
        WorldLevelHandler::WorldLevelDataRequest();
    if (ratePercent == worldExpRate) return;
    worldExpRate = ratePercent;
    // Has to precede the add: both buffs use one identify id, and AddBuff would otherwise just
    // refresh the old unit. Going from 20 to -10 would then keep the up buff.
    RemoveBuff(WorldLevelBuffIdentify, true);
    if (ratePercent != 0)
        AddBuff(WorldLevelBuffIdentify, ratePercent > 0 ? WorldLevelUpBuff : WorldLevelDownBuff, -1, 0, 0, true);
}

// Differs from the member overload only in its last parameter, an int count in place of the bool
// flag, so the type of that argument decides which one is called. Buffs added this way are server
// buffs.
void BuffExt::AddBuff(std::int32_t entityId, std::int32_t identifyId, std::int32_t buffId, std::int32_t durationMs,
                      std::int32_t allTimeMs, std::int32_t buffCount) {
    if (CharacterEntity* entity = Character(entityId))
        entity->get_BufferState()->AddBuff(identifyId, buffId, durationMs, allTimeMs, buffCount, false);
}

// Here too the second argument's type picks the overload: an int means entity and identify id, a
// bool means the client flag.
void BuffExt::RemoveBuff(std::int32_t entityId, std::int32_t identifyId) {
    if (CharacterEntity* entity = Character(entityId)) entity->get_BufferState()->RemoveBuff(identifyId, false);
}

const BuffExt::BuffList* BuffExt::GetShowBuffList(std::int32_t entityId) {
    CharacterEntity* entity = Character(entityId);
    // Null covers both an entity that is not in view and one that never had a buff added.
    return entity ? entity->get_BufferState()->GetShowBuffList() : nullptr;
}

}  // namespace zt
