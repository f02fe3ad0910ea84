#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/growth/soulstar/SoulStarManager.h"
#include "features/growth/starsign/ConstellationManager.h"
#include "features/growth/starsign/UIConstellationPanel.h"
#include "platform/engine/GameObject.h"
#include "testing/FrameStepper.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/controls/UITab.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"

// The star-sign window: the page an opening argument names, the own-sign
// page's change view, the tabs' red points and the pages shown and hidden
// with the tabs and the window.
namespace zt {
namespace {

using Window = UIConstellationPanel;

class StarSignWindowTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // Page i, sub-panel name i and tab i belong together; the tests rely on this when they
        // index pages or compare tab numbers.
        for (int i = 0; i < Window::TabCount; ++i) {
            engine::GameObject* page = engine::GameObject::Create(Window::SubPanels[i]);
            // Pages start inactive, so one that becomes visible was shown through the manager.
            page->SetActive(false);
            pages.push_back(page->AddComponent<UIPanelBase>());
            panels.Panel(Window::SubPanels[i], 3);
            panels.Object(Window::SubPanels[i], page);
        }
        root = engine::GameObject::Create(Window::PanelName);
        testing::EnsureChild(root, Window::ClosePath)->AddComponent<UIButton>();
        for (int i = 0; i < Window::TabCount; ++i) {
            engine::GameObject* tab = testing::EnsureChild(root, std::string(Window::TabGroupPath) + "/Tab" + std::to_string(i));
            // The window relies on the prefab's tabs reporting every selection.
            tab->AddComponent<UITab>()->set_repeatable(true);
            testing::EnsureChild(tab, Window::RedPointName);
        }
        // The window is inactive while its component is added; it comes up through ShowPanel, like
        // the pages.
        root->SetActive(false);
        root->AddComponent<Window>();
        panels.Panel(Window::PanelName, 2);
        panels.Object(Window::PanelName, root);
        // The manager is started last, when all panels and their objects are registered.
        panels.InitManager();
    }
    static ZtUIManager* Ui() { return SingleBase<ZtUIManager>::GetInstance(); }
    // Waits for exactly one visible page, then runs two more frames so that late changes show up
    // in the checks. ASSERT_TRUE returns from the function without a value, so this helper and
    // Close have to stay void.
    void Open(runtime::BoxArray args) {
        Ui()->ShowPanel(Window::PanelName, true, {}, args);
        ASSERT_TRUE(frames.StepUntil([&] { return Shown().size() == 1; }));
        frames.StepFrames(2);
    }
    void Close() {
        Ui()->ShowPanel(Window::PanelName, false);
        // Both the page and the window itself must be gone, otherwise the next Open could take a
        // page left from this opening for its own.
        ASSERT_TRUE(frames.StepUntil([&] { return Shown().empty() && !Ui()->IsPanelVisible(Window::PanelName); }));
    }
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < Window::TabCount; ++i)
            if (Ui()->IsPanelVisible(Window::SubPanels[i])) shown.push_back(i);
        return shown;
    }
    bool RedPoint(int tab) const {
        // activeSelf reads the red point's own flag, so the answer does not depend on whether the
        // tab or the window above it is active.
        return ObjectCommon::GetChild(root, std::string(Window::TabGroupPath) + "/Tab" + std::to_string(tab) + "/" +
                                                Window::RedPointName)
            ->activeSelf();
    }
    UITab* Tab(int i) const {
        return ObjectCommon::GetChildComponent<UITab>(root, std::string(Window::TabGroupPath) + "/Tab" + std::to_string(i));
    }

    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
    std::vector<UIPanelBase*> pages;
    engine::GameObject* root = nullptr;
};

TEST_F(StarSignWindowTest, TheOpeningArgumentNamesThePage) {
    struct Case {
        runtime::BoxArray args;
        int tab;
        bool changeView;
    };
    // Arguments 30, 31 and 32 lead to tabs 1, 2 and 3. Both 28 and 29 lead to tab 0, where 29
    // alone asks for the change view, and the unknown 7 falls back to tab 0 as a missing argument
    // does.
    const std::vector<Case> cases = {
        {{}, 0, false},
        {runtime::MakeBoxArray(28), 0, false},
        {runtime::MakeBoxArray(29), 0, true},
        {runtime::MakeBoxArray(30), 1, false},
        {runtime::MakeBoxArray(31), 2, false},
        {runtime::MakeBoxArray(32), 3, false},
        {runtime::MakeBoxArray(7), 0, false},
        // Again without an argument, on the tab still selected: the own page without its change view.
        {{}, 0, false},
    };
    // All cases run on the same window in this order, which is what gives the last one a window
    // that was already used.
    for (const Case& c : cases) {
        Open(c.args);
        EXPECT_EQ(Shown(), (std::vector<int>{c.tab})) << c.tab;
        if (c.tab == 0) {
            // The own-sign page must have received exactly one boxed bool; size and type are
            // asserted before the value is dereferenced.
            ASSERT_EQ(pages[0]->args.size(), 1u);
            ASSERT_TRUE(pages[0]->args[0].Get<bool>());
            EXPECT_EQ(*pages[0]->args[0].Get<bool>(), c.changeView);
        }
        Close();
    }
}

TEST_F(StarSignWindowTest, OpeningTheSoulStarTabClearsItsFlag) {
    auto* soulStars = Singleton<SoulStarManager>::GetInstance();
    soulStars->showSoulStaTabRedReminder = true;
    // The indicator is worked out from the soul-star flag on refresh, so the flag has to be set
    // first.
    Singleton<ConstellationManager>::GetInstance()->RefreshConstellationRedReminder(2);
    ASSERT_TRUE(Singleton<ConstellationManager>::GetInstance()->GetConstellationFuncIndicator(2));
    // Without an argument the window opens on tab 0, so the soul-star tab's red point is still
    // lit.
    Open({});
    EXPECT_TRUE(RedPoint(2));
    EXPECT_FALSE(RedPoint(0));

    Close();
    Open(runtime::MakeBoxArray(Window::PanelConstellationSoulStar));
    // Opening the tab clears the source flag, the tab's indicator, its red point and the overall
    // indicator; checking all four shows that the change went the whole way.
    EXPECT_FALSE(soulStars->showSoulStaTabRedReminder);
    EXPECT_FALSE(Singleton<ConstellationManager>::GetInstance()->GetConstellationFuncIndicator(2));
    EXPECT_FALSE(RedPoint(2));
    EXPECT_FALSE(Singleton<ConstellationManager>::GetInstance()->showConstellationIndicator);
}

TEST_F(StarSignWindowTest, TabsSwapThePagesAndTheCloseButtonClosesAll) {
    Open({});
    Tab(1)->OnClick();
    ASSERT_TRUE(frames.StepUntil([&] { return Shown() == std::vector<int>{1}; }));
    // The tabs are repeatable, so this second click reaches the window as a new selection, and the
    // window has to leave its page up.
    Tab(1)->OnClick();
    // Nothing is expected to change, so there is no condition to wait for; a few frames give a
    // wrong swap the time to appear.
    frames.StepFrames(3);
    EXPECT_EQ(Shown(), (std::vector<int>{1})) << "the same tab again changes nothing";
    kit::EventDelegate::Execute(ObjectCommon::GetChildComponent<UIButton>(root, Window::ClosePath)->onClick);
    ASSERT_TRUE(frames.StepUntil([&] { return Shown().empty() && !Ui()->IsPanelVisible(Window::PanelName); }));
}

}  // namespace
}  // namespace zt
