/*
 * Builds the tianming window's object tree from the path constants of the window and its part
 * classes, so the tree follows those constants when they change. BuildTianMingWindow makes the
 * root and the per-branch objects, then hands the point templates and the detail panel to the
 * helpers. Objects are placed through EnsureChild, and each gets just the component its role
 * needs; plain containers get none.
 */
#include "testing/TianMingWindowBuilder.h"

#include "features/growth/tianming/UITianMingConsumeInfo.h"
#include "features/growth/tianming/UITianMingLine.h"
#include "features/growth/tianming/UITianMingPoint.h"
#include "features/growth/tianming/UITianMingPointPanel.h"
#include "features/growth/tianming/UITianMingTypeInfo.h"
#include "features/growth/tianming/UItianming_panel.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/ExUIRichLabel.h"
#include "testing/ObjectTree.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt::testing {

namespace {

using Window = UItianming_panel;
using Detail = UITianMingPointPanel;

// Both point templates share this layout. The mark is a bare object without a component, while the
// icon carries a sprite and an atlas icon together.
void Point(engine::GameObject* root, const char* path) {
    engine::GameObject* point = EnsureChild(root, path);
    point->AddComponent<UIButton>();
    engine::GameObject* icon = EnsureChild(point, UITianMingPoint::IconPath);
    icon->AddComponent<UISprite>();
    icon->AddComponent<UIRenderTextureAtlasIcon>();
    EnsureChild(point, UITianMingPoint::MarkPath);
    EnsureChild(point, UITianMingPoint::TimePath)->AddComponent<ExUIRichLabel>();
}

void DetailPanel(engine::GameObject* detail) {
    for (const char* path : {Detail::TitlePath, Detail::FixedLabelPath, Detail::SkillNamePath, Detail::SkillDesPath})
        EnsureChild(detail, path)->AddComponent<UILabel>();
    EnsureChild(detail, Detail::PropsLabelPath)->AddComponent<ExUIRichLabel>();
    EnsureChild(detail, Detail::SkillIconPath)->AddComponent<UIRenderTextureAtlasIcon>();
    // The row's path joins group and name because the same name occurs in two groups:
    // ActiveCostPath exists under both the inactive and the rent group, as two separate rows.
    const auto cost = [&](const char* group, const char* name) {
        engine::GameObject* row = EnsureChild(detail, std::string(group) + "/" + name);
        EnsureChild(row, UITianMingConsumeInfo::CountPath)->AddComponent<UILabel>();
        EnsureChild(row, UITianMingConsumeInfo::IconPath)->AddComponent<UIRenderTextureAtlasIcon>();
    };
    cost(Detail::InactiveGroupPath, Detail::ActiveCostPath);
    cost(Detail::InactiveGroupPath, Detail::RentCostPath);
    cost(Detail::ActiveGroupPath, Detail::InactiveCostPath);
    cost(Detail::RentGroupPath, Detail::ActiveCostPath);
    cost(Detail::RentGroupPath, Detail::InactiveCostPath);
    // The first entry spells out std::pair so that the list's element type can be deduced; the
    // bare braces after it convert to that type. As with the costs, button names repeat across
    // groups.
    for (const auto& [group, button] : {std::pair{Detail::InactiveGroupPath, Detail::ActiveBtnPath},
                                        {Detail::InactiveGroupPath, Detail::RentBtnPath},
                                        {Detail::ActiveGroupPath, Detail::ResetBtnPath},
                                        {Detail::RentGroupPath, Detail::ResetBtnPath},
                                        {Detail::RentGroupPath, Detail::ActiveBtnPath}})
        EnsureChild(detail, std::string(group) + "/" + button)->AddComponent<UIButton>();
    EnsureChild(detail, Detail::CloseBtnPath)->AddComponent<UIButton>();
}

}  // namespace

engine::GameObject* BuildTianMingWindow(int slots, const std::map<std::int32_t, std::vector<std::string>>& lines) {
    engine::GameObject* root = engine::GameObject::Create(Window::PanelName);
    // Switched off before anything is added, so the tree is not active while half built. It is
    // returned inactive, and the caller has to activate it.
    root->SetActive(false);
    EnsureChild(root, Window::PropBtnPath)->AddComponent<UIButton>();
    // BranchNames and BranchTypes are read with the same index, so they must keep the same order
    // and length: the name places the objects, the type looks up the lines.
    for (std::size_t i = 0; i < Window::BranchNames.size(); ++i) {
        const std::string name = Window::BranchNames[i];
        engine::GameObject* entry = EnsureChild(root, std::string(Window::OverviewPath) + "/" + name);
        entry->AddComponent<UIButton>();
        EnsureChild(entry, UITianMingTypeInfo::IconPath)->AddComponent<UIRenderTextureAtlasIcon>();
        EnsureChild(entry, UITianMingTypeInfo::LabelPath)->AddComponent<UILabel>();
        engine::GameObject* group = EnsureChild(root, std::string(Window::MapPath) + "/" + name);
        // Slots count from zero: 3 gives Slot0, Slot1 and Slot2. A count of zero leaves the group
        // empty but present.
        for (int s = 0; s < slots; ++s) EnsureChild(group, "Slot" + std::to_string(s));
        EnsureChild(root, std::string(Window::TitlesPath) + "/" + name);
        engine::GameObject* set = EnsureChild(root, std::string(Window::LinesPath) + "/" + name);
        const auto found = lines.find(Window::BranchTypes[i]);
        // A branch without lines still has its empty line set. This skips the rest of the pass, so
        // a step meant for every branch must go above it.
        if (found == lines.end()) continue;
        for (const std::string& line : found->second) {
            engine::GameObject* object = EnsureChild(set, line);
            EnsureChild(object, UITianMingLine::UnlitPath)->AddComponent<UISprite>();
            engine::GameObject* lit = EnsureChild(object, UITianMingLine::LitPath);
            lit->AddComponent<UISprite>();
            // Only the lit half is hidden, so each line starts out unlit.
            lit->SetActive(false);
        }
    }
    EnsureChild(root, Window::PowerPath)->AddComponent<UILabel>();
    EnsureChild(root, Window::CurrencyPath)->AddComponent<ExUIRichLabel>();
    for (const char* path : {Window::AddItemBtnPath, Window::ResetAllBtnPath, Window::CloseBtnPath})
        EnsureChild(root, path)->AddComponent<UIButton>();
    Point(root, Window::PointTemplatePath);
    Point(root, Window::SkillPointTemplatePath);
    DetailPanel(EnsureChild(root, Window::PointPanelPath));
    return root;
}

}  // namespace zt::testing
