/*
 * Drives the skill and rune board through its own widgets and checks both what it draws and which
 * requests reach a loopback game server. Each test puts the skill, the purses and the chosen rune
 * into the shared managers, opens the board, taps a button and reads back labels, dialogs, prompts
 * or requests. The order counts: setting up the skill clears the chosen rune, and the board draws
 * what the managers hold when it is shown. A marker message sent behind the others turns "nothing
 * was sent" into something observed rather than a matter of timing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "combat/skills/SkillData.h"
#include "combat/skills/tests/CastFixture.h"
#include "combat/ui/UISkillRuneBoardPanel.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/records/player.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/SkillPagePrefab.h"
#include "testing/UiPanelFixture.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/AttributeAbility.h"

namespace zt {
namespace {

using B = UISkillRuneBoardPanel;
// Message ids that Sent() filters on. A request with another id passes through it unnoticed, so a
// new kind of request has to be added in both places.
constexpr int LevelUp = 773, Learn = 776, RuneActivate = 779, RuneEquip = 781, RuneAdvance = 784, RuneUnequip = 786;
// The config rows and the player's skill list use 1100, while the requests carry 300, so checks on
// skill_id() compare with BladeServerId.
constexpr int Blade = 1100, BladeServerId = 300;
// Item ids as they appear in the consume strings: "92,10;93,10" asks for 10 BoundSilver and 10
// SkillExp.
constexpr int Silver = 91, BoundSilver = 92, SkillExp = 93, Stone = 94;
// Rune 60 climbs to 3; 61 has no levels at all; 62 pays in two currencies, then in stones.
constexpr int Climbing = 60, Flat = 61, TwoPurses = 62, Free = 63;

// The board over the loopback game server, for the player's skill in slot 1
// (its next level costs 10 bound silver and 10 skill experience) and its runes.
class SkillRuneBoardTest : public skilltest::CastFixture {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::CombatConfigBuilder tables;
        // The row for the skill without a rune. The loop below adds one for each level 0 to 3 of
        // rune 60, and all of them lead to the same group 5000.
        tables.SkillId({.groupId = 5000, .skillId = Blade, .minLvl = 0, .maxLvl = 9});
        // The equipped rune picks the row by its level.
        for (int level = 0; level <= 3; ++level)
            tables.SkillId({.groupId = 5000, .skillId = Blade, .minLvl = 0, .maxLvl = 9, .runeId = Climbing, .runeLevel = level});
        // The ids tie the tables together: skill 5000 points to learn table 7001, texts 6001 and
        // stage 8001, whose entry {21, 1500} is the cooldown that the board shows as 1.5s. A
        // rune's own consume pays for its activation and the consume inside levels pays for the
        // step to that level, which is why the first levels entry has none.
        tables
            .Skill({.id = 5000, .serverSkillId = BladeServerId, .learnId = 7001, .uiId = 6001, .stages = {8001},
                    .runes = {Climbing, Flat}})
            .Logic({.id = 8001, .showCdList = {21}, .todoCdList = {{21, 1500}}})
            .UI({.id = 6001, .name = "Blade", .des = "hits {0}", .levelParams = {"p0", "p1", "p2"}})
            .Learn({.id = 7001, .requireLevel = 1,
                    .levels = {{.level = 1, .requireLevel = 1, .consume = "92,10;93,10"},
                               {.level = 2, .requireLevel = 5, .consume = "92,10;93,10"}}})
            .Item({.id = Silver, .itemType = 202, .icon = "silver"})
            .Item({.id = BoundSilver, .itemType = 206, .icon = "bound"})
            .Item({.id = SkillExp, .itemType = 208, .icon = "exp"})
            .Item({.id = Stone, .itemType = 501, .icon = "stone"})
            .Rune({.id = Climbing, .serverSkillId = BladeServerId, .maxLevel = 3, .name = "Frost", .consume = "91,5",
                   .levels = {{.des = "R1"}, {.consume = "91,5", .des = "R2"}, {.consume = "91,5", .des = "R3"}},
                   .element = "ice"})
            .Rune({.id = Flat, .serverSkillId = BladeServerId, .maxLevel = 0, .name = "Flat", .consume = "91,5"})
            .Rune({.id = TwoPurses, .serverSkillId = BladeServerId, .maxLevel = 2, .name = "Two", .consume = "91,5;92,7",
                   .levels = {{.des = "T1"}, {.consume = "94,2", .des = "T2"}}})
            .Rune({.id = Free, .serverSkillId = BladeServerId, .maxLevel = 1, .name = "Free", .levels = {{.des = "F1"}}});
        tables.Install();
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        texts->AddStaticString(B::TextTable, B::LevelFormatKey, "Lv.{0}");
        texts->AddStaticString(B::TextTable, B::CdFormatKey, "{0}s");
        texts->AddStaticString(B::TextTable, B::RuneLevelKey, "rune Lv.{0}");
        ui.DialogPanel();
        testing::SkillPagePrefab::Install(ui);
        ui.InitManager();
        Connect();
        user = skilltest::AddUser();
        // Level 3 lies between the two learn requirements, 1 and 5, so the requirement for skill
        // level 2 is one the player misses.
        user->get_Attributes()->set_level(3);
        // Has to follow AddUser(), since the experience amounts are written through the user
        // pointer.
        Purses(100, 100, 100, 100);
    }

    // Replaces the whole skill list with this one skill in slot 1 and selects it. Call it before
    // Rune(): it resets the chosen rune to 0, which makes the board show its skill part.
    void Skill(int level, int equipRune = 0) {
        pb::PBSkillInfoList list;
        skilltest::AddSkill(list, Blade, 1, level, equipRune);
        manager()->InitConfig(&list);
        // Looked up after InitConfig so that the selection refers to the data of the new list.
        manager()->selectedSkill = manager()->GetSkillDataBySlot(1, 1);
        manager()->selectedRuneId = 0;
    }
    // Choosing a rune turns the board to its rune part. It does not equip the rune; that comes
    // from the second argument of Skill(). Level 0 means not activated.
    void Rune(int runeId, int level) {
        manager()->selectedRuneId = runeId;
        manager()->SetRuneLevel(runeId, level);
    }
    // Sets all four amounts outright, so a case does not inherit money from the one before it. The
    // two silver amounts go through a currency update, the two experience amounts straight to the
    // user's attributes.
    void Purses(std::int64_t silver, std::int64_t bound, std::int64_t skillExp, std::int64_t roleExp) {
        pb::PBPlayerNumericalData data;
        data.set_silver(silver);
        data.set_silver_bind(bound);
        Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&data, true, 0);
        user->get_Attributes()->set_skillExp(skillExp);
        user->get_Attributes()->set_currentExp(roleExp);
    }
    // Shows the board afresh, as the skill page does: closed, then opened.
    B* Open() {
        auto* manager = SingleBase<ZtUIManager>::GetInstance();
        if (manager->IsPanelVisible(B::PanelName)) {
            manager->ShowPanel(B::PanelName, false);
            // Waits until the panel is really hidden, so that the ShowPanel below is a fresh
            // opening and not a call on a board that is still visible.
            frames.StepUntil([&] { return !manager->IsPanelVisible(B::PanelName); });
        }
        manager->ShowPanel(B::PanelName, true, {}, runtime::MakeBoxArray(false));
        // Being visible is not enough: tests read the widgets right after this call, so the panel
        // must have started as well.
        frames.StepUntil([&] {
            auto* panel = dynamic_cast<B*>(manager->GetPanel(B::PanelName));
            return manager->IsPanelVisible(B::PanelName) && panel && panel->isStarted();
        });
        // Gives null if the panel never came up, which is why callers check Open() with ASSERT_NE
        // before they touch the board.
        board = dynamic_cast<B*>(manager->GetPanel(B::PanelName));
        return board;
    }
    static void Tap(const engine::Ref<UIButton>& button) { UICamera::Notify(button->gameObject(), "OnClick"); }
    static SkillDataManager* manager() { return Singleton<SkillDataManager>::GetInstance(); }
    static bool Red(const engine::Ref<UILabel>& label) { return label->color() == engine::Color::red(); }

    // The skill and rune requests the server has had since the last call,
    // once a marker sent now has arrived behind everything sent before it.
    std::vector<int> Sent() {
        // The marker is both the payload and the number of 790 messages expected so far: the third
        // call waits until three have arrived. A test that sent this request itself would end the
        // wait too early.
        BattleMsgHandler::SendCancelBuffRequest(++marker);
        EXPECT_TRUE(server.WaitUntil([&] { return server.ReceivedWithId(790).size() >= static_cast<size_t>(marker); }));
        std::vector<int> ids;
        for (int id : ReceivedIds())
            if (id == LevelUp || id == Learn || id == RuneActivate || id == RuneEquip || id == RuneAdvance ||
                id == RuneUnequip)
                ids.push_back(id);
        // Drops what earlier calls already reported: with seen at 1 and ids {776, 773}, the result
        // is {773}. The min keeps the start inside the vector if fewer ids are found than before.
        std::vector<int> fresh(ids.begin() + static_cast<std::ptrdiff_t>(std::min(seen, ids.size())), ids.end());
        seen = ids.size();
        return fresh;
    }
    // Counts the filtered ids only, not every message received, because it is used as an offset
    // into that filtered list.
    std::size_t seen = 0;
    // Decodes the newest message with this id. Use it after Sent(), whose wait makes sure that the
    // request has arrived, and pass the message type that belongs to the id, as nothing here
    // checks the pair. With no message at all the test fails and gets an empty T, so back() is not
    // called on an empty list.
    template <class T>
    T Last(int id) {
        T message;
        const auto frames = server.ReceivedWithId(id);
        EXPECT_FALSE(frames.empty());
        if (!frames.empty()) message.ParseFromString(frames.back().body);
        return message;
    }
    // Collects the text of each prompt raised while the action runs. Prompts raised before or
    // after it are not seen.
    static std::vector<std::string> Prompts(const std::function<void()>& action) {
        std::vector<std::string> seen;
        EventDelegate listener([&](const ClientEvent& e) { seen.push_back(e.GetParameter<std::string>(0)); });
        ClientEventManager::GetInstance()->RegisterEvent(B::PromptEvent, listener);
        action();
        // The listener holds a reference to the local vector, so it must be gone before this
        // function returns.
        ClientEventManager::GetInstance()->UnRegisterEvent(B::PromptEvent, listener, false);
        return seen;
    }

    testing::UiPanelFixture ui;
    UserEntity* user = nullptr;
    // Filled by Open() and null until then.
    B* board = nullptr;
};

TEST_F(SkillRuneBoardTest, TheSkillPartShowsTheSkillAndItsNextLevelCosts) {
    // Wearing rune 60 is not the same as choosing it: the chosen rune stays 0, so the skill part
    // appears, with the element of the worn rune on it.
    Skill(1, Climbing);
    // 10 bound silver exactly meets the cost of 10 and its label stays plain. 3 skill experience
    // does not, and its label is red even though 100 role experience could stand in for it.
    Purses(100, 10, 3, 100);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(board->skillRoot->activeSelf());
    EXPECT_FALSE(board->runeRoot->activeSelf());
    EXPECT_EQ(board->nameLabel->text(), "Blade");
    EXPECT_EQ(board->levelLabel->text(), "Lv.1");
    EXPECT_EQ(board->cdLabel->text(), "1.5s") << "1500 ms as seconds";
    EXPECT_EQ(board->runeElementLabel->text(), "ice");
    EXPECT_EQ(board->actionLabel->text(), B::LevelUpKey);
    EXPECT_EQ(board->requireLevelLabel->text(), "Lv.5");
    EXPECT_TRUE(Red(board->requireLevelLabel)) << "the player is level 3";
    EXPECT_EQ(board->moneyCostLabel->text(), "10");
    EXPECT_FALSE(Red(board->moneyCostLabel));
    EXPECT_EQ(board->expCostLabel->text(), "10");
    EXPECT_TRUE(Red(board->expCostLabel)) << "the skill experience alone is short";
    EXPECT_EQ(board->expIcon->spriteName(), B::SkillExpSprite);
    EXPECT_TRUE(board->IsInit());
}

TEST_F(SkillRuneBoardTest, LearnAndLevelUpFollowThePurses) {
    // The costs are 10 bound silver and 10 skill experience. If a preferred purse falls short but
    // its fallback can pay, a dialog asks first: 0 bound with 20 silver gives ConfirmKeyA, 3 skill
    // experience with 20 role experience gives ConfirmKeyB, and both at once give ConfirmKeyC.
    // With 5 silver and 0 bound even the fallback fails, so there is a prompt and a shop instead
    // of a request. The player stays at level 3 throughout, so the outcome turns on the purses
    // alone.
    struct Case {
        const char* name;
        int level;
        std::int64_t silver, bound, skillExp, roleExp;
        const char* dialogKey;  // none: no dialog
        bool shortage;
        std::vector<int> sent;  // after confirming any dialog
    } cases[] = {
        {"level 0 learns whatever the costs", 0, 0, 0, 0, 0, nullptr, false, {Learn}},
        {"both preferred purses pay", 1, 0, 10, 10, 0, nullptr, false, {LevelUp}},
        {"only the silver needs its fallback", 1, 20, 0, 10, 0, B::ConfirmKeyA, false, {LevelUp}},
        {"only the experience needs its fallback", 1, 0, 10, 3, 20, B::ConfirmKeyB, false, {LevelUp}},
        {"both need their fallbacks", 1, 20, 3, 0, 20, B::ConfirmKeyC, false, {LevelUp}},
        {"silver short altogether", 1, 5, 0, 10, 0, nullptr, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Skill(c.level);
        Purses(c.silver, c.bound, c.skillExp, c.roleExp);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(board->actionLabel->text(), c.level == 0 ? B::LearnKey : B::LevelUpKey);
        auto* dialogs = Singleton<DialogBoxManager>::GetInstance();
        // Removes the dialog of the previous case, so that a case without one reads an empty
        // message.
        dialogs->Clear();
        // The list of shown items keeps growing from case to case, so only the difference across
        // the tap is checked.
        const std::size_t shops = Singleton<ItemTipsManager>::GetInstance()->shownItems().size();
        const std::vector<std::string> prompts = Prompts([&] { Tap(board->actionButton); });
        EXPECT_EQ(prompts, c.shortage ? std::vector<std::string>{B::ShortageKey} : std::vector<std::string>{});
        EXPECT_EQ(dialogs->strMessageInfo(), c.dialogKey ? c.dialogKey : "");
        // The right button confirms. In the dialog cases the request follows from this, so Sent()
        // must be read afterwards.
        if (c.dialogKey) dialogs->TriggerFun(DialogBoxManager::Right);
        const auto shown = Singleton<ItemTipsManager>::GetInstance()->shownItems();
        EXPECT_EQ(shown.size() - shops, c.shortage ? 1u : 0u);
        if (c.shortage && !shown.empty()) {
            EXPECT_EQ(shown.back(), BoundSilver) << "the shop of the short cost";
        }
        // Read in every case, even where nothing is expected, so that a stray request is reported
        // here and not in the next case.
        EXPECT_EQ(Sent(), c.sent);
        if (!c.sent.empty()) {
            // Learning and levelling up share one message type and differ only in their id.
            auto request = Last<pb::PBMsgSkillLevelUpRequest>(c.sent[0]);
            EXPECT_EQ(request.skill_id(), BladeServerId);
        }
    }
}

TEST_F(SkillRuneBoardTest, CancellingTheConfirmationSendsNothingAndPromptsNothing) {
    Skill(1);
    Purses(20, 0, 10, 0);
    ASSERT_NE(Open(), nullptr);
    Tap(board->actionButton);
    auto* dialogs = Singleton<DialogBoxManager>::GetInstance();
    // Without this check, a tap that opened no dialog would pass the rest of the test too.
    ASSERT_EQ(dialogs->strMessageInfo(), B::ConfirmKeyA);
    EXPECT_TRUE(Prompts([&] { dialogs->TriggerFun(DialogBoxManager::Left); }).empty());
    EXPECT_EQ(Sent(), std::vector<int>{});
}

TEST_F(SkillRuneBoardTest, RuneStepsShowTheirEffectsCostsAndButtons) {
    // Effects count from 1: at level 1 the board shows R1 now and R2 next. At level 0 both labels
    // show the first effect, and at the top the next one becomes MaxLevelKey while requirement and
    // cost disappear. Rune 61 with maxLevel 0 is at its top and not activated at once, so it pairs
    // MaxLevelKey with ActivateKey. The equip button needs at least level 1.
    struct Case {
        const char* name;
        int rune, level;
        std::string des, nextDes, action, caption;
        bool levelShown, requireShown, costShown, equipShown;
    } cases[] = {
        // Activation gives level 1: its effect is the next one.
        {"not activated", Climbing, 0, "R1", "R1", B::ActivateKey, B::ActivateCostKey, false, true, true, false},
        {"between levels", Climbing, 1, "R1", "R2", B::AdvanceKey, B::AdvanceCostKey, true, true, true, true},
        {"at the top", Climbing, 3, "R3", B::MaxLevelKey, B::AdvanceKey, "", true, false, false, true},
        {"no levels at all", Flat, 0, "", B::MaxLevelKey, B::ActivateKey, "", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Skill(1);
        Rune(c.rune, c.level);
        ASSERT_NE(Open(), nullptr);
        // Emptied and drawn again, so that whatever the label holds afterwards belongs to this
        // case. That matters for rune 61, where the expected text is itself empty.
        board->desLabel->set_text("");
        board->Show();
        EXPECT_FALSE(board->skillRoot->activeSelf());
        EXPECT_TRUE(board->runeRoot->activeSelf());
        EXPECT_EQ(board->desLabel->text(), c.des);
        EXPECT_EQ(board->nextDesLabel->text(), c.nextDes);
        EXPECT_EQ(board->runeActionLabel->text(), c.action);
        EXPECT_EQ(board->costCaptionLabel->text(), c.caption);
        // This label is hidden through its scale, not by deactivating its object, so activeSelf()
        // would not tell the two states apart.
        EXPECT_EQ(board->levelLabel->cachedTransform()->localScale().x > 0.5f, c.levelShown);
        if (c.levelShown) {
            EXPECT_EQ(board->levelLabel->text(), "rune Lv." + std::to_string(c.level));
        }
        EXPECT_EQ(board->requireLabel->gameObject()->activeSelf(), c.requireShown);
        EXPECT_EQ(board->runeCostRoot->activeSelf(), c.costShown);
        EXPECT_EQ(board->equipButton->gameObject()->activeSelf(), c.equipShown);
    }
}

TEST_F(SkillRuneBoardTest, RuneButtonsSendTheirRequests) {
    struct Case {
        const char* name;
        int rune, level, equipped;
        bool tapEquip;
        int sent;  // 0: nothing
    } cases[] = {
        {"activate", Climbing, 0, 0, false, RuneActivate},
        {"advance below the top", Climbing, 1, 0, false, RuneAdvance},
        {"activate without levels", Flat, 0, 0, false, RuneActivate},
        {"activate short of silver", TwoPurses, 0, 0, false, 0},
        {"equip", Climbing, 1, 0, true, RuneEquip},
        {"unequip the equipped rune", Climbing, 1, Climbing, true, RuneUnequip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Skill(1, c.equipped);
        // Activating rune 62 takes 5 silver and 7 bound silver; with none of either the tap must
        // stay silent. The other cases have 100 silver against a cost of at most 5.
        Purses(c.rune == TwoPurses ? 0 : 100, 0, 100, 100);
        Rune(c.rune, c.level);
        ASSERT_NE(Open(), nullptr);
        if (c.tapEquip) {
            EXPECT_EQ(board->equipLabel->text(), c.equipped ? B::UnequipKey : B::EquipKey);
        }
        // One button serves both equipping and unequipping; which request it sends depends on the
        // rune that the skill wears.
        Tap(c.tapEquip ? board->equipButton : board->runeActionButton);
        EXPECT_EQ(Sent(), c.sent ? std::vector<int>{c.sent} : std::vector<int>{});
        if (c.sent == RuneEquip) {
            auto request = Last<pb::PBMsgSkillC2SRuneEquipRequest>(RuneEquip);
            EXPECT_EQ(request.rune_id(), Climbing);
            EXPECT_EQ(request.skill_id(), BladeServerId);
        } else if (c.sent == RuneUnequip) {
            EXPECT_EQ(Last<pb::PBMsgSkillC2SRuneUnequipRequest>(RuneUnequip).skill_id(), BladeServerId);
        } else if (c.sent) {
            // Activating and advancing are decoded with the same message type; only the id tells
            // them apart.
            EXPECT_EQ(Last<pb::PBMsgSkillC2SRuneActiveRequest>(c.sent).rune_id(), c.rune);
        }
    }
}

TEST_F(SkillRuneBoardTest, AtTheTopLevelTheAdvanceButtonSendsNothing) {
    Skill(1);
    Rune(Climbing, 2);  // remembers the affordable step to level 3
    ASSERT_NE(Open(), nullptr);
    // Raises the level while the board is open, so the board still holds the step to level 3 until
    // the redraw event reaches it.
    manager()->SetRuneLevel(Climbing, 3);
    ClientEventManager::GetInstance()->PushEvent(B::BoardRedrawEvent, true, 0.0f);
    // Shows that the redraw has happened before the tap. No frame is stepped in between, so the
    // event has to be handled inside PushEvent.
    ASSERT_EQ(board->nextDesLabel->text(), B::MaxLevelKey);
    Tap(board->runeActionButton);
    EXPECT_EQ(Sent(), std::vector<int>{});
}

TEST_F(SkillRuneBoardTest, CostWidgetsShowTheLastEntryOfEachKind) {
    Skill(1);
    // Rune 62 costs "91,5;92,7". The 100 silver would cover the first entry, so a red label can
    // only come from the second one, 7 against 3 bound silver.
    Purses(100, 3, 0, 0);
    Rune(TwoPurses, 0);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(board->runeCostCountLabel->text(), "7") << "the second currency entry wins";
    EXPECT_TRUE(Red(board->runeCostCountLabel)) << "3 bound silver do not pay 7";
    // The full string is kept although the widgets show only its last currency entry.
    EXPECT_EQ(board->runeConsume, "91,5;92,7");

    // A step without a cost hides the item; the next step with an item shows it again.
    Rune(Free, 0);
    // Show() redraws the board without closing it, so the cost item keeps its state from one step
    // to the next, and each step has to switch it on or off itself.
    board->Show();
    EXPECT_FALSE(board->runeCostItem->gameObject()->activeSelf());
    // From level 1 the price is that of the second levels entry, "94,2". Item 94 is no currency,
    // so it fills the item widget and not just a count.
    Rune(TwoPurses, 1);
    board->Show();
    EXPECT_TRUE(board->runeCostItem->gameObject()->activeSelf());
    EXPECT_EQ(board->runeCostItem->TplID(), Stone);
    EXPECT_TRUE(Red(board->runeCostOwnedLabel)) << "no stones in the bag";
}

TEST_F(SkillRuneBoardTest, HidingTheBoardForgetsTheConditionButKeepsItsRedrawEvent) {
    Skill(1);
    Rune(Climbing, 1);
    ASSERT_NE(Open(), nullptr);
    // A made-up text, because rune 60 has no condition in the tables and an empty field could not
    // show that hiding cleared it.
    board->runeCondition = "kept until hidden";
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(B::PanelName, false);
    // Waits on the board's own object, since the last check means something only if that object
    // was inactive first.
    frames.StepUntil([&] { return !board->gameObject()->activeSelf(); });
    EXPECT_EQ(board->runeCondition, "");
    ClientEventManager::GetInstance()->PushEvent(B::BoardRedrawEvent, true, 0.0f);
    EXPECT_TRUE(board->gameObject()->activeSelf()) << "a redraw shows the board again";
}

}  // namespace
}  // namespace zt
