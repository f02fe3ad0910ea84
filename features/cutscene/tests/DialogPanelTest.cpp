/*
 * Plays configured dialogues through DialogMgr on a panel built from a test prefab, and checks the
 * text shown and the result handed to the callback. The fixture writes the dialogue and character
 * rows, opens the configuration and sets up the UI manager. Play then starts a dialogue and pumps
 * until the panel can be read, after which taps, branch buttons or the skip handler move it on.
 * Results and notices collect in fixture vectors, so a test that plays several dialogues clears
 * the results between them. The last test uses no dialogue and steps the clock by hand for the
 * timed speech tip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/cutscene/CDialogPanel.h"
#include "features/cutscene/DialogMgr.h"
#include "features/cutscene/UIDialogTips.h"
#include "features/cutscene/UINPCFuncItem.h"
#include "features/cutscene/tests/CutsceneTestSupport.h"
#include "features/cutscene/tests/NpcTestSupport.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/WidgetScripts.h"
#include "richtext/NewUIRichLabel.h"
#include "shell/GameScripts.h"
#include "testing/CinemaPanelBuilder.h"
#include "testing/NoticeRecorder.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {
namespace {

using namespace cutscenetest;
using testing::StoryBranchSpec;

constexpr int kThree = 601, kBranchy = 602, kBanned = 603, kSpeakers = 604, kEmpty = 605;
// Both speakers have a character row, but the row of kNameless holds nothing except its id, so
// there is no name to show for it.
constexpr int kSage = 9501, kNameless = 12345;

class DialogPanelTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::CutsceneConfigBuilder cinema;
        // A branch gives its text, the index of the line it leads to and a task id. With four
        // lines in kBranchy, target 3 is the last line, target 1 is the very line that offers the
        // branch, and 9 lies past the end.
        cinema.Story({.id = kThree, .items = {{.content = "L0"}, {.content = "L1"}, {.content = "L2"}}})
            .Story({.id = kBranchy,
                    .items = {{.content = "B0"},
                              {.content = "B1",
                               .branches = {StoryBranchSpec{"far", 3, 501}, StoryBranchSpec{"here", 1, 0},
                                            StoryBranchSpec{"nowhere", 9, 0}}},
                              {.content = "B2"},
                              {.content = "B3"}}})
            .Story({.id = kBanned, .items = {{.content = "X"}}, .banSkip = true})
            .Story({.id = kSpeakers, .items = {{.speaker = std::to_string(kSage), .content = "S0"},
                                               {.speaker = std::to_string(kNameless), .content = "S1"},
                                               {.speaker = "player", .content = "S2"},
                                               {.speaker = "abc", .content = "S3"}}})
            .Story({.id = kEmpty})
            .MsgCode(DialogMgr::NoDialogCode, "no dialogue {0}")
            .MsgCode(CDialogPanel::SpeakerFailedCode, "no speaker");
        // Install calls this after the dialogue rows are added and before the containers are
        // written, so the character sheet lands in the same file the managers then read.
        Install(cinema, [](testing::ObjectContainerBuilder&, testing::SheetContainerBuilder& sheets) {
            sheets.IdSheet("ConfCharacterSheet");
            sheets.Row(kSage, "ConfCharacterSheet", testing::NpcConfigBuilder::SheetRow({.id = kSage, .showName = "Sage"}).bytes());
            sheets.Row(kNameless, "ConfCharacterSheet", testing::RowMessage().Int32(1, kNameless).bytes());
        });
        testing::RecordNotices(MsgCodeManager::NoticeEvent, notices);
        panels.Panel(CDialogPanel::PanelName, 3);
        panels.Prefab(CDialogPanel::PanelName, *testing::DialogPanelPrefab());
        panels.InitManager();
        npctest::AddUser()->entityName = "Hero";
    }
    static DialogMgr* Dialogs() { return SingleBase<DialogMgr>::GetInstance(); }
    // Plays a dialogue and lets the panel arrive; results go to `results`.
    CDialogPanel* Play(int id, bool canSkip = true) {
        // Each call of the callback adds an entry, so comparing the whole vector checks how often
        // it ran as well as what it was given.
        Dialogs()->PlayDialog(id, [this](int result) { results.push_back(result); }, true, canSkip);
        return Arrive();
    }
    // Returns nullptr when the dialogue opened no panel, as with an unknown id, so callers that
    // need a panel assert on the result first.
    CDialogPanel* Arrive() {
        panels.Pump();
        panels.Pump();
        return CDialogPanel::Shown();
    }
    static std::string Text(CDialogPanel* panel) { return panel->contentLabel->text(); }
    static void Tap(CDialogPanel* panel) {
        ObjectCommon::GetChild(panel->gameObject(), CDialogPanel::NextPath)->GetComponent<ZtUIEventListener>()->Click();
    }
    // The index counts the buttons of the line now shown. A script that names a button which is
    // not there makes at() throw instead of reading past the end.
    static void Branch(CDialogPanel* panel, size_t index) { panel->usedButtons.at(index)->OnFuncBtnClick(); }

    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
    std::vector<int> results;
    std::vector<std::string> notices;
};

TEST_F(DialogPanelTest, ScriptsOfTapsAndBranchesEndWithTheChosenTaskId) {
    struct Script {
        const char* name;
        int dialog;
        std::string steps;  // 't' a tap, '0'..'9' a branch button
        std::vector<std::string> shown;  // the text after opening and each step, "" once closed
        int result;
    } scripts[] = {
        {"ThreeTapsThenClose", kThree, "ttt", {"L0", "L1", "L2", ""}, 0},
        {"FarBranchThenTap", kBranchy, "t0t", {"B0", "B1", "B3", ""}, 501},
        {"BranchToItsOwnLineClosesAtOnce", kBranchy, "t1", {"B0", "B1", ""}, 0},
        {"TargetOutOfRangeCloses", kBranchy, "t2", {"B0", "B1", ""}, 0},
    };
    for (const Script& s : scripts) {
        SCOPED_TRACE(s.name);
        // The scripts share one fixture. Without this the second one would compare {0, 501} with
        // {501}.
        results.clear();
        CDialogPanel* panel = Play(s.dialog);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(CDialogPanel::dialogOpen);
        std::vector<std::string> shown{Text(panel)};
        for (char step : s.steps) {
            if (step == 't')
                Tap(panel);
            else
                Branch(panel, static_cast<size_t>(step - '0'));
            // The manager is asked whether the panel is still visible, so a closed panel is
            // recorded as "" whatever its label still holds.
            shown.push_back(ZtUIManager::GetInstance()->IsPanelVisible(CDialogPanel::PanelName) ? Text(panel) : "");
        }
        EXPECT_EQ(shown, s.shown);
        EXPECT_EQ(results, std::vector<int>{s.result}) << "the callback once, with the chosen task id";
        EXPECT_FALSE(CDialogPanel::dialogOpen);
        panels.Pump();
    }
}

TEST_F(DialogPanelTest, TheSkipButtonShowsOnlyWhenAllowedAndNotBannedAndEndsWithZero) {
    struct Case {
        int dialog;
        bool canSkip, shown;
    } cases[] = {{kThree, true, true}, {kThree, false, false}, {kBanned, true, false}, {kBanned, false, false}};
    // A ban in the dialogue's own row wins over canSkip, so only the first of the four cases shows
    // the button.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dialog << " canSkip " << c.canSkip);
        results.clear();
        CDialogPanel* panel = Play(c.dialog, c.canSkip);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->skipButton->activeSelf(), c.shown);
        // The handler is called directly, also in the cases where the button is hidden, and it is
        // expected to end the dialogue with 0 each time.
        panel->OnSkipBtnClick();
        EXPECT_EQ(results, std::vector<int>{0});
        panels.Pump();
    }
}

TEST_F(DialogPanelTest, SpeakersShowTheirNameAndModelAndAnUnknownOneSaysSo) {
    CDialogPanel* panel = Play(kSpeakers);
    ASSERT_NE(panel, nullptr);
    struct Line {
        std::string name;
        int npc;
        bool user;
        // The notice count is a running total. Only a positive npc is compared with the avatar, so
        // the 0 and -1 of the last two lines just switch that check off. The last speaker, "abc",
        // is neither a number nor the player: the name stays "Hero" from the line before and the
        // first notice appears.
        size_t notices;
    } lines[] = {{"Sage", kSage, false, 0}, {"Sage", kNameless, false, 0}, {"Hero", 0, true, 0}, {"Hero", -1, true, 1}};
    for (size_t i = 0; i < std::size(lines); ++i) {
        SCOPED_TRACE(i);
        // The first line is on screen as soon as the panel opens, so a tap before it would skip
        // the speaker under test.
        if (i > 0) Tap(panel);
        EXPECT_EQ(panel->nameLabel->text(), lines[i].name) << "a row without client info keeps the name";
        if (lines[i].npc > 0) {
            EXPECT_EQ(panel->avatar->shownNpcId, lines[i].npc);
        }
        if (lines[i].user) {
            EXPECT_TRUE(panel->avatar->shownUser);
        }
        EXPECT_EQ(notices.size(), lines[i].notices);
        EXPECT_EQ(Text(panel), "S" + std::to_string(i)) << "the text follows all the same";
    }
    EXPECT_EQ(notices, std::vector<std::string>{"no speaker"});
}

TEST_F(DialogPanelTest, AnUnknownDialogueEndsWithZeroThenSaysSoAndAnEmptyOneEndsOnTheFirstTap) {
    // No story row has this id. The notice shows that the asked id fills the {0} of the configured
    // text.
    Play(9999);
    EXPECT_EQ(results, std::vector<int>{0});
    EXPECT_EQ(notices, std::vector<std::string>{"no dialogue 9999"});
    EXPECT_EQ(CDialogPanel::Shown(), nullptr);

    results.clear();
    CDialogPanel* panel = Play(kEmpty);
    ASSERT_NE(panel, nullptr) << "an empty dialogue opens";
    EXPECT_TRUE(results.empty());
    Tap(panel);
    EXPECT_EQ(results, std::vector<int>{0});
}

TEST_F(DialogPanelTest, ADialogueAskedForWhileOneIsShownPlaysAfterItWithItsOwnCallback) {
    std::vector<std::string> ends;
    Dialogs()->PlayDialog(kBranchy, [&](int r) { ends.push_back("first " + std::to_string(r)); }, true, true);
    CDialogPanel* panel = Arrive();
    ASSERT_NE(panel, nullptr);
    // Asked for while B0 is on screen, this one must wait. Each request has its own callback, and
    // the texts in `ends` show which callback ran, in what order and with which result.
    Dialogs()->PlayDialog(kThree, [&](int r) { ends.push_back("second " + std::to_string(r)); }, true, true);
    EXPECT_EQ(Text(panel), "B0") << "the shown dialogue goes on";
    EXPECT_EQ(Dialogs()->pendingCount(), 1u);
    Tap(panel);
    Branch(panel, 0);
    Tap(panel);
    EXPECT_EQ(ends, std::vector<std::string>{"first 501"});
    // The waiting dialogue needs its own pumps to open, and the panel pointer is fetched again
    // instead of relying on the one from the first dialogue.
    panel = Arrive();
    ASSERT_NE(panel, nullptr) << "the waiting dialogue opens next";
    EXPECT_EQ(Text(panel), "L0");
    Tap(panel);
    Tap(panel);
    Tap(panel);
    EXPECT_EQ(ends, (std::vector<std::string>{"first 501", "second 0"}));
}

TEST_F(DialogPanelTest, TheSpeechTipRunsItsFinishedActionOnceAfterItsTime) {
    engine::GameObject* root = engine::GameObject::Create("Tips");
    // Each constant serves as the object's name here and as the path GetChild looks up below, so
    // the two children sit directly under the root.
    for (const char* path : {UIDialogTips::NamePath, UIDialogTips::ContentPath}) {
        engine::GameObject::Create(path)->transform()->SetParent(root->transform(), false);
    }
    ObjectCommon::GetChild(root, UIDialogTips::NamePath)->AddComponent<UILabel>();
    ObjectCommon::GetChild(root, UIDialogTips::ContentPath)->AddComponent<NewUIRichLabel>();
    // The test never assigns contentLabel or nameLabel, so the component has to find them itself.
    // That is why both labels are in place before it is added.
    auto* tips = root->AddComponent<UIDialogTips>();
    int done = 0;
    tips->onFinished = [&done] { ++done; };
    tips->SetDialogInfo(777, "face", "Watch out", 3.0f);
    EXPECT_EQ(tips->contentLabel->text(), "Watch out");
    EXPECT_EQ(tips->nameLabel->text(), "") << "an NPC without a row leaves the name";
    // At most 40 steps of 0.1 make 4 seconds, enough for the 3 second tip while still ending if
    // the action never runs. The check on the clock below covers the other side, a tip that
    // finishes too early.
    for (int i = 0; i < 40 && done == 0; ++i) frames.Step(0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_GE(engine::Time::time(), 3.0f);
    // Further frames after the end would reveal an action that runs again.
    frames.StepFrames(5, 0.1f);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace zt
