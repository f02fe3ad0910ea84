/*
 * Opens the pet frame, moves it between tabs by argument, click or event, and compares the
 * sub-windows the UI manager reports as visible with the row expected for that tab. Sub-windows
 * load after the frame itself, so the helpers that open, close or click let some frames pass
 * before returning, and a test that pushes an event calls Settle itself. The last tab outlives a
 * closed frame, which makes the order of cases matter within a test.
 */
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/pets/UIpet_panel.h"
#include "features/pets/tests/PetWindowTestSupport.h"
#include "testing/PetWindowBuilder.h"
#include "ui/controls/UITab.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"

// The pet window frame: which sub-windows each tab opens and closes, the
// tab it reopens, the skill slot events and its red points.
namespace zt::petwindowtest {
namespace {

using P = UIpet_panel;

// Counts how often the object it sits on is enabled and disabled. This shows whether a window
// stayed open through a tab change, which a look at the visible windows afterwards cannot tell.
struct EnableCounter : engine::MonoBehaviour {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class PetWindowFrameTest : public PetWindowTest {
public:
    void SetUp() override {
        PetWindowTest::SetUp();
        testing::PetWindowBuilder::InstallFrame(ui);
        ui.InitManager();
        frames.Step();
    }
    // The sub-windows visible, in the frame's order.
    static std::vector<std::string> Visible() {
        std::vector<std::string> names;
        for (const char* name : {P::InfoPanelName, P::AttrPanelName, P::WashPanelName, P::TrainPanelName,
                                 P::SkillPanelName})
            if (panels()->IsPanelVisible(name)) names.push_back(name);
        return names;
    }
    // Waits until the loads asked for have arrived.
    void Settle() {
        // The condition is never true, so the stepping runs to its limit of 3.
        frames.StepUntil([] { return false; }, 3);
    }
    P* OpenFrame(runtime::BoxArray args = {}) {
        // Open returns once the frame itself is visible; the sub-windows of its tab may still be
        // loading.
        P* frame = Open<P>(UserPetMgr::PetPanelName, std::move(args));
        Settle();
        return frame;
    }
    void Click(P* frame, const char* path) {
        ZtUIEventListener::Get(ObjectCommon::GetChild(frame->gameObject(), path))->Click();
        Settle();
    }
    void CloseFrame() {
        panels()->ShowPanel(UserPetMgr::PetPanelName, false);
        // Waits for the frame to go first, then gives its sub-windows time to follow.
        frames.StepUntil([] { return !panels()->IsPanelVisible(UserPetMgr::PetPanelName); });
        Settle();
    }
};

// The entries of each row must keep the order used by Visible, because vectors compare element by
// element. Three rows share the information window; the skill row stands alone.
const std::vector<std::string> PropertyRow{P::InfoPanelName, P::AttrPanelName};
const std::vector<std::string> TrainRow{P::InfoPanelName, P::TrainPanelName};
const std::vector<std::string> WashRow{P::InfoPanelName, P::WashPanelName};
const std::vector<std::string> SkillRow{P::SkillPanelName};

TEST_F(PetWindowFrameTest, TheOpenArgumentChoosesTheTabAndItsSubWindows) {
    struct Case {
        runtime::BoxArray args;
        int tab;
        std::vector<std::string> shown;
    };
    // An argument may be a window name or a number in text form, as "7" choosing the wash tab
    // shows. The last case depends on the one before it: that one leaves the property tab behind,
    // and the unmatched name keeps it. Placed after the skill case, it would have to expect the
    // skill tab.
    const std::vector<Case> cases{
        {{}, P::TabProperty, PropertyRow},
        {{std::string("panel_pet_peiyang")}, P::TabTrain, TrainRow},
        {{std::string("panel_pet_chengzhang")}, P::TabWash, WashRow},
        {{std::string("panel_pet_jineng")}, P::TabSkill, SkillRow},
        {{std::string("7")}, P::TabWash, WashRow},
        {{std::string("panel_pet_shuxing")}, P::TabProperty, PropertyRow},
        // Names are matched exactly; what names nothing keeps the last tab.
        {{std::string("PANEL_PET_JINENG")}, P::TabProperty, PropertyRow},
    };
    // The frame is closed after each case, so the next argument is applied by a fresh opening.
    for (const Case& c : cases) {
        P* frame = OpenFrame(c.args);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->get_curTabType(), c.tab);
        EXPECT_EQ(Visible(), c.shown) << "tab " << c.tab;
        CloseFrame();
        EXPECT_TRUE(Visible().empty()) << "closing the frame closes its sub-windows";
    }
}

TEST_F(PetWindowFrameTest, TabsCloseAndOpenOnlyWhatChangesAndNoArgumentReopensTheLastTab) {
    P* frame = OpenFrame();
    ASSERT_NE(frame, nullptr);
    // The information window stays open across the three tabs that show it.
    auto* info = panels()->GetPanel(P::InfoPanelName)->gameObject()->AddComponent<EnableCounter>();
    // Adding the component to an active object calls OnEnable at once, so the count is cleared
    // before the steps begin.
    info->enables = 0;  // its own enabling as it was added
    struct Step {
        const char* tab;
        std::vector<std::string> shown;
    };
    // The information window stays through train, wash and property, closes for skill and returns
    // with the last wash step, giving one disable and one enable.
    for (const Step& step : std::vector<Step>{{P::TrainTabPath, TrainRow},
                                              {P::WashTabPath, WashRow},
                                              {P::PropertyTabPath, PropertyRow},
                                              {P::SkillTabPath, SkillRow},
                                              {P::WashTabPath, WashRow}}) {
        Click(frame, step.tab);
        EXPECT_EQ(Visible(), step.shown) << step.tab;
    }
    // Read before CloseFrame, which closes the information window too and would add another
    // disable.
    EXPECT_EQ(info->disables, 1) << "closed only for the skill tab";
    EXPECT_EQ(info->enables, 1) << "reopened only after it";

    CloseFrame();
    frame = OpenFrame();
    // The last click was on the wash tab, so opening without an argument returns there.
    EXPECT_EQ(frame->get_curTabType(), P::TabWash);
    EXPECT_EQ(Visible(), WashRow);
}

TEST_F(PetWindowFrameTest, ASkillSlotEventInRangeSwitchesToTheSkillTab) {
    ClientEventManager* events = ClientEventManager::GetInstance();
    struct Case {
        int event, slot;
        bool switches;
    };
    // Slots run from 0 to 9: both ends switch the tab, while -1 and 10 leave it alone. The upper
    // limit is tried with both events.
    for (const Case& c : std::vector<Case>{{P::EventSkillSlotChosen, -1, false},
                                           {P::EventSkillSlotChosen, 10, false},
                                           {P::EventSkillSlotLevelUp, 10, false},
                                           {P::EventSkillSlotChosen, 0, true},
                                           {P::EventSkillSlotChosen, 9, true},
                                           {P::EventSkillSlotLevelUp, 3, true}}) {
        // Named explicitly because the case before may have left the skill tab as the one to
        // reopen.
        P* frame = OpenFrame({std::string("panel_pet_shuxing")});
        events->PushEvent(c.event, false, 0.0f, c.slot);
        Settle();
        EXPECT_EQ(frame->get_curTabType(), c.switches ? P::TabSkill : P::TabProperty) << c.event << " " << c.slot;
        EXPECT_EQ(Visible(), c.switches ? SkillRow : PropertyRow);
        if (c.switches) {
            auto* tab = ObjectCommon::GetChildComponent<UITab>(frame->gameObject(), P::SkillTabPath);
            // The tab control has to follow as well, since the switch came from an event and not
            // from a click on it.
            EXPECT_TRUE(tab->selected());
            // Already on the skill tab, the event runs the tab again and leaves the skill window open.
            events->PushEvent(c.event, false, 0.0f, c.slot);
            Settle();
            EXPECT_EQ(Visible(), SkillRow);
        }
        CloseFrame();
    }
}

TEST_F(PetWindowFrameTest, RedPointsFollowWashTrainAndLearnReadinessAndTheBag) {
    // Attack is below its cap, so washing waits only for the item; the pill
    // of duan 1 needs item 9401.
    SetPet({{Attack, 1000}});
    pets()->InitPetDuanDanList();
    P* frame = OpenFrame();
    auto red = [&](const char* path) { return ObjectCommon::GetChild(frame->gameObject(), path)->activeSelf(); };
    // Nothing has been put in the bag yet, so neither the wash nor the pill can be paid for.
    EXPECT_FALSE(red(P::WashRedPath));
    EXPECT_FALSE(red(P::TrainRedPath));
    EXPECT_FALSE(red(P::SkillRedPath));

    // Item 9402 for the second pill is still absent, so one affordable pill is enough to light the
    // train point.
    Bag({{0, WashItem, 1}, {1, DanItem, 1}});
    // The pill list is built again from the filled bag before the event tells the frame to update
    // its red points.
    pets()->InitPetDuanDanList();
    ClientEventManager::GetInstance()->PushEvent(P::EventBagChanged, false, 0.0f);
    Settle();
    EXPECT_EQ(red(P::WashRedPath), pets()->CanWash());
    // Fixes the value as well, since the comparison above would also pass if both sides were
    // false.
    EXPECT_TRUE(red(P::WashRedPath));
    EXPECT_TRUE(red(P::TrainRedPath));
    // Compared with the manager's answer for slot 0, whichever that is.
    EXPECT_EQ(red(P::SkillRedPath), pets()->CanLearnSkill(0));
}

}  // namespace
}  // namespace zt::petwindowtest
