/*
 * Lets the player open key-locked boxes from a small panel, one box a press. The panel finds the
 * key and its needed count in the box's configuration row and hands both template ids to the open
 * part for display. Each part reports its button through a callback that the panel sets at start.
 * A press checks the owned keys, compares bound states and then uses the box, either at once or
 * after a confirmation. The buy part is prepared in the same way, but the panel only hides it.
 */
#include "features/shop/UIshortcut_shopping_panel.h"

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/items/ConsumeManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIshortcut_shopping_panel, UIPanelBase) {}
ZT_SCRIPT(UIShortcutOpenPanel, engine::MonoBehaviour) {}
ZT_SCRIPT(UIShortcutBuyPanel, engine::MonoBehaviour) {}

namespace {
PackDataManager* Bag() { return Singleton<PackDataManager>::GetInstance(); }
std::string Text(int group, const char* key) { return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(group, key); }

// Assigns the handler rather than adding one, so a second call for the same object replaces the
// first. A null target is skipped, which lets callers pass a child lookup straight in.
void OnClick(engine::GameObject* target, std::function<void()> action) {
    if (target)
        ZtUIEventListener::Get(target)->onClick =
            ZtUIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}
}  // namespace

// --- UIShortcutOpenPanel ---------------------------------------------------------------------

void UIShortcutOpenPanel::Awake() {
    engine::GameObject* root = gameObject();
    text_ = ObjectCommon::GetChildUILabel(root, TextPath);
    boxIcon_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, BoxIconPath);
    keyIcon_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, KeyIconPath);
    OnClick(ObjectCommon::GetChild(root, OpenButtonPath), [this] { OnButtonClick(); });
    // The key id is read when the click comes, not when the handler is made, so the handler set
    // here once follows every later SetData.
    if (keyIcon_) OnClick(keyIcon_->gameObject(), [this] { OnKeyItemClick(keyTplId_); });
}

void UIShortcutOpenPanel::SetData(std::int32_t boxTplId, std::int32_t keyTplId) {
    keyTplId_ = keyTplId;
    gameObject()->SetActive(true);
    PackItemHelpFunction::FreshCostItemIcon(boxIcon_.get(), boxTplId);
    PackItemHelpFunction::FreshCostItemIcon(keyIcon_.get(), keyTplId);
    if (text_) text_->set_text(Text(0, TextKey));
}

void UIShortcutOpenPanel::OnButtonClick() {
    if (callback) callback();
}

void UIShortcutOpenPanel::OnKeyItemClick(std::int32_t tplId) {
    // The tips are for players without the key; with at least one owned the click does nothing.
    if (Bag()->GetItemsCountByTplId(tplId) > 0) return;
    Singleton<ItemTipsManager>::GetInstance()->ShowItemTipsPanel(tplId, false, true, false, false);
}

// --- UIShortcutBuyPanel ----------------------------------------------------------------------

void UIShortcutBuyPanel::Awake() {
    engine::GameObject* root = gameObject();
    icon_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, IconPath);
    text_ = ObjectCommon::GetChildUILabel(root, TextPath);
    price_ = ObjectCommon::GetNewUIRichLabel(root, PricePath);
    OnClick(ObjectCommon::GetChild(root, BuyButtonPath), [this] { OnBtnClick(); });
}

void UIShortcutBuyPanel::SetData(std::int32_t tplId, const std::string& consumeText) {
    gameObject()->SetActive(true);
    PackItemHelpFunction::FreshCostItemIcon(icon_.get(), tplId);
    if (text_) text_->set_text(Text(0, TextKey));
    const auto consumes = ConsumeManager::GetConsumeInfoList(consumeText);
    // The pointer leads into the local list and is good only for this call. A text that yields no
    // list is passed on as nullptr.
    SingleBase<EquipPromoteController>::GetInstance()->SetConsumes(price_.get(), nullptr, consumes ? &*consumes : nullptr);
}

void UIShortcutBuyPanel::OnBtnClick() {
    if (callback) callback();
}

// --- UIshortcut_shopping_panel ---------------------------------------------------------------

void UIshortcut_shopping_panel::OnStart() {
    engine::GameObject* root = gameObject();
    openPart_ = ObjectCommon::GetChildComponentAddIfNotExist<UIShortcutOpenPanel>(root, OpenPartPath);
    buyPart_ = ObjectCommon::GetChildComponentAddIfNotExist<UIShortcutBuyPanel>(root, BuyPartPath);
    if (openPart_) openPart_->callback = [this] { OnOpenButtonClick(); };
    if (buyPart_) buyPart_->callback = [this] { OnBuyButtonClick(); };
    OnClick(ObjectCommon::GetChild(root, CloseAreaPath), [this] { Close(); });
}

void UIshortcut_shopping_panel::OnRegisterEvent() {
    RegisterEvent(2, ShoppingSuccessEvent, ZT_DELEGATE(this, &UIshortcut_shopping_panel::OnShortCutShoppingSuccessEvent));
}

void UIshortcut_shopping_panel::OnShow() {
    if (buyPart_) buyPart_->HidePanel();
    if (args.empty()) return;
    const int* box = args[0].Get<int>();
    // An argument of another type than int ends the showing here, before any field is changed.
    if (!box) return;
    boxTplId = *box;
    const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(boxTplId, true);
    if (!row || !row->item_function()) return;
    const auto consumes = ConsumeManager::GetConsumeInfoList(row->item_function()->use_consume());
    if (!consumes || consumes->empty()) return;
    // Only the first consume entry counts as the key; further entries are ignored. If it asks for
    // 2 keys, keyCount is 2 and one owned key is not enough to open.
    keyTplId = consumes->front().itemId;
    keyCount = consumes->front().count;
    if (openPart_) openPart_->SetData(boxTplId, keyTplId);
}

void UIshortcut_shopping_panel::OnOpenButtonClick() {
    if (Bag()->GetItemsCountByTplId(keyTplId) < keyCount) {
        // What buying the missing keys would offer is not decided: the open part just goes.
        if (openPart_) openPart_->HidePanel();
        return;
    }
    // The box is looked up anew at each press by the current pack type and the position kept in
    // PackHandleManager, not by boxTplId. That position must therefore still point at the box when
    // the button is pressed.
    const PackItemPtr box =
        Bag()->GetPackItem(Bag()->get_CurPackType(), Singleton<PackHandleManager>::GetInstance()->Position);
    if (!box) return;
    // Copied: the shared result list is overwritten by the next bag query.
    const PackItemList keys = Bag()->GetItemsByTplId(keyTplId);
    // One key with the box's bound state is enough to go on without asking. For a bound box and
    // the keys unbound, bound, the second one matches and the box is used at once.
    for (const PackItemPtr& key : keys) {
        if (key && key->Bind() == box->Bind()) {
            UseBox(box, false);
            return;
        }
    }
    // Reached only when no owned key shares the box's bound state, so the box's own state is
    // enough to choose the text.
    const std::string message = Text(ConfirmGroup, box->Bind() ? BoundBoxConfirmKey : UnboundBoxConfirmKey);
    // The panel may be gone by the time the player answers.
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, message, "", {},
        DialogBoxManager::ParamDelegate([self = engine::Ref<UIshortcut_shopping_panel>(this), box](const runtime::Box&) {
            // The box found at the press is used, not a new lookup, so a position that changes
            // while the question is open does not redirect the answer to another item.
            if (self) self->UseBox(box, true);
        }));
}

void UIshortcut_shopping_panel::UseBox(const PackItemPtr& box, bool closeAlways) {
    // Read before the use, because the use may change the number on this same item.
    const std::int32_t before = box->ItemNum();
    Singleton<PackHandleManager>::GetInstance()->UseItemByPosition(box, 1);
    // Without a question the panel stays open while boxes remain: a stack of 3 keeps it open, a
    // stack of 1 closes it. After a confirmed question it closes whatever the number.
    if (closeAlways || before <= 1) Close();
}

void UIshortcut_shopping_panel::OnShortCutShoppingSuccessEvent(const ClientEvent&) {
    // Showing the same ids again refreshes both icons and also brings back the open part if a
    // press without enough keys had hidden it.
    if (openPart_) openPart_->SetData(boxTplId, keyTplId);
    if (buyPart_) buyPart_->HidePanel();
}

void UIshortcut_shopping_panel::Close() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PackHandleManager::ShortcutShopPanelName, false);
}

}  // namespace zt
