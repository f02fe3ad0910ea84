/*
 * Hands out head markers from a pool and takes them back. PreLoadPrefab registers a prefab under a
 * name, Spawn finds it by that name and draws an instance from spawnPool, and Despawn returns one.
 * The typed getters and removers each pass a prefab name with its roam member to a common helper,
 * and both directions must use the same pair.
 */
#include "world/hud/UIHeadInfoManager.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Quaternion.h"

namespace zt {

void UIHeadInfoManager::PreLoadPrefab(const std::string& name, engine::GameObject* prefab) {
    // Without a pool nothing is registered, so spawnPool has to be set first.
    if (name.empty() || prefab == nullptr || !spawnPool) return;
    if (prefabs.contains(name)) {
        // The first registration stays in force; the second prefab is dropped.
        engine::Debug::LogError("UIHeadInfoManager: the prefab " + name + " is registered already");
        return;
    }
    prefabs.emplace(name, prefab->transform());
}

engine::Transform* UIHeadInfoManager::Spawn(const std::string& name) {
    auto it = prefabs.find(name);
    // Callers must expect null, both for an unregistered name and for a missing pool.
    if (it == prefabs.end() || !spawnPool) return nullptr;
    return spawnPool->Spawn(it->second.get(), nullptr, engine::Vector3::zero(), engine::Quaternion::identity());
}

void UIHeadInfoManager::Despawn(engine::Transform* item) {
    if (item == nullptr || !spawnPool) return;
    spawnPool->Despawn(item);
}

// Kinds 0 and 1 share one panel, as do 3 to 6. No kind leads to the NPC panel, which has its own
// getter.
UIRoamHeadInfoBase* UIHeadInfoManager::GetHeadInfoAsset(int kind) {
    switch (kind) {
        case 0:
        case 1: return GetRareEnemieHeadInfoItem();
        case 2: return GetMonsterHeadInfoItem();
        case 3:
        case 4:
        case 5:
        case 6: return GetRoleHeadInfoItem();
        default: return nullptr;
    }
}

UIRareEnemieHeadInfo* UIHeadInfoManager::GetRareEnemieHeadInfoItem() {
    return GetHeadInfoPanel(RareEnemieHeadInfoPrefab, rareEnemyRoam);
}
UIMonsterHeadInfo* UIHeadInfoManager::GetMonsterHeadInfoItem() {
    return GetHeadInfoPanel(MonsterHeadInfoPrefab, monsterRoam);
}
UIRoleHeadInfo* UIHeadInfoManager::GetRoleHeadInfoItem() { return GetHeadInfoPanel(RoleHeadInfoPrefab, roleRoam); }
UINpcHeadInfo* UIHeadInfoManager::GetNpcHeadInfoItem() { return GetHeadInfoPanel(NpcHeadInfoPrefab, npcRoam); }

void UIHeadInfoManager::RemoveRareEnemieHeadInfoItem(UIRareEnemieHeadInfo* item) {
    RemoveHeadInfoPanel(RareEnemieHeadInfoPrefab, rareEnemyRoam, item);
}
void UIHeadInfoManager::RemoveRoleHeadInfoItem(UIRoleHeadInfo* item) {
    RemoveHeadInfoPanel(RoleHeadInfoPrefab, roleRoam, item);
}
void UIHeadInfoManager::RemoveNpcHeadInfoItem(UINpcHeadInfo* item) {
    RemoveHeadInfoPanel(NpcHeadInfoPrefab, npcRoam, item);
}
// Takes a monster panel back, despite its name; the overload without an argument hands one out.
void UIHeadInfoManager::GetMonsterHeadInfoItem(UIMonsterHeadInfo* item) {
    RemoveHeadInfoPanel(MonsterHeadInfoPrefab, monsterRoam, item);
}

}  // namespace zt
