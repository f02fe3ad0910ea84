/*
 * Fills a small view of the item selected in the bag and lets the player use it. Awake finds the
 * widgets and hooks up the button, and each enabling of the object runs OnShow, which reads the
 * selection afresh from PackDataManager and PackHandleManager. No item is stored here, so the
 * button handler looks the selection up again when clicked.
 */
#include "features/items/CUseItemPanel.h"

#include <string>

#include "config/ConfItemBase.h"
#include "features/items/CPackageTabPanel.h"
#include "features/items/PackBase.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/NewUIRichLabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(CUseItemPanel, engine::MonoBehaviour) {}

namespace {
std::string BagText(ePackStaticKey key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(2, ePackStaticKeyName(key));
}

// Resolves the shared position against the current pack; null when there is no pack, and callers
// must also expect null for a position without an item.
PackItemPtr Selected() {
    PackBase* pack = Singleton<PackDataManager>::GetInstance()->GetCurPack();
    return pack ? pack->GetPackItemByPosition(Singleton<PackHandleManager>::GetInstance()->Position) : nullptr;
}
}  // namespace

void CUseItemPanel::Awake() {
    engine::GameObject* go = gameObject();
    nameLabel = ObjectCommon::GetChildUILabel(go, "Name");
    countLabel = ObjectCommon::GetChildUILabel(go, "Count");
    bindLabel = ObjectCommon::GetChildUILabel(go, "Bind");
    priceLabel = ObjectCommon::GetNewUIRichLabel(go, "Price");
    desLabel = ObjectCommon::GetNewUIRichLabel(go, "Des");
    slot = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "Slot");
    useButton = ObjectCommon::GetChild(go, "Use");
    if (useButton)
        ZtUIEventListener::Get(useButton.get())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnUseBtnClick(); });
}

void CUseItemPanel::OnShow() {
    const PackItemPtr item = Selected();
    // With nothing selected the widgets keep their previous contents.
    if (!item) return;
    if (slot) PackItemHelpFunction::FreshUIPackNormalItem(slot.get(), item, -1, false);
    if (nameLabel) nameLabel->set_text(item->ItemName());
    if (countLabel) {
        std::string text = BagText(ePackStaticKey::UseCount);
        const std::string placeholder = CPackageTabPanel::ValuePlaceholder;
        // Only the first placeholder is replaced, and a text without one is shown unchanged.
        if (const auto at = text.find(placeholder); at != std::string::npos)
            text.replace(at, placeholder.size(), std::to_string(item->ItemNum()));
        countLabel->set_text(text);
    }
    if (bindLabel) bindLabel->set_text(BagText(item->Bind() ? ePackStaticKey::Bound : ePackStaticKey::NotBound));
    if (priceLabel) priceLabel->set_text(BagText(ePackStaticKey::UsePrice) + std::to_string(item->SellPrice()));
    if (desLabel) desLabel->set_text(item->ItemDes());
    if (useButton) useButton->SetActive(!Singleton<PackHandleManager>::GetInstance()->SellMode);
}

// An item with a using time above zero goes to the mini use panel; others are used at once,
// useCount at a time. Both paths then close this view, as does a selection that is gone or has a
// count of zero. An item without configuration or function data returns early and leaves the view
// open.
void CUseItemPanel::OnUseBtnClick() {
    if (!Singleton<PackDataManager>::GetInstance()->GetCurPack()) return;
    const PackItemPtr item = Selected();
    if (item && item->ItemNum() > 0) {
        const ConfItemBase* conf = item->GetConfItemData();
        if (!conf || !conf->item_function()) return;
        PackHandleManager* handle = Singleton<PackHandleManager>::GetInstance();
        if (conf->item_function()->using_time() > 0.0f)
            handle->ShowMiniUseItemPanel(item, false);
        else
            handle->UseItemByPosition(item, useCount);
    }
    OnClosePanel();
}

// Deactivates the object instead of destroying it, so enabling it again runs OnShow with the
// selection of that moment.
void CUseItemPanel::OnClosePanel() { gameObject()->SetActive(false); }

}  // namespace zt
