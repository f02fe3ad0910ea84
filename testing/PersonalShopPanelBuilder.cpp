/*
 * Lays out the personal shop's buy-side windows as live object trees for tests. Each method takes
 * a root, creates the children named by the panel class's path constants and attaches the widgets
 * the panel works with. The small helpers cover what repeats: labels, item slots and lists with a
 * row template. The panel scripts themselves are not added, so a caller attaches one once the tree
 * stands.
 */
#include "testing/PersonalShopPanelBuilder.h"

#include <string>

#include "features/items/UIItemNormalScr.h"
#include "features/shop/CPersonalBuyShopPanel.h"
#include "features/shop/CPersonalSellShopPanel.h"
#include "features/shop/UIPersonalShopBuyItemPanel.h"
#include "features/shop/UIPersonalShopPanel.h"
#include "features/shop/UIPersonalShopSearchPanel.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/TweenRotation.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIToggle.h"
#include "testing/ItemWindowFixture.h"
#include "testing/ObjectTree.h"
#include "testing/PrefabBuilder.h"
#include "testing/TreeViewBuilder.h"
#include "ui/UIListView.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt::testing {

namespace {

std::string Join(const char* a, const char* b) { return std::string(a) + "/" + b; }

// An item slot with its numbered members, as the item windows build it.
void Slot(engine::GameObject* parent, const char* name) {
    // The shared slot layout works on prefab nodes while this code builds live objects, so the
    // slot is made as a prefab, instantiated under the parent and renamed. The name is set whole
    // and not split at '/', unlike the paths given to EnsureChild.
    PrefabBuilder prefab("Slot");
    ItemWindowFixture::ItemSlot(prefab.root(), false);
    engine::Instantiate(prefab.Make(), parent->transform())->SetName(name);
}

void Labels(engine::GameObject* root, std::initializer_list<const char*> paths) {
    for (const char* path : paths) EnsureChild(root, path)->AddComponent<UILabel>();
}

// A list whose inactive row template carries `build`'s children.
template <class Build>
UIListView* List(engine::GameObject* root, const char* path, Build build) {
    engine::GameObject* object = EnsureChild(root, path);
    object->AddComponent<UIScrollView>();
    auto* list = object->AddComponent<UIListView>();
    list->maxInstance = 20;
    engine::GameObject* row = EnsureChild(object, "Row");
    // The callback fills the row before it is switched off and handed over as template, so the
    // template is complete and does not show as a row of its own.
    build(row);
    row->SetActive(false);
    list->itemTemplate = row;
    return list;
}

}  // namespace

void PersonalShopPanelBuilder::ShopPanel(engine::GameObject* root) {
    using P = UIPersonalShopPanel;
    using B = CPersonalBuyShopPanel;
    // These paths get bare objects, as do the close, search and dialog buttons further down; no
    // button widget is attached here.
    EnsureChild(root, P::CurrencyPath);
    EnsureChild(root, P::SellViewPath);
    EnsureChild(root, P::ClosePath);
    EnsureChild(root, P::TabGroupPath)->AddComponent<UITabGroup>();
    for (const char* tab : {P::BuyTabPath, P::SellTabPath}) EnsureChild(root, tab)->AddComponent<UITab>();

    // The paths of the buy view's class count from this object and not from the panel's root, so
    // they are all resolved below `buy`.
    engine::GameObject* buy = EnsureChild(root, P::BuyViewPath);
    TreeViewBuilder::Build(EnsureChild(buy, B::TreePath));
    List(buy, B::ItemListPath, [](engine::GameObject* row) {
        Labels(row, {UIPersonalShopItemGather::NamePath, UIPersonalShopItemGather::CountPath});
        Slot(row, UIPersonalShopItemGather::SlotPath);
        EnsureChild(row, UIPersonalShopItemGather::ButtonPath);
    });
    List(buy, B::ListingListPath, [](engine::GameObject* row) {
        Labels(row, {UIPersonalShopItem::NamePath, UIPersonalShopItem::PricePath});
        Slot(row, UIPersonalShopItem::SlotPath);
        EnsureChild(row, UIPersonalShopItem::BuyPath);
    });
    // The popup list sits on a child of each filter box. EnsureChild splits the joined path at '/'
    // and creates the box on the way if it does not exist yet.
    for (const char* box : {B::OccupationPath, B::ClassPath, B::LevelPath})
        EnsureChild(buy, Join(box, B::FilterListName))->AddComponent<UIPopupList>();
    EnsureChild(buy, B::SortTabsPath)->AddComponent<UITabGroup>();
    for (const char* tab : {B::PriceTabPath, B::PowerTabPath}) {
        EnsureChild(buy, tab)->AddComponent<UITab>();
        // The arrow hangs below its own tab and gets a tween ending at a half turn about z, with a
        // duration of 0.2. The start rotation keeps the widget's default.
        auto* arrow = EnsureChild(buy, Join(tab, B::ArrowName))->AddComponent<TweenRotation>();
        arrow->to = engine::Vector3(0.0f, 0.0f, 180.0f);
        arrow->duration = 0.2f;
    }
    EnsureChild(buy, B::SearchPath);
    EnsureChild(buy, B::InStockPath)->AddComponent<UIToggle>();
}

void PersonalShopPanelBuilder::BuyDialog(engine::GameObject* root) {
    using D = UIPersonalShopBuyItemPanel;
    Slot(root, D::SlotPath);
    Labels(root, {D::NamePath, D::OwnedPath, D::CostPath});
    // The count is an input field, so it is kept apart from the plain labels above.
    EnsureChild(root, D::CountPath)->AddComponent<UIInput>();
    for (const char* button : {D::ClosePath, D::BuyPath, D::MinPath, D::MaxPath, D::IncreasePath, D::ReducePath})
        EnsureChild(root, button);
}

void PersonalShopPanelBuilder::SearchPanel(engine::GameObject* root) {
    using S = UIPersonalShopSearchPanel;
    EnsureChild(root, S::ExitPath);
    EnsureChild(root, S::InputPath)->AddComponent<UIInput>();
    // A result row needs nothing but its one label.
    List(root, S::ListPath, [](engine::GameObject* row) { Labels(row, {UITradeDetailItem::LabelPath}); });
}

}  // namespace zt::testing
