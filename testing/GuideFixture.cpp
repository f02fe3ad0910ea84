/*
 * Provides what a guide test needs: guide configuration bytes, sample guides, the interface tree
 * they point at, the guide panel and an interface camera. The guide specs are written field by
 * field as protobuf rows, while the objects are created directly with their components. The pieces
 * meet through names: the sample guides target the path constants of GuideUiTree, and the
 * configuration uses the name GuideDataManager reads. The scripts are registered separately, by
 * RegisterGuideScripts.
 */
#include "testing/GuideFixture.h"

#include "features/tasks/GuideDataManager.h"
#include "features/tasks/GuideManager.h"
#include "features/tasks/UIGuidePanel.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/WidgetScripts.h"
#include "shell/GameScripts.h"
#include "testing/ConfigContainerWriter.h"
#include "ui/framework/ReflectionScript.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"

namespace zt::testing {

ZT_SCRIPT(GuideTreePanel, UIPanelBase) {}

void RegisterGuideTreeScripts(engine::ScriptRegistration& r) { ZT_USE_SCRIPT(r, GuideTreePanel); }

namespace {

std::vector<float> Floats(const engine::Vector3& v) { return {v.x, v.y, v.z}; }

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    // Passing false keeps the local transform instead of the world position, so a new child sits
    // at its parent's origin until it is moved.
    child->transform()->SetParent(parent->transform(), false);
    return child;
}
}  // namespace

void RegisterGuideScripts() {
    // The widget scripts are registered under the Kit origin, the game's interface scripts and the
    // tree's panel script under Game.
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGuideTreeScripts);
}

// Writes the object name as field 1 and then one field 11 per guide, in the order of the list.
// Numbers, flags and texts at their default are left out, so a reader sees them as absent; ids are
// written even when 0.
std::string GuidesObjectBytes(const std::vector<GuideSpec>& guides) {
    RowMessage object;
    object.String(1, GuideDataManager::ConfigName);
    for (const GuideSpec& guide : guides) {
        RowMessage row;
        row.Int32(1, guide.id);
        if (guide.skip) row.Bool(3, true);
        if (guide.skipDelay) row.Float(4, guide.skipDelay);
        if (guide.priority) row.Int32(5, guide.priority);
        for (const GuideStepSpec& s : guide.steps) {
            RowMessage step;
            step.Int32(1, s.id);
            if (s.key) step.Bool(2, true);
            if (!s.target.empty()) step.String(3, s.target);
            if (!s.panel.empty()) step.String(4, s.panel);
            if (!s.effect.empty()) step.String(5, s.effect);
            // The three positions are written unconditionally as three floats, so a zero vector is
            // present in the row, unlike a zero number.
            step.PackedFloats(6, Floats(s.effectPosition));
            if (s.hand) step.Bool(7, true);
            if (s.talk) step.Bool(10, true);
            step.PackedFloats(11, Floats(s.talkPosition));
            if (!s.talkText.empty()) step.String(12, s.talkText);
            step.PackedFloats(16, Floats(s.triggerPos));
            if (s.triggerRadius) step.Float(17, s.triggerRadius);
            if (!s.anim.empty()) step.String(18, s.anim);
            if (s.autoSkip) step.Int32(19, s.autoSkip);
            if (s.touch) step.Int32(20, s.touch);
            if (s.stepType) step.Int32(21, s.stepType);
            if (s.audio) step.Int32(22, s.audio);
            // Field 6 repeats once per step, so the order of the steps in the spec is the order in
            // the row.
            row.Message(6, step);
        }
        if (guide.triggerValue) row.Int32(7, guide.triggerValue);
        if (guide.triggerType) row.Int32(8, guide.triggerType);
        object.Message(11, row);
    }
    return object.bytes();
}

void AddGuides(ItemFixtureBuilder& builder, const std::vector<GuideSpec>& guides) {
    builder.Object(GuideDataManager::ConfigName, "ConfGuides", GuidesObjectBytes(guides));
}

// The targets are full paths starting with GuideUiTree::PanelName. They match a tree from
// MakeGuideUiTree only when it is built with the default panel name.
std::vector<GuideSpec> SampleGuides(std::int32_t taskId, std::int32_t hudTriggerId) {
    return {
        {.id = 1, .priority = 1, .triggerType = 2, .triggerValue = taskId, .skip = true, .skipDelay = 2.0f,
         .steps = {{.id = 1, .key = true, .target = GuideUiTree::GoPath, .touch = 1, .stepType = 1,
                    .effect = "fx_ring", .effectPosition = {0, 5, 0}, .hand = true, .talk = true,
                    .talkText = "Tap here|then there", .talkPosition = {10, 20, 0}, .anim = "wave", .audio = 77},
                   {.id = 2, .target = GuideUiTree::ClosePath, .touch = 3, .stepType = 2}}},
        {.id = 2, .priority = 5, .triggerType = 2, .triggerValue = taskId,
         .steps = {{.id = 1, .key = true, .target = GuideUiTree::ClosePath, .stepType = 1}}},
        {.id = 3, .triggerType = 9, .triggerValue = hudTriggerId, .steps = {{.id = 1, .stepType = 2}}},
    };
}

GuideUiTree MakeGuideUiTree(const std::string& panelName) {
    GuideUiTree tree;
    tree.root = engine::GameObject::Create(panelName);
    // The script name is that of the panel class added below, not the object's name, which the
    // caller may choose through panelName.
    tree.root->AddComponent<ReflectionScript>()->scriptName = "GuideTreePanel";
    tree.root->AddComponent<UIPanel>();
    tree.root->AddComponent<GuideTreePanel>();
    tree.scroll = Child(tree.root, "Scroll");
    tree.scroll->AddComponent<UIPanel>();
    tree.scroll->AddComponent<UIScrollView>();
    engine::GameObject* grid = Child(tree.scroll, "Grid");
    grid->transform()->SetLocalPosition({100, 0, 0});
    // Looping over the addresses of the two members lets one body build both buttons: the address
    // decides whether the button becomes "Go" under the grid or "Close" under the root.
    for (engine::GameObject** button : {&tree.go, &tree.close}) {
        *button = Child(button == &tree.go ? grid : tree.root, button == &tree.go ? "Go" : "Close");
        auto* sprite = (*button)->AddComponent<UISprite>();
        sprite->SetDimensions(20, 10);
        auto* box = (*button)->AddComponent<engine::BoxCollider>();
        // The box is larger than the 20 x 10 sprite and off its centre: it spans x from -15 to 25
        // and y from -7 to 13 around the button. A position taken from the transform therefore
        // differs from one taken from the box, which for Go is (105, 3) against (100, 0) from the
        // root.
        box->center = {5, 3, 0};
        box->size = {40, 20, 0};
    }
    tree.close->transform()->SetLocalPosition({-50, -50, 0});
    return tree;
}

engine::GameObject* MakeGuidePanelObject() {
    engine::GameObject* root = engine::GameObject::Create(GuideManager::GuidePanelName);
    root->AddComponent<UIPanel>();
    root->AddComponent<UIGuidePanel>();
    for (const char* name : {UIGuidePanel::SkipPath, UIGuidePanel::MaskPath, UIGuidePanel::HandPath,
                             UIGuidePanel::AnchorPath})
        Child(root, name);
    Child(root, UIGuidePanel::EffectPath)->AddComponent<UIParticleController>();
    // The talk bubble is nested one level deeper than the other parts, with its label and avatar
    // as children of "TalkBubble".
    engine::GameObject* talk = Child(root, UIGuidePanel::TalkRootPath);
    engine::GameObject* bubble = Child(talk, "TalkBubble");
    Child(bubble, "Label")->AddComponent<UILabel>();
    Child(bubble, "Avatar");
    return root;
}

UICamera* MakeInterfaceCamera() {
    // An interface root that already exists is reused, so the camera joins the tree found under
    // that name. Each call adds a new "Camera" child, so call it once per root.
    engine::GameObject* root = engine::GameObject::Find(ZtUIManager::UIRootName);
    if (!root) root = engine::GameObject::Create(ZtUIManager::UIRootName);
    engine::GameObject* camera = Child(root, "Camera");
    camera->AddComponent<engine::Camera>();
    return camera->AddComponent<UICamera>();
}

}  // namespace zt::testing
