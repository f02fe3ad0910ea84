/*
 * Declares the object that holds one character's attributes and announces their changes. Hp, mp
 * and power live in the embedded property store and their getters only forward to it, while level
 * and experience are plain fields here. The inline setters change a value without telling anyone;
 * the methods defined in the source file also raise events or delegates where a change matters to
 * others. Code that wants listeners to notice a change should therefore go through those methods.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/Delegate.h"
#include "protocol/messages/scene_entity.pb.h"
#include "protocol/records/entity.pb.h"
#include "protocol/records/player.pb.h"
#include "protocol/records/rank_title.pb.h"
#include "world/entities/PropertyManager.h"

namespace zt {

class CharacterEntity;

using OnMpChangeDelegate = runtime::Delegate<void(float, float)>;
using OnExpChangeDelegate = runtime::Delegate<void(float, float)>;
using OnPowerChangeDelegate = runtime::Delegate<void(int)>;
using OnLevelChangeDelegate = runtime::Delegate<void(int)>;

// A character's attributes: level, experience, hp, mp, power and the
// property store, the hp arithmetic of the fight replay, death and revive,
// and the title updates of the player's own title list.
class AttributeAbility {
public:
    // Listeners are reached by these numbers, so a changed value here has to change wherever the
    // event is handled. EventUserHpLost and EventUserLevelUp are pushed only when the owner is the
    // user; EventHpChanged is pushed for any owner and carries its entity id.
    static constexpr int EventHpChanged = 1410;
    static constexpr int EventUserHpLost = 8004;
    static constexpr int EventUserLevelUp = 125;
    static constexpr int EventUserPowerChanged = 102;
    static constexpr int EventSkillPower = 114;
    static constexpr int EventEnergy = 6953;
    static constexpr int EventDied = 1419;
    static constexpr int EventRevived = 1420;

    // The owner may be null, in which case hp events, death and revive do nothing.
    explicit AttributeAbility(CharacterEntity* owner);

    void add_OnMPChangeEvent(const OnMpChangeDelegate& d) { OnMPChangeEvent += d; }
    // Removal has to be given the delegate that was added before.
    void remove_OnMPChangeEvent(const OnMpChangeDelegate& d) { OnMPChangeEvent -= d; }
    void add_OnExpChangeEvent(const OnExpChangeDelegate& d) { OnExpChangeEvent += d; }
    void remove_OnExpChangeEvent(const OnExpChangeDelegate& d) { OnExpChangeEvent -= d; }
    void add_OnPowerChangeEvent(const OnPowerChangeDelegate& d) { OnPowerChangeEvent += d; }
    void remove_OnPowerChangeEvent(const OnPowerChangeDelegate& d) { OnPowerChangeEvent -= d; }
    void add_OnLevelChangeEvent(const OnLevelChangeDelegate& d) { OnLevelChangeEvent += d; }
    void remove_OnLevelChangeEvent(const OnLevelChangeDelegate& d) { OnLevelChangeEvent -= d; }

    CharacterEntity* get_Owner() const { return Owner; }
    // Points into this object, so it must not be kept longer than the object lives. Writes made
    // through it bypass the events and delegates.
    PropertyManager* get_PropertyMgr() { return &PropertyMgr; }
    const PropertyManager* get_PropertyMgr() const { return &PropertyMgr; }
    float get_Radius() const { return Radius; }
    void set_Radius(float v) { Radius = v; }
    float get_HeadHeight() const { return HeadHeight; }
    void set_HeadHeight(float v) { HeadHeight = v; }
    bool get_IsLevelUp() const { return IsLevelUp; }
    void set_IsLevelUp(bool v) { IsLevelUp = v; }
    int get_level() const { return level; }
    // Sets the level in either direction and in silence, unlike UpdateLevel1, which only raises it
    // and reports the rise.
    void set_level(int v) { level = v; }
    int64_t get_currentExp() const { return currentExp; }
    void set_currentExp(int64_t v) { currentExp = v; }
    int64_t get_maxExp() const { return maxExp; }
    void set_maxExp(int64_t v) { maxExp = v; }
    int64_t get_skillExp() const { return skillExp; }
    void set_skillExp(int64_t v) { skillExp = v; }
    int get_RoleId() const { return RoleId; }
    void set_RoleId(int v) { RoleId = v; }

    // Clears only the two body sizes; the property store, level and experience stay as they are.
    void ResetPropertyData() {
        Radius = 0;
        HeadHeight = 0;
    }
    int get_currentHp() const { return PropertyMgr.get_currentHp(); }
    int GetCurrentHp() const { return PropertyMgr.get_currentHp(); }
    int get_maxHp() const { return PropertyMgr.get_maxHp(); }
    // Pushes no hp event by itself. UpdateProperty1 detects a changed max hp on its own and pushes
    // one.
    void set_maxHp(int v) { PropertyMgr.set_maxHp(v); }
    int get_currentMP() const { return PropertyMgr.get_currentMp(); }
    int get_maxMp() const { return PropertyMgr.get_maxMp(); }
    int get_hpPool() const { return PropertyMgr.get_currentHpPool(); }
    int GetSkillPower() const { return PropertyMgr.get_currentSkillPower(); }
    int get_power() const { return PropertyMgr.get_currentPower(); }
    // Not const because it stores its result; GetCurrentHpPercent computes the same ratio without
    // storing it.
    float get_hpPercent();
    float GetCurrentHpPercent() const;
    std::string get_hpPercentStr() const;
    int get_hpUiNum() const;
    float get_WalkSpeed() const;
    float get_RunSpeed() const;
    float get_MovingSpeed() const;

    void SetCurrenMp(int value);
    void SetHpPool(int value) { PropertyMgr.set_currentHpPool(value); }
    void SetCurrentHp(int hp, bool alsoActual);
    void AddHp(int amount);
    void ReduceHp(int amount);
    // Each call has to be matched by one RevertCurActualHp, or the shown hp is not brought in line
    // with the actual one.
    void SetCurActualHp(int hp);
    void RevertCurActualHp();

    bool InitProperty();
    void UpdateRuntimeInfo(const pb::PBMsgS2CViewDataBroadcast& message);
    void UpdateProperty1(const pb::PBS2CMsgEntityPropertyUpdate& message);
    void UpdateLevel1(int newLevel);
    void UpdatePlayerNumericalData(const pb::PBPlayerNumericalData& data);
    void SetDeath1(bool immediate);
    void OnDeath1();
    void SetRevive1();

    void UpdateRoleTitleInfo(const pb::PBS2CRoleTitleList& list);
    void AddRoleTitleInfo(const pb::PBS2CAddNewTitleNotify& notify);
    void DeleteRoleTitleInfo(const pb::PBS2CDelTitleListNotify& notify);

private:
    void PushHpChanged() const;
    bool OwnerIsUser() const;

    // Keeps the first property message from prompting the user. UpdateProperty1 clears it, and
    // InitProperty does not set it again.
    bool isFirstPropertyUpdate = true;
    // A plain pointer that is not owned here, so the character has to outlive its attributes or at
    // least any call on them.
    CharacterEntity* Owner;
    // Held in place: every character has one, and a thousand come with one answer.
    PropertyManager PropertyMgr;
    float Radius = 0;
    float HeadHeight = 0;
    bool IsLevelUp = false;
    int level = 0;
    // Kept in 64 bits, while the experience delegate passes floats, which are exact only up to
    // 16777216. Read the getters where the precise number matters.
    int64_t currentExp = 0;
    int64_t maxExp = 0;
    int64_t skillExp = 0;
    // Stays at 1 until get_hpPercent is first called, whatever the hp is by then.
    float hpPercent = 1.0f;
    int RoleId = 0;
    OnMpChangeDelegate OnMPChangeEvent;
    OnExpChangeDelegate OnExpChangeEvent;
    OnPowerChangeDelegate OnPowerChangeEvent;
    OnLevelChangeDelegate OnLevelChangeEvent;
};

}  // namespace zt
