/*
 * Supplies template functions that turn ids, numbers and positions into display text, and a getter
 * for one variable. RegisterFunctions hands them to an enricher, which derives the argument kinds
 * from their C++ signatures and calls them when a template names them. Names come from
 * configuration rows or from static strings whose keys are built here. The functions keep no state
 * of their own, and a configuration row that is not found gives an empty string.
 */
#include "richtext/strings/StringEnricherUtils.h"

#include <charconv>
#include <cmath>

#include "config/ConfCharacterSheet.h"
#include "config/ConfJianHunConfig.h"
#include "config/ConfMountSheet.h"
#include "config/ConfPetSkill.h"
#include "config/XmlSheetConfigManager.h"
#include "protocol/enums/item.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "richtext/strings/StringEnricher.h"

namespace zt {

namespace {

// std::to_chars writes the shortest text that reads back as the same float and ignores the locale,
// so 1.50 gives "1.5".
std::string Number(float value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string();
}

// Only the first "{0}" is replaced. A pattern without one comes back unchanged and the value does
// not appear.
std::string Fill(std::string pattern, const std::string& value) {
    if (std::size_t at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

std::string Static(EStaticStringType group, const std::string& key) {
    return StaticStringMgr::GetInstance()->GetStaticString(group, key);
}

}  // namespace

// The strings are what templates write, and the parameter count is part of the lookup. Changing a
// function's signature therefore changes which templates still find it.
void StringEnricherUtils::RegisterFunctions(StringEnricher& enricher) {
    enricher.RegisterFunction("GetCharacterName", &GetCharacterName);
    enricher.RegisterFunction("GetGuildBattleCamp", &GetGuildBattleCamp);
    enricher.RegisterFunction("GetPosition3", &GetPosition3);
    enricher.RegisterFunction("GetPosition2", &GetPosition2);
    enricher.RegisterFunction("GetMountName", &GetMountName);
    enricher.RegisterFunction("GetPetSkinName", &GetPetSkinName);
    enricher.RegisterFunction("GetEquipType", &GetEquipType);
    enricher.RegisterFunction("ParseValToStr", &ParseValToStr);
    enricher.RegisterFunction("GetConstellationName", &GetConstellationName);
    enricher.RegisterFunction("GetMountEquipTypeName", &GetMountEquipTypeName);
    enricher.RegisterFunction("GetMarryMarchClass", &GetMarryMarchClass);
    enricher.RegisterFunction("TestFun", &TestFun);
    enricher.RegisterFunction("get_testVar", &get_testVar);
    enricher.RegisterFunction("GetStrGetter", &GetStrGetter);
}

std::string StringEnricherUtils::GetCharacterName(std::int32_t characterId) {
    // Both the row and its client info may be null, so each is tested before the name is read.
    const ConfCharacterSheet* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(
        characterId, "ConfCharacterSheet", true);
    return row && row->clientinfo() ? row->clientinfo()->showName() : std::string();
}

// Camp 1 is the own side and every other number the other one: 1 with "wins" gives "attack wins",
// 0 gives "defend wins".
std::string StringEnricherUtils::GetGuildBattleCamp(std::int32_t camp, std::string text) {
    return std::string(camp == 1 ? OwnSide : OtherSide) + " " + text;
}

std::string StringEnricherUtils::GetPosition3(float x, float y, float z) {
    return Number(x) + "," + Number(y) + "," + Number(z);
}

// Takes y but leaves it out, so a template passes the same three arguments as for GetPosition3.
// Halves go to the even neighbour in the default rounding mode: (2.5, 9, 3.5) gives "2,4".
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

// The number is checked first because EEquipType_Name has no name to give for a value outside the
// enumeration.
std::string StringEnricherUtils::GetEquipType(std::int32_t slot) {
    // A slot outside the enumeration is keyed by its number.
    const std::string key = pb::EEquipType_IsValid(slot) ? pb::EEquipType_Name(static_cast<pb::EEquipType>(slot))
                                                         : std::to_string(slot);
    return Static(EStaticStringType::EquipSlot, key);
}

std::string StringEnricherUtils::ParseValToStr(std::int64_t value) {
    // Negative values of any size also take this branch and are written in full.
    if (value < 10000) return std::to_string(value);
    // Whole ten-thousands in 64 bits: past 2^31 of them a 32-bit count has no value.
    return Fill(Static(EStaticStringType::Common, TenThousandsKey), std::to_string(value / 10000));
}

// The index goes into the key without a range check: 3 looks up "Constellation_3".
std::string StringEnricherUtils::GetConstellationName(std::int32_t index) {
    return Static(EStaticStringType::StarSign, "Constellation_" + std::to_string(index));
}

std::string StringEnricherUtils::GetMountEquipTypeName(std::int32_t index) {
    return Static(EStaticStringType::MountEquip, "MountEquipType_" + std::to_string(index));
}

std::string StringEnricherUtils::GetMarryMarchClass(std::int32_t marchClass) {
    // Class 2 has a key of its own; all other numbers share the plain one.
    return Static(EStaticStringType::Marry, marchClass == 2 ? "MarryMarchClass2" : "MarryMarchClass");
}

std::string StringEnricherUtils::TestFun(std::int32_t value) { return "test " + std::to_string(value); }

// The name arrives without its '$', which GetString has removed. Returning none lets the enricher
// ask its next getter.
std::optional<std::string> StringEnricherUtils::GetStrGetter(const std::string& name) {
    if (name == TestVariable) return get_testVar();
    return std::nullopt;
}

}  // namespace zt
