/*
 * Checks the skill tips card, the detail box and the introduction panel against three skills added
 * to the common tables. The set-up installs tables and texts, starts the UI manager and puts the
 * skills in slots 6 to 8; tests then open a panel with a skill as its argument and read what the
 * card shows. The detail box differs in that it takes its skill from the manager's selection.
 * Panels are opened and closed through the real manager, so each opening waits until the panel has
 * started.
 */
#include <gtest/gtest.h>

#include "combat/ui/UISkillMoreInfo.h"
#include "combat/ui/UISkillRuneBoardPanel.h"
#include "combat/ui/UISkillTipsItem.h"
#include "combat/ui/UISkillTipsPanel.h"
#include "combat/ui/tests/SkillScreensFixture.h"
#include "features/items/PackPredefine.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/LogRecorder.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"

namespace zt::skillscreens {
namespace {

using testing::SkillScreensPrefab;
using T = UISkillTipsPanel;

// Three more skills for the cards, each with its own first stage: Slash
// (active, 1500 ms cooldown, two level texts, wearing Frost), Ward (passive,
// no cooldown, one level text) and Odd (type flag 3).
class SkillTipsTest : public SkillScreensTest {
protected:
    // The ids must stay consecutive, because Tables() builds the rows from Slash + i.
    static constexpr int Slash = 1110, Ward = 1111, Odd = 1112;

    // Called by the base set-up just before it installs the tables, so these rows go in together
    // with the common ones.
    void Tables(testing::CombatConfigBuilder& tables) override {
        // The type flags in the order Slash, Ward, Odd: 2 shows as "Active", 1 as "Passive", and 3
        // leaves the type line out.
        const int passive[] = {2, 1, 3};
        for (int i = 0; i < 3; ++i) {
            tables.SkillId({.groupId = 5010 + i, .skillId = Slash + i, .minLvl = 0, .maxLvl = 9});
            tables.Skill({.id = 5010 + i, .serverSkillId = 310 + i, .uiId = 6010 + i, .stages = {8010 + i}});
        }
        // Slash wears Frost at level 1, and rows are picked by the worn rune and its level, so it
        // gets a row for that pair too.
        tables.SkillId({.groupId = 5010, .skillId = Slash, .minLvl = 0, .maxLvl = 9, .runeId = Frost, .runeLevel = 1});
        tables.Logic({.id = 8010, .passive = passive[0], .showCdList = {21}, .todoCdList = {{21, 1500}}});
        tables.Logic({.id = 8011, .passive = passive[1]});
        tables.Logic({.id = 8012, .passive = passive[2]});
        tables.UI({.id = 6010, .name = "Slash", .simpleDes = "short", .des = "hits {0}", .icon = "slash",
                   .classType = 2, .levelParams = {"p0", "p1"}});
        tables.UI({.id = 6011, .name = "Ward", .des = "guards {0}", .levelParams = {"g0"}});
        tables.UI({.id = 6012, .name = "Odd"});
    }
    void SetUp() override {
        SkillScreensTest::SetUp();
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        // The three texts lie in different string tables (0, 17 and 20), so each key has to be
        // added under its own table.
        texts->AddStaticString(0, T::LevelKey, "Lv.{0}");
        texts->AddStaticString(17, T::CdKey, "{0}s");
        texts->AddStaticString(20, T::TopLevelKey, "at the top");
        SkillScreensPrefab::Install(ui);
        ui.InitManager();
        InstallAtlas();
        // Replaces the player's whole list: only slots 6 to 8 are filled in these tests. Odd is at
        // level 0, so it counts as not learnt.
        pb::PBSkillInfoList list;
        skilltest::AddSkill(list, Slash, 6, 1, Frost);
        skilltest::AddSkill(list, Ward, 7, 1);
        skilltest::AddSkill(list, Odd, 8, 0);
        skilltest::AddRune(list.mutable_rune_list(), Frost, 1);
        manager()->InitConfig(&list);
    }
    T* Open(runtime::BoxArray args) {
        auto* panels = SingleBase<ZtUIManager>::GetInstance();
        panels->ShowPanel(T::PanelName, true, {}, args);
        // Waits for the start as well as for visibility, as callers read the card at once. If the
        // wait fails the result may be null.
        EXPECT_TRUE(frames.StepUntil([&] {
            auto* panel = dynamic_cast<T*>(panels->GetPanel(T::PanelName));
            return panels->IsPanelVisible(T::PanelName) && panel && panel->isStarted();
        }));
        return dynamic_cast<T*>(panels->GetPanel(T::PanelName));
    }
    T* Open(int slot) { return Open(runtime::MakeBoxArray(Slot(slot))); }
    // Closes the card the way a player does, with a tap on the dark background. The panel must be
    // hidden at once; the extra frame lets the closing settle before the next opening.
    void Close(T* tips) {
        Tap(tips->blackBg->gameObject());
        EXPECT_FALSE(SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(T::PanelName));
        frames.Step();
    }

    testing::UiPanelFixture ui;
};

TEST_F(SkillTipsTest, TheCardOfAnActiveSkillWithCooldownAndRune) {
    T* tips = Open(6);
    ASSERT_NE(tips, nullptr);
    UIItemNormalScr* card = tips->itemScr.get();
    EXPECT_EQ(card->MemberValue(T::Icon), "slash");
    EXPECT_EQ(card->MemberValue(T::Name), Slot(6)->GetClassColorSkillName());
    EXPECT_EQ(card->MemberValue(T::Level), "Lv.1");
    // Only receives the second result of the call below; the test does not look at it.
    std::string background;
    EXPECT_EQ(card->MemberValue(T::Frame), PackPredefine::GetClassNameByType(2, background, false));
    EXPECT_EQ(tips->classSprite->color(), SkillDataManager::GetColorByClass(2));
    EXPECT_EQ(card->MemberValue(T::RuneElement), "ice");
    EXPECT_EQ(card->MemberValue(T::Cd), "1.5s");
    EXPECT_EQ(card->MemberValue(T::SimpleDes), "short");
    EXPECT_EQ(card->MemberValue(T::Des), "hits p0");
    // At level 1 the current text uses the first level parameter and the next text the second, so
    // "hits {0}" becomes "hits p0" and "hits p1".
    EXPECT_EQ(card->MemberValue(T::NextDes), "hits p1");
    EXPECT_EQ(card->MemberValue(T::Type), "Active");
    Close(tips);
}

TEST_F(SkillTipsTest, LinesThatDependOnTheSkill) {
    // A null typeText or an empty next means that the text is not compared. Ward has one level
    // parameter and is at level 1, so no next text exists and the line says "at the top".
    struct Case {
        int slot;
        bool level, cd, rune, type;
        const char* next;
        const char* typeText;
    };
    const Case cases[] = {
        {7, true, false, false, true, "at the top", "Passive"},  // last level, no cooldown
        {8, false, false, false, false, "", nullptr},           // level 0, flag 3
    };
    for (const Case& c : cases) {
        T* tips = Open(c.slot);
        UIItemNormalScr* card = tips->itemScr.get();
        EXPECT_EQ(Visible(card, T::Level), c.level) << c.slot;
        EXPECT_EQ(Visible(card, T::Cd), c.cd) << c.slot;
        EXPECT_EQ(Visible(card, T::RuneElement), c.rune) << c.slot;
        EXPECT_EQ(Visible(card, T::Type), c.type) << c.slot;
        if (c.typeText) {
            EXPECT_EQ(card->MemberValue(T::Type), c.typeText);
        }
        if (*c.next) {
            EXPECT_EQ(card->MemberValue(T::NextDes), c.next);
        }
        Close(tips);
    }
}

TEST_F(SkillTipsTest, AWrongOrMissingArgumentKeepsThePreviousCard) {
    T* tips = Open(6);
    Close(tips);
    // Started after the first card, so that only the opening with the wrong argument is counted.
    testing::LogRecorder log;
    tips = Open(runtime::MakeBoxArray(std::string("not a skill")));
    EXPECT_EQ(tips->skillData, Slot(6));
    EXPECT_EQ(tips->itemScr->MemberValue(T::Icon), "slash");
    EXPECT_EQ(log.Count(engine::LogType::Error, "not a skill"), 1);
    Close(tips);
    // An empty argument list has nothing to read, and the card keeps Slash just as it does after
    // an argument of the wrong type.
    tips = Open(runtime::BoxArray{});
    EXPECT_EQ(tips->skillData, Slot(6));
}

TEST_F(SkillTipsTest, APictureWithTheTipsItemOpensItsSkill) {
    engine::GameObject* picture = engine::GameObject::Create("Picture");
    picture->AddComponent<UISkillTipsItem>()->Init(Slot(7));
    Tap(picture);
    ASSERT_TRUE(frames.StepUntil([] { return SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(T::PanelName); }));
    auto* tips = dynamic_cast<T*>(SingleBase<ZtUIManager>::GetInstance()->GetPanel(T::PanelName));
    // Visible does not yet mean filled, so this waits until the panel has taken over its skill.
    frames.StepUntil([&] { return tips->skillData != nullptr; });
    EXPECT_EQ(tips->skillData, Slot(7));
}

TEST_F(SkillTipsTest, DetailBoxAndIntroductionOfASkill) {
    auto* texts = Singleton<StaticStringMgr>::GetInstance();
    using Board = UISkillRuneBoardPanel;
    // "L{0}" differs on purpose from the "Lv.{0}" of the tips texts, so "L1" in the box and "Lv.1"
    // in the introduction show which text each of them uses.
    texts->AddStaticString(Board::TextTable, Board::LevelFormatKey, "L{0}");
    texts->AddStaticString(Board::TextTable, Board::CdFormatKey, "{0}s");
    auto* box = Instantiate<UISkillMoreInfo>(&SkillScreensPrefab::SkillMoreInfo);
    // Flush() takes no argument and draws the selected skill, so the selection has to be set
    // first.
    manager()->selectedSkill = Slot(6);
    box->Flush();
    EXPECT_EQ(box->nameLabel->text(), "Slash");
    EXPECT_EQ(box->levelLabel->text(), "L1");
    EXPECT_EQ(box->runeElementLabel->text(), "ice");
    EXPECT_EQ(box->cdLabel->text(), "1.5s");
    EXPECT_EQ(box->nextDesLabel->text(), "hits p1");
    Tap(box->closeSprite->gameObject());
    EXPECT_FALSE(box->gameObject()->activeSelf());

    auto* panels = SingleBase<ZtUIManager>::GetInstance();
    panels->ShowPanel(UISkillIntroducePanel::PanelName, true, {}, runtime::MakeBoxArray(Slot(6)));
    ASSERT_TRUE(frames.StepUntil([&] {
        auto* p = dynamic_cast<UISkillIntroducePanel*>(panels->GetPanel(UISkillIntroducePanel::PanelName));
        return p && p->isStarted();
    }));
    auto* intro = dynamic_cast<UISkillIntroducePanel*>(panels->GetPanel(UISkillIntroducePanel::PanelName));
    EXPECT_EQ(intro->levelLabel->text(), "Lv.1");
    EXPECT_EQ(intro->cdLabel->text(), "1500") << "as configured, not divided";
    // The tables give Slash no such cost, and the label then shows "0", not an empty text.
    EXPECT_EQ(intro->mpCostLabel->text(), "0");
    intro->OnClosePanel();
    EXPECT_FALSE(panels->IsPanelVisible(UISkillIntroducePanel::PanelName));
}

}  // namespace
}  // namespace zt::skillscreens
