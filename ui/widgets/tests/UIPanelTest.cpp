/*
 * Exercises a panel's depth offset, clipping, visibility, corners, content constraint, anchoring,
 * physics body and lookup against live engine objects. The helpers build a panel at a given depth
 * or a camera bound to a single layer, and the tests then change the panel through its setters and
 * read the derived geometry back. Screen resolution, cameras and the enabled panels are shared
 * state, so expected numbers depend on which of them exist when a getter runs. Order matters too:
 * layers, parents and targets are put in place before the call that has to notice them.
 */
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "platform/widgets/SpringPosition.h"
#include "platform/widgets/UICamera.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIRoot.h"
#include "ui/widgets/UIWidget.h"

using engine::Vector2;
using engine::Vector3;
using zt::UIPanel;

namespace {

// The depth goes through the setter, and with no offset layer set yet depth() gives the same
// number back.
UIPanel* MakePanel(const char* name, int depth) {
    auto* p = engine::GameObject::Create(name)->AddComponent<UIPanel>();
    p->set_depth(depth);
    return p;
}

// The mask holds a single layer bit, so layer 5 gives 32 and the camera draws nothing else. Clip
// planes at -10 and 10 put their midpoint at z 0, which is why the corners expected from this
// camera have z 0. An orthographic size of 1 is half the view's height.
engine::Camera* MakeCamera(bool orthographic, int layer) {
    auto* cam = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    cam->orthographic = orthographic;
    cam->orthographicSize = 1.0f;
    cam->nearClipPlane = -10.0f;
    cam->farClipPlane = 10.0f;
    cam->cullingMask = 1 << layer;
    return cam;
}

// The tolerance of 0.0001 absorbs float rounding yet stays far below the smallest shift tested,
// 1/721 or about 0.0014. A failure is reported at these lines, not at the caller's.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST(UIPanelTest, OffsetLayerMovesTheDepthAndReachesListedChildPanels) {
    UIPanel* host = MakePanel("Host", 5);
    UIPanel* sub = MakePanel("Sub", 2);
    sub->set_targetPanel(host);
    sub->set_targetPanel(host);  // same target twice: listed once
    ASSERT_EQ(host->childPanelList.size(), 1u);

    // Offsets add to the depth set by MakePanel: 5 + 300 = 305 for the host and 2 + 300 = 302 for
    // the listed child.
    host->set_offsetLayer(300);
    EXPECT_EQ(host->depth(), 305);
    EXPECT_EQ(sub->offsetLayer(), 300);  // the host's offset, not its depth
    EXPECT_EQ(sub->depth(), 302);
    // A new offset replaces the previous one instead of adding to it, so 0 brings both panels back
    // to 5 and 2.
    host->set_offsetLayer(0);
    EXPECT_EQ(host->depth(), 5);
    EXPECT_EQ(sub->depth(), 2);
}

TEST(UIPanelTest, ChangedOrDestroyedTargetsNoLongerListThePanel) {
    UIPanel* first = MakePanel("First", 0);
    UIPanel* second = MakePanel("Second", 0);
    UIPanel* sub = MakePanel("Sub", 1);
    sub->set_targetPanel(first);
    // Retargeting has to take the panel off the first host's list as well as put it on the
    // second's. Otherwise both hosts would push their offsets to it.
    sub->set_targetPanel(second);
    EXPECT_TRUE(first->childPanelList.empty());
    first->set_offsetLayer(100);
    EXPECT_EQ(sub->depth(), 1);  // follows only its current host
    // 1 + 50 = 51; the 100 set on the former host leaves no trace.
    second->set_offsetLayer(50);
    EXPECT_EQ(sub->depth(), 51);

    // Immediate destruction lets the list be checked on the next line. An entry left behind would
    // have the host pass its next offset to a destroyed panel.
    engine::Object::DestroyImmediate(sub->gameObject());
    EXPECT_TRUE(second->childPanelList.empty());
}

TEST(UIPanelTest, ClipOffsetChangesBelowAThousandthAreIgnored) {
    UIPanel* p = MakePanel("Clip", 0);
    int moves = 0;
    // The handler captures a local counter by reference, so it must not be called after this test
    // returns.
    p->clippingMovedHandler = [&](UIPanel*) { ++moves; };
    p->set_clipOffset(engine::Vector2(0.0005f, 0.0005f));
    EXPECT_EQ(moves, 0);
    // A change on one axis is enough to count as a move, and it raises a single call.
    p->set_clipOffset(engine::Vector2(0.5f, 0.0f));
    EXPECT_EQ(moves, 1);
}

TEST(UIPanelTest, RectVisibilityAndDepthEdges) {
    UIPanel* p = MakePanel("Rect", 0);
    p->set_clipping(UIPanel::SoftClip);
    // The first two values are the region's centre and the last two its size, so the result spans
    // -1 to 1 on both axes.
    p->SetRect(0.0f, 0.0f, 3.0f, 1.0f);  // 3 made even, 1 raised to the least 2
    EXPECT_EQ(p->baseClipRegion(), engine::Vector4(0.0f, 0.0f, 2.0f, 2.0f));

    UIPanel* faint = MakePanel("Faint", 1);
    faint->set_alpha(0.0005f);
    EXPECT_FALSE(faint->IsVisible(engine::Vector3::zero()));  // even without clipping
    // (0.5, 0.5) lies within the region's -1 to 1, while x = 5 on the next line lies outside it.
    EXPECT_TRUE(p->IsVisible(engine::Vector3(0.5f, 0.5f, 0.0f)));
    EXPECT_FALSE(p->IsVisible(engine::Vector3(5.0f, 0.0f, 0.0f)));

    // The highest depth in use is 1, so the next free one is 2. An enabled panel left over with a
    // higher depth would change this result.
    EXPECT_EQ(UIPanel::nextUnusedDepth(), 2);
    // Switched-off panels are not counted, so with both of them off the numbering starts again at
    // 0.
    p->SetEnabled(false);
    faint->SetEnabled(false);
    EXPECT_EQ(UIPanel::nextUnusedDepth(), 0);
}

// The camera that draws the panel's layer decides whether the panel is part
// of the interface and where its unclipped corners are; the draw-call offset
// moves odd-sized windows onto pixel centres.
TEST(UIPanelTest, AnchorCameraDecidesInterfaceUseCornersAndDrawCallOffset) {
    engine::Screen::SetResolution(1280, 720);
    UIPanel* p = MakePanel("Panel", 0);
    p->gameObject()->SetLayer(5);
    p->transform()->SetPosition(Vector3(10.0f, 20.0f, 0.0f));
    // With no camera made for layer 5, the corners fall back to the screen size around the origin:
    // half of 1280 by 720 puts corner 0, the bottom left, at (-640, -360).
    EXPECT_FALSE(p->usedForUI());
    EXPECT_EQ(p->drawCallOffset(), Vector3::zero());
    ExpectNear(p->worldCorners()[0], Vector3(-640.0f, -360.0f, 0.0f));
    // The flag adds the panel's position to the fallback corners: 640 + 10 and 360 + 20 for corner
    // 2, the top right. Local corners are relative to the panel, so the position drops out again.
    p->offsetByAnchor = true;
    ExpectNear(p->worldCorners()[2], Vector3(650.0f, 380.0f, 0.0f));
    ExpectNear(p->localCorners()[2], Vector3(640.0f, 360.0f, 0.0f));

    engine::Camera* elsewhere = MakeCamera(true, 6);
    engine::Camera* perspective = MakeCamera(false, 5);
    // The panel existed before the cameras did; after this off and on cycle it must report the one
    // drawing its layer.
    p->SetEnabled(false);
    p->SetEnabled(true);
    EXPECT_EQ(p->anchorCamera(), perspective) << "only a camera drawing the layer counts";
    EXPECT_FALSE(p->usedForUI());
    EXPECT_EQ(p->drawCallOffset(), Vector3::zero());
    // The projection is read when asked for: changing the flag on the same camera is enough,
    // without enabling the panel again.
    perspective->orthographic = true;
    EXPECT_TRUE(p->usedForUI());
    (void)elsewhere;

    // Half the view's height is one unit: corners at ±16/9, ±1 at the
    // distance halfway between the clip planes; sides moved by the panel.
    ExpectNear(p->worldCorners()[0], Vector3(-16.0f / 9.0f, -1.0f, 0.0f));
    ExpectNear(p->worldCorners()[2], Vector3(16.0f / 9.0f, 1.0f, 0.0f));
    // Side 1 is the top one. Its midpoint (0, 1) in the view plus the panel's (10, 20) gives (10,
    // 21).
    ExpectNear(p->GetSides(nullptr)[1], Vector3(10.0f, 21.0f, 0.0f));

    struct Case {
        int width, height;
        bool halfPixel;
        float x, y;  // in units of 1 / height
    };
    // An axis is shifted when its size is odd or useHalfPixelOffset is set, but not when both
    // hold, which is why 1281 by 721 with the flag gives zero. The view is 2 units high, so a
    // pixel is 2 / height and the shift of 1 / height is half a pixel. It goes left on x and up on
    // y.
    for (const Case c : {Case{1280, 720, false, 0, 0}, Case{1281, 720, false, -1, 0}, Case{1280, 721, false, 0, 1},
                         Case{1280, 720, true, -1, 1}, Case{1281, 721, true, 0, 0}}) {
        engine::Screen::SetResolution(c.width, c.height);
        p->useHalfPixelOffset = c.halfPixel;
        const float unit = 1.0f / static_cast<float>(c.height);
        ExpectNear(p->drawCallOffset(), Vector3(c.x * unit, c.y * unit, 0.0f));
    }
    // The resolution is static, so the last case's 1281 by 721 would otherwise carry over into
    // later tests.
    engine::Screen::SetResolution(1280, 720);
}

TEST(UIPanelTest, ClippedCornersAndSidesAreTheClipRectangles) {
    UIPanel* p = MakePanel("Clip", 0);
    p->transform()->SetPosition(Vector3(100.0f, 0.0f, 0.0f));
    p->set_clipping(UIPanel::SoftClip);
    // The clip offset moves the centre from (10, 0) to (15, 5). Half sizes of 100 and 50 then put
    // the bottom left at (-85, -45), and the top right at (115, 55), or (215, 55) in the world
    // with the panel at x = 100.
    p->set_baseClipRegion(engine::Vector4(10.0f, 0.0f, 200.0f, 100.0f));
    p->set_clipOffset(Vector2(5.0f, 5.0f));
    ExpectNear(p->localCorners()[0], Vector3(-85.0f, -45.0f, 0.0f));
    ExpectNear(p->worldCorners()[2], Vector3(215.0f, 55.0f, 0.0f));
    // Sides are edge midpoints in the space of the transform passed in: left at (-85, 5), top at
    // (15, 55).
    const auto sides = p->GetSides(p->transform());
    ExpectNear(sides[0], Vector3(-85.0f, 5.0f, 0.0f));
    ExpectNear(sides[1], Vector3(15.0f, 55.0f, 0.0f));
}

TEST(UIPanelTest, ConstrainOffsetKeepsContentInsideThePaddedRegion) {
    UIPanel* p = MakePanel("Clip", 0);
    p->set_clipping(UIPanel::SoftClip);
    p->set_baseClipRegion(engine::Vector4(0.0f, 0.0f, 100.0f, 100.0f));  // softness 4
    struct Case {
        Vector2 min, max;
        bool pad;
        Vector3 offset;
    };
    // The region spans -50 to 50, and the soft border of 4 narrows it to -46 to 46 when padding is
    // on. A right edge at 60 therefore moves by -14 with padding and -10 without. Content wider
    // than the region must cover it instead: -130 to 30 leaves a gap on the right, and 16 closes
    // it by bringing 30 to 46.
    const Case cases[] = {
        {{40, -10}, {60, 10}, true, {-14, 0, 0}},   // past the right edge, inside the soft border
        {{40, -10}, {60, 10}, false, {-10, 0, 0}},
        {{-60, -70}, {-40, -50}, true, {14, 24, 0}},
        {{-20, -20}, {20, 20}, true, {0, 0, 0}},
        {{-80, -5}, {80, 5}, true, {0, 0, 0}},       // wider than the region: it may cover it
        {{-130, -5}, {30, 5}, true, {16, 0, 0}},     // wider, and off to one side
    };
    for (const Case& c : cases) {
        p->padSoftBorder = c.pad;
        EXPECT_EQ(p->CalculateConstrainOffset(c.min, c.max), c.offset) << c.min.x << ".." << c.max.x;
    }

    p->padSoftBorder = true;
    engine::GameObject* content = engine::GameObject::Create("Content");
    content->transform()->SetLocalPosition(Vector3(50.0f, 0.0f, 0.0f));
    // Centre 50 and size 20 give 40 to 60 on x, the same span as the first case, so the move is
    // again -14.
    engine::Bounds bounds(Vector3(50.0f, 0.0f, 0.0f), Vector3(20.0f, 20.0f, 0.0f));
    // With the last argument true the content moves at once. The bounds are passed by reference
    // and shifted along with it, so the repeated call finds nothing left to correct.
    EXPECT_TRUE(p->ConstrainTargetToBounds(content->transform(), bounds, true));
    EXPECT_EQ(content->transform()->localPosition(), Vector3(36.0f, 0.0f, 0.0f));
    EXPECT_EQ(bounds.center, Vector3(36.0f, 0.0f, 0.0f));
    EXPECT_FALSE(p->ConstrainTargetToBounds(content->transform(), bounds, true)) << "already inside";

    // These bounds span 70 to 90 on y. Bringing 90 down to 46 takes -44, which is added to the
    // content's present position, not to the bounds' centre.
    engine::Bounds far(Vector3(0.0f, 80.0f, 0.0f), Vector3(20.0f, 20.0f, 0.0f));
    EXPECT_TRUE(p->ConstrainTargetToBounds(content->transform(), far, false));
    auto* spring = content->GetComponent<zt::SpringPosition>();
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->target, Vector3(36.0f, -44.0f, 0.0f));
    EXPECT_EQ(spring->strength, 13.0f);
    EXPECT_TRUE(spring->ignoreTimeScale);
    EXPECT_EQ(content->transform()->localPosition(), Vector3(36.0f, 0.0f, 0.0f)) << "the spring moves it later";
}

// A clipping panel anchored to a widget takes the widget's sides plus the
// offsets; a widget anchored to the panel takes the clip edges.
TEST(UIPanelTest, AnchoredClipRegionFollowsItsTargetAndWidgetsFollowIt) {
    engine::GameObject* frame = engine::GameObject::Create("Frame");
    auto* target = engine::GameObject::Create("Target")->AddComponent<zt::UIWidget>();
    target->transform()->SetParent(frame->transform());
    target->SetDimensions(200, 100);
    UIPanel* p = MakePanel("Clip", 0);
    p->transform()->SetParent(frame->transform());
    p->transform()->SetLocalPosition(Vector3(20.0f, 0.0f, 0.0f));
    p->set_clipping(UIPanel::SoftClip);
    // An anchor takes a relative position along the target plus an absolute offset. The target
    // spans -100 to 100 and -50 to 50, so the edges land at -90, 90, -45 and 45, a size of 180 by
    // 90. The frame's centre is -20 as seen from a panel at x = 20.
    p->leftAnchor.Set(target->transform(), 0.0f, 10.0f);
    p->rightAnchor.Set(target->transform(), 1.0f, -10.0f);
    p->bottomAnchor.Set(target->transform(), 0.0f, 5.0f);
    p->topAnchor.Set(target->transform(), 1.0f, -5.0f);
    p->OnAnchor();
    EXPECT_EQ(p->baseClipRegion(), engine::Vector4(-20.0f, 0.0f, 180.0f, 90.0f)) << "in the panel's own space";

    // Only the left side anchored, to a bare object: the others stay.
    engine::GameObject* post = engine::GameObject::Create("Post");
    post->transform()->SetParent(frame->transform());
    post->transform()->SetLocalPosition(Vector3(-40.0f, 0.0f, 0.0f));
    // Clearing the targets leaves the region of the first pass in place: its right edge is at -20
    // + 90 = 70 in the panel's space.
    p->rightAnchor.target = nullptr;
    p->bottomAnchor.target = nullptr;
    p->topAnchor.target = nullptr;
    p->leftAnchor.Set(post->transform(), 0.0f, 0.0f);
    p->OnAnchor();
    // Right edge 70 + 20 = 90 in the frame, left -40: 130 wide, centred at 25
    // in the frame; the unanchored edges stay put pass after pass.
    EXPECT_EQ(p->baseClipRegion(), engine::Vector4(5.0f, 0.0f, 130.0f, 90.0f));
    p->OnAnchor();
    EXPECT_EQ(p->baseClipRegion(), engine::Vector4(5.0f, 0.0f, 130.0f, 90.0f));

    auto* inside = engine::GameObject::Create("Inside")->AddComponent<zt::UIWidget>();
    inside->transform()->SetParent(frame->transform());
    // Relative 0 and 1 stand for the clip region's left and right edges, -40 and 90 in the frame.
    // That makes the widget 130 wide, centred at 25.
    inside->leftAnchor.Set(p->transform(), 0.0f, 0.0f);
    inside->rightAnchor.Set(p->transform(), 1.0f, 0.0f);
    inside->OnAnchor();
    EXPECT_EQ(inside->width(), 130);
    EXPECT_EQ(inside->transform()->localPosition().x, 25.0f);
}

TEST(UIPanelTest, TopPanelsSeenByA3DEventCameraBecomeKinematicBodies) {
    engine::Camera* cam = MakeCamera(true, 5);
    auto* events = cam->gameObject()->AddComponent<zt::UICamera>();
    struct Case {
        zt::UICamera::EventType type;
        bool body;
    };
    // Both 3D event types call for a body, while the 2D one must not add any.
    for (const Case c : {Case{zt::UICamera::UI_3D, true}, Case{zt::UICamera::World_3D, true},
                         Case{zt::UICamera::UI_2D, false}}) {
        events->eventType = c.type;
        engine::GameObject* go = engine::GameObject::Create("Top");
        // The layer has to match the camera's mask of 1 << 5, since the event type that decides
        // about the body is the one of the camera drawing the panel.
        go->SetLayer(5);
        go->SetActive(false);
        UIPanel* top = go->AddComponent<UIPanel>();
        go->SetActive(true);
        engine::Rigidbody* body = go->GetComponent<engine::Rigidbody>();
        EXPECT_EQ(body != nullptr, c.body) << c.type;
        if (body) {
            // A kinematic body is not moved by forces, so the panel stays where its transform puts
            // it.
            EXPECT_TRUE(body->isKinematic);
            EXPECT_FALSE(body->useGravity);
        }
        // A panel inside another is carried by the top one's body.
        engine::GameObject* inner = engine::GameObject::Create("Inner");
        inner->SetLayer(5);
        // The parent is set before the panel component is added, so the inner panel is nested from
        // the moment it exists.
        inner->transform()->SetParent(top->transform());
        inner->AddComponent<UIPanel>();
        EXPECT_EQ(inner->GetComponent<engine::Rigidbody>(), nullptr);
    }
}

TEST(UIPanelTest, FindCanMakeAUIRootForAHierarchyWithoutPanel) {
    engine::GameObject* top = engine::GameObject::Create("Top");
    engine::GameObject* leaf = engine::GameObject::Create("Leaf");
    leaf->transform()->SetParent(top->transform());
    EXPECT_EQ(UIPanel::Find(leaf->transform()), nullptr);
    // Passing a layer does not by itself allow creation; the flag must be true as well.
    EXPECT_EQ(UIPanel::Find(leaf->transform(), false, 8), nullptr);

    // The hierarchy is attached by its topmost object, not by the leaf that was passed in, and the
    // layer is carried down to the leaf.
    UIPanel* made = UIPanel::Find(leaf->transform(), true, 8);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->GetComponent<zt::UIRoot>(), nullptr);
    EXPECT_EQ(top->transform()->parent(), made->transform());
    EXPECT_EQ(leaf->layer(), 8);
    engine::Camera* cam = made->gameObject()->GetComponentInChildren<engine::Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->orthographic);
    EXPECT_EQ(cam->cullingMask, 1 << 8);
    EXPECT_NE(cam->GetComponent<zt::UICamera>(), nullptr);
    // This holds because the new camera is orthographic and its mask includes the panel's layer.
    EXPECT_TRUE(made->usedForUI());
    // The leaf now has the made panel among its ancestors, so the search upward succeeds before
    // creation is considered.
    EXPECT_EQ(UIPanel::Find(leaf->transform(), true, 8), made) << "found, not made again";
}
