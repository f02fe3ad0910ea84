/*
 * Checks pointer events on a listener button, text cutting by width, widget bounds, and look-ups
 * in the object tree. The listener test feeds screen input through the event camera and reads the
 * order of callbacks from a log. The text tests build a bitmap font with known advances, so the
 * expected cuts can be worked out by hand. The remaining tests build small object trees and
 * compare the results by value or by pointer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Physics.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/WidgetScripts.h"
#include "platform/widgets/UIFont.h"
#include "testing/UiInput.h"
#include "ui/framework/MyUIEventListener.h"
#include "ui/framework/NGUIExTools.h"
#include "ui/UiScripts.h"
#include "ui/widgets/UIWidget.h"

namespace zt {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using testing::UiInput;

// A 200 × 100 screen, one world unit per pixel, and one 60 × 40 button at (50, 50).
class MyUIEventListenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterUiScripts);
        UiInput::PixelEventCamera(200, 100);
    }

    // Makes the widget and its collider the same size, so the button covers x 20 to 80 and y 30 to
    // 70. The flat flag picks the 2D or the 3D box. The callbacks receive listenerName, which
    // gives the log lines their ok suffix; press lines also carry the flag, as in press(1):ok.
    MyUIEventListener* Button(bool flat) {
        GameObject* go = GameObject::Create("Button");
        go->transform()->SetPosition({50.0f, 50.0f, 0.0f});
        go->AddComponent<UIWidget>()->SetDimensions(60, 40);
        if (flat)
            go->AddComponent<engine::BoxCollider2D>()->size = Vector2(60, 40);
        else
            go->AddComponent<engine::BoxCollider>()->size = Vector3(60, 40, 1);
        auto* listener = go->AddComponent<MyUIEventListener>();
        listener->listenerName = "ok";
        auto note = [this](const char* what) {
            return [this, what](GameObject*, const std::string& name, const runtime::Box&) {
                log.push_back(std::string(what) + ":" + name);
            };
        };
        auto noteFlag = [this](const char* what) {
            return [this, what](GameObject*, bool on, const std::string& name, const runtime::Box&) {
                log.push_back(std::string(what) + (on ? "(1):" : "(0):") + name);
            };
        };
        listener->onClick = note("click");
        listener->onDragStart = note("dragstart");
        listener->onDragEnd = note("dragend");
        listener->onDrag = [this](GameObject*, Vector2, const std::string& name, const runtime::Box&) {
            log.push_back("drag:" + name);
        };
        listener->onPress = noteFlag("press");
        return listener;
    }
    void SwitchCollider(MyUIEventListener* listener, bool on) {
        if (auto* c = listener->gameObject()->GetComponent<engine::Collider>()) c->SetEnabled(on);
        if (auto* c = listener->gameObject()->GetComponent<engine::BoxCollider2D>()) c->SetEnabled(on);
    }

    std::vector<std::string> log;
};

TEST_F(MyUIEventListenerTest, ASwitchedOffColliderPassesDragsButNotClicks) {
    for (bool flat : {false, true}) {
        SCOPED_TRACE(flat ? "2D collider" : "3D collider");
        MyUIEventListener* button = Button(flat);
        UiInput input;
        input.Tap({50, 50});
        EXPECT_EQ(log, (std::vector<std::string>{"press(1):ok", "press(0):ok", "click:ok"}));

        log.clear();
        input.Press({50, 50});
        // The collider goes off between press and release, so the button gets neither the release
        // nor a click.
        SwitchCollider(button, false);
        input.Release();
        // The event camera no longer hits the button: what it still sends is drags.
        EXPECT_EQ(log.front(), "press(1):ok");
        EXPECT_EQ(std::count(log.begin(), log.end(), "click:ok"), 0);
        EXPECT_EQ(std::count(log.begin(), log.end(), "press(0):ok"), 0);

        log.clear();
        SwitchCollider(button, true);
        // Starts inside the button and drags 100 pixels to the right, past its edge at x = 80,
        // with the collider already off. The drag stays with the pressed button to its end, though
        // release and click are still withheld.
        input.Press({30, 50});
        SwitchCollider(button, false);
        input.MoveTo({130, 50}, 5);
        input.Release();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), "press(1):ok");
        EXPECT_EQ(std::count(log.begin(), log.end(), "dragstart:ok"), 1);
        EXPECT_GE(std::count(log.begin(), log.end(), "drag:ok"), 1);
        EXPECT_EQ(log.back(), "dragend:ok");
        EXPECT_EQ(std::count(log.begin(), log.end(), "click:ok"), 0);
        EXPECT_EQ(std::count(log.begin(), log.end(), "press(0):ok"), 0);
        // The next round puts its button at the same place, so this one must be gone at once and
        // not at the end of a frame.
        engine::Object::DestroyImmediate(button->gameObject());
        log.clear();
    }
}

TEST(NGUIExToolsTest, SplitAtLengthMeasuresLettersOnly) {
    UIFont font;
    for (char c : std::string("abcd")) font.bmFont().GetGlyph(c, true)->advance = 10;
    // Narrows d by 4 when it follows c, so abcd measures 10 + 10 + 10 + 6 = 36.
    font.bmFont().GetGlyph('d', true)->SetKerning('c', -4);
    struct Case {
        std::string text;
        int width;
        std::string expected;
    } cases[] = {
        {"[ff0000]abc[-]d", 35, "[ff0000]abc"},  // the tags take no room
        {"[ff0000]abc[-]d", 40, "[ff0000]abc[-]d"},  // d is 6 wide after c
        {"[ff0000]abc[-]d", 36, "[ff0000]abc"},
        {"ab\ncd", 100, "ab"},
        {"a[b", 100, "a[b"},  // a lone bracket without glyph is passed over
        {"abcd", 10, ""},
        {"", 10, ""},
    };
    // The text kept must measure less than the width, not equal to it: at 36 the d would bring it
    // to exactly 36 and is cut, at 40 it stays. For the same reason abcd at width 10 gives
    // nothing, as a alone measures 10. A cut also drops the tags after it, and a line break ends
    // the text.
    for (const auto& c : cases)
        EXPECT_EQ(NGUIExTools::GetSplitAtLength(c.text, &font, c.width), c.expected) << c.text << " " << c.width;
    EXPECT_EQ(NGUIExTools::GetSplitAtLength("abc", nullptr, 1), "abc");
}

// Letters 10 wide: images count their own width and stay whole; text runs
// are cut inside the tags of their element.
TEST(NGUIExToolsTest, RichSplitKeepsTagsAndWholeImages) {
    UIFont font;
    for (char c : std::string("abcd")) font.bmFont().GetGlyph(c, true)->advance = 10;
    struct Case {
        std::string text;
        int width;
        std::string expected;
    } cases[] = {
        {"[F=255,0,0]abcd[/F]", 25, "[F=255,0,0]ab[/F]"},
        {"ab[I=1,20,20]face[/I]cd", 45, "ab[I=1,20,20]face[/I]"},
        {"ab[I=1,20,20]face[/I]cd", 35, "ab"},  // the image does not fit and ends the text
        {"ab\ncd", 100, "ab"},
        {"[E=1,x]ab[/E]cd", 100, "[E=1,x]ab[/E]cd"},
        {"a[ff0000]bc[-]d", 35, "a[ff0000]bc"},  // colour tags take no room
        {"", 10, ""},
    };
    // Traced at 45: ab takes 20 and the image 20, giving 40, and c would make 50. At 35 the image
    // would reach 40, so the result stops at ab, although c alone would still have fitted. A cut
    // inside an F element adds its closing tag, so ab at width 25 ends in [/F].
    for (const auto& c : cases)
        EXPECT_EQ(NGUIExTools::GetRichSplitAtLength(c.text, &font, c.width), c.expected) << c.text << " " << c.width;
    EXPECT_EQ(NGUIExTools::GetRichSplitAtLength("[F=1,1,1]ab[/F]", nullptr, 1), "[F=1,1,1]ab[/F]");
}

TEST(NGUIExToolsTest, RelativeWidgetBoundsKeepWholeLines) {
    GameObject* root = GameObject::Create("root");
    GameObject* text = GameObject::Create("text");
    text->transform()->SetParent(root->transform());
    text->AddComponent<UIWidget>()->SetDimensions(60, 50);
    struct Case {
        int lineHeight;
        float height;
    } cases[] = {{80, 80.0f}, {20, 60.0f}, {25, 50.0f}, {0, 50.0f}};
    // The height is rounded up to whole lines: 50 at line height 20 needs 3 lines and gives 60, at
    // 80 it needs 1 and gives 80, at 25 it is exactly 2 and stays 50. A line height of 0 leaves it
    // as measured. The width is not rounded.
    for (const auto& c : cases) {
        const engine::Bounds bounds =
            NGUIExTools::CalculateRelativeWidgetBounds(root->transform(), text->transform(), c.lineHeight);
        EXPECT_FLOAT_EQ(bounds.size().x, 60.0f) << c.lineHeight;
        EXPECT_FLOAT_EQ(bounds.size().y, c.height) << c.lineHeight;
        EXPECT_FLOAT_EQ(bounds.size().z, 0.0f) << c.lineHeight;
    }
}

TEST(NGUIExToolsTest, ChildrenAndButtonSounds) {
    GameObject* a = GameObject::Create("a");
    GameObject* child = GameObject::Create("child");
    GameObject* grandchild = GameObject::Create("grandchild");
    child->transform()->SetParent(a->transform());
    grandchild->transform()->SetParent(child->transform());
    // The first argument is the ancestor, and it need not be the direct parent. An object counts
    // as its own child, and a null ancestor gives false.
    EXPECT_TRUE(NGUIExTools::IsChild(a, a));
    EXPECT_TRUE(NGUIExTools::IsChild(a, grandchild));
    EXPECT_FALSE(NGUIExTools::IsChild(child, a));
    EXPECT_FALSE(NGUIExTools::IsChild(nullptr, a));

    NGUIExTools::SetButtonSoundPause(true);
    EXPECT_FALSE(NGUIExTools::PlaySound(nullptr, 1.0f, 1.0f));
    EXPECT_EQ(NGUIExTools::uiLayer(), engine::LayerMask::NameToLayer(NGUIExTools::UILayerName));
}


TEST(NGUIExToolsTest, TypedLookUpsInParentsAndChildren) {
    auto* top = GameObject::Create("Top");
    auto* middle = GameObject::Create("Middle");
    auto* leaf = GameObject::Create("Leaf");
    middle->transform()->SetParent(top->transform(), false);
    leaf->transform()->SetParent(middle->transform(), false);
    auto* topWidget = top->AddComponent<UIWidget>();
    auto* leafWidget = leaf->AddComponent<UIWidget>();

    // Nearest first and with the start object included; Middle has no widget and is passed over.
    EXPECT_EQ(NGUIExTools::FindInParents<UIWidget>(leaf), (std::vector<UIWidget*>{leafWidget, topWidget}));
    EXPECT_EQ(NGUIExTools::FindInParent<UIWidget>(leaf), topWidget) << "the object itself is passed over";
    EXPECT_EQ(NGUIExTools::FindInParent<UIWidget>(top), nullptr);
    EXPECT_TRUE(NGUIExTools::FindInParents<UIWidget>(nullptr).empty());

    auto* second = GameObject::Create("Second");
    second->transform()->SetParent(top->transform(), false);
    second->SetActive(false);
    auto* hiddenWidget = second->AddComponent<UIWidget>();
    // The inactive object is found too. Second comes after Middle under Top, so leafWidget before
    // hiddenWidget shows that a branch is walked to its end before the next sibling.
    EXPECT_EQ(NGUIExTools::GetComponentsInChildren<UIWidget>(top),
              (std::vector<UIWidget*>{topWidget, leafWidget, hiddenWidget}));

    // Set before the widget is added, so that the new object can be seen to take its parent's
    // layer.
    top->SetLayer(5);
    UIWidget* added = NGUIExTools::AddWidget<UIWidget>(top);
    EXPECT_EQ(added->transform()->parent(), top->transform());
    EXPECT_EQ(added->gameObject()->layer(), 5);
    EXPECT_EQ(added->transform()->localScale(), Vector3(100, 100, 1));
}

}  // namespace
}  // namespace zt
