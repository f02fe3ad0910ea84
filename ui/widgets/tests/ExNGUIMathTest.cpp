/*
 * Checks how widget and collider bounds are measured for a tree of objects. The main test runs a
 * table: a case builds its tree under a fresh root, the bounds are taken relative to that root,
 * and Box turns them into text that is compared with the expected string. The two tests after it
 * cover a panel on the root itself and the bounds of a box collider.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "ui/widgets/ExNGUIMath.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIParticleAdapterResolution.h"
#include "ui/widgets/UIWidget.h"
#include "ui/widgets/UIWidgetCornerCut.h"

using engine::GameObject;
using engine::Vector3;
using zt::ExNGUIMath;

namespace {

// A centred widget of w × h at (x, y) under the parent.
template <class W = zt::UIWidget>
GameObject* Widget(GameObject* parent, const char* name, float x, float y, int w, int h) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    // The position is local, so nested offsets add up: y = -900 under a parent at -500 lies 1400
    // below the root.
    go->transform()->SetLocalPosition({x, y, 0.0f});
    go->AddComponent<W>()->SetDimensions(w, h);
    return go;
}

std::string Box(const engine::Bounds& b) {
    const Vector3 lo = b.min(), hi = b.max();
    char text[96];
    // %g drops trailing zeros, so whole sizes read as (-50,-20); a negative zero would print as -0
    // and fail the comparison. The z figure is a thickness, not a position.
    std::snprintf(text, sizeof text, "(%g,%g)-(%g,%g) z%g", lo.x, lo.y, hi.x, hi.y, hi.z - lo.z);
    return text;
}

}  // namespace

TEST(ExNGUIMathTest, WidgetBoundsLeaveOutParticlesDisabledPanelsAndStopWhereAsked) {
    struct Case {
        const char* name;
        std::function<void(GameObject* root)> build;
        bool considerChildren;
        std::string box;
    } cases[] = {
        {"no widgets gives a zero box at the origin", [](GameObject* root) { GameObject::Create("Empty")->transform()->SetParent(root->transform()); },
         true, "(0,0)-(0,0) z0"},
        {"two rows", [](GameObject* root) {
             Widget(root, "A", 0, 0, 100, 40);
             // A spans y from -20 to 20 and B from -60 to -20, so the union runs from -60 to 20.
             Widget(root, "B", 0, -40, 100, 40);
         }, true, "(-50,-60)-(50,20) z0"},
        {"a particle widget and all below it count for nothing", [](GameObject* root) {
             Widget(root, "A", 0, 0, 100, 40);
             GameObject* fx = Widget<zt::UIParticleAdapterResolution>(root, "Fx", 0, -500, 10, 10);
             // Would stretch the box down to y = -1900 if it were counted.
             Widget(fx, "Under", 0, -900, 1000, 1000);
         }, true, "(-50,-20)-(50,20) z0"},
        {"a disabled child panel hides its subtree", [](GameObject* root) {
             Widget(root, "A", 0, 0, 100, 40);
             GameObject* sub = Widget(root, "Sub", 0, 0, 10, 10);
             sub->AddComponent<zt::UIPanel>()->SetEnabled(false);
             // Spans x from 350 to 450, so it would show in the box at once if the disabled panel
             // let it through.
             Widget(sub, "Hidden", 400, 0, 100, 40);
         }, true, "(-50,-20)-(50,20) z0"},
        {"a clipping child panel counts as its window only", [](GameObject* root) {
             GameObject* sub = GameObject::Create("Clip");
             sub->transform()->SetParent(root->transform(), false);
             auto* panel = sub->AddComponent<zt::UIPanel>();
             panel->set_clipping(zt::UIPanel::SoftClip);
             panel->set_baseClipRegion({0, 0, 60, 30});
             // Lies wholly below the window, from y = -550 to -50, yet the box is the full 60 by
             // 30: the window stands in for the content and is not intersected with it.
             Widget(sub, "Inside", 0, -300, 100, 500);
         }, true, "(-30,-15)-(30,15) z0"},
        {"considerChildren false stops at the content's widget", [](GameObject* root) {
             root->AddComponent<zt::UIWidget>()->SetDimensions(20, 20);
             Widget(root, "Child", 100, 0, 20, 20);
         }, false, "(-10,-10)-(10,10) z0"},
        {"a content object without a widget still descends", [](GameObject* root) { Widget(root, "Child", 100, 0, 20, 20); },
         false, "(90,-10)-(110,10) z0"},
        {"widget subclasses count beside particle widgets and their kin in one walk", [](GameObject* root) {
             Widget<zt::UIWidgetCornerCut>(root, "Cut", 0, 0, 100, 40);
             GameObject* fx = Widget<zt::UIParticleAdapterResolution>(root, "Fx", 0, -500, 10, 10);
             // The particle rule has to reach widget subclasses too; the two cut widgets outside
             // Fx give the same box as the plain rows above.
             Widget<zt::UIWidgetCornerCut>(fx, "CutUnderFx", 0, -900, 1000, 1000);
             Widget<zt::UIWidgetCornerCut>(root, "Cut2", 0, -40, 100, 40);
         }, true, "(-50,-60)-(50,20) z0"},
        {"a clipping panel added after its object's widget still stands for the subtree", [](GameObject* root) {
             GameObject* sub = Widget(root, "Clip", 0, 0, 500, 500);
             // The object already carries a 500 by 500 widget, so the panel has to win over a
             // component that comes before it.
             auto* panel = sub->AddComponent<zt::UIPanel>();
             panel->set_clipping(zt::UIPanel::SoftClip);
             panel->set_baseClipRegion({0, 0, 60, 30});
             Widget(sub, "Inside", 0, -300, 100, 500);
         }, true, "(-30,-15)-(30,15) z0"},
        {"a widget being destroyed gives way to the next one on its object", [](GameObject* root) {
             GameObject* row = Widget(root, "Row", 0, 0, 400, 400);
             row->AddComponent<zt::UIWidget>()->SetDimensions(20, 10);
             // Destroy is deferred, so the 400 by 400 widget is still attached while the bounds
             // are taken, and the 20 by 10 one has to be used in its place.
             GameObject::Destroy(row->GetComponent<zt::UIWidget>());
             Widget(row, "Under", 0, 0, 2, 2);
         }, true, "(-10,-5)-(10,5) z0"},
        {"inactive objects are left out", [](GameObject* root) {
             Widget(root, "A", 0, 0, 100, 40);
             Widget(root, "Off", 500, 0, 100, 40)->SetActive(false);
         }, true, "(-50,-20)-(50,20) z0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = GameObject::Create("Root");
        // Away from the origin, so a result in world units would be off by (300, 200).
        root->transform()->SetPosition({300, 200, 0});
        c.build(root);
        EXPECT_EQ(Box(ExNGUIMath::NewCalculateRelativeWidgetBounds(root->transform(), root->transform(), false,
                                                                   c.considerChildren)),
                  c.box);
        GameObject::DestroyImmediate(root);
    }
}

TEST(ExNGUIMathTest, TheRootsOwnPanelIsNotLookedAt) {
    GameObject* root = GameObject::Create("View");
    auto* panel = root->AddComponent<zt::UIPanel>();
    // On a child, this clipping or the disabling below would change the box. On the measured root
    // neither counts, and the row keeps its full 200 by 40.
    panel->set_clipping(zt::UIPanel::SoftClip);
    panel->set_baseClipRegion({0, 0, 50, 50});
    panel->SetEnabled(false);
    Widget(root, "Row", 0, -100, 200, 40);
    EXPECT_EQ(Box(ExNGUIMath::NewCalculateRelativeWidgetBounds(root->transform(), root->transform())),
              "(-100,-120)-(100,-80) z0");
}

TEST(ExNGUIMathTest, ColliderBoundsCentreOnTheMeasuringTransform) {
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({100, 50, 0});
    auto* box = target->AddComponent<engine::BoxCollider>();
    // The shifted centre and the depth of 8 must both be absent from the result: half of 40 by 20
    // gives 20 and 10 round the origin.
    box->center = {30, 0, 0};
    box->size = {40, 20, 8};
    // The box sits round the object's position with the collider's extents, and no depth.
    EXPECT_EQ(Box(ExNGUIMath::NewCalculateRelativeBoxColliderBounds(target->transform())), "(-20,-10)-(20,10) z0");
    GameObject* other = GameObject::Create("Other");
    // The collider is looked up on the second transform: Other has none, so the box is zero
    // although the target has one.
    EXPECT_EQ(Box(ExNGUIMath::NewCalculateRelativeBoxColliderBounds(target->transform(), other->transform())),
              "(0,0)-(0,0) z0");
}
