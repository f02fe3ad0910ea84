/*
 * Checks the skill widget with its rune icons, and the list row that wraps it, as built from
 * prefabs without opening a panel. A test loads the player's skills first, then creates the
 * widget, fills it with ShowItem() and reads the members of its icon slots. Taps are checked
 * through the selection kept in the skill manager and through the events they raise, so listeners
 * have to be registered before the tap.
 */
#include <gtest/gtest.h>

#include "combat/ui/UIRuneItem.h"
#include "combat/ui/UISkillItem.h"
#include "combat/ui/UISkillItemMono.h"
#include "combat/ui/tests/SkillScreensFixture.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

namespace zt::skillscreens {
namespace {

using testing::SkillScreensPrefab;
using W = UISkillItemMono;
using R = UIRuneItem;

class SkillSlotWidgetTest : public SkillScreensTest {
protected:
    // InitUI() runs before any ShowItem(), so each test starts from a widget that is set up but
    // shows no skill yet.
    UISkillItemMono* Widget() {
        auto* widget = Instantiate<UISkillItemMono>(&SkillScreensPrefab::SkillWidget);
        widget->InitUI();
        return widget;
    }
    // One flag for each mark layout: the first is the layout for one mark, the last the one for
    // three.
    static std::vector<bool> Layouts(const UISkillItemMono* w) {
        std::vector<bool> out;
        for (const auto& root : w->markRoots) out.push_back(root->activeSelf());
        return out;
    }
};

TEST_F(SkillSlotWidgetTest, ShowsIconLevelMarksAndRunesOfALearntSkill) {
    Skills({2, 1, 1, 1}, Frost, {{Frost, 1}, {Spark, 0}});
    UISkillItemMono* w = Widget();
    w->ShowItem(Slot(1), true);
    EXPECT_EQ(w->nameLabel->text(), "Blade");
    EXPECT_EQ(w->iconSlot->MemberValue(W::Icon), "Blade_icon");
    EXPECT_EQ(w->iconSlot->MemberValue(W::Level), "2");
    EXPECT_FALSE(Visible(w->iconSlot.get(), W::NotLearnt));
    EXPECT_TRUE(w->learnedMark->activeSelf());
    // Four marks (ASCII and full-width commas): the three-mark layout with the first three.
    EXPECT_EQ(Layouts(w), (std::vector<bool>{false, false, true}));
    // The labels of all layouts lie in one list. The layouts before this one take up indexes 0 to
    // 2, so its three labels are 3, 4 and 5. The fourth mark, "d", has no label.
    EXPECT_EQ(w->markLabels[3]->text(), "a");
    EXPECT_EQ(w->markLabels[4]->text(), "b");
    EXPECT_EQ(w->markLabels[5]->text(), "c");
    // The equipped rune wears its own icon; the other, not activated, is locked
    // but shows that it can be activated.
    UIItemNormalScr* frost = w->runeItems[0]->slotWidget.get();
    EXPECT_EQ(frost->MemberValue(R::Icon), "frost");
    EXPECT_TRUE(Visible(frost, R::Equipped));
    EXPECT_EQ(frost->MemberValue(R::Level), "1");
    EXPECT_FALSE(Visible(frost, R::LockMark));
    EXPECT_TRUE(w->runeItems[0]->IsRuneActive());
    UIItemNormalScr* spark = w->runeItems[1]->slotWidget.get();
    EXPECT_TRUE(Visible(spark, R::LockMark));
    EXPECT_FALSE(Visible(spark, R::Icon));
    EXPECT_TRUE(Visible(spark, R::CanActivate));
    EXPECT_EQ(w->GetActiveRuneInfo()->id(), Frost);
    EXPECT_EQ(w->GetSkillID(), 300);
}

TEST_F(SkillSlotWidgetTest, AnUnequippedRuneShowsItsOtherIconAndAMissingOneIsLocked) {
    // Blade wears no rune although Frost is at level 2, and Guard in slot 2 is at level 0.
    Skills({1, 0, 1, 1}, 0, {{Frost, 2}, {Stone, 0}});
    UISkillItemMono* w = Widget();
    w->ShowItem(Slot(1), false);
    EXPECT_EQ(w->runeItems[0]->slotWidget->MemberValue(R::Icon), "frost_off");
    EXPECT_FALSE(Visible(w->runeItems[0]->slotWidget.get(), R::Equipped));
    EXPECT_EQ(w->GetActiveRuneInfo(), nullptr);
    // Guard: level 0, one mark, one rune.
    w->ShowItem(Slot(2), true);
    EXPECT_TRUE(Visible(w->iconSlot.get(), W::NotLearnt));
    EXPECT_EQ(w->iconSlot->MemberValue(W::Level), "0");
    EXPECT_FALSE(w->learnedMark->activeSelf());
    EXPECT_EQ(Layouts(w), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(w->markLabels[0]->text(), "solo");
    // Guard has a single rune, so the second icon has nothing to show and is locked.
    EXPECT_TRUE(Visible(w->runeItems[1]->slotWidget.get(), R::LockMark));
    // Dash: no mark text hides every layout.
    w->ShowItem(Slot(3), true);
    EXPECT_EQ(Layouts(w), (std::vector<bool>{false, false, false}));
}

TEST_F(SkillSlotWidgetTest, ATapSelectsTheSkillAndRaisesItsPlace) {
    Skills({1, 1, 1, 1}, 0, {});
    UISkillItemMono* w = Widget();
    // An unusual position, so that the vector in the event can only come from this pivot.
    w->pivotObject->transform()->SetPosition({12, 34, 0});
    w->ShowItem(Slot(2), true);
    auto heard = Listen(W::SkillClickedEvent);
    Tap(w->iconSlot->gameObject());
    EXPECT_EQ(manager()->selectedSkill, Slot(2));
    ASSERT_EQ(heard->events.size(), 1u);
    EXPECT_EQ(heard->events[0][0].As<bool>(), true);
    EXPECT_EQ(heard->events[0][1].As<engine::Vector3>(), engine::Vector3(12, 34, 0));
}

TEST_F(SkillSlotWidgetTest, SelectionFramesAndEffects) {
    Skills({1, 1, 1, 1}, Frost, {{Frost, 1}, {Spark, 1}});
    UISkillItemMono* w = Widget();
    w->ShowItem(Slot(1), true);
    auto frame = [&](int rune) { return Visible(w->runeItems[rune]->slotWidget.get(), R::Selection); };
    w->SetSelect(Spark, 2);  // past the two rune icons: nothing
    EXPECT_FALSE(frame(0) || frame(1) || Visible(w->iconSlot.get(), W::Selection));
    // Rune places count from 0, so 1 is the second icon, where Spark sits.
    w->SetSelect(Spark, 1);
    EXPECT_TRUE(frame(1));
    // Rune id 0 stands for the skill itself, so the frame goes to the skill icon and not to the
    // first rune.
    w->SetSelect(0, 0);
    EXPECT_TRUE(Visible(w->iconSlot.get(), W::Selection));
    w->PlayLevelUpEffect();
    // Takes the rune's id, not its place, and must find the icon itself: Spark's effect starts
    // while Frost's stays off.
    w->PlayRuneLevelEffect(Spark);
    EXPECT_TRUE(w->levelUpEffect->gameObject()->activeSelf());
    EXPECT_EQ(w->levelUpEffect->calls, (std::vector<std::string>{"Play"}));
    EXPECT_TRUE(w->runeItems[1]->levelUpEffect->gameObject()->activeSelf());
    EXPECT_FALSE(w->runeItems[0]->levelUpEffect->gameObject()->activeSelf());
    // Clears the frames and also switches off the running effect, so a widget used again starts
    // without either.
    w->ResetSelect();
    EXPECT_FALSE(frame(1) || Visible(w->iconSlot.get(), W::Selection));
    EXPECT_FALSE(w->levelUpEffect->gameObject()->activeSelf());
}

TEST_F(SkillSlotWidgetTest, ARuneTapCarriesItsRecordAndSelectsOnlyInTheList) {
    Skills({1, 1, 1, 1}, Frost, {{Frost, 1}, {Spark, 1}});
    UISkillItemMono* w = Widget();
    auto heard = Listen(R::RuneClickedEvent);
    for (bool inList : {true, false}) {
        w->ShowItem(Slot(1), inList);
        // Outside the list this call must have no effect. The same widget is used for both rounds,
        // so the frame left from the first one has to be gone as well.
        w->runeItems[1]->SetSelect(true);
        Tap(w->runeItems[1]->gameObject());
        EXPECT_EQ(Visible(w->runeItems[1]->slotWidget.get(), R::Selection), inList);
        ASSERT_FALSE(heard->events.empty());
        // The event carries a shared pointer to the record, so both the boxed value and the
        // pointer inside it are checked before use.
        const auto* param = heard->events.back()[0].Get<std::shared_ptr<UIRuneParam>>();
        ASSERT_TRUE(param && *param);
        EXPECT_EQ((*param)->isSelectable, inList);
        EXPECT_EQ((*param)->runeId, Spark);
        EXPECT_EQ((*param)->runeIndex, 1);
        EXPECT_EQ((*param)->skillData, Slot(1));
    }
    // Two taps, two events: tapping a rune raises its event whether or not it can be selected.
    EXPECT_EQ(heard->events.size(), 2u);
}

TEST_F(SkillSlotWidgetTest, ListRowsBindTheirSkillAndWalkTheListRound) {
    Skills({1, 1, 1, 1}, 0, {});
    testing::PrefabBuilder prefab("Row");
    SkillScreensPrefab::SkillWidget(prefab.root());
    prefab.root().Add("UISkillItem");
    auto* row = engine::Instantiate(prefab.Make())->GetComponent<UISkillItem>();
    ASSERT_NE(row->skillWidget, nullptr);
    // With four skills the neighbours wrap round: index 0 has 3 before it and index 3 has 0 after
    // it.
    struct Case {
        int index, pre, next;
    };
    for (Case c : {Case{0, 3, 1}, Case{3, 2, 0}, Case{1, 0, 2}}) {
        row->index = c.index;
        EXPECT_EQ(row->GetSkillPreIndex(), c.pre) << c.index;
        EXPECT_EQ(row->GetSkillNextIndex(), c.next) << c.index;
        // Index i belongs to slot i + 1 and server id 300 + i.
        EXPECT_EQ(row->GetSkillID(), 300 + c.index);
    }
    // One past the last skill. The lookup gives null here and does not wrap as the neighbours do.
    row->index = 4;
    EXPECT_EQ(row->GetSkillData(), nullptr);
}

}  // namespace
}  // namespace zt::skillscreens
