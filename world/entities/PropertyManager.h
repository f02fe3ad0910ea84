#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "protocol/enums/attribute.pb.h"
#include "protocol/records/entity.pb.h"

namespace zt {

// One property slot of a character. `MaxValue` is the property's current
// value (the name is the server's).
class Property {
public:
    static constexpr int PropertyEnd = 81;
    // The screen prompt's kind for a gain.
    static constexpr int GainPromptKind = 1;
    static constexpr int GainPromptEvent = 10080;

    constexpr Property() = default;
    constexpr explicit Property(pb::PBEntityProp type) : Type(static_cast<int>(type)) {}

    int get_Type() const { return Type; }
    int get_MaxValue() const { return MaxValue; }
    void UpdateValue(int value) { MaxValue = value; }
    // Sets the value; a gain the local player cares about is prompted.
    void ChangeValue(int newValue);
    bool IfShowChangePrompt() const;

private:
    int Type = PropertyEnd;
    int MaxValue = 0;
};

// Every slot with its own type and value 0, made at compile time.
inline constexpr std::array<Property, Property::PropertyEnd> kFreshPropertySlots = [] {
    std::array<Property, Property::PropertyEnd> fresh{};
    for (int i = 0; i < Property::PropertyEnd; ++i)
        fresh[static_cast<size_t>(i)] = Property(static_cast<pb::PBEntityProp>(i));
    return fresh;
}();

// A character's 81 property slots (index = PBEntityProp) and its volatile
// numbers: shown and confirmed hp, mp, energy, power, skill power, hp pool.
class PropertyManager {
public:
    // Replaces every slot with a fresh one of value 0.
    void Init();
    // Null before Init; null with a log line outside 0 to 80.
    Property* GetProperty(int type) const;
    int GetPropertyValue(int type) const;
    // By enumeration name ("PROPERTY_MAX_HP"); 0 when none matches.
    int GetPropertyValue(std::string_view name) const;
    void UpdatePropertyValue(const pb::PBEntityPropInfo& info, bool showPrompt);

    int get_maxHp() const { return GetPropertyValue(pb::PROPERTY_MAX_HP); }
    void set_maxHp(int value) { SetQuietly(pb::PROPERTY_MAX_HP, value); }
    int get_maxMp() const { return GetPropertyValue(pb::PROPERTY_MAX_MP); }
    void set_maxMp(int value) { SetQuietly(pb::PROPERTY_MAX_MP, value); }

    int get_currentHp() const { return currentHp; }
    void set_currentHp(int v) { currentHp = v; }
    int get_currentMp() const { return currentMp; }
    void set_currentMp(int v) { currentMp = v; }
    int get_currentAp() const { return currentAp; }
    void set_currentAp(int v) { currentAp = v; }
    int get_currentPower() const { return currentPower; }
    void set_currentPower(int v) { currentPower = v; }
    int get_currentSkillPower() const { return currentSkillPower; }
    void set_currentSkillPower(int v) { currentSkillPower = v; }
    int get_currentHpPool() const { return currentHpPool; }
    void set_currentHpPool(int v) { currentHpPool = v; }
    int get_curActualHp() const { return curActualHp; }
    void set_curActualHp(int v) { curActualHp = v; }
    int get_curActualHpRef() const { return curActualHpRef; }
    void set_curActualHpRef(int v) { curActualHpRef = v; }

private:
    void SetQuietly(int type, int value) {
        if (Property* slot = GetProperty(type)) slot->UpdateValue(value);
    }

    // Held in place: a thousand characters come and go with one enter-game
    // answer, and 81 heap cells each made that mostly allocator work.
    // Fresh from the start: a slot cannot be reached before Init, so the
    // first Init has nothing to replace.
    std::array<Property, Property::PropertyEnd> slots = kFreshPropertySlots;
    bool inited = false;
    int curActualHp = 0;
    int curActualHpRef = 0;
    int currentHp = 0;
    int currentMp = 0;
    int currentAp = 0;
    int currentPower = 0;
    int currentSkillPower = 0;
    int currentHpPool = 0;
};

}  // namespace zt
