/*
 * Builds the object trees of the role creation and role selection screens in code, as prefabs.
 * Each function starts from a root node, adds the panel class to it, grows the children by path
 * and hands the finished builder to the caller. Paths taken from the panel class's constants
 * follow a change made there; those spelled as literals, such as "Roles/Role", do not.
 */
#include "testing/RoleScreensBuilder.h"

#include <string>
#include <vector>

#include "login/role/UISelectPlayer.h"
#include "login/role/UIpcp_charcreate_panel.h"
#include "ui/widgets/UILabel.h"

namespace zt::testing {

namespace {

void AddLabel(PrefabNode& node) {
    node.Add("UILabel").Set("mOverflow", static_cast<int>(UILabel::ResizeFreely));
}

}  // namespace

std::unique_ptr<PrefabBuilder> RoleScreensBuilder::CreatePanel(const char* name) {
    using P = UIpcp_charcreate_panel;
    auto prefab = std::make_unique<PrefabBuilder>(name);
    PrefabNode& root = prefab->root();
    PrefabNodePaths tree(root);
    // The node argument is ignored: a path is resolved from the root through the shared tree,
    // whichever node is passed.
    auto At = [&tree](PrefabNode&, const std::string& path) -> PrefabNode& { return tree.At(path); };
    root.Add("UIpcp_charcreate_panel");
    root.Add("UIPanel");
    for (const char* path : {P::TitlePath, P::ContentPath, P::StarSignNamePath, P::StarSignPeriodPath})
        AddLabel(At(root, path));
    // Stars are numbered from 1, while the sex and occupation tabs below start at 0.
    for (int k = 1; k <= P::Stars; ++k) At(root, "Desc/Star" + std::to_string(k)).Add("UISprite");
    for (int i = 0; i < P::SexTabs; ++i) At(root, "Sex/Sex" + std::to_string(i)).Add("UITab");
    for (int i = 0; i < P::OccupationTabs; ++i) At(root, "Occupation/Occ" + std::to_string(i)).Add("UITab");
    for (const char* button : {P::ReturnPath, P::EnterPath, P::RandomPath, P::StarSignIconPath}) {
        At(root, button).Add("UIButton");
        At(root, button).Add("BoxCollider");
    }
    // The loop above already made this path a button with a collider; the sprite joins them.
    At(root, P::StarSignIconPath).Add("UISprite");
    PrefabNode& input = At(root, P::NameInputPath);
    input.Add("UIInput");
    // The parts get no component here; At is called only for the nodes themselves.
    for (const char* part : P::PartPaths) At(root, part);
    return prefab;
}

std::unique_ptr<PrefabBuilder> RoleScreensBuilder::SelectPanel(const char* name) {
    using P = UISelectPlayer;
    auto prefab = std::make_unique<PrefabBuilder>(name);
    PrefabNode& root = prefab->root();
    PrefabNodePaths tree(root);
    auto At = [&tree](PrefabNode&, const std::string& path) -> PrefabNode& { return tree.At(path); };
    // The component is kept because its fields refer to nodes built further down.
    auto panel = root.Add("UISelectPlayer");
    root.Add("UIPanel");
    std::vector<PrefabValue> rows, empties, shows;
    // Slot 0 yields Roles/Role0, Rows/Row0 and Empty0; appending in slot order makes a list index
    // equal its slot.
    for (int slot = 0; slot < P::SlotCount; ++slot) {
        PrefabNode& tab = At(root, "Roles/Role" + std::to_string(slot));
        tab.Add("UITab");
        AddLabel(tab.Child(P::NameLabelPath));
        AddLabel(tab.Child(P::DeleteTimeLabelPath));
        tab.Child(P::FirstIconPath).Add("UISprite");
        tab.Child(P::SecondIconPath).Add("UISprite");
        rows.emplace_back(At(root, "Rows/Row" + std::to_string(slot)));
        empties.emplace_back(At(root, "Empty" + std::to_string(slot)));
    }
    // Show0 to Show5 give six entries, so the index in the list is the occupation number itself, 0
    // included.
    for (int occupation = 0; occupation <= 5; ++occupation) shows.emplace_back(At(root, "Show" + std::to_string(occupation)));
    for (const char* button : {P::EnterPath, P::CreatePath, P::BackPath, P::DeletePath, P::CancelDeletePath}) {
        At(root, button).Add("UIButton");
        At(root, button).Add("BoxCollider");
    }
    PrefabNode& cancel = At(root, P::CancelDeletePath);
    panel.Set("roleRows", PrefabValue::List(rows))
        .Set("emptySlots", PrefabValue::List(empties))
        .Set("occupationShows", PrefabValue::List(shows))
        .Set("cancelDeleteObj", cancel);
    return prefab;
}

}  // namespace zt::testing
