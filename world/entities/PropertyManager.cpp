/*
 * Keeps a character's property values and announces gains on screen. An update record picks its
 * slot by type, then either overwrites the value quietly or goes through ChangeValue, which may
 * push a prompt event first. Init has to run before any of this: until then updates are dropped
 * and reads give 0.
 */
#include "world/entities/PropertyManager.h"

#include "core/ClientEventManager.h"
#include "core/MonoBehaviourSingle.h"
#include "platform/engine/Debug.h"
#include "richtext/strings/StaticStringMgr.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
bool InSlots(int type) { return type >= 0 && type < Property::PropertyEnd; }

std::string TypeName(int type) {
    return pb::PBEntityProp_IsValid(type) ? pb::PBEntityProp_Name(static_cast<pb::PBEntityProp>(type)) : std::string();
}
}  // namespace

void Property::ChangeValue(int newValue) {
    // Widened first, because the difference can exceed an int: from -2000000000 to 2000000000 is
    // 4000000000.
    const int64_t gain = static_cast<int64_t>(newValue) - MaxValue;
    // Must run before the store below, which overwrites the old value. Going from 100 to 130
    // prompts "+30"; a drop or an equal value is stored silently.
    if (gain > 0 && IfShowChangePrompt()) {
        const std::string name = Singleton<StaticStringMgr>::GetInstance()->GetStaticString(1, TypeName(Type));
        const std::string text = name + " +" + std::to_string(gain);
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(GainPromptEvent, true, 0.0f, GainPromptKind,
                                                                           text);
    }
    MaxValue = newValue;
}

// Judged by the local player's attack type, whoever owns the slot. Type 9 prompts under attack
// type 0 but not under 1, while 20 prompts under both. Past the exclusions, 5 to 38 and 71 to 76
// remain.
bool Property::IfShowChangePrompt() const {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return false;
    const int t = Type;
    if (user->get_AttackType() == 0) {
        if (t == 11 || t == 12 || t == 16 || t == 18 || t == 73) return false;
    } else if (t == 9 || t == 10 || t == 15 || t == 17 || t == 71) {
        return false;
    }
    if (t >= 0 && t <= 4) return false;
    return t < 39 || (t >= 71 && t <= 76);
}

void PropertyManager::Init() {
    // A repeated Init assigns into the same array, so slot pointers handed out earlier stay valid
    // and read 0.
    if (inited) slots = kFreshPropertySlots;
    inited = true;
}

Property* PropertyManager::GetProperty(int type) const {
    if (!InSlots(type)) {
        engine::Debug::Log("PropertyManager: no property of type " + std::to_string(type));
        return nullptr;
    }
    // Writable through a const manager, as the slots were when each was a heap cell of its own.
    return inited ? const_cast<Property*>(&slots[static_cast<size_t>(type)]) : nullptr;
}

int PropertyManager::GetPropertyValue(int type) const {
    if (!InSlots(type)) {
        engine::Debug::Log("PropertyManager: no property of type " + std::to_string(type));
        return 0;
    }
    // The range is checked first, so a bad type is logged as such even before Init.
    if (!inited) {
        engine::Debug::LogError("PropertyManager: property " + std::to_string(type) + " read before it was set up");
        return 0;
    }
    return slots[static_cast<size_t>(type)].get_MaxValue();
}

int PropertyManager::GetPropertyValue(std::string_view name) const {
    for (int type = 0; type < Property::PropertyEnd; ++type) {
        if (TypeName(type) != name) continue;
        if (inited) return slots[static_cast<size_t>(type)].get_MaxValue();
        // The loop then runs on and ends at the 0 below.
        engine::Debug::LogError("PropertyManager: property " + std::string(name) + " read before it was set up");
    }
    return 0;
}

// The record's state is the new total, not a difference.
void PropertyManager::UpdatePropertyValue(const pb::PBEntityPropInfo& info, bool showPrompt) {
    Property* slot = GetProperty(static_cast<int>(info.type()));
    if (!slot) return;
    if (showPrompt)
        slot->ChangeValue(info.state());
    else
        slot->UpdateValue(info.state());
}

}  // namespace zt
