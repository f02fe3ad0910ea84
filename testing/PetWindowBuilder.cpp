#include "testing/PetWindowBuilder.h"

#include <string>

#include "features/pets/PetPropertyPriviewItem.h"
#include "features/pets/PetPropertyTabItem.h"
#include "features/pets/UIPetDuanPriviewPanel.h"
#include "features/pets/UIPetAttrPanel.h"
#include "features/pets/UIPetTrainPanel.h"
#include "features/pets/UIPetWashPanel.h"
#include "features/pets/UIpet_panel.h"
#include "features/pets/UserPetMgr.h"
#include "testing/ItemWindowFixture.h"
#include "testing/PrefabParts.h"
#include "testing/UiPanelFixture.h"

namespace zt::testing {

using prefabparts::Button;
using prefabparts::CurrencyNode;
using prefabparts::Label;

std::unique_ptr<PrefabBuilder> PetWindowBuilder::Frame() {
    using P = UIpet_panel;
    // The frame takes its name from UserPetMgr, not from UIpet_panel, and InstallFrame has to
    // register it under that same name.
    auto prefab = std::make_unique<PrefabBuilder>(UserPetMgr::PetPanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    Button(at.At(P::CloseButtonPath));
    at.At(P::TabGroupPath).Add("UITabGroup").Set("callOnStart", false);
    // Both lookups of a tab path return one node, so the button parts and the UITab end up
    // together on it.
    for (const char* tab : {P::PropertyTabPath, P::WashTabPath, P::TrainTabPath, P::SkillTabPath}) {
        Button(at.At(tab));
        at.At(tab).Add("UITab");
    }
    for (const char* red : {P::WashRedPath, P::TrainRedPath, P::SkillRedPath}) at.At(red).Add("UISprite");
    root.Add("UIpet_panel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> PetWindowBuilder::WashPanel() {
    using P = UIPetWashPanel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    for (const char* button : {P::HelpButtonPath, P::SaveButtonPath, P::WashButtonPath}) Button(at.At(button));
    Label(at.At(P::PowerLabelPath));
    for (const char* sprite : {P::PowerUpPath, P::PowerDownPath, P::RedPointPath}) at.At(sprite).Add("UISprite");
    at.At(P::GridPath).Add("UIGrid");
    PrefabNode& row = at.At(P::TemplatePath);
    // The template node is itself a label; its value, bar and arrows hang below it.
    Label(row);
    // A second map with the row as its root, so paths are relative to the row. The two maps do not
    // share what they have seen: asking the outer map for one of these children by its full path
    // would create a duplicate.
    PrefabNodePaths rowAt(row);
    Label(rowAt.At(PetTrainZizhiTemplate::ValueLabelPath));
    rowAt.At(PetTrainZizhiTemplate::BarPath).Add("UIProgressBar");
    for (const char* sprite : {PetTrainZizhiTemplate::ForegroundPath, PetTrainZizhiTemplate::FullForegroundPath,
                               PetTrainZizhiTemplate::UpArrowPath, PetTrainZizhiTemplate::DownArrowPath})
        rowAt.At(sprite).Add("UISprite");
    ItemWindowFixture::ItemSlot(at.At(P::CostItemPath), false);
    CurrencyNode(at.At(P::CurrencyPath));
    root.Add("UIPetWashPanel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> PetWindowBuilder::TrainPanel() {
    using P = UIPetTrainPanel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    for (const char* button : {P::HelpButtonPath, P::TrainButtonPath, P::PreviewButtonPath}) Button(at.At(button));
    for (const char* label : {P::CurrentLabelPath, P::TargetLabelPath, P::ChanceLabelPath, P::DescLabelPath})
        Label(at.At(label));
    at.At(P::RedPointPath).Add("UISprite");
    at.At(P::GridPath).Add("UIGrid");
    ItemWindowFixture::ItemSlot(at.At(P::TemplatePath), false);
    CurrencyNode(at.At(P::CurrencyPath));
    root.Add("UIPetTrainPanel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> PetWindowBuilder::AttrPanel() {
    using P = UIPetAttrPanel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    for (const char* label : {P::LevelLabelPath, P::ExpLabelPath, P::TipLabelPath}) Label(at.At(label));
    at.At(P::ExpBarPath).Add("UIProgressBar");
    for (const char* button : {P::ExpButtonPath, P::HelpButtonPath}) Button(at.At(button));
    at.At(P::TablePath).Add("UITable");
    for (const char* grid : {P::FirstGridPath, P::SecondGridPath, P::ThirdGridPath, P::SkillGridPath})
        at.At(grid).Add("UIGrid");
    // Writes an explicit local position of zero; without the call the node's data would hold no
    // position at all. Position returns the node itself, so row refers to the template in the
    // tree, not to a copy.
    PrefabNode& row = at.At(P::RowTemplatePath).Position(engine::Vector3(0, 0, 0));
    Button(row);
    PrefabNodePaths rowAt(row);
    Label(rowAt.At(PetPropertyTabItem::NameLabelPath));
    Label(rowAt.At(PetPropertyTabItem::ValueLabelPath));
    row.Add("PetPropertyTabItem");
    ItemWindowFixture::ItemSlot(at.At(P::SkillTemplatePath), false);
    root.Add("UIPetAttrPanel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> PetWindowBuilder::DuanPreviewPanel() {
    using P = UIPetDuanPriviewPanel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    Button(at.At(P::BackgroundPath));
    for (const char* label : {P::CurrentLabelPath, P::NextLabelPath}) Label(at.At(label));
    at.At(P::GridPath).Add("UIGrid");
    // Here the map is rooted directly at the template, and the node itself is not kept in a
    // variable.
    PrefabNodePaths row(at.At(P::TemplatePath));
    for (const char* label :
         {PetPropertyPriviewItem::NameLabelPath, PetPropertyPriviewItem::ValueLabelPath, PetPropertyPriviewItem::AddLabelPath})
        Label(row.At(label));
    for (const char* sprite : {PetPropertyPriviewItem::BackgroundPath, PetPropertyPriviewItem::ArrowPath})
        row.At(sprite).Add("UISprite");
    // The outer map already knows this path, so the component lands on the template whose children
    // were just filled in.
    at.At(P::TemplatePath).Add("PetPropertyPriviewItem");
    root.Add("UIPetDuanPriviewPanel");
    return prefab;
}

void PetWindowBuilder::InstallFrame(UiPanelFixture& ui) {
    ui.Panel(UserPetMgr::PetPanelName, 2);
    ui.Prefab(UserPetMgr::PetPanelName, *Frame());
    // Counts up from the layer above the frame's 2: info gets 3, attributes 4, wash 5, training 6
    // and skills 7. Reordering the names below changes these layers.
    int layer = 3;
    for (const char* name : {UIpet_panel::InfoPanelName, UIpet_panel::AttrPanelName, UIpet_panel::WashPanelName,
                             UIpet_panel::TrainPanelName, UIpet_panel::SkillPanelName}) {
        ui.Panel(name, layer++);
        // This overload takes a component type name instead of a builder, so the sub-windows get
        // none of the trees built above.
        ui.Prefab(name, "UIPanelBase");
    }
}

// Wash and training both use layer 3 when installed by these methods, unlike the layers of their
// own that InstallFrame gives out.
void PetWindowBuilder::InstallWash(UiPanelFixture& ui) {
    ui.Panel(UIPetWashPanel::PanelName, 3);
    ui.Prefab(UIPetWashPanel::PanelName, *WashPanel());
}

void PetWindowBuilder::InstallAttr(UiPanelFixture& ui) {
    ui.Panel(UIPetAttrPanel::PanelName, 4);
    ui.Prefab(UIPetAttrPanel::PanelName, *AttrPanel());
}

// The preview's layer 5 puts it above the training window on 3 and also above the attribute window
// on 4.
void PetWindowBuilder::InstallTrain(UiPanelFixture& ui) {
    ui.Panel(UIPetTrainPanel::PanelName, 3);
    ui.Prefab(UIPetTrainPanel::PanelName, *TrainPanel());
    ui.Panel(UIPetDuanPriviewPanel::PanelName, 5);
    ui.Prefab(UIPetDuanPriviewPanel::PanelName, *DuanPreviewPanel());
}

}  // namespace zt::testing
