#include "testing/PetSkillWindowBuilder.h"

#include <string>

#include "core/ConfigTextFormat.h"
#include "features/pets/PetSkillLeftUI.h"
#include "features/pets/PetSkillRightDescUI.h"
#include "features/pets/UIPetSkillPanel.h"
#include "testing/ItemWindowFixture.h"
#include "testing/UiPanelFixture.h"

namespace zt::testing {

std::unique_ptr<PrefabBuilder> PetSkillWindowBuilder::SkillPanel() {
    using P = UIPetSkillPanel;
    using L = PetSkillLeftUI;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    const std::string left = std::string(P::LeftPath) + "/";
    ItemWindowFixture::ItemSlot(at.At(left + L::PetHeadPath), false);
    ItemWindowFixture::ItemSlot(at.At(left + L::InnateSkillPath), false);
    at.At(left + L::FamilyBtnPath).Add("BoxCollider");
    PrefabNode& icon = at.At(left + L::IconPrototypePath);
    ItemWindowFixture::ItemSlot(icon, false, false, false, true);
    icon.Child(PetSkillLeftIconUI::LearnEffectPath).Add("UIParticleController").Set("m_EffectName", "fx_pet_learn");
    for (int i = 0; i < L::SlotCount; ++i)
        at.At(left + FormatConfigText(L::IconPlaceFormat, i)).Position(engine::Vector3(10.0f * i, -5.0f * i, 0.0f));
    for (const char* page : {P::DescPath, P::AtlasPath, P::LearnPath, P::UpdatePath}) at.At(page);
    using D = PetSkillRightDescUI;
    using R = PetSkillRightDescTemplate;
    const std::string desc = std::string(P::DescPath) + "/";
    at.At(desc + D::PowerLabelPath).Add("UILabel");
    at.At(desc + D::TablePath).Add("UITable");
    for (const char* grid : {D::FirstGridPath, D::SecondGridPath}) at.At(desc + grid).Add("UIGrid");
    PrefabNode& row = at.At(desc + D::RowPrototypePath);
    row.Add("BoxCollider");
    for (const char* label : {R::SlotNamePath, R::SkillNamePath, R::LevelPath})
        row.Child(label).Add("UILabel").Set("text", "prototype");
    at.At(P::HelpBtnPath).Add("BoxCollider");
    root.Add("UIPetSkillPanel");
    return prefab;
}

void PetSkillWindowBuilder::Install(UiPanelFixture& ui, int layer) {
    ui.Panel(UIPetSkillPanel::PanelName, layer);
    ui.Prefab(UIPetSkillPanel::PanelName, *SkillPanel());
}

}  // namespace zt::testing
