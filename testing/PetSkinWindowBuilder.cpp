#include "testing/PetSkinWindowBuilder.h"

#include <string>

#include "features/pets/UIPetSkinAddPowerPanel.h"
#include "testing/UiPanelFixture.h"

namespace zt::testing {

namespace {
void Label(PrefabNode& node) { node.Add("UILabel").Set("mWidth", 400).Set("mHeight", 40); }
}  // namespace

std::unique_ptr<PrefabBuilder> PetSkinWindowBuilder::SkinAddPowerPanel() {
    using P = UIPetSkinAddPowerPanel;
    using Row = UIPetSkinAddPowerItem;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    PrefabNode& background = at.At(P::BackgroundPath);
    background.Add("UISprite");
    background.Add("BoxCollider");
    at.At(P::TablePath).Add("UITable");
    for (const char* label : {P::PowerLabelPath, P::SkinCountPath, P::SuitCountPath}) Label(at.At(label));
    for (const char* grid : {P::SkinGridPath, P::SuitGridPath}) at.At(grid).Add("UIGrid");
    for (const char* label : {Row::NameLabelPath, Row::ValueLabelPath})
        Label(at.At(std::string(P::RowTemplatePath) + "/" + label));
    root.Add("UIPetSkinAddPowerPanel");
    return prefab;
}

void PetSkinWindowBuilder::Install(UiPanelFixture& ui) {
    ui.Panel(UIPetSkinAddPowerPanel::PanelName, 7);
    ui.Prefab(UIPetSkinAddPowerPanel::PanelName, *SkinAddPowerPanel());
}

}  // namespace zt::testing
