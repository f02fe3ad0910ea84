/*
 * Keeps a list of the entity ids that have a head bar and logs each addition. Start first takes
 * the characters already known to EntityManager, then subscribes to the show and remove events,
 * which carry the entity id as parameter 0. Both ways in lead through AddHeadInfo, which keeps the
 * ids unique.
 */
#include "world/hud/UIHeadConciseNamePanel.h"

#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"
#include "world/entities/EntityBase.h"
#include "world/entities/EntityManager.h"
#include "world/entities/HeadInfoMgr.h"

namespace zt {

ZT_SCRIPT(UIHeadConciseNamePanel, UIRoamHeadInfoBase) {}

namespace {
const char* KindOf(const EntityBase& entity) {
    // The order decides the label: the user's own character is named before the general player
    // test can claim it.
    if (entity.IsUser()) return "own player";
    if (entity.IsPlayer() || entity.IsRobotPlayer()) return "player";
    if (entity.IsNpc()) return "npc";
    if (entity.IsPet() || entity.IsRobotPet() || entity.IsUserPet()) return "pet";
    return "entity";
}

ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
}  // namespace

// Characters that came into view before the panel did have theirs at once.
void UIHeadConciseNamePanel::Start() {
    for (const auto& entity : Singleton<EntityManager>::GetInstance()->get_allEntity())
        if (entity && entity->AsCharacter()) AddHeadInfo(*entity);
    Events()->RegisterEvent(ShowHeadInfoEvent, ZT_DELEGATE(this, &UIHeadConciseNamePanel::OnShowHeadInfo));
    Events()->RegisterEvent(RemoveHeadInfoEvent, ZT_DELEGATE(this, &UIHeadConciseNamePanel::OnRemoveHeadInfo));
    registered = true;
}

void UIHeadConciseNamePanel::OnDestroy() {
    // Without Start there is nothing to unregister, and the event manager may already be gone at
    // shutdown, hence the check before Events() is used.
    if (!registered || !MonoBehaviourSingle<ClientEventManager>::HasInstance()) return;
    Events()->UnRegisterEvent(ShowHeadInfoEvent, ZT_DELEGATE(this, &UIHeadConciseNamePanel::OnShowHeadInfo));
    Events()->UnRegisterEvent(RemoveHeadInfoEvent, ZT_DELEGATE(this, &UIHeadConciseNamePanel::OnRemoveHeadInfo));
}

void UIHeadConciseNamePanel::OnShowHeadInfo(const ClientEvent& ev) {
    // An event for an entity that EntityManager no longer finds is dropped.
    if (const EntityBase* entity = Singleton<EntityManager>::GetInstance()->GetEntity(ev.GetParameter<int>(0)))
        AddHeadInfo(*entity);
}

void UIHeadConciseNamePanel::AddHeadInfo(const EntityBase& entity) {
    const int id = entity.entityId;
    // An entity picked up in Start may also be announced by event 13; the second request neither
    // adds nor logs it again.
    if (std::find(headInfoIds.begin(), headInfoIds.end(), id) != headInfoIds.end()) return;
    headInfoIds.push_back(id);
    engine::Debug::Log("head info: " + std::string(KindOf(entity)) + " " + std::to_string(id) + " \"" +
                       entity.entityName + "\", bar slot " +
                       std::to_string(Singleton<HeadInfoMgr>::GetInstance()->GetHeadInfoIndex(id)));
}

void UIHeadConciseNamePanel::OnRemoveHeadInfo(const ClientEvent& ev) {
    const int id = ev.GetParameter<int>(0);
    // Works by id alone, so it succeeds even if the entity has already left; an unknown id changes
    // nothing.
    headInfoIds.erase(std::remove(headInfoIds.begin(), headInfoIds.end(), id), headInfoIds.end());
}

}  // namespace zt
