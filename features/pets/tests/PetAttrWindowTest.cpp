/*
 * Drives the pet attribute panel with presses and clicks, alone and inside the pet frame, and
 * checks where its rows land, when its tip box shows and which tab a skill slot leads to. In each
 * test the prefabs go in first, then InitManager and a frame step, then the pet data, and the
 * window opens last. Slot taps are judged by the events they raise and by the tab and windows that
 * show afterwards.
 */
#include <string>
#include <vector>

#include "config/ConfPetCommon.h"
#include "core/ClientEventManager.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/PetPropertyTabItem.h"
#include "features/pets/PetSkillLeftUI.h"
#include "features/pets/UIPetAttrPanel.h"
#include "features/pets/UIPetSkillPanel.h"
#include "features/pets/UIpet_panel.h"
#include "features/pets/tests/PetSkillWindowTestSupport.h"
#include "features/pets/tests/PetWindowTestSupport.h"
#include "platform/widgets/UIGrid.h"
#include "testing/PetSkillWindowBuilder.h"
#include "testing/PetWindowBuilder.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

// The attribute window: property rows sorted into three grids by their
// keys, their tips, and the empty skill slots that lead to the skill tab.
namespace zt::petwindowtest {
namespace {

using P = UIPetAttrPanel;

// Skill 0 at level 0 makes an empty slot, while unlock is set on its own, so Slot(2, false, 0, 0)
// is both locked and empty.
pb::PBMsgPetSkillSlot Slot(int id, bool unlock, int skill, int level) {
    return pettest::PetSkillSlot(id, unlock, pb::PET_SKILL_SLOT_TYPE_PASSIVE, skill, level);
}

class PetAttrWindowTest : public PetWindowTest {
public:
    void SetUp() override {
        PetWindowTest::SetUp();
        ClientEventManager::GetInstance()->RegisterEvent(P::EventSkillSlotChosen,
                                                         EventDelegate([this](const ClientEvent& e) {
                                                             // Parameter 0 is the slot index. Keeping the values
                                                             // in order of arrival lets a test check which slots
                                                             // asked and how often.
                                                             chosen.push_back(e.GetParameter<int>(0));
                                                         }));
    }
    // The show entries of the pet settings, as the configuration would list them.
    static void ShowKeys(const std::vector<std::pair<std::string, std::string>>& keys) {
        // The accessor hands out const settings, so the cast lets the test edit the loaded
        // configuration in place. A failed ASSERT leaves only this helper; the calling test goes
        // on.
        auto* config = const_cast<ConfPetCommon*>(pets()->get_petCommonConfig());
        ASSERT_NE(config, nullptr);
        // Clearing first makes a key's position in the list its row number in the panel, which the
        // test relies on when it calls GetRow.
        config->mutable_show_property()->clear();
        for (const auto& [key, tip] : keys) {
            ConfPetShowProperty entry;
            entry.set_key(key);
            entry.set_tip(tip);
            config->mutable_show_property()->push_back(entry);
        }
    }
    void Install() {
        testing::PetWindowBuilder::InstallAttr(ui);
        ui.InitManager();
        frames.Step();
    }

    std::vector<int> chosen;
};

TEST_F(PetAttrWindowTest, RowsGoToTheGridTheirKeyMarksAndShowTheirTipBesideThemWhilePressed) {
    Install();
    SetPet({{Attack, 1000}});
    ShowKeys({{"PROPERTY_PET_PROPERTY_ATTACK", "basic"},
              {"PROPERTY_PHYSICAL_ATTACK_MIN|PROPERTY_PHYSICAL_ATTACK_MAX", "pair"},
              {P::SecondGridKey, "life"},
              {"PROPERTY_PHYSICAL_DEFENCE", "other"},
              {"", "no key"}});
    P* panel = Open<P>(P::PanelName);
    ASSERT_NE(panel, nullptr);
    // Grid index for each row: the pet attack key goes to grid 0, the min and max pair and
    // SecondGridKey to grid 1, the defence key to grid 2, and the last row to grid 1 again.
    const int expected[] = {0, 1, 1, 2, 1};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        PetPropertyTabItem* row = panel->GetRow(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->transform()->parent(), panel->GetGrid(expected[i])->transform()) << "row " << i;
        EXPECT_TRUE(row->gameObject()->activeSelf());
    }

    engine::GameObject* row = panel->GetRow(3)->gameObject();
    // A place away from the origin, with different x and y, makes the position checks below fail
    // for a box that ignores where the row is.
    row->transform()->SetLocalPosition(engine::Vector3(500, 20, 0));
    engine::GameObject* box = panel->get_tipBox();
    ZtUIEventListener::Get(row)->OnPress(true);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(ObjectCommon::GetChildComponent<UILabel>(panel->gameObject(), P::TipLabelPath)->text(),
              panel->GetRow(3)->tipText());
    // Row and box have different parents, so their local positions can't be compared directly. The
    // row's world position is brought into the space of the box's parent; there the box must sit
    // TipOffsetX to the left at the same height, with a small tolerance for float rounding.
    engine::Vector3 rowInBox = box->transform()->parent()->InverseTransformPoint(row->transform()->position());
    EXPECT_NEAR(box->transform()->localPosition().x, rowInBox.x - P::TipOffsetX, 1e-3f);
    EXPECT_NEAR(box->transform()->localPosition().y, rowInBox.y, 1e-3f);
    ZtUIEventListener::Get(row)->OnPress(false);
    EXPECT_FALSE(box->activeSelf());
}

TEST_F(PetAttrWindowTest, AnEmptyUnlockedSlotAsksForTheSkillTabAndKeepsAskingOnceLearned) {
    // The frame with bare sub-windows, and the real attribute window.
    testing::PetWindowBuilder::InstallFrame(ui);
    ui.Prefab(UIpet_panel::AttrPanelName, *testing::PetWindowBuilder::AttrPanel());
    ui.InitManager();
    frames.Step();
    // Slot 0 is open and empty, slot 1 already holds skill 901 and slot 2 is locked, so only slot
    // 0 should raise the event.
    SetPet({{Attack, 1000}}, {Slot(0, true, 0, 0), Slot(1, true, 901, 1), Slot(2, false, 0, 0)});
    auto* frame = Open<UIpet_panel>(UserPetMgr::PetPanelName);
    ASSERT_NE(frame, nullptr);
    // The frame brings up its sub-window on its own, possibly some frames later, so the test waits
    // for it before fetching the panel.
    ASSERT_TRUE(frames.StepUntil([] { return panels()->IsPanelVisible(UIpet_panel::AttrPanelName); }));
    frames.Step();
    // The cast yields null if a plain panel stands under this name, so the next check also proves
    // that the real attribute window was installed.
    auto* panel = dynamic_cast<P*>(panels()->GetPanel(UIpet_panel::AttrPanelName));
    ASSERT_NE(panel, nullptr);
    auto click = [&](int slot) {
        ZtUIEventListener::Get(panel->GetSlot(slot)->gameObject())->Click();
        frames.Step();
    };
    click(1);  // learned from the start
    click(2);  // locked
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(frame->get_curTabType(), UIpet_panel::TabProperty);

    // A skill learned into slot 0 leaves its click in place.
    SetPet({{Attack, 1000}}, {Slot(0, true, 901, 1), Slot(1, true, 901, 1), Slot(2, false, 0, 0)});
    // Slot 0 now holds the same skill as slot 1, yet it still answers a click because it was empty
    // when this window first drew it. Slot 1 was learned from the start and stays silent.
    panel->RefreshUI();
    click(0);
    EXPECT_EQ(chosen, (std::vector<int>{0}));
    // The result of the wait is dropped on purpose of the checks below: if the skill window never
    // shows, they fail.
    frames.StepUntil([] { return panels()->IsPanelVisible(UIpet_panel::SkillPanelName); });
    EXPECT_EQ(frame->get_curTabType(), UIpet_panel::TabSkill);
    EXPECT_TRUE(panels()->IsPanelVisible(UIpet_panel::SkillPanelName));
    EXPECT_FALSE(panels()->IsPanelVisible(UIpet_panel::AttrPanelName));
}

TEST_F(PetAttrWindowTest, AnEmptySlotTappedShowsTheSkillWindowsLearningPageForIt) {
    testing::PetWindowBuilder::InstallFrame(ui);
    ui.Prefab(UIpet_panel::AttrPanelName, *testing::PetWindowBuilder::AttrPanel());
    ui.Prefab(UIpet_panel::SkillPanelName, *testing::PetSkillWindowBuilder::SkillPanel());
    ui.InitManager();
    frames.Step();
    std::vector<int> emptySlotClicks;
    ClientEventManager::GetInstance()->RegisterEvent(UIPetSkillPanel::EventEmptySlotClicked,
                                                     EventDelegate([&](const ClientEvent& e) {
                                                         emptySlotClicks.push_back(e.GetParameter<int>(0));
                                                     }));
    // Two open, empty slots are needed: slot 1 for the tap that first opens the skill window, slot
    // 2 for a tap when that window already exists.
    SetPet({{Attack, 1000}}, {Slot(0, true, 901, 1), Slot(1, true, 0, 0), Slot(2, true, 0, 0)});
    auto* frame = Open<UIpet_panel>(UserPetMgr::PetPanelName);
    ASSERT_NE(frame, nullptr);
    // Waits for the attribute window and looks it up on each call, so it serves both the first
    // opening and the return through the property tab. The ASSERTs leave only the lambda, not the
    // test.
    auto tapInAttributeWindow = [&](int slot) {
        ASSERT_TRUE(frames.StepUntil([] { return panels()->IsPanelVisible(UIpet_panel::AttrPanelName); }));
        frames.Step();
        auto* attr = dynamic_cast<P*>(panels()->GetPanel(UIpet_panel::AttrPanelName));
        ASSERT_NE(attr, nullptr);
        ZtUIEventListener::Get(attr->GetSlot(slot)->gameObject())->Click();
        ASSERT_TRUE(frames.StepUntil([] { return panels()->IsPanelVisible(UIpet_panel::SkillPanelName); }));
        frames.Step();
    };
    // Three signs must agree: the learning page is the only one shown, the manager's current slot
    // is the tapped one, and only that icon is marked. For slot 1 the marks of icons 0 to 2 read
    // false, true, false.
    auto learningPageFor = [&](int slot) {
        auto* skill = dynamic_cast<UIPetSkillPanel*>(panels()->GetPanel(UIpet_panel::SkillPanelName));
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(pettest::ShownSkillPages(skill), pettest::OnlySkillPage(UIPetSkillPanel::PageLearn));
        EXPECT_EQ(pets()->currentSlotId, slot);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(skill->get_leftUI()->get_iconList().at(i)->get_item()->MemberVisible(PetSkillLeftIconUI::MemberSelect),
                      i == slot)
                << i;
    };

    // The first tap opens the skill window, which was not there to hear it.
    tapInAttributeWindow(1);
    learningPageFor(1);

    // Once the window exists it also clicks the slot's icon 0.2 s later.
    ZtUIEventListener::Get(ObjectCommon::GetChild(frame->gameObject(), UIpet_panel::PropertyTabPath))->Click();
    tapInAttributeWindow(2);
    learningPageFor(2);
    // The delayed click comes after the page is already right, hence the extra wait. Exactly one
    // entry, 2, also proves that the first tap on slot 1 raised no such event.
    ASSERT_TRUE(frames.StepUntil([&] { return !emptySlotClicks.empty(); }));
    EXPECT_EQ(emptySlotClicks, std::vector<int>{2});
}

}  // namespace
}  // namespace zt::petwindowtest
