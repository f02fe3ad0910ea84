#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zt {

class StringEnricher;

// The functions and the variable getter templates call by name that need
// only the configuration and the static strings. The game's own (tasks,
// items, guild, the player's name) are registered by the shell
// (shell/GameTextFunctions.h) through StringEnricherMgr::SetGameFunctions.
class StringEnricherUtils {
public:
    static constexpr const char* TestVariable = "testVar";
    static constexpr const char* TestText = "test variable";
    // Static-string keys (group Common, StarSign, MountEquip, Marry).
    static constexpr const char* TenThousandsKey = "TenThousands";
    // The two sides of a guild battle.
    static constexpr const char* OwnSide = "attack";
    static constexpr const char* OtherSide = "defend";

    static void RegisterFunctions(StringEnricher& enricher);

    static std::string GetCharacterName(std::int32_t characterId);
    static std::string GetGuildBattleCamp(std::int32_t camp, std::string text);
    static std::string GetPosition3(float x, float y, float z);
    static std::string GetPosition2(float x, float y, float z);
    static std::string GetMountName(std::int32_t mountId);
    static std::string GetPetSkinName(std::int32_t skinId);
    // Static string of group EquipSlot keyed by the slot's member name.
    static std::string GetEquipType(std::int32_t slot);
    static std::string ParseValToStr(std::int64_t value);
    static std::string GetConstellationName(std::int32_t index);
    static std::string GetMountEquipTypeName(std::int32_t index);
    static std::string GetMarryMarchClass(std::int32_t marchClass);
    static std::string TestFun(std::int32_t value);
    static std::string get_testVar() { return TestText; }
    static std::optional<std::string> GetStrGetter(const std::string& name);
};

}  // namespace zt
