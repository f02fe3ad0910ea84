#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "ui/widgets/UIPanel.h"

using zt::UIPanel;

namespace {

UIPanel* MakePanel(const char* name, int depth) {
    auto* p = engine::GameObject::Create(name)->AddComponent<UIPanel>();
    p->set_depth(depth);
    return p;
}

}  // namespace

TEST(UIPanelTest, OffsetLayerMovesTheDepthAndReachesListedChildPanels) {
    UIPanel* host = MakePanel("Host", 5);
    UIPanel* sub = MakePanel("Sub", 2);
    sub->set_targetPanel(host);
    sub->set_targetPanel(host);  // same target twice: listed once
    ASSERT_EQ(host->childPanelList.size(), 1u);

    host->set_offsetLayer(300);
    EXPECT_EQ(host->depth(), 305);
    EXPECT_EQ(sub->offsetLayer(), 300);  // the host's offset, not its depth
    EXPECT_EQ(sub->depth(), 302);
    host->set_offsetLayer(0);
    EXPECT_EQ(host->depth(), 5);
    EXPECT_EQ(sub->depth(), 2);
}

TEST(UIPanelTest, ChangedOrDestroyedTargetsNoLongerListThePanel) {
    UIPanel* first = MakePanel("First", 0);
    UIPanel* second = MakePanel("Second", 0);
    UIPanel* sub = MakePanel("Sub", 1);
    sub->set_targetPanel(first);
    sub->set_targetPanel(second);
    EXPECT_TRUE(first->childPanelList.empty());
    first->set_offsetLayer(100);
    EXPECT_EQ(sub->depth(), 1);  // follows only its current host
    second->set_offsetLayer(50);
    EXPECT_EQ(sub->depth(), 51);

    engine::Object::DestroyImmediate(sub->gameObject());
    EXPECT_TRUE(second->childPanelList.empty());
}

TEST(UIPanelTest, ClipOffsetChangesBelowAThousandthAreIgnored) {
    UIPanel* p = MakePanel("Clip", 0);
    int moves = 0;
    p->onClipMove = [&](UIPanel*) { ++moves; };
    p->set_clipOffset(engine::Vector2(0.0005f, 0.0005f));
    EXPECT_EQ(moves, 0);
    p->set_clipOffset(engine::Vector2(0.5f, 0.0f));
    EXPECT_EQ(moves, 1);
}

TEST(UIPanelTest, RectVisibilityAndDepthEdges) {
    UIPanel* p = MakePanel("Rect", 0);
    p->set_clipping(UIPanel::SoftClip);
    p->SetRect(0.0f, 0.0f, 3.0f, 1.0f);  // 3 made even, 1 raised to the least 2
    EXPECT_EQ(p->baseClipRegion(), engine::Vector4(0.0f, 0.0f, 2.0f, 2.0f));

    UIPanel* faint = MakePanel("Faint", 1);
    faint->set_alpha(0.0005f);
    EXPECT_FALSE(faint->IsVisible(engine::Vector3::zero()));  // even without clipping
    EXPECT_TRUE(p->IsVisible(engine::Vector3(0.5f, 0.5f, 0.0f)));
    EXPECT_FALSE(p->IsVisible(engine::Vector3(5.0f, 0.0f, 0.0f)));

    EXPECT_EQ(UIPanel::nextUnusedDepth(), 2);
    p->SetEnabled(false);
    faint->SetEnabled(false);
    EXPECT_EQ(UIPanel::nextUnusedDepth(), 0);
}
