/*
 * Supplies the promotion views with sprite names, colour tags, the slot order and the state of the
 * power arrow. Each table is a function-local static, built on the first call and handed out by
 * const reference, so callers share one copy. The slot order is read from the client settings
 * instead.
 */
#include "features/equip/EquipPromotePredefine.h"

#include "config/ConfClientSetting.h"
#include "config/ConfCurrencyExchangeSetting.h"
#include "core/services/ClientSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/widgets/UISprite.h"

namespace zt {

const std::map<std::int32_t, std::string>& EquipPromotePredefine::stampQualitySprites() {
    static const std::map<std::int32_t, std::string> table{
        {0, "equip_stamp_quality_0"}, {1, "equip_stamp_quality_1"}, {2, "equip_stamp_quality_2"}};
    return table;
}

const std::map<std::int32_t, std::string>& EquipPromotePredefine::emptySlotSprites() {
    static const std::map<std::int32_t, std::string> table{
        {1, "equip_empty_weapon"},   {2, "equip_empty_helmet"},   {3, "equip_empty_dress"},
        {4, "equip_empty_wrist"},    {5, "equip_empty_glove"},    {6, "equip_empty_belt"},
        {7, "equip_empty_shoes"},    {8, "equip_empty_necklace"}, {9, "equip_empty_bracelet"},
        {10, "equip_empty_ring"}};
    return table;
}

bool EquipPromotePredefine::TryGetEmptyPlaceSprite(std::int32_t equipType, std::string& sprite) {
    const auto& sprites = emptySlotSprites();
    const auto found = sprites.find(equipType);
    // An unknown type leaves the caller's text as it was, so the result must be checked before the
    // sprite is used.
    if (found == sprites.end()) return false;
    sprite = found->second;
    return true;
}

const std::map<std::int32_t, std::string>& EquipPromotePredefine::percentColors() {
    static const std::map<std::int32_t, std::string> table{
        {0, ""}, {1, "[5fd3ff]"}, {2, "[d65cff]"}, {3, "[ff9c00]"}};
    return table;
}

std::string EquipPromotePredefine::GetPropColorHex(float percent) {
    const float x = percent * 100.0f;
    // The comparisons are strict, so a limit belongs to the band above: 0.45 gives 45, band 1 and
    // "[5fd3ff]", while exactly 60 falls in band 2.
    const std::int32_t band = x < 30.0f ? 0 : x < 60.0f ? 1 : x < 90.0f ? 2 : 3;
    const auto& colors = percentColors();
    const auto found = colors.find(band);
    return found == colors.end() ? std::string() : found->second;
}

std::int32_t EquipPromotePredefine::CheckEquipIndex(std::int32_t equipType) {
    const ConfEquipSetting* setting = services::ClientSettings().get_equipSetting();
    if (!setting) return 0;
    const auto& order = setting->equip_type_sort();
    // The index counts from 0 and the first match wins: in an order of 4, 1, 7 the type 7 gives 2.
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] == equipType) return static_cast<std::int32_t>(i);
    return -1;
}

void EquipPromotePredefine::SetPowerArrow(UISprite* arrow, std::int32_t basePower, std::int32_t newPower,
                                          bool visible) {
    if (!arrow) return;
    // Equal powers hide the arrow even when visible is true, and its sprite and rotation stay as
    // they were.
    if (newPower == basePower) {
        arrow->gameObject()->SetActive(false);
        return;
    }
    arrow->gameObject()->SetActive(visible);
    arrow->transform()->SetLocalRotation(engine::Quaternion::identity());
    arrow->set_spriteName(newPower < basePower ? PowerDownSprite : PowerUpSprite);
}

}  // namespace zt
