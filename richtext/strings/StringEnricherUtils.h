#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zt {

class StringEnricher;

// The functions and the variable getter templates call by name.
class StringEnricherUtils {
public:
    static constexpr const char* TestVariable = "testVar";
    static constexpr const char* RoleNameVariable = "RoleName";
    static constexpr const char* TestText = "test variable";
    // Static-string keys (group Common, StarSign, MountEquip, Marry).
    static constexpr const char* TenThousandsKey = "TenThousands";
    // The two sides of a guild battle.
    static constexpr const char* OwnSide = "attack";
    static constexpr const char* OtherSide = "defend";
    // The item's quality colour code, then its name.
    static constexpr const char* ItemNamePattern = "{0}{1}[-]";

    static void RegisterFunctions(StringEnricher& enricher);

    // "current/maximum" of a task: loops, commit items or its first progress.
    static std::string GetTaskProgress(std::int32_t taskId);
    static std::string GetSceneName(std::int32_t sceneId);
    static std::string GetCampName(std::int32_t campId);
    static std::string GetBattlefieldCamp(std::int32_t camp);
    static std::string GetItemName(std::int32_t itemId);
    static std::string GetCharacterName(std::int32_t characterId);
    static std::string GetGiftName(std::int32_t giftId);
    static std::string GetGuildBattleCamp(std::int32_t camp, std::string text);
    static std::string GetFashionName(std::int32_t fashionId);
    static std::string GetGuildTitle(std::int32_t title);
    // Current and total liveness of the kind in the guild's finished or unfinished pattern.
    static std::string GetGuildLiveness(std::int32_t kind);
    static std::string GetMountEquipName(std::int32_t equipId, std::int32_t level);
    static std::string GetPosition3(float x, float y, float z);
    static std::string GetPosition2(float x, float y, float z);
    static std::string GetMountName(std::int32_t mountId);
    static std::string GetPetSkinName(std::int32_t skinId);
    static std::string GetPetJieName(std::int32_t jie);
    // Static string of group EquipSlot keyed by the slot's member name.
    static std::string GetEquipType(std::int32_t slot);
    static std::string ParseValToStr(std::int64_t value);
    static std::string GetConstellationName(std::int32_t index);
    static std::string GetMountEquipTypeName(std::int32_t index);
    static std::string GetMarryMarchClass(std::int32_t marchClass);
    static std::string TestFun(std::int32_t value);
    // The player's own role name with its reference markers taken out, so a
    // chosen name cannot add references to the text it goes into.
    static std::string get_RoleName();
    static std::string get_testVar() { return TestText; }
    static std::optional<std::string> GetStrGetter(const std::string& name);
};

}  // namespace zt
