/*
 * Runs the bag page: a grid of cells for the current pack, the pack tabs, the used/capacity count,
 * the red point and sale mode. The page keeps only widget references; the current pack comes from
 * PackDataManager, and the selected position, sale flag and sell list from PackHandleManager. A
 * handler therefore changes that shared state first and then calls FlushPackageTabPanel, which
 * redraws from it. OnStart has to find the widgets and hook up the tabs before the first tab is
 * clicked.
 */
#include "features/items/CPackageTabPanel.h"

#include "config/ConfItemDigit.h"
#include "config/XmlSheetConfigManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIPackListItemBase.h"
#include "features/shop/ShopDataManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/NewUIRichLabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(CPackageTabPanel, UIPanelBase) {}

namespace {
PackDataManager* Bag() { return Singleton<PackDataManager>::GetInstance(); }
PackHandleManager* Handle() { return Singleton<PackHandleManager>::GetInstance(); }

std::string BagText(ePackStaticKey key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(PackPredefine::BagTexts, ePackStaticKeyName(key));
}

// Replaces each placeholder in the text. The search resumes after the inserted number, so that
// number is not scanned again: with value 250, "Get {value} coins" matches at 4, becomes "Get 250
// coins", and the search goes on from 7.
std::string ReplaceValue(std::string text, std::int64_t value) {
    const std::string placeholder = CPackageTabPanel::ValuePlaceholder, number = std::to_string(value);
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + number.size()))
        text.replace(at, placeholder.size(), number);
    return text;
}

// Accepts an empty reference, so a prefab without one of the optional objects still works.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

// Falls back to the default cell count while there is no current pack, so the grid can be built
// before one exists.
int CPackageTabPanel::GridCount() {
    const PackBase* pack = Bag()->GetCurPack();
    return pack ? pack->get_MaxGridCount() : UIPackListItemBase::DefaultGridCount;
}

void CPackageTabPanel::OnStart() {
    engine::GameObject* go = gameObject();
    list_ = ObjectCommon::GetChildUIListView(go, "List");
    count_ = ObjectCommon::GetChildUILabel(go, "Count");
    redPoint_ = ObjectCommon::GetChild(go, "RedPoint");
    sellBar_ = ObjectCommon::GetNewUIRichLabel(go, "SellBar");
    sellObjects_[0] = ObjectCommon::GetChild(go, "SellMode/A");
    sellObjects_[1] = ObjectCommon::GetChild(go, "SellMode/B");
    normalObjects_[0] = ObjectCommon::GetChild(go, "NormalMode/A");
    normalObjects_[1] = ObjectCommon::GetChild(go, "NormalMode/B");
    packTabs_ = ObjectCommon::GetChildComponent<UITabGroup>(go, "PackTabs");
    if (packTabs_) {
        packTabs_->ClearTabs();
        // The order matters: OnPackTab maps index 0 to the main pack, 1 to the task pack, and 2
        // and 3 to the extra packs.
        for (const char* name : {"PackTabs/Main", "PackTabs/Task", "PackTabs/Extra1", "PackTabs/Extra2"})
            if (UITab* tab = ObjectCommon::GetChildComponent<UITab>(go, name)) packTabs_->AddTab(tab);
        if (!packTabs_->tabList.empty()) firstPackTab_ = packTabs_->tabList.front();
        // Set before OnPackageTabPanelInit below, so that the handler is in place when the first
        // tab is clicked.
        packTabs_->onTabSelected = UITabGroup::TabDelegate([this](int index) { OnPackTab(index); });
    }
    OnPackageTabPanelInit();
    if (list_) list_->totalCount = GridCount();
}

void CPackageTabPanel::OnShow() {
    FlushPackageTabPanel();
    ShowUseItemPanel(false);
    FreshRedPoint();
}

// Later calls find the list empty and skip the grid, since the methods that use it test it first.
void CPackageTabPanel::OnRemove() { list_ = nullptr; }

void CPackageTabPanel::OnPackageTabPanelInit() {
    InitListView();
    if (packTabs_ && firstPackTab_) packTabs_->OnTabClick(firstPackTab_.get());
}

void CPackageTabPanel::InitListView() {
    if (!list_) return;
    // Clearing first keeps a repeated init from adding a second set of cells to the old ones.
    list_->Clear();
    list_->AddItem<UIPackListItemBase>(GridCount(), false);
}

void CPackageTabPanel::FlushPackageTabPanel() {
    // A hidden page is not redrawn; OnShow flushes it again, so changes made meanwhile still
    // appear.
    if (!gameObject()->activeInHierarchy()) return;
    FlushPackage();
    FlushSellPanel();
}

void CPackageTabPanel::FlushPackage() {
    if (!list_) return;
    list_->ChangeAllItem();
    FreshRedPoint();
    SetPackageCount();
}

void CPackageTabPanel::FreshRedPoint() { SetActive(redPoint_, Bag()->IsShowRedpoint()); }

// Items put up for sale no longer count as used while sale mode is on: 30 items with 4 in the sell
// list and a capacity of 100 show as "26/100". Without a current pack the label reads "0/0".
void CPackageTabPanel::SetPackageCount() {
    if (!count_) return;
    std::int32_t used = 0, capacity = 0;
    if (const PackBase* pack = Bag()->GetCurPack()) {
        used = pack->GetPackItemsCount();
        if (Handle()->SellMode) used -= static_cast<std::int32_t>(Handle()->GetSellList().size());
        capacity = pack->get_MaxGridCount();
    }
    count_->set_text(runtime::Format(CountFormat, used, capacity));
}

// Swaps the two button sets so that exactly one is visible, and writes the sale total only while
// selling. A total of zero or less shows the "nothing" text instead of a price.
void CPackageTabPanel::FlushSellPanel() {
    const bool selling = Handle()->SellMode;
    for (auto& object : sellObjects_) SetActive(object, selling);
    for (auto& object : normalObjects_) SetActive(object, !selling);
    if (sellBar_) {
        sellBar_->gameObject()->SetActive(selling);
        if (selling) {
            const std::int32_t price = Handle()->GetSellCount();
            sellBar_->set_text(price > 0 ? ReplaceValue(BagText(ePackStaticKey::SellPrice), price)
                                         : BagText(ePackStaticKey::SellNothing));
        }
    }
    SetPackageCount();
    if (list_) list_->ChangeAllItem();
}

void CPackageTabPanel::OnPackTab(int index) {
    switch (index) {
        case 0: OnClickMainPackTab(); break;
        case 1: OnClickTaskPackTab(); break;
        case 2: OnClickExtraOnePackTab(); break;
        case 3: OnClickExtraTwoPackTab(); break;
        default: break;
    }
}

void CPackageTabPanel::OnClickMainPackTab() {
    Bag()->set_CurPackType(pb::E_PACK_MAIN);
    SetFamilyAndFlushPack();
}

void CPackageTabPanel::OnClickTaskPackTab() {
    Bag()->set_CurPackType(pb::E_PACK_TASK);
    SetFamilyAndFlushPack();
}

void CPackageTabPanel::OnClickExtraOnePackTab() {
    Bag()->set_CurPackType(pb::E_PACK_EXTRA_1);
    SetFamilyAndFlushPack();
}

void CPackageTabPanel::OnClickExtraTwoPackTab() {
    Bag()->set_CurPackType(pb::E_PACK_EXTRA_2);
    SetFamilyAndFlushPack();
}

// Shared last step of the four pack tabs, run after the pack type is set. The sell list and the
// selected position refer to the pack just left, so both are reset before the redraw; otherwise
// the old position would pick an unrelated item in the new pack. Sale mode itself is kept.
void CPackageTabPanel::SetFamilyAndFlushPack() {
    Handle()->ClearSellList();
    Handle()->Position = -1;
    FlushPackageTabPanel();
    if (list_) list_->MoveToStart(true);
    ShowUseItemPanel(false);
}

void CPackageTabPanel::OnSellItem() {
    Handle()->SellMode = true;
    FlushPackageTabPanel();
}

void CPackageTabPanel::OnSubmitSell() { Handle()->SellItem(); }

// The flag and the list are both reset before the flush, which reads them for the buttons, the bar
// and the count.
void CPackageTabPanel::OnCancelSell() {
    Handle()->SellMode = false;
    Handle()->ClearSellList();
    FlushPackageTabPanel();
}

void CPackageTabPanel::OnClickExchangeBtn() {
    Singleton<ShopDataManager>::GetInstance()->OpenShopByConfShopType(ExchangeShopType, 0, 0,
                                                                      PackHandleManager::PackagePanelName);
}

void CPackageTabPanel::OnClickFurnaceBtn() {
    // Hands the selected position to the furnace panel; it is -1 when nothing has been picked
    // since the last tab change.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(FurnacePanelName, true, {}, {runtime::Box(Handle()->Position)});
}

// The first argument is the gem's item id. Without arguments id 0 is looked up, and an id with no
// gem record opens nothing.
void CPackageTabPanel::OnInlayGemClicked(const runtime::BoxArray& args) {
    std::int32_t gemId = 0;
    if (!args.empty()) args.front().TryGet(gemId);
    const auto* gem = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemGem>(gemId, true);
    if (!gem || !gem->item_gem()) return;
    SingleBase<EquipPromoteController>::GetInstance()->OpenGemPanel(gem->item_gem()->gem_type());
}

// Acts only when show is true and the selected position holds an item in the current pack. It is
// static because it reads the managers alone, not the page's widgets.
void CPackageTabPanel::ShowUseItemPanel(bool show) {
    const PackBase* pack = Bag()->GetCurPack();
    if (!pack || !show) return;
    const PackItemPtr item = pack->GetPackItemByPosition(Handle()->Position);
    if (!item) return;
    Singleton<ItemTipsManager>::GetInstance()->ShowItemTipsPanel(item->TplID(), !Handle()->SellMode, false, true,
                                                                 item->Bind());
}

}  // namespace zt
