/*
 * Builds the bag window, the item tips windows and the item paths window as object trees, and
 * supplies the configuration their scripts read. ItemSlot and ListView are the shared pieces: each
 * window nests slots and lists made by them, then adds its own labels, buttons and marks. Install
 * registers the four windows with the UI fixture. The tips-button and item-class functions instead
 * add serialized objects to an ItemFixtureBuilder, so they have to run before that builder's own
 * Install writes the files.
 */
#include "testing/ItemWindowFixture.h"

#include "config/records/common_tips.pb.h"
#include "config/records/item_digit.pb.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackPredefine.h"
#include "testing/AttributePageBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt::testing {

namespace {
// Members that are texts; the others are pictures.
bool IsLabel(int id) { return id == 3 || id == 4 || id == 7 || id == 19 || id == 25; }

// A list view showing every row at once: rows of 100 × 100, `perLine` per line.
PrefabNode& ListView(PrefabNode& node, const std::string& rowScript, int maxInstance, int perLine, int height) {
    // The row is the inactive template. It is returned by reference, so callers go on adding
    // children to the same node after the list already points to it.
    PrefabNode& row = node.Child("Row").Active(false);
    row.Add(rowScript);
    // The clip area starts at y 0 and reaches down by the height: five per line and a height of
    // 300 give centre -150, width 500 and height 300. The height must cover the lines of
    // maxInstance rows, or some of them fall outside the area.
    node.Add("UIPanel")
        .Set("mClipping", static_cast<int>(UIPanel::SoftClip))
        .Set("mClipRange", engine::Vector4(0.0f, -static_cast<float>(height) / 2.0f, 100.0f * perLine, static_cast<float>(height)));
    node.Add("UIScrollView").Set("movement", static_cast<int>(UIScrollView::Vertical));
    node.Add("UIListView").Set("itemTemplate", row).Set("maxInstance", maxInstance).Set("maxPerLine", perLine);
    return row;
}

void Label(PrefabNode& node) { node.Add("UILabel").Set("mWidth", 200).Set("mHeight", 40); }
}  // namespace

void ItemWindowFixture::ItemSlot(PrefabNode& node, bool needButton, bool needShowTips, bool showFullTips,
                                 bool rowMarks) {
    auto button = node.Add("UIButton");
    node.Add("BoxCollider");
    std::vector<PrefabValue> members;
    // Members are named after their ids, "M0" to "M25", and start inactive. Ids 13 to 16 are left
    // out unless rowMarks is set, so a slot has 22 members by default and 26 with the marks.
    for (int id = 0; id <= 25; ++id) {
        if (id > 12 && id < 17 && !rowMarks) continue;
        PrefabNode& member = node.Child(std::string("M").append(std::to_string(id))).Active(false);
        if (IsLabel(id)) {
            auto label = member.Add("UILabel");
            // The kind must agree with the widget: 2 goes with a label and 0 with a sprite. A new
            // text member therefore has to be added to IsLabel as well.
            members.push_back(PrefabValue::Record({{"id", id}, {"kind", 2}, {"widget", label}}));
            continue;
        }
        auto sprite = member.Add("UISprite");
        // Member 0 carries a 60 by 60 texture beside its sprite, yet the record names the sprite
        // as its widget.
        if (id == 0) member.Add("UITexture").Set("mWidth", 60).Set("mHeight", 60);
        members.push_back(PrefabValue::Record({{"id", id}, {"kind", 0}, {"widget", sprite}}));
    }
    // The button and collider exist on each slot; needButton is handed to the script as a flag and
    // does not change the tree.
    node.Add("UIItemNormalScr")
        .Set("m_itemMembers", PrefabValue::List(members))
        .Set("m_button", button)
        .Set("m_needButton", needButton)
        .Set("m_needShowTips", needShowTips)
        .Set("m_showFullTips", showFullTips);
}

std::unique_ptr<PrefabBuilder> ItemWindowFixture::PackagePanel(int cells) {
    auto prefab = std::make_unique<PrefabBuilder>(PackHandleManager::PackagePanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    root.Add("CPackagePanel");
    Label(root.Child("Resonance").Child("Level"));
    Label(root.Child("Resonance").Child("Count"));
    Label(root.Child("Power"));
    PrefabNode& tabs = root.Child("Tabs");
    // With callOnStart off, the group does not report a tab on start, so a test sees tab callbacks
    // from its own actions.
    tabs.Add("UITabGroup").Set("callOnStart", false);
    tabs.Child("Bag").Add("UITab");
    tabs.Child("Attribute").Add("UITab");
    root.Child("Avatar");
    PrefabNode& equip = root.Child("Equip");
    // Equipment slots count from 1, so the names run from "Slot1" to "Slot10".
    for (int i = 1; i <= 10; ++i) ItemSlot(equip.Child("Slot" + std::to_string(i)), true);
    PrefabNode& page = root.Child("BagPage");
    page.Add("CPackageTabPanel");
    // The height rounds the cell count up to full lines of five: 12 cells give (12 + 4) / 5 = 3
    // lines and 300, while 10 cells give 2 lines and 200. The list thus keeps as many instances as
    // there are cells in view.
    PrefabNode& cell = ListView(page.Child("List"), "UIPackListItemBase", cells, 5, 100 * ((cells + 4) / 5));
    // The slot sits below the row, which carries the list item script, so it is built without
    // needing its own button.
    ItemSlot(cell.Child("Slot"), false);
    cell.Child("New").Active(false);
    Label(page.Child("Count"));
    PrefabNode& packTabs = page.Child("PackTabs");
    packTabs.Add("UITabGroup").Set("callOnStart", false);
    for (const char* name : {"Main", "Task", "Extra1", "Extra2"}) packTabs.Child(name).Add("UITab");
    page.Child("RedPoint").Active(false);
    page.Child("SellBar").Add("NewUIRichLabel");
    for (const char* mode : {"SellMode", "NormalMode"})
        for (const char* name : {"A", "B"}) page.Child(mode).Child(name);
    AttributePage(root.Child("AttributePage"));
    return prefab;
}

std::unique_ptr<PrefabBuilder> ItemWindowFixture::ItemTipsPanel() {
    auto prefab = std::make_unique<PrefabBuilder>(ItemTipsManager::ItemTipsPanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    root.Add("CItemTipsPanel");
    // Two scripts share this root: one for the tips and one for the ways to get more of the item,
    // whose list is the DropOut child.
    root.Add("CItemGetMoreTipsPanel");
    PrefabNode& window = root.Child("Window");
    PrefabNode& info = window.Child("Info");
    info.Add("CItemTipsInfoPanel");
    ItemSlot(info.Child("Slot"), false);
    for (const char* name : {"Name", "Type", "Level", "Des"}) Label(info.Child(name));
    info.Child("Quality").Add("UISprite");
    info.Child("Normal");
    info.Child("Equip");
    Label(window.Child("Price"));
    window.Child("Buttons").Add("UIGrid");
    // The button template stays outside the Buttons grid and inactive, so the grid holds no entry
    // until buttons are made from it.
    PrefabNode& button = window.Child("ButtonTemplate").Active(false);
    button.Add("UIButton");
    button.Add("BoxCollider");
    button.Add("CItemTipsBtn");
    Label(button.Child("Label"));
    button.Child("Sprite").Add("UISprite");
    window.Child("Normal");
    window.Child("Equip");
    Label(window.Child("Bind"));
    // DropOut starts hidden, so the window opens with the tips alone. Its list has room for ten
    // rows of 100, hence the height of 1000.
    PrefabNode& dropOut = root.Child("DropOut").Active(false);
    PrefabNode& row = ListView(dropOut.Child("List"), "CItemTipsDropOutItem", 10, 1, 1000);
    row.Add("BoxCollider");
    Label(row.Child("Label"));
    Label(dropOut.Child("Caption"));
    dropOut.Child("Quality").Add("UISprite");
    return prefab;
}

std::unique_ptr<PrefabBuilder> ItemWindowFixture::SmallTipsPanel() {
    auto prefab = std::make_unique<PrefabBuilder>(ItemTipsManager::SmallTipsPanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    root.Add("CItemSmallTipsPanel");
    // The tag goes on Window, not on the root, and comes from the manager's own constant, so a
    // lookup by tag lands on the visible part.
    PrefabNode& window = root.Child("Window").Tag(ItemTipsManager::TipsTag);
    PrefabNode& info = window.Child("Info");
    info.Add("CItemTipsInfoPanel");
    ItemSlot(info.Child("Slot"), false);
    for (const char* name : {"Name", "Type", "Level", "Des"}) Label(info.Child(name));
    // Background and Area have fixed sizes, so positions worked out from them can be predicted: a
    // 200 by 100 window inside 1000 by 600 leaves 800 by 500 to move in.
    window.Child("Background").Add("UISprite").Set("mWidth", 200).Set("mHeight", 100);
    root.Child("Area").Add("UISprite").Set("mWidth", 1000).Set("mHeight", 600);
    return prefab;
}

std::unique_ptr<PrefabBuilder> ItemWindowFixture::ItemPathsPanel() {
    auto prefab = std::make_unique<PrefabBuilder>(ItemTipsManager::ItemPathsPanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    root.Add("UIitem_paths_panel");
    // The rows use the same script, collider and label as the drop-out list of the tips window, so
    // a change to what that script needs must be made in both.
    PrefabNode& row = ListView(root.Child("List"), "CItemTipsDropOutItem", 10, 1, 1000);
    row.Add("BoxCollider");
    Label(row.Child("Label"));
    root.Child("Exit").Add("UIButton");
    return prefab;
}

void ItemWindowFixture::Install(UiPanelFixture& ui) {
    // Each window is registered as a panel and as a prefab under the same constant. The bag window
    // is built with the default number of cells; a test that needs another number registers its
    // own PackagePanel.
    ui.Panel(PackHandleManager::PackagePanelName, 2);
    ui.Prefab(PackHandleManager::PackagePanelName, *PackagePanel());
    ui.Panel(ItemTipsManager::ItemTipsPanelName, 3);
    ui.Prefab(ItemTipsManager::ItemTipsPanelName, *ItemTipsPanel());
    ui.Panel(ItemTipsManager::SmallTipsPanelName, 3);
    ui.Prefab(ItemTipsManager::SmallTipsPanelName, *SmallTipsPanel());
    ui.Panel(ItemTipsManager::ItemPathsPanelName, 3);
    ui.Prefab(ItemTipsManager::ItemPathsPanelName, *ItemPathsPanel());
}

void ItemWindowFixture::TipsButtons(ItemFixtureBuilder& items, const std::vector<TipsKey>& keys,
                                    const std::vector<TipsButton>& buttons) {
    // The object has two lists. The details describe each button once, by type; the key entries
    // then name button types for an item's tipsButton key. A type string must be spelled alike in
    // both, and nothing here checks that a named type has a detail.
    cfg::ConfCommonTips tips;
    for (const TipsButton& b : buttons) {
        cfg::ConfButtonDetail* detail = tips.mutable_button_detail_list()->add_button_detail();
        detail->set_type(b.type);
        detail->set_desc(b.caption);
        // Empty parameters are left unset, so a reader can tell them from parameters that were
        // given.
        if (!b.param1.empty()) detail->set_param1(b.param1);
        if (!b.param2.empty()) detail->set_param2(b.param2);
    }
    for (const TipsKey& k : keys) {
        cfg::ConfButtonInfoList* info = tips.mutable_button_list()->add_button_info_list();
        info->set_key(k.key);
        for (const std::string& type : k.types) info->add_button_type()->set_value(type);
    }
    // This just queues the object. Calling the function twice would add two objects of the same
    // name, so pass all keys and buttons in one call.
    items.Object(ItemTipsManager::CommonTipsName, "ConfCommonTips", tips.SerializeAsString());
}

void ItemWindowFixture::ItemClasses(ItemFixtureBuilder& items) {
    static constexpr const char* Codes[] = {"ffffff", "00ff00", "0000ff", "a020f0", "ff8000", "ff0000"};
    cfg::ConfItemClass classes;
    classes.mutable_item_icon_info()->set_un_bind_icon("unbind");
    classes.mutable_item_icon_info()->set_green_arrow("green");
    classes.mutable_item_icon_info()->set_yellow_arrow("yellow");
    // Entry q belongs to colour q, so entry 2 has "frame2", "bg2", "frame2b", "bg2b" and 0000ff.
    // The loop limit must match the length of Codes: a larger limit would read past the array, and
    // a smaller one would drop classes.
    for (int q = 0; q < 6; ++q) {
        cfg::ConfItemClassInfo* info = classes.add_item_class_infos();
        info->set_icon_frame("frame" + std::to_string(q));
        info->set_icon_bg("bg" + std::to_string(q));
        info->set_icon_frame1("frame" + std::to_string(q) + "b");
        info->set_icon_bg1("bg" + std::to_string(q) + "b");
        info->set_color_code(Codes[q]);
    }
    items.Object(PackPredefine::ItemClassName, "ConfItemClass", classes.SerializeAsString());
}

void ItemWindowFixture::DefaultTipsButtons(ItemFixtureBuilder& items) {
    // The key names CommonUse before Sell, while the details come in the opposite order. The two
    // are tied by type and not by position, so the order of the details does not have to follow
    // the key.
    TipsButtons(items, {{PotionTipsKey, {PackHandleManager::ButtonType::CommonUse, PackHandleManager::ButtonType::Sell}}},
                {{PackHandleManager::ButtonType::Sell, "Sell"}, {PackHandleManager::ButtonType::CommonUse, "Use"}});
}

}  // namespace zt::testing
