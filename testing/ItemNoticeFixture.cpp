/*
 * Builds the object trees of the notice, quick-use and trophy views in code, so that the scripts
 * on them find the children and components they work with. Each factory returns a fresh
 * PrefabBuilder owned by the caller. The award lines and the rare-award grid are filled by local
 * helpers, which lets the same content stand alone or sit inside the screen prompt panel. Install
 * registers the two windows that are opened by panel name, while AddRarityAnimator works on an
 * object that has already been built.
 */
#include "testing/ItemNoticeFixture.h"

#include "features/items/CAwardTipRarity.h"
#include "features/items/UIUseItemListPanel.h"
#include "features/items/UIprop_show_panel.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RuntimeAnimatorController.h"
#include "testing/ItemWindowFixture.h"
#include "testing/UiPanelFixture.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt::testing {

namespace {
void Label(PrefabNode& node) { node.Add("UILabel").Set("mWidth", 200).Set("mHeight", 40); }

PrefabComponentHandle Line(PrefabNode& node) {
    // The line is a template, so it stays inactive and its copies are what gets shown.
    node.Active(false);
    node.Add("UIPanel");
    auto label = node.Add("UILabel");
    label.Set("mWidth", 300).Set("mHeight", 30);
    // Both tweens are added disabled, so a line does not move or fade by itself when it becomes
    // active. They share one duration, so the rise of 40 and the fade to 0 end together after 0.5
    // seconds.
    node.Add("TweenPosition", false)
        .Set("to", engine::Vector3(0.0f, ItemNoticeFixture::LineRise, 0.0f))
        .Set("duration", ItemNoticeFixture::LineSeconds)
        .Set("ignoreTimeScale", false);
    node.Add("TweenAlpha", false).Set("from", 1.0f).Set("to", 0.0f).Set("duration", ItemNoticeFixture::LineSeconds)
        .Set("ignoreTimeScale", false);
    // AwardTip receives the label through a handle, and its own handle is returned so that the
    // panel can list the line as a template.
    return node.Add("AwardTip").Set("label", label);
}

void AwardTips(PrefabNode& root) {
    // The order in the template list is the order in which a script can index it: Normal is 0 and
    // Better is 1. The templates sit beside the Lines container, not in it, so the container
    // starts empty.
    auto normal = Line(root.Child("Normal"));
    auto better = Line(root.Child("Better"));
    PrefabNode& lines = root.Child("Lines");
    root.Add("AwardTipsPanel").Set("templates", PrefabValue::List({normal, better})).Set("container", lines);
}

void AwardRarity(PrefabNode& root) {
    PrefabNode& grid = root.Child("Grid");
    grid.Add("UIGrid").Set("cellWidth", 100.0f);
    // The slot template lies outside the grid and is inactive, so it takes up none of the 100-wide
    // cells.
    PrefabNode& slot = root.Child("Slot").Active(false);
    ItemWindowFixture::ItemSlot(slot, false);
    root.Add("CAwardTipRarity").Set("gridObject", grid).Set("slotTemplate", slot);
}
}  // namespace

std::unique_ptr<PrefabBuilder> ItemNoticeFixture::AwardTipsPanel() {
    auto prefab = std::make_unique<PrefabBuilder>("AwardTips");
    AwardTips(prefab->root());
    return prefab;
}

std::unique_ptr<PrefabBuilder> ItemNoticeFixture::AwardRarityPanel() {
    auto prefab = std::make_unique<PrefabBuilder>("AwardRarity");
    AwardRarity(prefab->root());
    return prefab;
}

std::unique_ptr<PrefabBuilder> ItemNoticeFixture::ScreenPromptPanel() {
    auto prefab = std::make_unique<PrefabBuilder>("UIScreenPromptPanel");
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    root.Add("CScreenPromptPanel");
    // The same helpers fill these children and the standalone panels, so a change to either layout
    // shows up in both places.
    AwardTips(root.Child("AwardTips"));
    AwardRarity(root.Child("AwardRarity"));
    // The display the panel restarts after scene loads; award notices wait for it.
    root.Child("SceneRestart");
    return prefab;
}

void ItemNoticeFixture::AddRarityAnimator(engine::GameObject* rarity, float clipLength) {
    // The state name comes from CAwardTipRarity, so the script and the controller cannot drift
    // apart. The clip carries just a name and a length; a test picks a short length to make the
    // show end soon. The object must not be null, and each call adds another Animator, so call
    // this once per object.
    auto controller = std::make_shared<engine::RuntimeAnimatorController>("AwardRarity");
    controller->AddState(CAwardTipRarity::ShowState, std::make_shared<engine::AnimationClip>("show", clipLength));
    rarity->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
}

std::unique_ptr<PrefabBuilder> ItemNoticeFixture::ItemShowPanel() {
    // The builder takes its name from the panel's own constant, the same one Install registers it
    // under.
    auto prefab = std::make_unique<PrefabBuilder>(UIprop_show_panel::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    root.Add("UIprop_show_panel");
    // Skip has a collider and no picture: it is there to be hit, not seen.
    root.Child("Skip").Add("BoxCollider");
    Label(root.Child("Name"));
    root.Child("Picture").Add("UITextureController");
    root.Child("Effect").Add("UIParticleController");
    return prefab;
}

std::unique_ptr<PrefabBuilder> ItemNoticeFixture::UseItemListPanel() {
    auto prefab = std::make_unique<PrefabBuilder>(UIUseItemListPanel::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    root.Add("UIUseItemListPanel");
    // The cell height of 100 sets the spacing of the entries; the cell width is left at the
    // component's default.
    root.Child("Grid").Add("UIGrid").Set("cellHeight", 100.0f).Set("arrangement", 1);
    // The template is a sibling of the grid, so it is not laid out as an entry. Its slot is built
    // without a button of its own, since the collider and script sit on the whole entry.
    PrefabNode& button = root.Child("Template").Active(false);
    button.Add("BoxCollider");
    button.Add("UseItemBtnTemplate");
    ItemWindowFixture::ItemSlot(button.Child("Slot"), false);
    Label(button.Child("Name"));
    Label(button.Child("Des"));
    root.Child("Bg").Add("BoxCollider");
    return prefab;
}

std::unique_ptr<PrefabBuilder> ItemNoticeFixture::UseItemView() {
    auto prefab = std::make_unique<PrefabBuilder>("UseItemView");
    PrefabNode& root = prefab->root();
    root.Add("CUseItemPanel");
    for (const char* name : {"Name", "Count", "Bind"}) Label(root.Child(name));
    // Price and Des need rich labels, unlike the three plain texts above, and are 300 wide instead
    // of 200.
    for (const char* name : {"Price", "Des"}) root.Child(name).Add("NewUIRichLabel").Set("mWidth", 300).Set("mHeight", 40);
    ItemWindowFixture::ItemSlot(root.Child("Slot"), false);
    root.Child("Use").Add("BoxCollider");
    return prefab;
}

std::unique_ptr<PrefabBuilder> ItemNoticeFixture::MedicineWidget() {
    auto prefab = std::make_unique<PrefabBuilder>("UseMedicine");
    PrefabNode& root = prefab->root();
    // The button and its collider share the Toggle object, with the check mark and the percentage
    // text as its children.
    PrefabNode& toggle = root.Child("Toggle");
    toggle.Add("UIButton");
    toggle.Add("BoxCollider");
    toggle.Child("Check");
    Label(toggle.Child("Percent"));
    root.Child("Slider").Add("UISlider");
    root.Add("UseMedicineController");
    return prefab;
}

std::unique_ptr<PrefabBuilder> ItemNoticeFixture::MiniUseItemPanel() {
    auto prefab = std::make_unique<PrefabBuilder>("MiniUseItem");
    PrefabNode& root = prefab->root();
    // The root itself starts inactive, so whoever places this view has to activate it before it
    // shows.
    root.Active(false);
    root.Add("CMiniUseItempanel");
    PrefabNode& card = root.Child("Card");
    // This slot is built with its button needed, unlike the other slots in these views.
    ItemWindowFixture::ItemSlot(card.Child("Slot"), true);
    Label(card.Child("Name"));
    PrefabNode& button = card.Child("Button");
    button.Add("BoxCollider");
    Label(button.Child("Label"));
    // The progress bar is hidden apart from the card, so the card can be shown without it.
    PrefabNode& progress = root.Child("Progress").Active(false);
    progress.Child("Fill").Add("UISprite").Set("mWidth", 200).Set("mHeight", 20);
    return prefab;
}

std::unique_ptr<PrefabBuilder> ItemNoticeFixture::TrophyList() {
    auto prefab = std::make_unique<PrefabBuilder>("Trophies");
    PrefabNode& root = prefab->root();
    // The row comes first because the list view below refers to it as its template.
    PrefabNode& row = root.Child("Row").Active(false);
    row.Add("UITrophy");
    ItemWindowFixture::ItemSlot(row.Child("Slot"), false);
    // The clip range is centre x, centre y, width and height. A centre of -250 with a height of
    // 500 covers y from 0 down to -500, which is room for five rows of 100 and matches the five
    // instances below.
    root.Add("UIPanel")
        .Set("mClipping", static_cast<int>(UIPanel::SoftClip))
        .Set("mClipRange", engine::Vector4(0.0f, -250.0f, 100.0f, 500.0f));
    root.Add("UIScrollView").Set("movement", static_cast<int>(UIScrollView::Vertical));
    root.Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 5).Set("maxPerLine", 1);
    return prefab;
}

void ItemNoticeFixture::Install(UiPanelFixture& ui) {
    // The panel row and the prefab are registered under one name; both are needed for a panel to
    // be opened by it. The builder is a temporary that ends with its statement. The other views
    // are not registered here, so a test places them itself.
    ui.Panel(UIprop_show_panel::PanelName, 5);
    ui.Prefab(UIprop_show_panel::PanelName, *ItemShowPanel());
    ui.Panel(UIUseItemListPanel::PanelName, 5);
    ui.Prefab(UIUseItemListPanel::PanelName, *UseItemListPanel());
}

}  // namespace zt::testing
