/*
 * Fills the item information block from a template id and reports its height. FreshData looks up
 * the row, picks the equipment or the normal block, then writes the widgets that were found.
 * Holders follow size changes through baseHeight, which Awake and each OnShow record, so the
 * effect of a later FreshData shows up in GetHeightChange.
 */
#include "features/items/CItemTipsInfoPanel.h"

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(CItemTipsInfoPanel, UIPanelBase) {}

void CItemTipsInfoPanel::Awake() {
    UIPanelBase::Awake();
    engine::GameObject* go = gameObject();
    slot = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "Slot");
    nameLabel = ObjectCommon::GetChildUILabel(go, "Name");
    typeLabel = ObjectCommon::GetChildUILabel(go, "Type");
    levelLabel = ObjectCommon::GetChildUILabel(go, "Level");
    desLabel = ObjectCommon::GetChildUILabel(go, "Des");
    quality = ObjectCommon::GetChildComponent<UIWidget>(go, "Quality");
    normalBlock = ObjectCommon::GetChild(go, "Normal");
    equipBlock = ObjectCommon::GetChild(go, "Equip");
    if (equipBlock) {
        // Activated before the attribute panel is attached. GetDesHeight at the end of Awake
        // therefore measures that panel if it exists, not the description label.
        equipBlock->SetActive(true);
        attributePanel = ObjectCommon::GetComponentAddIfNotExist<CEquipAttributePanel>(equipBlock.get());
    }
    // The block as built, for a holder whose show runs before this block's own.
    baseHeight = GetDesHeight();
}

void CItemTipsInfoPanel::FreshData(std::int32_t tplId) {
    const ConfItemBase* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(tplId, true);
    if (!row || !row->item_client() || !row->item_basiscs()) return;
    const auto& client = *row->item_client();
    const auto& basics = *row->item_basiscs();
    const bool equipment = basics.family() == 1;
    if (normalBlock) normalBlock->SetActive(!equipment);
    if (equipBlock) equipBlock->SetActive(equipment);
    if (attributePanel) attributePanel->SetData(row, nullptr);
    PackItemHelpFunction::FreshUIPackNormalItem(slot.get(), tplId, 1, 0);
    if (nameLabel) nameLabel->set_text(PackPredefine::GetClassColorCode(basics.item_class()) + client.ui_name());
    if (typeLabel) typeLabel->set_text(client.client_type());
    StaticStringMgr* texts = Singleton<StaticStringMgr>::GetInstance();
    if (levelLabel) {
        std::string level = texts->GetStaticString(PackPredefine::GeneralTexts, NoLevelKey);
        // A minimum level above 0 replaces the no-level text. With 30, the first "{value}" in the
        // text becomes "30"; a text without the placeholder is shown unchanged.
        if (basics.use_min_level() > 0) {
            level = texts->GetStaticString(PackPredefine::BagTexts, ePackStaticKeyName(ePackStaticKey::UseLevel));
            const std::string placeholder = "{value}";
            if (const auto at = level.find(placeholder); at != std::string::npos)
                level.replace(at, placeholder.size(), std::to_string(basics.use_min_level()));
        }
        levelLabel->set_text(level);
        levelLabel->UpdateAnchors();
    }
    if (desLabel) {
        // Joins up to four parts, each separator added only after a part that is not empty.
        // Description "A", no gain, get_des "B" and background "C" give three lines, with no blank
        // line for the gain.
        std::string text = client.description();
        if (!text.empty()) text += Separator;
        if (!client.item_gain().empty())
            text += texts->GetStaticString(PackPredefine::GeneralTexts, GainCaptionKey) + client.item_gain() + Separator;
        text += client.get_des();
        if (!client.get_des().empty()) text += Separator;
        text += client.bkg_des();
        desLabel->set_text(text);
        desLabel->UpdateAnchors();
    }
    if (quality) {
        float r = 0, g = 0, b = 0;
        ItemTipsManager::GetRGB(r, g, b, basics.item_class());
        // GetRGB works in 0 to 255 and Color in 0 to 1, so a channel of 51 becomes 0.2.
        quality->set_color(engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f));
    }
}

std::int32_t CItemTipsInfoPanel::GetDesHeight() const {
    // The active block decides what is measured. With a baseHeight of 120 and a result of 180
    // here, GetHeightChange gives 60.
    if (equipBlock && equipBlock->activeSelf() && attributePanel) return attributePanel->GetHeight();
    return desLabel ? desLabel->height() : 0;
}

}  // namespace zt
