/*
 * Works out whether one character is friend, neutral or enemy to another by asking a chain of rule
 * objects in turn. GetRelationType first replaces both sides by the characters TargetManager gives
 * as their owners, then stops at the first rule that answers something other than RELATION_NONE.
 * Rule order is therefore priority: what an earlier rule decides, a later one cannot undo. The
 * rules hold no state; they read the scene, team, duel and entity managers at each call, while the
 * single manager instance owns the rules and keeps the newbie configuration.
 */
#include "world/entities/EntityRelationManager.h"

#include "combat/skills/TargetManager.h"
#include "config/ConfCharacterSheet.h"
#include "config/PBCampConfig.h"
#include "config/XmlConfigManager.h"
#include "platform/engine/StaticState.h"
#include "features/pvp/PlayerPKManager.h"
#include "features/team/TeamManager.h"
#include "world/scene/ZtSceneManager.h"
#include "world/entities/BattleRelationExt.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"

namespace zt {

namespace {
std::unique_ptr<EntityRelationManager>& Instance() {
    static std::unique_ptr<EntityRelationManager> instance;
    return instance;
}
ZtSceneManager* Scene() { return Singleton<ZtSceneManager>::GetInstance(); }
}  // namespace

// The duel check comes before the team check, so a teammate who is the current PK target counts as
// an enemy.
pb::ERelationType CEntityRelationBase::GetCurRelation(CharacterEntity* self, CharacterEntity* other) {
    if (!self || !other) return pb::RELATION_NONE;
    if (self->get_entityId() == other->get_entityId()) return pb::RELATION_FRIEND;
    if (Singleton<PlayerPKManager>::GetInstance()->IsPlayerPKTarget(other)) return pb::RELATION_ENEMY;
    if (other->IsPlayer() || other->IsRobot())
        if (auto* player = dynamic_cast<PlayerEntity*>(other)) {
            // Robots are looked up in the team under their negated role id: a robot with role id 7
            // is searched as -7.
            const int roleId = other->IsRobot() ? -player->get_role_id() : player->get_role_id();
            if (Singleton<TeamManager>::GetInstance()->GetTeamPlayerByRoleId(roleId)) return pb::RELATION_FRIEND;
        }
    const ConfCharacterSheet* row = other->get_confCharacterSheet();
    if (!row) return pb::RELATION_NONE;
    // Neutral ends the chain, so fight modes and the later relation table have no effect on
    // something its sheet marks as not attackable. An attackable one is left to the later rules.
    return row->attackable() ? pb::RELATION_NONE : pb::RELATION_NETURAL;
}

pb::ERelationType CEntityRelationMap::GetCurRelation(CharacterEntity* /*self*/, CharacterEntity* other) {
    if (!other || !other->IsPlayer()) return pb::RELATION_NONE;
    const int relation = Scene()->GetMapRelation();
    // The scene's number is cast only within 0 to 2; a value such as -1 or 3 counts as no answer.
    return relation >= 0 && relation <= 2 ? static_cast<pb::ERelationType>(relation) : pb::RELATION_NONE;
}

pb::ERelationType CEntityRelationArea::GetCurRelation(CharacterEntity* self, CharacterEntity* other) {
    if (!self || !other || !other->IsPlayer()) return pb::RELATION_NONE;
    // One side with area type 1 is enough, and as this rule runs before the mode rule, not even
    // kill mode makes the two enemies.
    if (other->get_battleRelationExt()->get_area_type() == 1 || self->get_battleRelationExt()->get_area_type() == 1)
        return pb::RELATION_FRIEND;
    return pb::RELATION_NONE;
}

pb::ERelationType CEntityRelationMode::GetCurRelation(CharacterEntity* self, CharacterEntity* other) {
    if (!self || !other) return pb::RELATION_NONE;
    EntityRelationManager* relations = EntityRelationManager::get_instance();
    // Protection has to come before the checks below, since each of them could answer enemy. It
    // covers both directions: a newbie is neutral to others, and others are neutral to a newbie.
    if (Scene()->freshman_protec() && other->IsPlayer() && (relations->IsNewBie(self) || relations->IsNewBie(other)))
        return pb::RELATION_NETURAL;
    if (EntityRelationManager::IsBeAttacked(other)) return pb::RELATION_ENEMY;
    if (EntityRelationManager::CanAttackRedName(self, other)) return pb::RELATION_ENEMY;
    const int a = self->get_FightMode();
    const int b = other->get_FightMode();
    // Kill mode on either side makes enemies, while the camp and guild modes below count only when
    // self has them, so the answer can differ when the sides are swapped.
    if (a == pb::FIGHT_MODE_KILL || b == pb::FIGHT_MODE_KILL) return pb::RELATION_ENEMY;
    if (a == pb::FIGHT_MODE_CAMP)
        return self->get_CampID() == 0 || self->get_CampID() == other->get_CampID() ? pb::RELATION_FRIEND
                                                                                    : pb::RELATION_ENEMY;
    if (a != pb::FIGHT_MODE_GUILD) return pb::RELATION_NONE;
    // Unlike camp 0, guild 0 makes everyone an enemy, even another character without a guild.
    return self->get_GuildID() != 0 && self->get_GuildID() == other->get_GuildID() ? pb::RELATION_FRIEND
                                                                                   : pb::RELATION_ENEMY;
}

pb::ERelationType CEntityRelationOther::GetCurRelation(CharacterEntity* self, CharacterEntity* other) {
    return Singleton<EntityManager>::GetInstance()->GetOtherRelation(self, other);
}

EntityRelationManager* EntityRelationManager::get_instance() {
    std::unique_ptr<EntityRelationManager>& instance = Instance();
    if (!instance) {
        // The static flag registers the hook once per process, so creating the manager again after
        // a reset does not add a second one.
        static const bool hooked = [] {
            engine::StaticState::AddResetHook([] { EntityRelationManager::ResetInstance(); });
            return true;
        }();
        (void)hooked;
        instance.reset(new EntityRelationManager());
    }
    return instance.get();
}

// Destroys the manager, so a pointer kept from get_instance must not outlive this call; the next
// get_instance builds a new one with nothing cached.
void EntityRelationManager::ResetInstance() { Instance().reset(); }

EntityRelationManager::EntityRelationManager() {
    // The order here is the order of asking, so moving a line changes which rule wins.
    rules.push_back(std::make_unique<CEntityRelationBase>());
    rules.push_back(std::make_unique<CEntityRelationMap>());
    rules.push_back(std::make_unique<CEntityRelationArea>());
    rules.push_back(std::make_unique<CEntityRelationMode>());
    rules.push_back(std::make_unique<CEntityRelationOther>());
}

pb::ERelationType EntityRelationManager::GetRelationType(CharacterEntity* self, CharacterEntity* other) {
    self = TargetManager::GetOwnerCharacter(self);
    other = TargetManager::GetOwnerCharacter(other);
    if (!self || !other) return pb::RELATION_FRIEND;
    for (const auto& rule : rules) {
        const pb::ERelationType relation = rule->GetCurRelation(self, other);
        if (relation != pb::RELATION_NONE) return relation;
    }
    return pb::RELATION_FRIEND;
}

// A failed lookup leaves the pointer null and is tried again at the next call.
const ConfRuntime::PBPlayerModeTpl* EntityRelationManager::get_pbModeTpl() {
    if (!pbModeTpl)
        pbModeTpl = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfRuntime::PBPlayerModeTpl>(PlayerModeConfigName,
                                                                                             "EntityRelationManager");
    return pbModeTpl;
}

bool EntityRelationManager::IsNewBie(CharacterEntity* entity) {
    if (!entity || (!entity->IsUser() && !entity->IsPlayer())) return false;
    const ConfRuntime::PBPlayerModeTpl* mode = get_pbModeTpl();
    if (!mode || !mode->base_conf()) return false;
    // The limit itself is already outside protection: with freshmanlv 30, level 29 is a newbie and
    // level 30 is not.
    return entity->get_Attributes()->get_level() < mode->base_conf()->freshmanlv();
}

bool EntityRelationManager::IsBeAttacked(CharacterEntity* entity) {
    return entity && entity->IsPlayer() && dynamic_cast<PlayerEntity*>(entity) &&
           entity->get_battleRelationExt()->CanAttack();
}

bool EntityRelationManager::CanAttackRedName(CharacterEntity* self, CharacterEntity* other) {
    if (!self || !other) return false;
    // Members of the same guild are spared; guild 0 means no guild, so two characters without one
    // are not.
    if (self->get_GuildID() != 0 && self->get_GuildID() == other->get_GuildID()) return false;
    return other->IsRedName();
}

}  // namespace zt
