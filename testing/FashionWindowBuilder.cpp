#include "testing/FashionWindowBuilder.h"

#include <string>

#include "features/fashion/FashionManager.h"
#include "features/fashion/UIfashion_quailty_panel.h"
#include "testing/PrefabParts.h"
#include "testing/UiPanelFixture.h"

namespace zt::testing {

using prefabparts::Button;
using prefabparts::Label;

std::unique_ptr<PrefabBuilder> FashionWindowBuilder::QualityPanel() {
    using P = UIfashion_quailty_panel;
    auto prefab = std::make_unique<PrefabBuilder>(FashionManager::QualityPanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    for (const char* button : {P::CloseBtnPath, P::MaskPath, P::UpBtnPath}) Button(at.At(button));
    at.At(P::TopGradePath);
    for (const char* label : {P::CostPath, P::CaptionPath, P::TipPath, P::LevelPath, P::PowerPath}) Label(at.At(label));
    at.At(P::GridPath).Add("UIGrid");
    PrefabNode& row = at.At(P::RowPath);
    Label(at.At(std::string(P::RowPath) + "/" + UIFashionQualityProp::NamePath));
    // The value child has no label: the row adds one when it first shows.
    at.At(std::string(P::RowPath) + "/" + UIFashionQualityProp::ValuePath);
    row.Add("UIFashionQualityProp");
    root.Add("UIfashion_quailty_panel");
    return prefab;
}

void FashionWindowBuilder::Install(UiPanelFixture& ui) {
    ui.Panel(FashionManager::QualityPanelName, 3);
    ui.Prefab(FashionManager::QualityPanelName, *QualityPanel());
}

}  // namespace zt::testing
