#include "richtext/strings/StringEnricherUtils.h"

#include <charconv>
#include <cmath>

#include "config/ConfCharacterSheet.h"
#include "config/ConfItemBase.h"
#include "config/ConfJianHunConfig.h"
#include "config/ConfMountSheet.h"
#include "config/ConfPetSkill.h"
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
#include "protocol/enums/item.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "richtext/strings/StringEnricher.h"
#include "richtext/strings/StringEnricherMgr.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {

std::string Number(float value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string();
}

std::string Fill(std::string pattern, const std::string& value) {
    if (std::size_t at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

std::string Static(EStaticStringType group, const std::string& key) {
    return StaticStringMgr::GetInstance()->GetStaticString(group, key);
}

}  // namespace

void StringEnricherUtils::RegisterFunctions(StringEnricher& enricher) {
    enricher.RegisterFunction("GetTaskProgress", &GetTaskProgress);
    enricher.RegisterFunction("GetSceneName", &GetSceneName);
    enricher.RegisterFunction("GetCampName", &GetCampName);
    enricher.RegisterFunction("GetBattlefieldCamp", &GetBattlefieldCamp);
    enricher.RegisterFunction("GetItemName", &GetItemName);
    enricher.RegisterFunction("GetCharacterName", &GetCharacterName);
    enricher.RegisterFunction("GetGiftName", &GetGiftName);
    enricher.RegisterFunction("GetGuildBattleCamp", &GetGuildBattleCamp);
    enricher.RegisterFunction("GetFashionName", &GetFashionName);
    enricher.RegisterFunction("GetGuildTitle", &GetGuildTitle);
    enricher.RegisterFunction("GetGuildLiveness", &GetGuildLiveness);
    enricher.RegisterFunction("GetMountEquipName", &GetMountEquipName);
    enricher.RegisterFunction("GetPosition3", &GetPosition3);
    enricher.RegisterFunction("GetPosition2", &GetPosition2);
    enricher.RegisterFunction("GetMountName", &GetMountName);
    enricher.RegisterFunction("GetPetSkinName", &GetPetSkinName);
    enricher.RegisterFunction("GetPetJieName", &GetPetJieName);
    enricher.RegisterFunction("GetEquipType", &GetEquipType);
    enricher.RegisterFunction("ParseValToStr", &ParseValToStr);
    enricher.RegisterFunction("GetConstellationName", &GetConstellationName);
    enricher.RegisterFunction("GetMountEquipTypeName", &GetMountEquipTypeName);
    enricher.RegisterFunction("GetMarryMarchClass", &GetMarryMarchClass);
    enricher.RegisterFunction("TestFun", &TestFun);
    enricher.RegisterFunction("get_RoleName", &get_RoleName);
    enricher.RegisterFunction("get_testVar", &get_testVar);
    enricher.RegisterFunction("GetStrGetter", &GetStrGetter);
}

std::string StringEnricherUtils::GetTaskProgress(std::int32_t taskId) {
    const TaskInfoPtr task = TaskManager::GetInstance()->GetTaskById(taskId);
    if (!task) return {};
    auto progress = [](std::int64_t current, std::int64_t maximum) {
        return std::to_string(current) + "/" + std::to_string(maximum);
    };
    if (task->type() == 5) return progress(task->curIndex, task->maxLoop);
    if (const ConfCommitItem* commit = task->commitItemData()) {
        if (commit->method() == 1)
            return progress(PackDataManager::GetInstance()->GetItemsCountByTplId(commit->item_id()), commit->item_count());
        const PackItemList* matching = PackDataManager::GetInstance()->GetCommitItems(commit);
        return progress(matching ? static_cast<std::int64_t>(matching->size()) : 0, 1);
    }
    if (task->progress().size() > 0) return progress(task->progress()[0].cur_progress(), task->progress()[0].max_progress());
    return progress(0, 0);
}

std::string StringEnricherUtils::GetSceneName(std::int32_t sceneId) {
    const ConfScene* scene = ZtSceneManager::GetConfSceneById(sceneId);
    return scene && scene->client() ? scene->client()->name() : std::string();
}

std::string StringEnricherUtils::GetCampName(std::int32_t campId) { return CampMgr::GetCampNameByID(campId); }

std::string StringEnricherUtils::GetBattlefieldCamp(std::int32_t camp) {
    return camp == 1 ? BattlefiledManager::redCampName() : BattlefiledManager::blueCampName();
}

std::string StringEnricherUtils::GetItemName(std::int32_t itemId) {
    const ConfItemBase* item = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(itemId, true);
    if (!item || !item->item_basiscs() || !item->item_client()) return {};
    return FormatConfigText(ItemNamePattern, PackPredefine::GetClassColorCode(item->item_basiscs()->item_class()),
                            item->item_client()->ui_name());
}

std::string StringEnricherUtils::GetCharacterName(std::int32_t characterId) {
    const ConfCharacterSheet* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(
        characterId, "ConfCharacterSheet", true);
    return row && row->clientinfo() ? row->clientinfo()->showName() : std::string();
}

std::string StringEnricherUtils::GetGiftName(std::int32_t giftId) {
    return TangledFightManager::GetInstance()->GetGiftName(giftId);
}

std::string StringEnricherUtils::GetGuildBattleCamp(std::int32_t camp, std::string text) {
    return std::string(camp == 1 ? OwnSide : OtherSide) + " " + text;
}

std::string StringEnricherUtils::GetFashionName(std::int32_t fashionId) { return FashionConfigExtend::GetFashionName(fashionId); }

std::string StringEnricherUtils::GetGuildTitle(std::int32_t title) { return GuildController::GetInstance()->GetTitleName(title); }

std::string StringEnricherUtils::GetMountEquipName(std::int32_t equipId, std::int32_t level) {
    return MountManager::GetInstance()->GetMountEquipName(equipId, level);
}

std::string StringEnricherUtils::GetPosition3(float x, float y, float z) {
    return Number(x) + "," + Number(y) + "," + Number(z);
}

std::string StringEnricherUtils::GetPosition2(float x, float, float z) {
    return Number(std::nearbyint(x)) + "," + Number(std::nearbyint(z));
}

std::string StringEnricherUtils::GetMountName(std::int32_t mountId) {
    const ConfMountSheet* row =
        XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfMountSheet>(mountId, "ConfMountSheet");
    return row && row->clientinfo() ? row->clientinfo()->showname() : std::string();
}

std::string StringEnricherUtils::GetPetSkinName(std::int32_t skinId) {
    const ConfPetSkin* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfPetSkin>(skinId, "ConfPetSkin");
    return row ? row->name() : std::string();
}

std::string StringEnricherUtils::GetPetJieName(std::int32_t jie) {
    Pet* pet = UserPetMgr::GetInstance()->get_userPet();
    return pet ? pet->GetColoredJieName(jie).value_or(std::string()) : std::string();
}

std::string StringEnricherUtils::GetEquipType(std::int32_t slot) {
    // A slot outside the enumeration is keyed by its number.
    const std::string key = pb::EEquipType_IsValid(slot) ? pb::EEquipType_Name(static_cast<pb::EEquipType>(slot))
                                                         : std::to_string(slot);
    return Static(EStaticStringType::EquipSlot, key);
}

std::string StringEnricherUtils::GetGuildLiveness(std::int32_t kind) {
    GuildController* guild = GuildController::GetInstance();
    const int current = guild->GetCurrentLivenessByType(kind);
    const int total = guild->GetTotalLivenessByType(kind);
    return FormatConfigText(guild->GetLivenessStyle(current >= total), current, total);
}

std::string StringEnricherUtils::ParseValToStr(std::int64_t value) {
    if (value < 10000) return std::to_string(value);
    // Whole ten-thousands in 64 bits: past 2^31 of them a 32-bit count has no value.
    return Fill(Static(EStaticStringType::Common, TenThousandsKey), std::to_string(value / 10000));
}

std::string StringEnricherUtils::GetConstellationName(std::int32_t index) {
    return Static(EStaticStringType::StarSign, "Constellation_" + std::to_string(index));
}

std::string StringEnricherUtils::GetMountEquipTypeName(std::int32_t index) {
    return Static(EStaticStringType::MountEquip, "MountEquipType_" + std::to_string(index));
}

std::string StringEnricherUtils::GetMarryMarchClass(std::int32_t marchClass) {
    return Static(EStaticStringType::Marry, marchClass == 2 ? "MarryMarchClass2" : "MarryMarchClass");
}

std::string StringEnricherUtils::TestFun(std::int32_t value) { return "test " + std::to_string(value); }

std::string StringEnricherUtils::get_RoleName() {
    const UserEntity* user = EntityManager::GetInstance()->get_userEntity();
    return user ? StringEnricherMgr::StripReferenceMarkers(user->entityName) : std::string();
}

std::optional<std::string> StringEnricherUtils::GetStrGetter(const std::string& name) {
    if (name == TestVariable) return get_testVar();
    if (name == RoleNameVariable) return get_RoleName();
    return std::nullopt;
}

}  // namespace zt
