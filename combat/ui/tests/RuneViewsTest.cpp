/*
 * Checks two rune views through widgets built from a prefab in code. The case card is filled by
 * Init from a protobuf view together with the skills the fixture sets, and its taps come back as
 * events. The tips panel learns its rune from the manager's selectedRuneId, so that is set before
 * the UI manager shows it, and frames are stepped until it has started. SetUp registers the texts
 * first, which lets each expected string be traced to a template set there.
 */
#include <gtest/gtest.h>

#include "combat/ui/UIRuneCaseView.h"
#include "combat/ui/UIRuneTipsPanel.h"
#include "combat/ui/tests/SkillScreensFixture.h"
#include "core/ConditionCheckMgr.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"

namespace zt::skillscreens {
namespace {

using testing::SkillScreensPrefab;
using T = UIRuneTipsPanel;

class RuneViewsTest : public SkillScreensTest {
protected:
    void SetUp() override {
        SkillScreensTest::SetUp();
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        texts->AddStaticString(UIRuneCaseViewItem::TextTable, UIRuneCaseViewItem::NoRuneKey, "no rune");
        texts->AddStaticString(UIRuneCaseViewItem::TextTable, UIRuneCaseViewItem::NotLearntKey, "not learnt");
        texts->AddStaticString(T::TextTable, T::LevelKey, "Lv.{0}");
        texts->AddStaticString(T::TextTable, T::TopLevelKey, "top level");
        // In the level 0 case below, {0} comes out as the multiplication sign and {1} as 10, which
        // gives "×level 10".
        texts->AddStaticString(ConditionCheckMgr::kCondStringGroup, "ROLE_LV_CHECKER", "{0}level {1}");
        SkillScreensPrefab::Install(ui);
        ui.InitManager();
        InstallAtlas();
    }
    // Adds one item for each pair of slot and rune id, in the given order. A rune id of 0 means
    // the slot has no rune.
    static pb::PBRuneCaseSingleView Case(std::vector<std::pair<int, int>> slotRunes) {
        pb::PBRuneCaseSingleView view;
        view.set_runecasename("Mine");
        for (auto [slot, rune] : slotRunes) {
            auto* item = view.add_runecasesingleviewitemlist();
            item->set_slot(slot);
            item->set_runeid(rune);
        }
        return view;
    }
    static bool Shown(const engine::Ref<UILabel>& label) { return label->gameObject()->activeSelf(); }
    // ShowPanel takes just the panel's name, so the rune has to be selected before it. The result
    // can be null when the panel doesn't come up in time, because EXPECT_TRUE records the failure
    // and goes on; callers must check it.
    UIRuneTipsPanel* OpenTips(int rune) {
        manager()->selectedRuneId = rune;
        auto* panels = SingleBase<ZtUIManager>::GetInstance();
        panels->ShowPanel(T::PanelName, true);
        EXPECT_TRUE(frames.StepUntil([&] {
            auto* panel = dynamic_cast<T*>(panels->GetPanel(T::PanelName));
            return panels->IsPanelVisible(T::PanelName) && panel && panel->isStarted();
        }));
        return dynamic_cast<T*>(panels->GetPanel(T::PanelName));
    }

    testing::UiPanelFixture ui;
};

TEST_F(RuneViewsTest, CaseCardRowsTable) {
    // The 0 in third place leaves the third skill unlearnt, which the third row below depends on.
    Skills({1, 1, 0, 1}, Frost, {{Frost, 1}});
    auto* card = Instantiate<UIRuneCaseView>(&SkillScreensPrefab::RuneCaseCard);
    // Empty: the hints and no rows.
    const pb::PBRuneCaseSingleView empty = Case({});
    card->Init(&empty, 0);
    EXPECT_TRUE(Shown(card->emptyHintLabelA) && Shown(card->emptyHintLabelB) && card->emptyHintObject->activeSelf());
    for (const auto& row : card->caseRows) EXPECT_FALSE(row->gameObject()->activeSelf());
    // Blade wears Frost, Guard is learnt without a rune, Dash is not learnt.
    const pb::PBRuneCaseSingleView view = Case({{1, Frost}, {2, 0}, {3, Stone}});
    card->Init(&view, 2);
    EXPECT_EQ(card->nameLabel->text(), "Mine");
    EXPECT_FALSE(card->emptyHintObject->activeSelf());
    struct Row {
        const char* name;
        bool icon;
    };
    const Row expected[] = {{"Frost", true}, {"no rune", false}, {"not learnt", false}};
    // The case says nothing about a fourth slot, so the fourth row is checked further down for
    // being active and not for its text.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(card->caseRows[i]->runeNameLabel->text(), expected[i].name) << i;
        EXPECT_EQ(card->caseRows[i]->runeIcon->gameObject()->activeSelf(), expected[i].icon) << i;
    }
    EXPECT_EQ(card->caseRows[0]->runeIcon->iconPath(), "frost");
    for (const auto& row : card->caseRows) EXPECT_TRUE(row->gameObject()->activeSelf()) << "all four rows";
    // A null view must bring the hint back even on a card that was filled before.
    card->Init(nullptr, 2);
    EXPECT_TRUE(card->emptyHintObject->activeSelf());
}

TEST_F(RuneViewsTest, CaseCardTapsRaiseTheirCaseIndex) {
    auto* card = Instantiate<UIRuneCaseView>(&SkillScreensPrefab::RuneCaseCard);
    // Index 2 is given without case data, so the events must take the index from Init and not from
    // the view.
    card->Init(nullptr, 2);
    card->SetSelect(true);
    EXPECT_TRUE(card->selectedMark->gameObject()->activeSelf());
    auto chosen = Listen(UIRuneCaseView::CaseChosenEvent);
    auto rename = Listen(UIRuneCaseView::RenameAskedEvent);
    Tap(card->gameObject());
    Tap(card->renameButton->gameObject());
    // A tap on the rename button that also chose the card would make the first list two long.
    ASSERT_EQ(chosen->events.size(), 1u);
    ASSERT_EQ(rename->events.size(), 1u);
    EXPECT_EQ(chosen->events[0][0].As<std::int32_t>(), 2);
    EXPECT_EQ(rename->events[0][0].As<std::int32_t>(), 2);
}

TEST_F(RuneViewsTest, TipsByRuneLevel) {
    struct Case {
        int level;
        bool levelShown;
        const char* current;
        const char* next;
        const char* requirement;  // null: hidden
    };
    // Level 3 is the highest here, so "top level" replaces the next effect; at level 1 the texts
    // are F1 now and F2 next.
    const Case cases[] = {
        {3, true, "F3", "top level", nullptr},
        {1, true, "F1", "F2", nullptr},
        // Not activated: the next effect is what activating gives (entry 0).
        {0, false, "F1", "F1", "\xC3\x97level 10"},
    };
    Skills({1, 1, 1, 1}, 0, {});
    for (const Case& c : cases) {
        // The level is set while the panel is closed, so each case is read from a new showing.
        manager()->SetRuneLevel(Frost, c.level);
        UIRuneTipsPanel* tips = OpenTips(Frost);
        ASSERT_NE(tips, nullptr);
        UIItemNormalScr* card = tips->slotWidget.get();
        EXPECT_EQ(card->MemberValue(T::Icon), "frost");
        EXPECT_EQ(card->MemberValue(T::Name), "Frost");
        EXPECT_EQ(card->MemberValue(T::Element), "ice");
        EXPECT_EQ(Visible(card, T::Level), c.levelShown) << c.level;
        if (c.levelShown) {
            EXPECT_EQ(card->MemberValue(T::Level), "Lv." + std::to_string(c.level));
        }
        EXPECT_EQ(card->MemberValue(T::CurrentDes), c.current) << c.level;
        EXPECT_EQ(card->MemberValue(T::NextDes), c.next) << c.level;
        EXPECT_EQ(Visible(card, T::Requirement), c.requirement != nullptr) << c.level;
        if (c.requirement) {
            EXPECT_EQ(card->MemberValue(T::Requirement), c.requirement);
        }
        Tap(tips->blackBackground->gameObject());
        EXPECT_FALSE(SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(T::PanelName));
        // Lets work that closing left for the next frame run before the same panel is shown again.
        frames.Step();
    }
}

}  // namespace
}  // namespace zt::skillscreens
