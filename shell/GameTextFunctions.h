#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zt {

class StringEnricher;

// The template functions and the variable getter that ask the game (tasks,
// items, the scene, camps, guild, mounts, pets, the player's own name). The
// shell registers them into the game's enricher after the ones richtext keeps
// itself (StringEnricherUtils), so the enricher's folder names no feature.
class GameTextFunctions {
public:
    static constexpr const char* RoleNameVariable = "RoleName";
    // The item's quality colour code, then its name.
    static constexpr const char* ItemNamePattern = "{0}{1}[-]";

    static void RegisterGameTextFunctions(StringEnricher& enricher);

    // "current/maximum" of a task: loops, commit items or its first progress.
    static std::string GetTaskProgress(std::int32_t taskId);
    static std::string GetSceneName(std::int32_t sceneId);
    static std::string GetCampName(std::int32_t campId);
    static std::string GetBattlefieldCamp(std::int32_t camp);
    static std::string GetItemName(std::int32_t itemId);
    static std::string GetGiftName(std::int32_t giftId);
    static std::string GetFashionName(std::int32_t fashionId);
    static std::string GetGuildTitle(std::int32_t title);
    // Current and total liveness of the kind in the guild's finished or unfinished pattern.
    static std::string GetGuildLiveness(std::int32_t kind);
    static std::string GetMountEquipName(std::int32_t equipId, std::int32_t level);
    static std::string GetPetJieName(std::int32_t jie);
    // The player's own role name with its reference markers taken out, so a
    // chosen name cannot add references to the text it goes into.
    static std::string get_RoleName();
    static std::optional<std::string> RoleNameGetter(const std::string& name);
};

}  // namespace zt
