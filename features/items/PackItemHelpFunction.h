#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/items/PackItem.h"

namespace zt {

struct MountEquipInfo;

class EquipItem;
class FashionInfo;

class ConfPetSkin;
class SkillData;
class UIItemNormalScr;
struct ConsumeInfo;
namespace pb {
class PBPropsInfo;
class PBSlotStrengthen;
}  // namespace pb

// One unlock condition of a pet skin as its panel shows it.
struct PetSkinCondition {
    std::string icon;
    std::int64_t current = 0;
    std::int64_t required = 0;
    bool met = false;
};

// Puts a bag item, a template, a cost, a shop good, a worn place or a skill
// into an item slot. The normal slot uses members 0 to 12, the bag slot 17
// to 25. Stateless: it reads the bag, the item actions' selection and the
// configuration. The texts come from static-text table 0 (table 15 for the
// item name) under the keys below, "{0}" marking the values.
class PackItemHelpFunction {
public:
    static constexpr const char* CountFormatKey = "ItemSlot_Count";
    static constexpr const char* StrengthenFormatKey = "ItemSlot_Strengthen";
    static constexpr const char* BagCountFormatKey = "ItemSlot_BagCount";
    static constexpr const char* OwnedNeededFormatKey = "ItemSlot_OwnedNeeded";
    static constexpr const char* ShopFormatKey = "ItemSlot_Shop";
    static constexpr const char* ItemNameFormatKey = "ItemSlot_Name";

    // Templates and costs.
    static void FreshUIPackNormalItem(UIItemNormalScr* slot, std::int32_t templateId, std::int64_t count,
                                      std::int32_t id = 0, bool atlasIcon = false, bool mark = false,
                                      bool altQuality = false);
    static void FreshConfItem(UIItemNormalScr* slot, std::int32_t templateId, bool atlasIcon, bool altQuality);
    static void FreshUICostItem(UIItemNormalScr* slot, const ConsumeInfo* cost, std::int32_t id, bool atlasIcon);
    static void FreshCostItemIcon(UIItemNormalScr* slot, std::int32_t templateId);
    static bool FreshCostItemIcon(UIItemNormalScr* slot, std::int32_t templateId, std::int32_t need);
    static void FreshShopGoodIcon(UIItemNormalScr* slot, const pb::PBPropsInfo* good);
    // A shop good's picture as one purchase gives it: the template with its count.
    static void FreshShopGoodIcon(UIItemNormalScr* slot, std::int32_t templateId, std::int32_t count) {
        FreshUIPackNormalItem(slot, templateId, count);
    }

    // Bag items.
    static void FreshUIPackNormalItem(UIItemNormalScr* slot, const PackItemPtr& item, std::int32_t id, bool mark);
    static void FreshPackageItemIcon(UIItemNormalScr* slot, const PackItemPtr& item, std::int32_t id);
    static void FreshOthersEquipItemIcon(UIItemNormalScr* slot, const PackItemPtr& item,
                                         const pb::PBSlotStrengthen* strengthen, std::int32_t id);

    // Worn places.
    static void FreshUINormalItemByEquipItem(UIItemNormalScr* slot, const EquipItem* place, std::int32_t id, bool mark,
                                             bool selected);
    static void FreshUINormalItemByEquipItem(UIItemNormalScr* slot, const EquipItem* place, std::int32_t id);

    // Skills and pet skins.
    static void FreshUISkillItem(UIItemNormalScr* slot, std::int32_t entityId, std::int32_t serverSkillId,
                                 std::int32_t level, bool withTips);
    // With tips, the slot's object carries a UISkillTipsItem of the skill
    // (dropped again for no skill).
    static void FreshUISkillItem(UIItemNormalScr* slot, const std::shared_ptr<SkillData>& skill, bool withTips);
    static void FreshUIPetSkinItem(UIItemNormalScr* slot, const ConfPetSkin* skin, bool mark, bool gray);
    // A fashion piece: its pictures where it has them, the lock mark while
    // it is not owned, the selection mark.
    // A mount equipment slot: unlocked, its icon, the alternative frame and
    // background of its quality and its level; locked, the lock alone.
    static void RefreshUIMountEquipItem(UIItemNormalScr* slot, const MountEquipInfo* info);
    static void FreshUiPackNormalToFashion(UIItemNormalScr* slot, const FashionInfo* fashion, std::int32_t id,
                                           bool ignored, bool selected);
    static void FreshUIPetSkinCondtionItem(UIItemNormalScr* slot, const PetSkinCondition* condition);

    // Look-ups.
    static void GetItemIconAndQualityInfo(std::int32_t templateId, bool atlasIcon, bool altQuality, std::string& icon,
                                          std::string& background, std::string& frame);
    static std::int32_t GetItemFamilyTypeByTplId(std::int32_t templateId);
    static std::int32_t GetItemTypeByTplId(std::int32_t templateId);
    static std::string GetPackItemName(const PackItemPtr& item);
    static std::string GetEquipItemName(const EquipItem* place);
};

}  // namespace zt
