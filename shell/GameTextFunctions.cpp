/*
 * Answers the functions and the variable that text templates use to ask about the running game.
 * The shell hands the enricher manager one registration function, which binds template names to
 * the static methods here; those look the value up in the feature managers when called. Where a
 * method checks for a missing object itself, it returns an empty string, so the surrounding text
 * still forms. A second path passes dynamic UI strings through a hook held by NGUIExTools.
 */
#include "shell/GameTextFunctions.h"

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ConfigTextFormat.h"
#include "features/fashion/FashionConfigExtend.h"
#include "features/guild/GuildController.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackPredefine.h"
#include "features/pets/MountManager.h"
#include "features/pets/Pet.h"
#include "features/pets/UserPetMgr.h"
#include "features/pvp/BattlefiledManager.h"
#include "features/pvp/CampMgr.h"
#include "features/pvp/TangledFightManager.h"
#include "features/tasks/TaskInfo.h"
#include "features/tasks/TaskManager.h"
#include "richtext/strings/StrText.h"
#include "richtext/strings/StringEnricher.h"
#include "richtext/strings/StringEnricherMgr.h"
#include "shell/GameServices.h"
#include "ui/framework/NGUIExTools.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

void GameTextFunctions::RegisterGameTextFunctions(StringEnricher& enricher) {
    // The quoted names are what templates must spell, so renaming a method is harmless but
    // changing a string breaks the texts that use it.
    enricher.RegisterFunction("GetTaskProgress", &GetTaskProgress);
    enricher.RegisterFunction("GetSceneName", &GetSceneName);
    enricher.RegisterFunction("GetCampName", &GetCampName);
    enricher.RegisterFunction("GetBattlefieldCamp", &GetBattlefieldCamp);
    enricher.RegisterFunction("GetItemName", &GetItemName);
    enricher.RegisterFunction("GetGiftName", &GetGiftName);
    enricher.RegisterFunction("GetFashionName", &GetFashionName);
    enricher.RegisterFunction("GetGuildTitle", &GetGuildTitle);
    enricher.RegisterFunction("GetGuildLiveness", &GetGuildLiveness);
    enricher.RegisterFunction("GetMountEquipName", &GetMountEquipName);
    enricher.RegisterFunction("GetPetJieName", &GetPetJieName);
    enricher.RegisterFunction("get_RoleName", &get_RoleName);
    // After richtext's getter, which answers the test variable first.
    enricher.RegisterStringGetter(&RoleNameGetter);
}

// An unknown task gives an empty string, while a known task without any progress data gives "0/0".
// The order of the checks decides which source wins: type 5 first, then commit items, then the
// progress list.
std::string GameTextFunctions::GetTaskProgress(std::int32_t taskId) {
    const TaskInfoPtr task = TaskManager::GetInstance()->GetTaskById(taskId);
    if (!task) return {};
    auto progress = [](std::int64_t current, std::int64_t maximum) {
        return std::to_string(current) + "/" + std::to_string(maximum);
    };
    if (task->type() == 5) return progress(task->curIndex, task->maxLoop);
    if (const ConfCommitItem* commit = task->commitItemData()) {
        // Method 1 compares the number held of one item with the number wanted: 3 held of 5 gives
        // "3/5". The held number is not capped here, so 7 held gives "7/5".
        if (commit->method() == 1)
            return progress(PackDataManager::GetInstance()->GetItemsCountByTplId(commit->item_id()), commit->item_count());
        // Other methods count the pack items that match the commit rule against a goal of 1, so
        // three matches read "3/1" and a null list reads "0/1".
        const PackItemList* matching = PackDataManager::GetInstance()->GetCommitItems(commit);
        return progress(matching ? static_cast<std::int64_t>(matching->size()) : 0, 1);
    }
    // Only the first entry is shown, even if the task has several.
    if (task->progress().size() > 0) return progress(task->progress()[0].cur_progress(), task->progress()[0].max_progress());
    return progress(0, 0);
}

std::string GameTextFunctions::GetSceneName(std::int32_t sceneId) {
    const ConfScene* scene = ZtSceneManager::GetConfSceneById(sceneId);
    return scene && scene->client() ? scene->client()->name() : std::string();
}

std::string GameTextFunctions::GetCampName(std::int32_t campId) { return CampMgr::GetCampNameByID(campId); }

std::string GameTextFunctions::GetBattlefieldCamp(std::int32_t camp) {
    // Any value other than 1, including 0, yields the blue camp's name.
    return camp == 1 ? BattlefiledManager::redCampName() : BattlefiledManager::blueCampName();
}

std::string GameTextFunctions::GetItemName(std::int32_t itemId) {
    const ConfItemBase* item = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(itemId, true);
    // Both parts are required, since the colour comes from the basics and the name from the client
    // data.
    if (!item || !item->item_basiscs() || !item->item_client()) return {};
    // With a colour code of "[00ff00]" and the name "Sword" the result is "[00ff00]Sword[-]"; the
    // closing "[-]" keeps the colour from running into the text that follows.
    return FormatConfigText(ItemNamePattern, PackPredefine::GetClassColorCode(item->item_basiscs()->item_class()),
                            item->item_client()->ui_name());
}

std::string GameTextFunctions::GetGiftName(std::int32_t giftId) {
    return TangledFightManager::GetInstance()->GetGiftName(giftId);
}

std::string GameTextFunctions::GetFashionName(std::int32_t fashionId) { return FashionConfigExtend::GetFashionName(fashionId); }

std::string GameTextFunctions::GetGuildTitle(std::int32_t title) { return GuildController::GetInstance()->GetTitleName(title); }

std::string GameTextFunctions::GetGuildLiveness(std::int32_t kind) {
    GuildController* guild = GuildController::GetInstance();
    const int current = guild->GetCurrentLivenessByType(kind);
    const int total = guild->GetTotalLivenessByType(kind);
    // Reaching the total counts as finished: 100 of 100 takes the finished pattern, 99 of 100 the
    // unfinished one.
    return FormatConfigText(guild->GetLivenessStyle(current >= total), current, total);
}

std::string GameTextFunctions::GetMountEquipName(std::int32_t equipId, std::int32_t level) {
    return MountManager::GetInstance()->GetMountEquipName(equipId, level);
}

std::string GameTextFunctions::GetPetJieName(std::int32_t jie) {
    Pet* pet = UserPetMgr::GetInstance()->get_userPet();
    // Two gaps end in the same empty string: no current pet, or a pet that has no name for this
    // value.
    return pet ? pet->GetColoredJieName(jie).value_or(std::string()) : std::string();
}

std::string GameTextFunctions::get_RoleName() {
    const UserEntity* user = EntityManager::GetInstance()->get_userEntity();
    return user ? StringEnricherMgr::StripReferenceMarkers(user->entityName) : std::string();
}
// An empty optional means that the variable is not this getter's. For RoleName without a player
// entity the answer is an empty string, which still counts as an answer.
std::optional<std::string> GameTextFunctions::RoleNameGetter(const std::string& name) {
    if (name == RoleNameVariable) return get_RoleName();
    return std::nullopt;
}

namespace {

std::optional<std::string> UiDynString(std::uint32_t id, const std::string& current) {
    auto& hook = NGUIExTools::getDynString();
    // The hook is looked up on each call, so it may be set or replaced after the source was
    // installed.
    if (!hook) return std::nullopt;
    // The hook writes into a copy, so whatever it changed before returning false is dropped and
    // the caller's text stays as it was.
    std::string text = current;
    if (!hook(id, text)) return std::nullopt;
    return text;
}

}  // namespace

void InstallGameTextFunctions() {
    // Only function pointers are stored here; no manager is asked for data until a text needs it.
    StringEnricherMgr::SetGameFunctions(&GameTextFunctions::RegisterGameTextFunctions);
    StrText::SetDynStringSource(&UiDynString);
}

}  // namespace zt
