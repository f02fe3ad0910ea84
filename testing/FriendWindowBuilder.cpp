/*
 * Builds the friend window and the invitation panel as prefabs for tests. RowList makes the
 * scrolling list that all of them share, so a child added to its row appears in the three pages
 * and in the invitation panel alike. The friend window binds its parts to fields of its component,
 * so those parts are made first and their handles kept.
 */
#include "testing/FriendWindowBuilder.h"

#include "features/social/UIFriendPanel.h"
#include "testing/PrefabParts.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt::testing {

namespace {

// A vertical list of up to ten rows over one template holding every row's children.
PrefabComponentHandle RowList(PrefabNode& list) {
    // The template is inactive, so it does not show as a row of its own.
    PrefabNode& row = list.Child("Row").Active(false);
    // The clip range is a centre and a size: centre y -500 with height 1000 covers 0 down to
    // -1000, so the visible area hangs from the list's own origin. The width of 300 reaches 150 to
    // each side.
    list.Add("UIPanel")
        .Set("mClipping", static_cast<int>(UIPanel::SoftClip))
        .Set("mClipRange", engine::Vector4(0.0f, -500.0f, 300.0f, 1000.0f));
    list.Add("UIScrollView").Set("movement", static_cast<int>(UIScrollView::Vertical));
    for (const char* label : {"Name", "Guild", "Level", "FriendLevel", "Relationship", "Online", "City", "Power"})
        prefabparts::Label(row.Child(label));
    row.Child("Constellation").Add("UISprite");
    for (const char* button : {"Options", "Chat", "Delete", "Add", "Agree", "Ignore"}) prefabparts::Button(row.Child(button));
    return list.Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 10).Set("maxPerLine", 1);
}

}  // namespace

std::unique_ptr<PrefabBuilder> FriendWindowPrefab() {
    auto prefab = std::make_unique<PrefabBuilder>(UIFriendPanel::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNode& friendPage = root.Child("FriendPage");
    PrefabNode& rolePage = root.Child("RolePage");
    PrefabNode& blackPage = root.Child("BlackPage");
    // The returned handle is the UIListView component, not the node, and is what the list view
    // fields below are set to.
    auto friendList = RowList(friendPage.Child("List"));
    auto roleList = RowList(rolePage.Child("List"));
    auto blackList = RowList(blackPage.Child("List"));
    auto tab = [&](const char* name) { return root.Child(name).Add("UITab"); };
    auto friendTab = tab("FriendTab");
    auto addTab = tab("AddTab");
    auto blackTab = tab("BlackTab");
    auto search = root.Child("Search").Add("UIInput");
    auto label = [&](const char* name) { return root.Child(name).Add("UILabel").Set("mWidth", 400).Set("mHeight", 40); };
    auto friendCount = label("FriendCount");
    auto blackCount = label("BlackCount");
    // Bare nodes, bound below as one list in the order mark1, mark2.
    PrefabNode& mark1 = root.Child("Mark1");
    PrefabNode& mark2 = root.Child("Mark2");
    root.Add("UIFriendPanel")
        .Set("friendPage", friendPage)
        .Set("rolePage", rolePage)
        .Set("blackPage", blackPage)
        .Set("friendListView", friendList)
        .Set("roleListView", roleList)
        .Set("blackListView", blackList)
        .Set("friendTab", friendTab)
        .Set("addTab", addTab)
        .Set("blackTab", blackTab)
        .Set("searchInput", search)
        .Set("friendCountLabel", friendCount)
        .Set("blackCountLabel", blackCount)
        .Set("indicators", PrefabValue::List({mark1, mark2}));
    return prefab;
}

std::unique_ptr<PrefabBuilder> FriendQuestPanelPrefab() {
    auto prefab = std::make_unique<PrefabBuilder>(UIFriendPanel::QuestPanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    // Nothing is bound to the panel's fields here; the list is placed under the name the panel
    // class itself gives, and the returned handle is not needed.
    RowList(root.Child(UIFriendQuestPanel::ListPath));
    root.Add("UIFriendQuestPanel");
    return prefab;
}

}  // namespace zt::testing
