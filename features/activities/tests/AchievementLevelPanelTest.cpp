/*
 * Checks the achievement level window through the panel manager, against a small made-up
 * configuration and an object tree built by hand. The fixture installs configuration and strings,
 * builds the window around the paths the panel uses, and registers it with the panel fixture. A
 * test then sets the manager's view, and the level where it matters, opens the window and reads
 * rows and tips back through numbered slot members. CurrentView picks what the window lists: 0
 * gives the levels, 1 the stages of one milestone chain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/activities/AchievementMgr.h"
#include "features/activities/UIAchievementItem.h"
#include "features/activities/UIAchievementLevelPanel.h"
#include "features/items/UIItemNormalScr.h"
#include "features/tasks/TaskManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/AchievementFixture.h"
#include "testing/CodeItemSlot.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/ObjectTree.h"
#include "testing/TaskFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"

// The level window: reached levels (inclusive), their tips beside the row
// toward the panel's middle, and a milestone chain's stages.
namespace zt {
namespace {

using testing::EnsureChild;
using Window = UIAchievementLevelPanel;

class AchievementLevelPanelTest : public testing::DataRootTest {
protected:
    // Data comes first: the configuration and the task rows are installed before the manager
    // singleton is fetched, so they are in place whenever it reads them.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::AchievementConfigSpec spec;
        // Milestone 9 is set on 101 and left out on 102, which makes its chain exactly one stage
        // long for the second test.
        spec.firsts = {{.id = 1,
                        .seconds = {{.id = 11,
                                     .achievements = {{.taskId = 101, .dropPoint = 10, .name = "alone", .mileStone = 9, .mileStoneIcon = "stone"},
                                                      {.taskId = 102, .name = "other"}}}}}};
        spec.levels = {{.level = 1, .name = "novice", .minPoint = 10, .maxPoint = 30, .icon = "novice_icon", .desc = "first steps"},
                       {.level = 2, .name = "adept", .minPoint = 30, .maxPoint = 60, .icon = "adept_icon", .desc = "further"}};
        testing::ItemFixtureBuilder items;
        items.Object(AchievementMgr::ConfigName, "ConfAchievement", testing::AchievementConfigBytes(spec));
        for (int id : {101, 102}) items.SheetRow(id, "ConfTaskInfo", testing::AchievementTaskRowBytes(id, "desc", {}));
        items.Install();
        auto* texts = StaticStringMgr::GetInstance();
        const int group = static_cast<int>(EStaticStringType::Activity);
        texts->AddStaticString(group, Window::ReachedKey, "reached");
        texts->AddStaticString(group, Window::NotReachedKey, "not reached");
        mgr = Singleton<AchievementMgr>::GetInstance();

        window = engine::GameObject::Create(AchievementMgr::LevelPanelName);
        // Built inactive, and the window script goes on last, so the labels, the list and the tips
        // box exist by the time it looks for them.
        window->SetActive(false);
        for (const char* path : {Window::TitlePath, Window::SubTitlePath}) EnsureChild(window, path)->AddComponent<UILabel>();
        auto* list = EnsureChild(window, Window::ListPath)->AddComponent<UIListView>();
        engine::GameObject* row = testing::PrefabItemSlot(list->gameObject(), "Row");
        row->SetActive(false);
        list->itemTemplate = row;
        EnsureChild(window, Window::TipsPath)->SetActive(false);
        testing::CodeItemSlot(EnsureChild(window, Window::TipsItemPath));
        EnsureChild(window, Window::TipsBackPath);
        window->AddComponent<Window>();
        panels.Panel(AchievementMgr::LevelPanelName, 3);
        panels.Object(AchievementMgr::LevelPanelName, window);
        panels.InitManager();
    }
    static ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }
    // The assertion is fatal, but inside a helper it leaves just the helper: after a timeout the
    // calling test still runs on. The extra frame gives the window one more update once it is
    // visible.
    void Open(const runtime::BoxArray& args) {
        UI()->ShowPanel(AchievementMgr::LevelPanelName, true, {}, args);
        ASSERT_TRUE(frames.StepUntil([&] { return UI()->IsPanelVisible(AchievementMgr::LevelPanelName); }, 30));
        frames.Step();
    }
    // EnsureChild, which built the tree in SetUp, serves here as a lookup: for an existing path it
    // returns the object already there.
    std::vector<UIListItem*> Rows() const { return EnsureChild(window, Window::ListPath)->GetComponent<UIListView>()->items(); }
    UIItemNormalScr* Tips() const { return EnsureChild(window, Window::TipsItemPath)->GetComponent<UIItemNormalScr>(); }

    testing::FrameStepper frames;
    testing::UiPanelFixture panels;
    AchievementMgr* mgr = nullptr;
    engine::GameObject* window = nullptr;
};

TEST_F(AchievementLevelPanelTest, LevelsUpToTheCurrentOneAreReachedAndTheirTipsOpenTowardTheMiddle) {
    mgr->CurrentAchievementLevel = 1;
    mgr->CurrentView = 0;
    Open({});
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    struct Case {
        std::string name;
        bool grey;
        float rowX, tipsX;
    } cases[] = {
        {"novice", false, -2.0f, -1.2f},  // equal to the current level: reached
        {"adept", true, 3.0f, 2.2f},      // right of the panel: the box opens to its left
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Case& c = cases[i];
        auto* slot = rows[i]->GetComponent<UIItemNormalScr>();
        // Slot members go by number: 14 holds the name, 1 is greyed for a level not reached, 6
        // holds the reached text and 13 the description.
        EXPECT_EQ(slot->MemberValue(14), c.name);
        EXPECT_EQ(slot->MemberGray(1), c.grey) << c.name;
        // The row has to be moved before the click, because the tips box takes its x from the row
        // at that moment. It lands 0.8 nearer the middle: -2.0 + 0.8 = -1.2 on the left, 3.0 - 0.8
        // = 2.2 on the right.
        rows[i]->transform()->SetPosition(engine::Vector3(c.rowX, 0, 0));
        ZtUIEventListener::Get(rows[i]->gameObject())->onClick(rows[i]->gameObject());
        EXPECT_TRUE(EnsureChild(window, Window::TipsPath)->activeSelf());
        EXPECT_FLOAT_EQ(EnsureChild(window, Window::TipsPath)->transform()->position().x, c.tipsX) << c.name;
        EXPECT_EQ(Tips()->MemberValue(14), c.name);
        EXPECT_EQ(Tips()->MemberValue(6), c.grey ? "not reached" : "reached");
        EXPECT_EQ(Tips()->MemberGray(6), c.grey);
    }
    // The box still shows the row clicked last, so the description is that of "adept".
    EXPECT_EQ(Tips()->MemberValue(13), "further");
    // The handler gets a null object here, so closing the box must not depend on its argument.
    ZtUIEventListener::Get(EnsureChild(window, Window::TipsBackPath))->onClick(nullptr);
    EXPECT_FALSE(EnsureChild(window, Window::TipsPath)->activeSelf());
}

TEST_F(AchievementLevelPanelTest, AChainOfOneStageShowsOneRow) {
    mgr->CurrentView = 1;
    // The record of 101 goes in as the second argument and supplies the title. No task arrives for
    // it in this test, so it counts as not completed and its row stays grey.
    Open({runtime::Box(1), runtime::Box(mgr->AchivementDict.Find(101))});
    EXPECT_EQ(EnsureChild(window, Window::TitlePath)->GetComponent<UILabel>()->text(), "alone");
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->GetComponent<UIItemNormalScr>()->MemberValue(14), "alone");
    EXPECT_TRUE(rows[0]->GetComponent<UIItemNormalScr>()->MemberGray(1)) << "not completed yet";
}

}  // namespace
}  // namespace zt
