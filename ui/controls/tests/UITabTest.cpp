/*
 * Exercises a tab group and a page base class through the order of the callbacks they make. For
 * tabs, Build creates the group and runs its start, after which a test clicks or switches tabs and
 * compares the collected reports and the visible looks. Take empties the reports, so it is called
 * after Build to keep the start report out of later comparisons. Page logs its hooks in the same
 * spirit, and can throw from two of them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "testing/FrameStepper.h"
#include "ui/controls/UIChildBase.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

// Two or three tabs under one group object, each with a selected look, a
// rejected look and a label; reports are kept as text.
class UITabTest : public ::testing::Test {
protected:
    // Tab number selected starts switched on; an index outside the count leaves all tabs off. The
    // flag is set before AddTab and before the frame in which the group starts, since the group
    // reports that initial choice.
    void Build(int count, int selected) {
        groupObject = engine::GameObject::Create("Tabs");
        group = groupObject->AddComponent<UITabGroup>();
        group->changeLabelColor = true;
        group->selectedColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
        group->normalColor = engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
        group->onTabSelected = [this](int index) { reports.push_back("selected " + std::to_string(index)); };
        for (int i = 0; i < count; ++i) {
            auto* go = engine::GameObject::Create("Tab" + std::to_string(i));
            go->transform()->SetParent(groupObject->transform(), false);
            auto* tab = go->AddComponent<UITab>();
            auto child = [go](const char* name) {
                auto* c = engine::GameObject::Create(name);
                c->transform()->SetParent(go->transform(), false);
                return c;
            };
            tab->selectObj = child("On");
            tab->rejectObj = child("Off");
            child("Label")->AddComponent<UILabel>();
            tab->selected_ = i == selected;
            tab->onClick.emplace_back(kit::EventDelegate::Callback([this, i] { reports.push_back("click " + std::to_string(i)); }));
            group->AddTab(tab);
            tabs.push_back(tab);
        }
        stepper.Step();  // Start of the group and the tabs
    }
    // One character per tab: "X" when look and label colour both say selected, "." when both say
    // not selected, "?" when they disagree. With tab 1 of three selected the result is ".X.".
    std::string Looks() const {
        std::string out;
        for (UITab* tab : tabs) {
            const bool on = tab->selectObj->activeSelf() && !tab->rejectObj->activeSelf();
            const bool red = tab->GetUILabelByIndex(0) && tab->GetUILabelByIndex(0)->color().r == 1.0f;
            out += on && red ? "X" : (!on && !red ? "." : "?");
        }
        return out;
    }
    std::vector<std::string> Take() { return std::exchange(reports, {}); }

    engine::GameObject* groupObject = nullptr;
    UITabGroup* group = nullptr;
    std::vector<UITab*> tabs;
    std::vector<std::string> reports;
    testing::FrameStepper stepper;
};

TEST_F(UITabTest, TheGroupReportsThePrefabsSelectionOnceAtStart) {
    Build(2, 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"selected 0"}));
    EXPECT_EQ(Looks(), "X.");
}

TEST_F(UITabTest, ClicksAndRepeatableTabs) {
    Build(2, 0);
    Take();
    tabs[0]->OnClick();
    EXPECT_TRUE(Take().empty()) << "the selected, non-repeatable tab does nothing";
    // A repeatable tab reports its click again while selected, but the selection has not changed,
    // so the group stays silent.
    tabs[0]->repeatable_ = true;
    tabs[0]->OnClick();
    EXPECT_EQ(Take(), (std::vector<std::string>{"click 0"}));
    tabs[1]->OnClick();
    EXPECT_EQ(Take(), (std::vector<std::string>{"selected 1", "click 1"}));
    EXPECT_EQ(Looks(), ".X");
}

TEST_F(UITabTest, TheTwoFormsOfSetActiveTab) {
    Build(3, 1);
    Take();
    group->SetActiveTab(1);
    EXPECT_TRUE(Take().empty()) << "the index form leaves a selected tab alone";
    // The pointer form runs the whole selection again, even for the tab that is already on.
    group->SetActiveTab(tabs[1]);
    EXPECT_EQ(Take(), (std::vector<std::string>{"selected 1", "click 1"}));
    group->SetActiveTab(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"selected 2", "click 2"}));
    EXPECT_EQ(Looks(), "..X");
    // There is no tab 5: the index becomes -1 and the tab that was on is switched off.
    group->SetActiveTab(5);
    EXPECT_EQ(group->selectIndex(), -1);
    EXPECT_EQ(Looks(), "...");
}

TEST_F(UITabTest, AClosedFunctionFreezesTheTab) {
    Build(2, 0);
    Take();
    int asked = 0;
    tabs[1]->getFuncOpenState = [&asked] {
        ++asked;
        return false;
    };
    tabs[1]->OnClick();
    // A single click asks the function twice, and the refusal keeps the tab unselected.
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(tabs[1]->selected());
    // Tab 0 is switched off as usual, while tab 1 takes the flag but keeps its unselected look,
    // and nothing is reported.
    group->SetActiveTab(1);
    EXPECT_TRUE(tabs[1]->selected()) << "the flag changes";
    EXPECT_EQ(Looks(), "..") << "its look does not";
    EXPECT_TRUE(Take().empty());
}

class Page : public UIChildBase {
public:
    std::vector<std::string> hooks;
    bool throwOnShow = false;
    bool throwOnStart = false;

protected:
    void OnChildClose() override { hooks.push_back("close"); }
    void OnChildRemove() override { hooks.push_back("remove"); }
    void OnChildShow() override {
        // Logged before the throw, so a hook that fails still shows in the list.
        hooks.push_back("show");
        if (throwOnShow) throw std::runtime_error("broken page");
    }
    void OnChildRefresh() override {}
    void OnChildStart() override {
        hooks.push_back("start");
        if (throwOnStart) throw std::runtime_error("broken start");
    }
};

TEST(UIChildBaseTest, HooksFollowTheObjectAndShowAndHideRunThemTwice) {
    testing::FrameStepper stepper;
    auto* go = engine::GameObject::Create("Page");
    auto* page = go->AddComponent<Page>();
    EXPECT_TRUE(page->hooks.empty());
    stepper.Step();
    EXPECT_EQ(page->hooks, (std::vector<std::string>{"start", "show"}));
    page->hooks.clear();
    page->Hide();
    page->throwOnShow = true;
    page->Show();  // the exception is logged and goes no further
    // Hide and Show each run their hook twice, and the exception from the first show does not keep
    // the second from running. Switching the object itself, as done below, runs close once.
    EXPECT_EQ(page->hooks, (std::vector<std::string>{"close", "close", "show", "show"}));

    // A start hook that throws leaves the page unstarted: enabling shows nothing.
    auto* broken = engine::GameObject::Create("Broken")->AddComponent<Page>();
    broken->throwOnStart = true;
    stepper.Step();
    EXPECT_FALSE(broken->started);
    broken->gameObject()->SetActive(false);
    broken->gameObject()->SetActive(true);
    EXPECT_EQ(broken->hooks, (std::vector<std::string>{"start", "close"}));
}

}  // namespace
}  // namespace zt
