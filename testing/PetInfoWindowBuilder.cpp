/*
 * Assembles the prefabs of three pet windows and registers them with a UI test fixture. Each
 * builder starts from a root with a UIPanel, fills in the child paths of the matching panel class
 * and adds that class's script last. Install goes through the windows one by one, giving the
 * fixture first a panel row and then the prefab under the same name.
 */
#include "testing/PetInfoWindowBuilder.h"

#include "features/pets/PetPropertyPriviewItem.h"
#include "features/pets/UIPetBianYiPanel.h"
#include "features/pets/UIPetInfoPanel.h"
#include "features/pets/UIPetModifyNamePanel.h"
#include "testing/PrefabParts.h"
#include "testing/UiPanelFixture.h"

namespace zt::testing {

using prefabparts::Button;
using prefabparts::Label;

std::unique_ptr<PrefabBuilder> PetInfoWindowBuilder::InfoPanel() {
    using P = UIPetInfoPanel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    for (const char* button : {P::RenameBtnPath, P::BianYiBtnPath, P::EnergyFaceBtnPath, P::SkinBtnPath, P::FightBtnPath})
        Button(at.At(button));
    // The mutation button has a caption of its own. The caption is created before the UIButton
    // because the button's `label` field refers to it.
    auto caption = at.At(std::string(P::BianYiBtnPath) + "/Label").Add("UILabel");
    at.At(P::BianYiBtnPath).Add("UIButton").Set("label", caption);
    for (const char* label : {P::NameLabelPath, P::PowerLabelPath, P::EnergyLabelPath, P::SkinNameLabelPath, P::FightLabelPath})
        Label(at.At(label));
    for (const char* face : P::FacePaths) at.At(face).Add("UISprite");
    at.At(P::SkinRedPointPath).Add("UISprite");
    // At alone is enough here: the model view needs a node at this path but no widget on it.
    at.At(P::AvatarPath);
    root.Add("UIPetInfoPanel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> PetInfoWindowBuilder::RenamePanel() {
    using P = UIPetModifyNamePanel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    // The input shows its text through this label, so the label is made first and then linked.
    auto typed = at.At(std::string(P::InputPath) + "/Label").Add("UILabel");
    at.At(P::InputPath).Add("UIInput").Set("label", typed);
    Label(at.At(P::CostLabelPath));
    for (const char* button : {P::ConfirmBtnPath, P::CancelBtnPath}) Button(at.At(button));
    root.Add("UIPetModifyNamePanel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> PetInfoWindowBuilder::BianYiPanel() {
    using P = UIPetBianYiPanel;
    using Row = PetPropertyPriviewItem;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    for (const char* button : {P::CloseBtnPath, P::PrevBtnPath, P::NextBtnPath}) Button(at.At(button));
    Label(at.At(P::JieNamePath));
    at.At(P::PageTablePath).Add("UITable");
    at.At(P::AwardTablePath).Add("UITable");
    at.At(P::PropertyGridPath).Add("UIGrid");
    at.At(P::ZizhiGridPath).Add("UIGrid");
    // The award template is a single label, unlike the property row template below, which has
    // several children.
    Label(at.At(P::AwardTemplatePath));
    // The row's own constants are relative to the row, so each is prefixed with the template's
    // path, giving RowTemplatePath + "/" + NameLabelPath for the name.
    const std::string row = P::RowTemplatePath;
    for (const char* label : {Row::NameLabelPath, Row::ValueLabelPath, Row::AddLabelPath}) Label(at.At(row + "/" + label));
    for (const char* sprite : {Row::BackgroundPath, Row::ArrowPath}) at.At(row + "/" + sprite).Add("UISprite");
    at.At(P::PageMarkGridPath).Add("UIGrid");
    Button(at.At(P::PageMarkTemplatePath));
    // The page mark is clickable and also has an on/off state, so the toggle goes on the same node
    // as the button.
    at.At(P::PageMarkTemplatePath).Add("UIToggle");
    root.Add("UIPetBianYiPanel");
    return prefab;
}

void PetInfoWindowBuilder::Install(UiPanelFixture& ui) {
    ui.Panel(UIPetInfoPanel::PanelName, 2);
    // The builder is a temporary that is destroyed at the end of this statement, so the fixture
    // must take what it needs from the prefab during the call.
    ui.Prefab(UIPetInfoPanel::PanelName, *InfoPanel());
    ui.Panel(UIPetModifyNamePanel::PanelName, 4);
    ui.Prefab(UIPetModifyNamePanel::PanelName, *RenamePanel());
    ui.Panel(UIPetBianYiPanel::PanelName, 6);
    ui.Prefab(UIPetBianYiPanel::PanelName, *BianYiPanel());
}

}  // namespace zt::testing
