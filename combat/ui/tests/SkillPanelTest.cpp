/*
 * Drives the skill panel through the real panel manager, event manager and message handler, with a
 * scripted fight server at the far end of the connection. The fixture builds a small set of config
 * tables, connects, adds a user with one skill in each of slots 1 to 4, and collects the notices
 * that are raised. A test opens the panel first, then acts on it by raw click notifications,
 * widget handlers or pushed events. Results are read back from the panel's public fields, the
 * skill manager's selection, the notices and the frames the server received.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "combat/skills/BattleMsgHandler.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/tests/CastFixture.h"
#include "combat/ui/UIRuneCaseView.h"
#include "combat/ui/UIRuneItem.h"
#include "combat/ui/UISkillItem.h"
#include "combat/ui/UISkillItemMono.h"
#include "combat/ui/UISkillPanel.h"
#include "combat/ui/UISkillRuneBoardPanel.h"
#include "features/guild/GuildController.h"
#include "features/items/CurrencyDataMgr.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/core.pb.h"
#include "protocol/messages/player_data.pb.h"
#include "protocol/records/player.pb.h"
#include "shell/ClientDataManager.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/FightServerScript.h"
#include "testing/SkillPagePrefab.h"
#include "testing/UiPanelFixture.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "world/entities/AttributeAbility.h"

namespace zt {
namespace {

using P = UISkillPanel;
// Message id that the rune case test passes to Received, to see that enabling a case sends one
// frame.
constexpr int QuickEquip = 788;
// Skills in slots 1 to 4 with server ids 301 to 304; slots 1 and 4 carry two
// runes, slot 2 one, slot 3 none.
constexpr int Runes[5][2] = {{}, {11, 12}, {21, 0}, {}, {41, 42}};

// Shared set-up and gestures for the panel tests. `panel` stays null until Open() succeeds, and
// TapRow reads it without a check, so every test begins with an asserted Open().
class SkillPanelTest : public skilltest::CastFixture {
protected:
    // The order matters: widget scripts are registered before any prefab is installed, and the
    // tables are in place before InitConfig receives skills that refer to them. The server script
    // is installed before Connect.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::CombatConfigBuilder tables;
        // The ids are built from the slot: slot 4 gets group 5004, skill 1104, server id 304 and
        // runes 41 and 42. Events name a skill by server id, while the player's list names it by
        // skill id.
        for (int slot = 1; slot <= 4; ++slot) {
            std::vector<std::int32_t> runes;
            // Row 0 of Runes is empty so that a slot number indexes the table directly. A 0 is
            // padding and is dropped here, so slot 2 gets only rune 21 and slot 3 an empty list.
            for (int rune : Runes[slot])
                if (rune) runes.push_back(rune);
            tables.SkillId({.groupId = 5000 + slot, .skillId = 1100 + slot, .minLvl = 0, .maxLvl = 9})
                .Skill({.id = 5000 + slot, .serverSkillId = 300 + slot, .learnId = 7001, .stages = {8001},
                        .runes = runes});
            for (int rune : runes) tables.Rune({.id = rune, .serverSkillId = 300 + slot, .maxLevel = 1, .name = "r"});
        }
        // Each level costs 10 of item 93. The level-up and experience tests choose their amounts
        // around that price, so changing it here changes what they expect.
        tables.Logic({.id = 8001})
            .Learn({.id = 7001, .levels = {{.level = 1, .consume = "93,10"}, {.level = 2, .consume = "93,10"}}})
            .Item({.id = 93, .itemType = 208, .icon = "exp"})
            .NoticeCode(P::EmptyNameCode, "empty name")
            .NoticeCode(P::LongNameCode, "long name")
            .NoticeCode(P::RuneLevelUpCode, "{0} reaches {1}");
        tables.Install();
        ui.DialogPanel();
        testing::SkillPagePrefab::Install(ui);
        ui.InitManager();
        fight.Install(server);
        Connect();
        handler.RegisterMessageHandler();
        user = skilltest::AddUser();
        pb::PBSkillInfoList list;
        for (int slot = 1; slot <= 4; ++slot) skilltest::AddSkill(list, 1100 + slot, slot, 1);
        manager()->InitConfig(&list);
        // A first login: three default cases, stored with the client data.
        pb::PBClientData record;
        ClientDataManager::GetInstance()->InitializeServerData(&record);
        // Keeps the text of each notice raised from here on. Tests that count notices clear the
        // vector just before the step they examine.
        ClientEventManager::GetInstance()->RegisterEvent(
            MsgCodeManager::NoticeEvent,
            EventDelegate([this](const ClientEvent& e) { notices.push_back(e.GetParameter<std::string>(0)); }));
    }

    // Shows the panel and steps frames until it is visible and initialised. The result of the wait
    // is not checked here: a panel that is absent or of another type comes back as null, which the
    // callers assert on.
    P* Open() {
        auto* ui = SingleBase<ZtUIManager>::GetInstance();
        ui->ShowPanel(P::PanelName, true);
        frames.StepUntil([&] {
            auto* panel = dynamic_cast<P*>(ui->GetPanel(P::PanelName));
            return ui->IsPanelVisible(P::PanelName) && panel && panel->IsInit();
        });
        panel = dynamic_cast<P*>(ui->GetPanel(P::PanelName));
        return panel;
    }
    // A tap on the list row of the skill in `slot`, as its widget raises it.
    void TapRow(int slot) {
        // Rows without a widget or without skill data are passed over, and the search stops at the
        // first match. A missing slot is recorded as a test failure, but the test goes on.
        for (UISkillItem* row : panel->skillListView->GetInstanceList<UISkillItem>())
            if (row->skillWidget && row->skillWidget->get_SkillItemData() &&
                row->skillWidget->get_SkillItemData()->GetSlot() == slot) {
                row->skillWidget->OnBtnSkillClick();
                return;
            }
        ADD_FAILURE() << "no row for slot " << slot;
    }
    // A tap on rune `index` of the skill in `slot`, as a rune icon of a list row raises it.
    void TapRune(int slot, int index) {
        auto skill = manager()->GetSkillDataBySlot(1, slot);
        // Carries both the rune id and its position in the skill: slot 1 with index 1 gives rune
        // 12 at position 1. The event is pushed directly, so no rune icon has to be on screen.
        auto param = std::make_shared<UIRuneParam>(true, Runes[slot][index], skill, engine::Vector3::zero(), index);
        ClientEventManager::GetInstance()->PushEvent(UIRuneItem::RuneClickedEvent, true, 0.0f, param);
    }
    // Sends the click by handler name to the button's game object, so the test goes through the
    // button's own wiring and not straight to a panel method.
    static void Tap(const engine::Ref<UIButton>& button) { UICamera::Notify(button->gameObject(), "OnClick"); }
    // Gives 0 when nothing is selected, which can't be confused with a real slot, as those start
    // at 1.
    int SelectedSlot() const { return manager()->selectedSkill ? manager()->selectedSkill->GetSlot() : 0; }
    static SkillDataManager* manager() { return Singleton<SkillDataManager>::GetInstance(); }
    // Counts the frames with this id that the server has received so far. Each call sends one
    // marker request and waits until as many 790 frames have arrived as markers were sent. A test
    // that sent that request without raising `marker` would end the wait too early. Callers take a
    // count before and after a step and compare the two.
    std::size_t Received(int id) {
        // Frames sent before a marker have arrived once the marker has.
        BattleMsgHandler::SendCancelBuffRequest(++marker);
        EXPECT_TRUE(server.WaitUntil([&] { return server.ReceivedWithId(790).size() >= static_cast<size_t>(marker); }));
        return server.ReceivedWithId(id).size();
    }

    testing::FightServerScript fight;
    BattleMsgHandler handler;
    testing::UiPanelFixture ui;
    UserEntity* user = nullptr;
    P* panel = nullptr;
    std::vector<std::string> notices;
};

TEST_F(SkillPanelTest, TheListShowsTheOrdinarySkillsAndPagesAboveThreeDrawIt) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(panel->skillListView->GetChildInstanceCount(), 4);
    EXPECT_FALSE(panel->detailRoot->activeSelf());
    EXPECT_TRUE(panel->part3Root->activeSelf());
    // `page` is the index set before Flush and `stored` the one expected afterwards: -1 is raised
    // to 0, the others stay. The list is drawn for 0 and below and for 4, but not for 1 or 3.
    struct Case {
        int page, stored;
        bool drawsList;
    } cases[] = {{-1, 0, true}, {0, 0, true}, {1, 1, false}, {3, 3, false}, {4, 4, true}};
    for (const Case& c : cases) {
        // Emptied before each Flush, so that a count of 0 shows the page drew nothing and a count
        // of 4 can't be left over from the previous case.
        panel->skillListView->Clear();
        panel->pageIndex = c.page;
        panel->Flush();
        EXPECT_EQ(panel->pageIndex, c.stored) << c.page;
        EXPECT_EQ(panel->skillListView->GetChildInstanceCount(), c.drawsList ? 4 : 0) << c.page;
    }
}

// Two widgets, slotA and slotB, take turns: one slides out while the other slides in with the new
// skill, and currentSlot names the incoming one.
TEST_F(SkillPanelTest, TheCarouselWrapsOverSlotsOneToFourAndCarriesTheRunePosition) {
    ASSERT_NE(Open(), nullptr);
    TapRow(4);
    ASSERT_EQ(panel->viewState, 1);
    EXPECT_TRUE(panel->detailRoot->activeSelf());
    EXPECT_EQ(panel->currentSlot, panel->slotA);
    // The board may already be visible after the tap; frames are stepped only if it isn't.
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(UISkillRuneBoardPanel::PanelName) ||
                frames.StepUntil([] {
                    return SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(UISkillRuneBoardPanel::PanelName);
                }));

    Tap(panel->rightButton);
    EXPECT_EQ(SelectedSlot(), 1) << "4 → 1";
    EXPECT_EQ(panel->currentSlot, panel->slotB);
    // A right turn sends the outgoing widget left and brings the incoming one from the right.
    EXPECT_EQ(panel->slotA->GetComponent<TweenPosition>()->to, panel->leftAnchor->transform()->position());
    // Read before any frame runs, while the incoming widget still stands at its starting point.
    // After the frames below it must have reached the centre.
    EXPECT_EQ(panel->slotB->transform()->position(), panel->rightAnchor->transform()->position());
    frames.Run(0.75f, 0.25f);
    EXPECT_FALSE(panel->slotA->gameObject()->activeSelf()) << "the outgoing widget hides at the end of its slide";
    EXPECT_EQ(panel->slotB->transform()->position(), panel->centerAnchor->transform()->position());
    EXPECT_EQ(panel->slotB->get_SkillItemData(), manager()->selectedSkill) << "the incoming widget shows the new skill";

    Tap(panel->leftButton);
    EXPECT_EQ(SelectedSlot(), 4) << "1 → 4";
    // A left turn mirrors the right one: slotB, now the outgoing widget, heads for the right
    // anchor.
    EXPECT_EQ(panel->slotB->GetComponent<TweenPosition>()->to, panel->rightAnchor->transform()->position());

    // Rune positions: the second rune of slot 1, then slot 4's second, then slot 1's, then a one-rune skill.
    TapRune(1, 1);
    // Slot 4 was selected before this tap, so the tap moves the selection to slot 1 as well. The
    // turn left therefore wraps to slot 4, and position 1 there is rune 42. Turning right twice
    // gives rune 12 in slot 1, then slot 2, which has nothing at position 1.
    ASSERT_EQ(manager()->selectedRuneId, 12);
    Tap(panel->leftButton);
    EXPECT_EQ(SelectedSlot(), 4);
    EXPECT_EQ(manager()->selectedRuneId, 42);
    Tap(panel->rightButton);
    EXPECT_EQ(manager()->selectedRuneId, 12);
    Tap(panel->rightButton);
    EXPECT_EQ(SelectedSlot(), 2);
    EXPECT_EQ(manager()->selectedRuneId, 0) << "slot 2 has one rune: the skill itself is selected";
}

TEST_F(SkillPanelTest, ALevelUpFromTheBoardComesBackAndRedrawsIt) {
    Singleton<StaticStringMgr>::GetInstance()->AddStaticString(UISkillRuneBoardPanel::TextTable,
                                                               UISkillRuneBoardPanel::LevelFormatKey, "Lv.{0}");
    // Exactly the price of one level, so the level-up from 1 to 2 can be paid.
    user->get_Attributes()->set_skillExp(10);
    ASSERT_NE(Open(), nullptr);
    TapRow(1);
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    UISkillRuneBoardPanel* board = nullptr;
    // The board is looked up again on each step, as it may not exist yet. It must be started,
    // initialised and active before its label is read or its button clicked.
    ASSERT_TRUE(frames.StepUntil([&] {
        board = dynamic_cast<UISkillRuneBoardPanel*>(ui->GetPanel(UISkillRuneBoardPanel::PanelName));
        return board && board->isStarted() && board->IsInit() && board->gameObject()->activeSelf();
    }));
    ASSERT_EQ(board->levelLabel->text(), "Lv.1");
    UICamera::Notify(board->actionButton->gameObject(), "OnClick");
    // The new level arrives with the server's answer over the connection, so this wait pumps the
    // loopback as well as stepping frames.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return manager()->GetSkillDataBySlot(1, 1)->GetSkillLevel() == 2; },
                                   testing::LoopbackWait, Tick));
    // The outcome of this wait is not asserted; a board that did not come back in time shows up in
    // the label check that follows.
    frames.StepUntil([&] { return board->gameObject()->activeSelf() && board->IsInit(); });
    EXPECT_EQ(board->levelLabel->text(), "Lv.2") << "the answer reopened the board";
    EXPECT_EQ(panel->currentSlot->get_SkillItemData()->GetSkillLevel(), 2);
}

TEST_F(SkillPanelTest, AnswersPlayTheirEffectsOnTheWidgetsOfTheirSkills) {
    ASSERT_NE(Open(), nullptr);
    // Counts the "Play" calls recorded by an effect. A missing effect gives -1, so it fails a
    // check for 0 instead of passing as one that never played.
    auto plays = [](const engine::Ref<UIParticleController>& effect) {
        return effect ? std::count(effect->calls.begin(), effect->calls.end(), "Play") : -1;
    };
    // A quick equip of slots 2 and 4: those rows play, the others do not.
    std::vector<pb::PBSkillEquipRune> runes(2);
    // Server ids, so 302 and 304 mean slots 2 and 4. The rows of slots 1 and 3 must report 0.
    runes[0].set_skill_id(302);
    runes[1].set_skill_id(304);
    ClientEventManager::GetInstance()->PushEvent(1610, true, 0.0f, runes);
    for (UISkillItem* row : panel->skillListView->GetInstanceList<UISkillItem>()) {
        const int slot = row->skillWidget->get_SkillItemData()->GetSlot();
        EXPECT_EQ(plays(row->skillWidget->equipEffect), slot == 2 || slot == 4 ? 1 : 0) << slot;
    }

    TapRow(1);
    UISkillItemMono* shown = panel->currentSlot.get();
    ASSERT_NE(shown, nullptr);
    // The events below all carry two integers, though their meaning differs: a server skill id
    // comes first in the skill events, a rune id in the 1609 event.
    auto push = [](int id, int a, int b) { ClientEventManager::GetInstance()->PushEvent(id, true, 0.0f, a, b); };
    push(SkillDataManager::SkillLevelChangedEvent, 302, 0);
    EXPECT_EQ(plays(shown->levelUpEffect), 0) << "another skill's level-up";
    push(SkillDataManager::SkillLevelChangedEvent, 301, 0);
    EXPECT_EQ(plays(shown->levelUpEffect), 1);
    push(1608, 301, 11);
    EXPECT_EQ(plays(shown->equipEffect), 1);
    notices.clear();
    // Rune 11 has a row in the tables, so one prompt is raised. The check looks for the notice
    // code within the text, not for the finished sentence.
    push(1609, 11, 2);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find(std::to_string(P::RuneLevelUpCode)), std::string::npos) << notices[0];
    notices.clear();
    push(1609, 999, 2);
    EXPECT_TRUE(notices.empty()) << "a rune without a row shows no prompt";
}

TEST_F(SkillPanelTest, OtherSkillsOutsideAGuildShowTheCodeAndTheApplyWindow) {
    // The window must be known to the panel manager and have a prefab before the button is tapped,
    // or it could not become visible.
    ui.Panel(GuildController::ApplyPanelName, 2);
    ui.Prefab(GuildController::ApplyPanelName, "UIPanelBase");
    std::vector<int> codes;
    // Takes the place of the return code display, so the test can compare the codes themselves.
    // The comparison with a one-element vector also rules out a second code.
    NetManager::returnCodeHandler = HandleReturnCodeDelegate([&](int code, const runtime::BoxArray&) {
        codes.push_back(code);
        return true;
    });
    ASSERT_NE(Open(), nullptr);
    UICamera::Notify(panel->otherSkillButton->gameObject(), "OnClick");
    EXPECT_EQ(codes, std::vector<int>{P::NoGuildCode});
    EXPECT_TRUE(frames.StepUntil(
        [] { return SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(GuildController::ApplyPanelName); }));
}

// One button does two jobs, depending on viewState: in state 1 it goes back to the list, in state
// 0 it closes the page.
TEST_F(SkillPanelTest, ReturningLeavesTheDetailViewThenClosesThePage) {
    ASSERT_NE(Open(), nullptr);
    TapRow(2);
    ASSERT_EQ(panel->viewState, 1);
    Tap(panel->returnButton);
    EXPECT_EQ(panel->viewState, 0);
    EXPECT_FALSE(panel->detailRoot->activeSelf());
    EXPECT_TRUE(panel->listExtraRoot->activeSelf());
    Tap(panel->returnButton);
    frames.StepUntil([] { return !SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(P::PanelName); });
    EXPECT_FALSE(SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(P::PanelName));
}

TEST_F(SkillPanelTest, EnablingACaseAppliesTheCardTappedLast) {
    ASSERT_NE(Open(), nullptr);
    Tap(panel->runeCaseChangeButton);
    ASSERT_TRUE(panel->part4Root->activeSelf());
    // Baseline taken just before the tap, so that only the frame sent by enabling the case makes
    // the difference of one.
    const std::size_t before = Received(QuickEquip);
    Tap(panel->enableRuneCaseButton);
    EXPECT_EQ(manager()->GetEquipRuneCaseIndex(), 0) << "card 0 before any tap";
    EXPECT_EQ(Received(QuickEquip), before + 1);

    // Card 2 is tapped but not yet enabled. Closing and reopening the view in between shows that
    // the choice is held by the panel and survives until the enable button is tapped.
    panel->runeCaseViews[2]->OnBtnRuneCaseSelectClick();
    Tap(panel->closeRuneCaseButton);
    Tap(panel->runeCaseChangeButton);
    EXPECT_EQ(panel->selectedCaseIndex, 2) << "reopening the view keeps the tapped card";
    Tap(panel->enableRuneCaseButton);
    EXPECT_EQ(manager()->GetEquipRuneCaseIndex(), 2);
}

TEST_F(SkillPanelTest, CaseNamesAreCountedInUtf16Units) {
    ASSERT_NE(Open(), nullptr);
    // Six units are accepted and seven refused. The emoji takes two units, so "ab", emoji, "cd"
    // makes 2 + 2 + 2 = 6, while "abc", emoji, "de" makes 3 + 2 + 2 = 7. The literals are split
    // after the emoji because a hex escape in C++ takes in all hex digits that follow, and c, d
    // and e are hex digits.
    struct Case {
        const char* name;
        const char* refusal;  // none: accepted
    } cases[] = {
        {"", "-50702"},
        {"abcdef", nullptr},
        {"abcdefg", "-50703"},
        {"\xE9\xBE\x8D\xE9\xBE\x8D\xE9\xBE\x8D\xE9\xBE\x8D\xE9\xBE\x8D\xE9\xBE\x8D", nullptr},  // six CJK: 18 bytes
        {"ab\xF0\x9F\x98\x80" "cd", nullptr},       // a pair and four: six units
        {"abc\xF0\x9F\x98\x80" "de", "-50703"},  // six code points, seven units
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tap(panel->runeCaseChangeButton);  // an accepted name redraws the list and closes the case view
        panel->runeCaseViews[1]->OnBtnRuneChangeNameClick();
        ASSERT_TRUE(panel->renameRoot->activeSelf());
        panel->renameInput->set_value(c.name);
        notices.clear();
        // Counted before confirming, so a refusal must leave the number unchanged and an accepted
        // name must raise it by one.
        const std::size_t stored = Received(pb::ID_CORE_CLIENTDATA_NOTIFY);
        Tap(panel->confirmRenameButton);
        if (c.refusal) {
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_NE(notices[0].find(c.refusal), std::string::npos) << notices[0];
            EXPECT_TRUE(panel->renameRoot->activeSelf()) << "the box stays open";
            EXPECT_EQ(Received(pb::ID_CORE_CLIENTDATA_NOTIFY), stored);
        } else {
            EXPECT_TRUE(notices.empty());
            EXPECT_FALSE(panel->renameRoot->activeSelf());
            // Index 1 is the same case whose rename button was tapped above, so the name has
            // reached the stored record and not just the view.
            EXPECT_EQ(manager()->GetRuneCaseByRuneIndex(1)->runecasename(), c.name);
            EXPECT_EQ(Received(pb::ID_CORE_CLIENTDATA_NOTIFY), stored + 1) << "the cases are stored";
        }
    }
}

// Skill experience is shown whenever there is some, even if it is too little: with 5 against a
// price of 10 the label reads "5" in red, although the character has 20. Only at 0 does the
// character's amount appear, and 20 covers the price, so it isn't red. The icon follows the source
// that is shown.
TEST_F(SkillPanelTest, TheExperienceLabelFallsBackToTheCharacterExperience) {
    struct Case {
        std::int64_t skillExp, roleExp;
        std::string text;
        bool red;
        const char* sprite;
    } cases[] = {
        {0, 20, "20", false, UISkillRuneBoardPanel::RoleExpSprite},
        {5, 20, "5", true, UISkillRuneBoardPanel::SkillExpSprite},
        {12, 0, "12", false, UISkillRuneBoardPanel::SkillExpSprite},
    };
    ASSERT_NE(Open(), nullptr);
    // Set directly, without entering the detail view, so that FlushExp has a skill whose price it
    // can compare with.
    manager()->selectedSkill = manager()->GetSkillDataBySlot(1, 1);  // its next level costs 10 experience
    for (const Case& c : cases) {
        user->get_Attributes()->set_skillExp(c.skillExp);
        user->get_Attributes()->set_currentExp(c.roleExp);
        panel->FlushExp();
        EXPECT_EQ(panel->expLabel->text(), c.text) << c.skillExp;
        EXPECT_EQ(panel->expLabel->color() == engine::Color::red(), c.red) << c.skillExp;
        EXPECT_EQ(panel->expIcon->spriteName(), c.sprite) << c.skillExp;
    }
}

TEST_F(SkillPanelTest, TheRecommendButtonShowsOnlyWhenEveryRuneIsActivated) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(panel->runeCaseRecommendButton->gameObject()->activeSelf());
    // Gives all five runes level 1 and skips the zeros that pad the table. The view is then
    // flushed explicitly, so the test does not depend on SetRuneLevel causing a redraw.
    for (const auto& runes : Runes)
        for (int rune : runes)
            if (rune) manager()->SetRuneLevel(rune, 1);
    panel->FlushPart3View();
    EXPECT_TRUE(panel->runeCaseRecommendButton->gameObject()->activeSelf());
}

}  // namespace
}  // namespace zt
