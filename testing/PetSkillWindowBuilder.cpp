/*
 * Assembles the pet skill window node by node and hands it to the UI fixture. SkillPanel makes the
 * root and one path map over it, fills the left side and the description page itself, then passes
 * the same map to three helpers for the atlas, learning and upgrade pages. The map returns the
 * existing node for a path it has already seen, so the helpers extend the tree SkillPanel began.
 * Child paths come from the constants of the window's own classes, which keeps both in step.
 * Install registers the panel and its prefab under one name.
 */
#include "testing/PetSkillWindowBuilder.h"

#include <string>

#include "core/ConfigTextFormat.h"
#include "features/pets/PetSkillLeftUI.h"
#include "features/pets/PetSkillRightAtlasUI.h"
#include "features/pets/PetSkillRightDescUI.h"
#include "features/pets/PetSkillRightLearnUI.h"
#include "features/pets/PetSkillRightLevelUpUI.h"
#include "features/pets/PetSkillRightUpdateUI.h"
#include "features/pets/UIPetSkillPanel.h"
#include "testing/ItemWindowFixture.h"
#include "testing/PrefabParts.h"
#include "testing/UiPanelFixture.h"

namespace zt::testing {

namespace {

using prefabparts::Button;
using prefabparts::Label;

// The page prefix must end in a slash, because the child paths are appended to it as they are; the
// other page helpers rely on the same.
void AtlasPage(PrefabNodePaths& at, const std::string& page) {
    using A = PetSkillRightAtlasUI;
    at.At(page + A::GridPath).Add("UIGrid");
    ItemWindowFixture::ItemSlot(at.At(page + A::ItemPrototypePath), false, false, false, true);
}

void LearnPage(PrefabNodePaths& at, const std::string& page) {
    using L = PetSkillRightLearnUI;
    using R = PetSkillRightLearnTemplate;
    at.At(page + L::GridPath).Add("UIGrid").Set("sorting", 1);
    Button(at.At(page + L::ShopBtnPath));
    Button(at.At(page + L::LearnBtnPath));
    const std::string row = page + L::RowPrototypePath + "/";
    at.At(page + L::RowPrototypePath).Add("BoxCollider");
    ItemWindowFixture::ItemSlot(at.At(row + R::BookPath), false);
    Label(at.At(row + R::NamePath));
    at.At(row + R::SelectPath).Add("UISprite");
    Button(at.At(row + R::BuyBtnPath));
}

void UpdatePage(PrefabNodePaths& at, const std::string& page) {
    using U = PetSkillRightUpdateUI;
    using V = PetSkillRightLevelUpUI;
    at.At(page + U::UpgradeTabPath).Add("UITab");
    const std::string view = page + U::LevelUpPath + "/";
    ItemWindowFixture::ItemSlot(at.At(view + V::SkillItemPath), false);
    for (const char* label : {V::NamePath, V::CurLevelPath, V::NextLevelPath, V::CurPowerPath, V::NextPowerPath, V::RatePath,
                              V::CostPath, V::FullLevelPath, V::FullPowerPath})
        Label(at.At(view + label));
    Button(at.At(view + V::LevelUpBtnPath));
    Button(at.At(view + V::ForgetBtnPath));
    // Book slots are numbered from 0, so the last path is formatted with BookSlotCount - 1.
    for (int i = 0; i < V::BookSlotCount; ++i)
        ItemWindowFixture::ItemSlot(at.At(view + FormatConfigText(V::BookItemFormat, i)), false, false, false, true);
}

}  // namespace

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
    // Each place gets a position of its own: place 0 sits at (0, 0, 0) and place 3 at (30, -15,
    // 0), so no two coincide.
    for (int i = 0; i < L::SlotCount; ++i)
        at.At(left + FormatConfigText(L::IconPlaceFormat, i)).Position(engine::Vector3(10.0f * i, -5.0f * i, 0.0f));
    // The pages are made before their contents, so this list sets the order in which they are
    // created, and the calls below find them by path.
    for (const char* page : {P::DescPath, P::AtlasPath, P::LearnPath, P::UpdatePath}) at.At(page);
    using D = PetSkillRightDescUI;
    using R = PetSkillRightDescTemplate;
    const std::string desc = std::string(P::DescPath) + "/";
    at.At(desc + D::PowerLabelPath).Add("UILabel");
    at.At(desc + D::TablePath).Add("UITable");
    for (const char* grid : {D::FirstGridPath, D::SecondGridPath}) at.At(desc + grid).Add("UIGrid");
    PrefabNode& row = at.At(desc + D::RowPrototypePath);
    row.Add("BoxCollider");
    // Child takes a single name, not a path, and bypasses the path map: a later At for the same
    // label would create a second node beside this one.
    for (const char* label : {R::SlotNamePath, R::SkillNamePath, R::LevelPath})
        row.Child(label).Add("UILabel").Set("text", "prototype");
    AtlasPage(at, std::string(P::AtlasPath) + "/");
    LearnPage(at, std::string(P::LearnPath) + "/");
    UpdatePage(at, std::string(P::UpdatePath) + "/");
    at.At(P::HelpBtnPath).Add("BoxCollider");
    root.Add("UIPetSkillPanel");
    return prefab;
}

void PetSkillWindowBuilder::Install(UiPanelFixture& ui, int layer) {
    ui.Panel(UIPetSkillPanel::PanelName, layer);
    // The builder lives only until the end of this statement, so a reference to it or to its nodes
    // must not be kept beyond the call.
    ui.Prefab(UIPetSkillPanel::PanelName, *SkillPanel());
}

}  // namespace zt::testing
