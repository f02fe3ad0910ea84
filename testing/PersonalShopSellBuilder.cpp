/*
 * Builds the sell side of the personal shop as prefabs: the sell view, the listing dialog and the
 * advertise dialog. Each function places widgets at the child paths its panel class declares and
 * adds the panel script to the root last. The sell view's parts are a separate function working on
 * any node, so they can stand alone in their own prefab or be placed inside the shop panel.
 */
#include "testing/PersonalShopSellBuilder.h"

#include <string>

#include "features/shop/CPersonalSellShopPanel.h"
#include "features/shop/UIPersonalShopADPanel.h"
#include "features/shop/UIPersonalShopSellItemPanel.h"
#include "platform/engine/Vector4.h"
#include "testing/ItemWindowFixture.h"
#include "testing/PrefabParts.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt::testing {

namespace {

// A clipped vertical list with room for `rows` rows of 100 at once.
PrefabNode& ListView(PrefabNode& node, const std::string& rowScript, int rows) {
    // The row is returned by reference so that the caller can add its children after the list is
    // set up; it stays inactive because it serves only as the template.
    PrefabNode& row = node.Child("Row").Active(false);
    row.Add(rowScript);
    const float height = 100.0f * static_cast<float>(rows);
    // The clip range is centre x, centre y, width and height. With 20 rows the height is 2000 and
    // the centre y is -1000, so the region runs from 0 down to -2000.
    node.Add("UIPanel")
        .Set("mClipping", static_cast<int>(UIPanel::SoftClip))
        .Set("mClipRange", engine::Vector4(0.0f, -height / 2.0f, 400.0f, height));
    node.Add("UIScrollView").Set("movement", static_cast<int>(UIScrollView::Vertical));
    node.Add("UIListView").Set("itemTemplate", row).Set("maxInstance", rows);
    return row;
}

void Input(PrefabNodePaths& paths, const std::string& path) {
    // The label comes first because the input's `label` field has to refer to an existing
    // component.
    auto label = paths.At(path + "/Label").Add("UILabel");
    paths.At(path).Add("UIInput").Set("label", label);
}

}  // namespace

void PersonalSellViewParts(PrefabNode& node) {
    using V = CPersonalSellShopPanel;
    PrefabNodePaths paths(node);
    PrefabNode& bagRow = ListView(paths.At(V::BagListPath), "UIPersonalShopItemBase", 20);
    PrefabNode& bagSlot = bagRow.Child(UIPersonalShopItemBase::SlotPath);
    ItemWindowFixture::ItemSlot(bagSlot, false);
    using R = UISelledItemBase;
    PrefabNode& listingRow = ListView(paths.At(V::ListingListPath), "UISelledItemBase", 20);
    // The listing row's paths are relative to the row, so they need a path helper rooted there and
    // not at the view.
    PrefabNodePaths row(listingRow);
    prefabparts::Button(row.At(R::AdvertPath));
    prefabparts::Button(row.At(R::SelectPath));
    prefabparts::Label(row.At(R::NamePath));
    prefabparts::Label(row.At(R::PricePath));
    ItemWindowFixture::ItemSlot(row.At(R::SlotPath), false);
    row.At(R::TimeOutPath).Add("UISprite");
    paths.At(V::NothingToSellPath).Add("UISprite");
    paths.At(V::NoListingPath).Add("UISprite");
    prefabparts::Label(paths.At(V::CountLabelPath));
    node.Add("CPersonalSellShopPanel");
}

std::unique_ptr<PrefabBuilder> PersonalSellViewPrefab() {
    auto prefab = std::make_unique<PrefabBuilder>("SellView");
    PersonalSellViewParts(prefab->root());
    return prefab;
}

std::unique_ptr<PrefabBuilder> PersonalShopSellItemPanelPrefab() {
    using P = UIPersonalShopSellItemPanel;
    // The nodes are reached by reference through the builder, so they can be used only while the
    // returned pointer keeps it alive.
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    Input(paths, P::PriceInputPath);
    Input(paths, P::CountInputPath);
    ItemWindowFixture::ItemSlot(paths.At(P::SlotPath), false);
    for (const char* label : {P::NamePath, P::GuidePricePath, P::TotalPath, P::CostPath, P::EndTimePath})
        prefabparts::Label(paths.At(label));
    // The no-guide hint is a sprite of its own beside the guide price label, so the two can be
    // shown separately.
    paths.At(P::NoGuidePath).Add("UISprite");
    for (const char* button : {P::ClosePath, P::TradePath, P::ReTradePath, P::SoldOutPath, P::PriceAddPath,
                               P::PriceReducePath, P::CountAddPath, P::CountReducePath})
        prefabparts::Button(paths.At(button));
    root.Add("UIPersonalShopSellItemPanel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> PersonalShopADPanelPrefab() {
    using P = UIPersonalShopADPanel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    prefabparts::Button(paths.At(P::ClosePath));
    prefabparts::Button(paths.At(P::OkPath));
    for (const char* toggle : {P::WorldPath, P::CampPath, P::GuildPath, P::FriendPath}) {
        prefabparts::Button(paths.At(toggle));
        // Button and toggle belong on one object; this relies on At giving back the same node for
        // a repeated path.
        paths.At(toggle).Add("UIToggle");
    }
    root.Add("UIPersonalShopADPanel");
    return prefab;
}

}  // namespace zt::testing
