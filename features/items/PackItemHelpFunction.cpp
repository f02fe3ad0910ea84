/*
 * Fills item slots for bags, shops, costs, worn places, skills and skins by writing values into
 * the slot's numbered members. A template id is looked up in the item sheet, its quality class is
 * turned into a frame and a background, and these go to the slot with the icon. Methods for the
 * normal slot mostly build on the template form of FreshUIPackNormalItem, those for the bag slot
 * on IconAndQualityIntoBagLayout. Counts, selection and strengthening are read from the managers
 * at the moment of the call, so a slot must be refreshed after they change. Base drawing comes
 * first, because it resets the slot or writes members that later steps override.
 */
#include "features/items/PackItemHelpFunction.h"

#include "features/pets/MountEquipInfo.h"

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/ui/UISkillTipsItem.h"
#include "config/ConfCharacterSheet.h"
#include "config/ConfEquip.h"
#include "config/ConfItemBase.h"
#include "config/ConfItemDigit.h"
#include "config/ConfPetSkill.h"
#include "config/ConfSkill.h"
#include "config/XmlSheetConfigManager.h"
#include "features/equip/EntityEquipManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/equip/EquipPromotePredefine.h"
#include "features/equip/FurnaceMgr.h"
#include "features/items/ConsumeManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/fashion/FashionInfo.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/runtime/StringFormat.h"
#include "protocol/records/equip_slot.pb.h"
#include "protocol/records/item.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
// BagSlot is compared with get_EquipType to tell a bag item from a worn one. PackItem starts with
// NoEquipSlot, so the two constants must agree for an item without a place to count as lying in
// the bag.
constexpr int EquipmentFamily = 1, EquipmentChildType = 100, BagSlot = 11;
const engine::Color White(1.0f, 1.0f, 1.0f, 1.0f), Red(1.0f, 0.0f, 0.0f, 1.0f);

// May give null for a template without a row, so callers test the result before reading it.
const ConfItemBase* Row(std::int32_t templateId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(templateId, true);
}

std::string Text(int table, const char* key) { return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(table, key); }

template <class... Args>
std::string Formatted(const char* key, const Args&... args) {
    // The arguments fill the marks in the order they are passed, so a text must number them the
    // way its callers do. With a text of "{0}/{1}", owned 3 and needed 5 would give "3/5".
    return runtime::Format(Text(PackPredefine::GeneralTexts, key), args...);
}

void Show(UIItemNormalScr* slot, int member, const std::string& value) { slot->SetScrMemberInfo(member, true, value, false); }
void Hide(UIItemNormalScr* slot, int member) { slot->SetScrMemberInfo(member, false, std::string(), false); }
// Passes an empty value, which suits members that are just switched on or off. A member with a
// picture or text goes through Show or ShowIfAny.
void Visible(UIItemNormalScr* slot, int member, bool visible) {
    slot->SetScrMemberInfo(member, visible, std::string(), false);
}
// Shown with the value only when it is not empty.
void ShowIfAny(UIItemNormalScr* slot, int member, const std::string& value) {
    slot->SetScrMemberInfo(member, !value.empty(), value, false);
}

// The worn slot's strengthening and whether a worn piece can be improved
// (strengthen, better gem): the promotion hub keeps the slot data.
const pb::PBSlotStrengthen* SlotStrengthen(std::int32_t equipType) {
    // The result can be null, and callers must test it before reading the level.
    return SingleBase<EquipPromoteController>::GetInstance()->GetSlotStrengthenByEquipType(equipType);
}
bool CouldIncrease(const PackItemPtr& item) {
    return SingleBase<EquipPromoteController>::GetInstance()->CheckcCouldIncrease(item);
}

// A worn piece with a record in `slot` at least as strong as `power`.
bool WornAtLeast(std::int32_t slot, std::int32_t power) {
    // An empty place or a piece without a record counts as weaker, so callers that negate the
    // result mark an upgrade there. Equal power is enough: against a worn 1200, a piece of 1200
    // gives true and one of 1201 gives false.
    const PackItemPtr worn = Singleton<EntityEquipManager>::GetInstance()->GetEquipItem(slot);
    return worn && worn->get_PBItem() && worn->get_CombatPower() >= power;
}

bool Selected(std::int32_t position) { return position == Singleton<PackHandleManager>::GetInstance()->Position; }
bool PickedForSale(std::int32_t position) {
    const PackHandleManager* handle = Singleton<PackHandleManager>::GetInstance();
    // The sell list counts only while sell mode is on, so positions left in it draw no mark
    // outside that mode.
    return handle->SellMode && handle->SellListContainsPosition(position);
}

// Writes icon, background and frame to the bag slot's members 21, 23 and 18. A template without a
// row yields three empty strings, which are still passed on as visible values.
void IconAndQualityIntoBagLayout(UIItemNormalScr* slot, std::int32_t templateId) {
    std::string icon, background, frame;
    PackItemHelpFunction::GetItemIconAndQualityInfo(templateId, false, false, icon, background, frame);
    Show(slot, 21, icon);
    Show(slot, 23, background);
    Show(slot, 18, frame);
}
}  // namespace

void PackItemHelpFunction::FreshUIPackNormalItem(UIItemNormalScr* slot, std::int32_t templateId, std::int64_t count,
                                                 std::int32_t id, bool atlasIcon, bool mark, bool altQuality) {
    if (!slot) return;
    slot->Reset();
    slot->SetID(id, templateId);
    FreshConfItem(slot, templateId, atlasIcon, altQuality);
    // A single piece shows no number, and neither does a count of zero or less; 2 is the first
    // count drawn.
    if (count > 1)
        Show(slot, 7, Formatted(CountFormatKey, count));
    else
        Hide(slot, 7);
    Visible(slot, 10, mark);
}

// Does not reset the slot. Without a row, or without one of its two parts, the members concerned
// keep what they had, so callers wanting a fresh slot reset it first.
void PackItemHelpFunction::FreshConfItem(UIItemNormalScr* slot, std::int32_t templateId, bool atlasIcon, bool altQuality) {
    if (!slot) return;
    const ConfItemBase* row = Row(templateId);
    if (!row) return;
    if (const auto* client = row->item_client()) Show(slot, 1, atlasIcon ? client->icon_atlas() : client->icon());
    if (const auto* basics = row->item_basiscs()) {
        std::string background;
        // The frame is the return value and the background comes back through the reference, so
        // this call must precede both uses.
        const std::string frame = PackPredefine::GetClassNameByType(basics->item_class(), background, altQuality);
        Show(slot, 2, frame);
        Show(slot, 0, background);
    }
}

void PackItemHelpFunction::FreshUICostItem(UIItemNormalScr* slot, const ConsumeInfo* cost, std::int32_t id, bool atlasIcon) {
    if (!slot || !cost) return;
    FreshUIPackNormalItem(slot, cost->itemId, cost->count, id, atlasIcon, false, false);
    const std::int64_t owned = Singleton<CurrencyDataMgr>::GetInstance()->GetCurrencyNumByConsumeInfo(cost);
    // Replaces the plain count that the template form just put into member 7, so it must follow
    // that call. It also brings the member back for a cost of one, where the count was hidden.
    // Owning 3 of 5 is red, 5 of 5 is white.
    slot->SetTextWithColor(7, true, Formatted(OwnedNeededFormatKey, owned, cost->count), owned < cost->count ? Red : White);
}

void PackItemHelpFunction::FreshCostItemIcon(UIItemNormalScr* slot, std::int32_t templateId) {
    if (!slot) return;
    slot->Reset();
    slot->SetID(templateId, templateId);
    IconAndQualityIntoBagLayout(slot, templateId);
    const std::int32_t held = Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(templateId);
    // No needed amount is known here, so the number held stands alone. At zero the number goes
    // away and member 20 appears in its place.
    slot->SetScrMemberInfo(7, held > 0, std::to_string(held), false);
    Visible(slot, 20, held == 0);
}

bool PackItemHelpFunction::FreshCostItemIcon(UIItemNormalScr* slot, std::int32_t templateId, std::int32_t need) {
    // Without a slot nothing is checked and the answer is true, so a missing slot does not report
    // a shortage to the caller.
    if (!slot) return true;
    slot->Reset();
    slot->SetID(templateId, templateId);
    IconAndQualityIntoBagLayout(slot, templateId);
    const std::int32_t held = Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(templateId);
    Show(slot, 7, Formatted(OwnedNeededFormatKey, held, need));
    // Member 20 marks having none at all, not having too few. Holding 3 of 5 leaves it hidden
    // although the method returns false.
    Visible(slot, 20, held == 0);
    return held >= need;
}

void PackItemHelpFunction::FreshShopGoodIcon(UIItemNormalScr* slot, const pb::PBPropsInfo* good) {
    if (!slot || !good) return;
    slot->Reset();
    slot->SetID(good->tpl_id(), good->tpl_id());
    IconAndQualityIntoBagLayout(slot, good->tpl_id());
    const std::int32_t held = Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(good->tpl_id());
    // The colour is part of the formatted text: its code is the first value, before the held and
    // needed numbers. With enough held it is empty and the text keeps its usual colour.
    const std::string colour = held < good->item_num() ? PackPredefine::GetClassColorCode(5) : std::string();
    Show(slot, 19, Formatted(ShopFormatKey, colour, held, good->item_num()));
    // Here member 20 marks equipment the player's occupation does not match, not a lack of items.
    // A template without a row has type 10000, which is not the equipment type, so the occupation
    // check is skipped and the mark stays off.
    Visible(slot, 20, GetItemTypeByTplId(good->tpl_id()) == EquipmentChildType &&
                          !FurnaceMgr::EquipOccupationMatchPlayer(good->tpl_id()));
}

void PackItemHelpFunction::FreshUIPackNormalItem(UIItemNormalScr* slot, const PackItemPtr& item, std::int32_t id, bool mark) {
    if (!slot) return;
    slot->Reset();
    slot->SetID(id, item ? item->TplID() : 0);
    Visible(slot, 10, mark);
    if (!item) return;
    FreshUIPackNormalItem(slot, item->TplID(), item->ItemNum(), id, false, false, false);
    // The item's own state is written from here on, because the template form above resets the
    // slot and would undo it.
    Hide(slot, 4);
    const std::int32_t position = item->get_Position();
    Visible(slot, 5, Singleton<PackHandleManager>::GetInstance()->NewListContainsPosition(position));
    Visible(slot, 8, Selected(position));
    // With no strengthening data for the place, member 3 is not written at all; with data at level
    // 0 it is hidden.
    if (const pb::PBSlotStrengthen* strengthen = SlotStrengthen(item->get_EquipType()))
        slot->SetScrMemberInfo(3, strengthen->strength_level() != 0,
                               Formatted(StrengthenFormatKey, strengthen->strength_level()), false);
    Visible(slot, 6, PickedForSale(position));
}

void PackItemHelpFunction::FreshPackageItemIcon(UIItemNormalScr* slot, const PackItemPtr& item, std::int32_t id) {
    if (!slot) return;
    slot->Reset();
    Visible(slot, 24, true);
    // An item without a record is drawn like an empty cell: the cell keeps its id, takes template
    // 0 and shows member 24 alone.
    if (!item || !item->get_PBItem()) {
        slot->SetID(id, 0);
        return;
    }
    slot->SetID(id, item->TplID());
    IconAndQualityIntoBagLayout(slot, item->TplID());
    const ConfItemClass* classes = PackPredefine::GetConfItemClass();
    const ConfItemIconInfo* icons = classes ? classes->item_icon_info() : nullptr;
    if (icons) {
        std::string boundIcon, corner, arrow;
        bool usable = false, levelReached = false;
        // Splits the corner marks in two. Bag items get the unbound icon, a stack count and a
        // green arrow for being stronger than the worn piece; worn ones get the strengthening
        // level and a yellow arrow when they can be improved.
        const bool inBag = item->get_EquipType() == BagSlot;
        if (inBag) {
            boundIcon = item->Bind() ? std::string() : icons->un_bind_icon();
            const auto* equip = item->GetConfItemData<ConfEquip>();
            if (item->FamilyType() == EquipmentFamily && equip && equip->equip_basics()) {
                usable = FurnaceMgr::EquipOccupationMatchPlayer(item);
                const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
                if (!user) return;
                levelReached = user->get_Level() >= item->Lv();
                // Compares with whatever is worn in the place this equipment belongs to. An empty
                // place also earns the arrow, though it is not shown until the test on member 22
                // below.
                if (!WornAtLeast(equip->equip_basics()->equipment_slot(), item->get_CombatPower()))
                    arrow = icons->green_arrow();
            } else if (item->ItemNum() > 1) {
                corner = Formatted(BagCountFormatKey, item->ItemNum());
            }
        } else {
            if (CouldIncrease(item)) arrow = icons->yellow_arrow();
            // Level 0 leaves the corner text empty, and ShowIfAny then hides the member.
            if (const pb::PBSlotStrengthen* strengthen = SlotStrengthen(item->get_EquipType());
                strengthen && strengthen->strength_level() > 0)
                corner = Formatted(StrengthenFormatKey, strengthen->strength_level());
        }
        ShowIfAny(slot, 17, boundIcon);
        ShowIfAny(slot, 19, corner);
        // A worn piece shows its arrow whenever it has one. A bag piece must also fit the player's
        // occupation and level: at level 59, a stronger piece of level 60 gets no arrow.
        slot->SetScrMemberInfo(22, !arrow.empty() && (!inBag || (usable && levelReached)), arrow, false);
        Visible(slot, 20, item->ChildType() == EquipmentChildType && !usable);
    }
    // These marks depend on the position alone, so they are set even when the icon configuration
    // is absent.
    Visible(slot, 8, Selected(item->get_Position()));
    Visible(slot, 6, PickedForSale(item->get_Position()));
    // The typed lookup is a dynamic cast, so it yields null for rows of other kinds and member 25
    // is not written for them.
    if (const auto* gem = item->GetConfItemData<ConfItemGem>(); gem && gem->item_gem())
        Show(slot, 25, Formatted(StrengthenFormatKey, gem->item_gem()->level()));
}

// The strengthening comes from the caller, since SlotStrengthen looks it up by place alone and
// cannot tell whose equipment is meant. Arrows, binding, selection and sale marks are left out.
void PackItemHelpFunction::FreshOthersEquipItemIcon(UIItemNormalScr* slot, const PackItemPtr& item,
                                                    const pb::PBSlotStrengthen* strengthen, std::int32_t id) {
    if (!slot) return;
    slot->Reset();
    Visible(slot, 24, true);
    if (!item || !item->get_PBItem()) {
        slot->SetID(id, 0);
        return;
    }
    slot->SetID(id, item->TplID());
    IconAndQualityIntoBagLayout(slot, item->TplID());
    const ConfItemClass* classes = PackPredefine::GetConfItemClass();
    if (classes && classes->item_icon_info()) {
        Hide(slot, 17);
        if (strengthen && strengthen->strength_level() > 0)
            Show(slot, 19, Formatted(StrengthenFormatKey, strengthen->strength_level()));
        else
            Hide(slot, 19);
        Hide(slot, 22);
    }
    Hide(slot, 20);
}

void PackItemHelpFunction::FreshUINormalItemByEquipItem(UIItemNormalScr* slot, const EquipItem* place, std::int32_t id,
                                                        bool mark, bool selected) {
    if (!slot) return;
    slot->Reset();
    if (!place) return;
    const PackItemPtr& item = place->get_PackItem();
    std::string empty;
    // A place without a usable item shows the empty picture for its equipment type, if there is
    // one; otherwise no icon is written.
    if (item && item->get_PBItem())
        FreshUIPackNormalItem(slot, item, id, mark);
    else if (EquipPromotePredefine::TryGetEmptyPlaceSprite(place->get_EquipType(), empty))
        Show(slot, 1, empty);
    // Must follow the item drawing, which sets member 8 from the bag's selected position. Here the
    // caller's choice decides.
    Visible(slot, 8, selected);
    Hide(slot, 12);
    const auto* equip = item ? item->GetConfItemData<ConfEquip>() : nullptr;
    // Shown when nothing at least as strong is worn in that place. If the item is itself the worn
    // piece, it is compared with its own power, and equality keeps the mark hidden.
    if (equip && equip->equip_basics() && !WornAtLeast(equip->equip_basics()->equipment_slot(), item->get_CombatPower()))
        Visible(slot, 12, true);
}

void PackItemHelpFunction::FreshUINormalItemByEquipItem(UIItemNormalScr* slot, const EquipItem* place, std::int32_t id) {
    if (!slot) return;
    slot->Reset();
    if (!place) return;
    std::string empty;
    if (place->get_PackItem())
        FreshPackageItemIcon(slot, place->get_PackItem(), id);
    else if (EquipPromotePredefine::TryGetEmptyPlaceSprite(place->get_EquipType(), empty))
        Show(slot, 21, empty);
    // The bag drawing above may have shown the unbound icon and the arrow, so both are hidden
    // afterwards.
    Hide(slot, 17);
    Hide(slot, 22);
}

void PackItemHelpFunction::FreshUISkillItem(UIItemNormalScr* slot, std::int32_t entityId, std::int32_t serverSkillId,
                                            std::int32_t, bool withTips) {
    // The level drawn is the one held by the skill data found here. A skill that is not found
    // takes the empty path of the other overload.
    const auto skill = Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(entityId, serverSkillId);
    FreshUISkillItem(slot, skill, withTips);
}

void PackItemHelpFunction::FreshUISkillItem(UIItemNormalScr* slot, const std::shared_ptr<SkillData>& skill,
                                            bool withTips) {
    if (!slot) return;
    if (!skill) {
        // This method does not reset the slot, so the members of a previous skill have to be
        // hidden one by one.
        Hide(slot, 1);
        Hide(slot, 2);
        Hide(slot, 4);
        if (withTips)
            if (auto* tips = slot->gameObject()->GetComponent<UISkillTipsItem>()) engine::Object::Destroy(tips);
        return;
    }
    Show(slot, 1, skill->GetIcon().value_or(std::string()));
    // Without a UI row, member 2 is left as it was. The background that the lookup also returns is
    // not used for skills.
    if (const ConfSkillUI* ui = skill->GetConfSkillUI()) {
        std::string background;
        Show(slot, 2, PackPredefine::GetClassNameByType(ui->class_type(), background, false));
    }
    slot->SetScrMemberInfo(4, skill->GetSkillLevel() > 0, std::to_string(skill->GetSkillLevel()), false);
    if (withTips) {
        // An existing tips component is reused, so refreshing a slot repeatedly does not pile up
        // components; Init then points it at the current skill.
        auto* tips = slot->gameObject()->GetComponent<UISkillTipsItem>();
        if (!tips) tips = slot->gameObject()->AddComponent<UISkillTipsItem>();
        tips->Init(skill);
    }
}

void PackItemHelpFunction::RefreshUIMountEquipItem(UIItemNormalScr* slot, const MountEquipInfo* info) {
    if (!slot || !info) return;
    // There is no reset here, so both branches write the same five members. That lets one slot
    // change between locked and unlocked without leftovers.
    if (!info->isUnlock) {
        for (int member : {1, 0, 2, 4}) Hide(slot, member);
        Visible(slot, 10, true);
        return;
    }
    Show(slot, 1, info->icon);
    std::string background;
    const std::string frame = PackPredefine::GetClassNameByType(info->itemClass, background, true);
    Show(slot, 0, background);
    Show(slot, 2, frame);
    Show(slot, 4, std::to_string(info->curLevel));
    Visible(slot, 10, false);
}

void PackItemHelpFunction::FreshUiPackNormalToFashion(UIItemNormalScr* slot, const FashionInfo* fashion,
                                                      std::int32_t id, bool, bool selected) {
    if (!slot || !fashion) return;
    slot->Reset();
    slot->SetID(id, fashion->get_Id());
    ShowIfAny(slot, 1, fashion->GetFashionIcon());
    ShowIfAny(slot, 2, fashion->GetQualityClass());
    ShowIfAny(slot, 0, fashion->GetQualityBg());
    Visible(slot, 10, !fashion->IsUnlock());
    Visible(slot, 8, selected);
}

void PackItemHelpFunction::FreshUIPetSkinItem(UIItemNormalScr* slot, const ConfPetSkin* skin, bool mark, bool gray) {
    if (!slot || !skin) return;
    // The skin's id doubles as the id of its character row, which supplies the head icon. Without
    // that row, member 1 is not written and gray has no effect.
    const auto* character = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(skin->id(), true);
    if (character && character->clientinfo()) slot->SetScrMemberInfo(1, true, character->clientinfo()->headicon(), gray);
    Visible(slot, 10, mark);
    Hide(slot, 6);
    std::string background;
    Show(slot, 2, PackPredefine::GetClassNameByType(skin->skin_class(), background, true));
    slot->SetID(0, skin->id());
}

void PackItemHelpFunction::FreshUIPetSkinCondtionItem(UIItemNormalScr* slot, const PetSkinCondition* condition) {
    if (!slot || !condition) return;
    Show(slot, 1, condition->icon);
    // The colour follows the condition's own met flag, not a comparison of the two numbers, so 3
    // of 5 with met set is still white.
    slot->SetTextWithColor(7, true, Formatted(OwnedNeededFormatKey, condition->current, condition->required),
                           condition->met ? White : Red);
}

void PackItemHelpFunction::GetItemIconAndQualityInfo(std::int32_t templateId, bool atlasIcon, bool altQuality,
                                                     std::string& icon, std::string& background, std::string& frame) {
    // Clearing first means a caller's reused strings never carry an earlier item's pictures. For a
    // missing row all three stay empty.
    icon.clear();
    background.clear();
    frame.clear();
    const ConfItemBase* row = Row(templateId);
    if (!row) return;
    if (const auto* client = row->item_client()) icon = atlasIcon ? client->icon_atlas() : client->icon();
    if (const auto* basics = row->item_basiscs())
        frame = PackPredefine::GetClassNameByType(basics->item_class(), background, altQuality);
}

std::int32_t PackItemHelpFunction::GetItemFamilyTypeByTplId(std::int32_t templateId) {
    const ConfItemBase* row = Row(templateId);
    return row && row->item_basiscs() ? row->item_basiscs()->family() : 0;
}

std::int32_t PackItemHelpFunction::GetItemTypeByTplId(std::int32_t templateId) {
    const ConfItemBase* row = Row(templateId);
    // The fallback differs from EquipmentChildType, so an unknown template is never taken for
    // equipment by callers comparing with it.
    return row && row->item_basiscs() ? row->item_basiscs()->item_type() : 10000;
}

std::string PackItemHelpFunction::GetPackItemName(const PackItemPtr& item) {
    if (!item) return {};
    // The name format lies in table 15, so Formatted, which is tied to the general table, cannot
    // be used. Its values are the quality colour code, the name and the current advance stage, in
    // that order.
    return runtime::Format(Text(15, ItemNameFormatKey), PackPredefine::GetClassColorCode(item->ItemClass()),
                           item->ItemName(), std::to_string(item->GetCurAdvanceStage()));
}

std::string PackItemHelpFunction::GetEquipItemName(const EquipItem* place) {
    // An existing place without an item also gives an empty name, through the null check in
    // GetPackItemName.
    return place ? GetPackItemName(place->get_PackItem()) : std::string();
}

}  // namespace zt
