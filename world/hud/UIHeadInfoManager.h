#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/MemoryPool.h"
#include "core/SingletonBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "resources/runtime/SpawnPool.h"
#include "world/hud/UIRoamHeadInfoBase.h"

namespace zt {

// Base of the pool wrappers.
class UIRoamBase {
public:
    virtual ~UIRoamBase() = default;
};

// The widgets of one kind: a memory pool of 60 filled from the spawn pool on
// its first request, each widget going back to the spawn pool when the
// memory pool lets it go.
template <class T>
class UIRoamHeadInfo : public UIRoamBase {
public:
    static constexpr int PoolSize = 60;
    static constexpr float GrowFactor = 2.0f;

    explicit UIRoamHeadInfo(std::string name) : prefabName(std::move(name)) {}
    UIRoamHeadInfo(const UIRoamHeadInfo&) = delete;
    UIRoamHeadInfo& operator=(const UIRoamHeadInfo&) = delete;

    virtual void Create() { AllocHeadFactory(); }
    virtual void Release() { ReleaseHeadFactory(); }
    virtual T* Spawn() { return pool ? pool->Spawn() : nullptr; }
    // Another kind's widget is not this pool's to take.
    virtual void Despawn(engine::Object* item) {
        if (!pool) return;
        if (T* widget = dynamic_cast<T*>(item)) pool->Despawn(widget);
    }
    // The pool's slots, 0 before its first request.
    virtual int size() const { return pool ? pool->use_size() + pool->freeCount() : 0; }

    engine::GameObject* OnRoamHeadIniitializationCreate();
    void OnRoamHeadIniitializationRelease(T* item);

    const std::string prefabName;
    std::unique_ptr<MemoryPool<T>> pool;

private:
    void AllocHeadFactory();
    void ReleaseHeadFactory();
};

// Base of widget combinations; does nothing of its own.
class UIRoamCombBase {
public:
    virtual ~UIRoamCombBase() = default;
    virtual void Create() {}
    virtual void Update() {}
    virtual void Release() {}
};

class UIRoamCombination : public UIRoamCombBase {};

// Hands out the pooled head widgets of four kinds (role, monster, NPC, rare
// enemy) from the prefabs registered by name, spawned through `spawnPool`.
// Until a start-up step supplies the pool and the prefabs, every request
// gives none.
class UIHeadInfoManager : public SimpleSingleton<UIHeadInfoManager> {
public:
    static constexpr const char* NpcHeadInfoPrefab = "UINpcHeadInfo";
    static constexpr const char* MonsterHeadInfoPrefab = "UIMonsterHeadInfo";
    static constexpr const char* RareEnemieHeadInfoPrefab = "UIRareEnemieHeadInfo";
    static constexpr const char* RoleHeadInfoPrefab = "UIRoleHeadInfo";

    engine::Ref<SpawnPool> spawnPool;
    std::unordered_map<std::string, engine::Ref<engine::Transform>> prefabs;
    std::unique_ptr<UIRoamHeadInfo<UINpcHeadInfo>> npcRoam;
    std::unique_ptr<UIRoamHeadInfo<UIMonsterHeadInfo>> monsterRoam;
    std::unique_ptr<UIRoamHeadInfo<UIRareEnemieHeadInfo>> rareEnemyRoam;
    std::unique_ptr<UIRoamHeadInfo<UIRoleHeadInfo>> roleRoam;

    void PreLoadPrefab(const std::string& name, engine::GameObject* prefab);
    engine::Transform* Spawn(const std::string& name);
    void Despawn(engine::Transform* item);

    // Kinds 0 and 1 rare enemies, 2 monsters, 3 to 6 roles; none for any other.
    UIRoamHeadInfoBase* GetHeadInfoAsset(int kind);
    UIRareEnemieHeadInfo* GetRareEnemieHeadInfoItem();
    UIMonsterHeadInfo* GetMonsterHeadInfoItem();
    UIRoleHeadInfo* GetRoleHeadInfoItem();
    UINpcHeadInfo* GetNpcHeadInfoItem();
    void RemoveRareEnemieHeadInfoItem(UIRareEnemieHeadInfo* item);
    void RemoveRoleHeadInfoItem(UIRoleHeadInfo* item);
    void RemoveNpcHeadInfoItem(UINpcHeadInfo* item);
    // The monsters' remove, under the name of their get.
    void GetMonsterHeadInfoItem(UIMonsterHeadInfo* item);

    template <class T>
    T* GetHeadInfoPanel(const std::string& name, std::unique_ptr<UIRoamHeadInfo<T>>& slot) {
        if (name.empty()) return nullptr;
        if (!slot) {
            slot = std::make_unique<UIRoamHeadInfo<T>>(name);
            slot->Create();
        }
        return slot->Spawn();
    }
    template <class T>
    void RemoveHeadInfoPanel(const std::string& name, std::unique_ptr<UIRoamHeadInfo<T>>& slot,
                             engine::Object* item) {
        if (name.empty() || !slot) return;
        slot->Despawn(item);
    }
};

template <class T>
engine::GameObject* UIRoamHeadInfo<T>::OnRoamHeadIniitializationCreate() {
    UIHeadInfoManager* manager = UIHeadInfoManager::GetInstance();
    engine::Transform* spawned = manager->Spawn(prefabName);
    if (spawned == nullptr) return nullptr;
    // A prefab without this kind's script would sit in the spawn pool unused.
    if (spawned->gameObject()->template GetComponent<T>() == nullptr) {
        manager->Despawn(spawned);
        return nullptr;
    }
    return spawned->gameObject();
}

template <class T>
void UIRoamHeadInfo<T>::OnRoamHeadIniitializationRelease(T* item) {
    if (item) UIHeadInfoManager::GetInstance()->Despawn(item->transform());
}

template <class T>
void UIRoamHeadInfo<T>::AllocHeadFactory() {
    if (pool) return;
    pool = std::make_unique<MemoryPool<T>>(PoolSize, PoolSize, true, GrowFactor);
    pool->initializationItem = ZT_DELEGATE(this, &UIRoamHeadInfo::OnRoamHeadIniitializationCreate);
    pool->releaseItem = ZT_DELEGATE(this, &UIRoamHeadInfo::OnRoamHeadIniitializationRelease);
}

template <class T>
void UIRoamHeadInfo<T>::ReleaseHeadFactory() {
    if (!pool) return;
    pool->Release();
    pool->initializationItem = {};
    pool->releaseItem = {};
    pool.reset();
}

}  // namespace zt
