/*
 * Exercises the dialog manager through panels built from test prefabs, checking what a dialog
 * shows, which callback runs and what state is left behind. A typical test sends a Show request,
 * pumps the panel fixture so that the panel opens, then presses a button, triggers an answer or
 * advances the frame clock. Callbacks made by Note append their label and the caller's value to
 * the shared calls log, so "left2(2)" tells both which callback ran and what it was given. The
 * manager is a singleton that keeps its request fields between calls, and several tests depend on
 * what one request leaves for the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/WidgetScripts.h"
#include "resources/update/HotfixManager.h"
#include "shell/GameScripts.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/UiPanelFixture.h"
#include "core/ClientEventManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "ui/controls/UIConfirmDialogPanel.h"
#include "ui/controls/UIConsumeConfirmPanel.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

using Param = DialogBoxManager::ParamDelegate;

// The dialog panel and the two confirmations opened by name from their
// prefabs, with the language sheet's cancel and confirm captions.
class DialogBoxManagerTest : public ::testing::Test {
protected:
    // Order matters here: the sheet file is written before the config manager's Init, and panels
    // and prefabs are declared before InitManager, so each manager starts with its data in place.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
        // Field 1 repeats the row key while field 11 holds a different text. A button reading "Not
        // now" or "Sure" therefore shows that its caption came from the sheet and not from the
        // key.
        sheets.KeySheet(BinarySheetConfigManager::KeySheet)
            .Row(std::string("Cancel"), "ConfRuntime.PBLang", testing::RowMessage().String(1, "Cancel").String(11, "Not now").bytes())
            .Row(std::string("Confirm"), "ConfRuntime.PBLang", testing::RowMessage().String(1, "Confirm").String(11, "Sure").bytes());
        sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
        XmlSheetConfigManager::GetInstance()->Init();

        panels.DialogPanel();
        panels.Panel(DialogBoxManager::ConsumeConfirmPanelName, 99);
        panels.Panel(DialogBoxManager::GainConfirmPanelName, 99);
        for (const char* name : {DialogBoxManager::ConsumeConfirmPanelName, DialogBoxManager::GainConfirmPanelName}) {
            testing::PrefabBuilder confirm(name);
            // Wrapping one side in std::string makes this compare characters; two plain const char
            // pointers would compare addresses.
            confirm.root().Add(name == std::string(DialogBoxManager::GainConfirmPanelName) ? "UIGainConfirmPanel"
                                                                                           : "UIConsumeConfirmPanel");
            // Each part gets a child named Label with the text widget on it, which yields the
            // paths the tests read, such as "Ok/Label".
            for (const char* part : {"Title", "Desc", "Cancel", "Ok"}) confirm.root().Child(part).Child("Label").Add("UILabel");
            panels.Prefab(name, confirm);
        }
        panels.InitManager();
        panels.Pump();
    }

    // Looks the panel up afresh on each call, so no helper holds on to an old pointer. The panel
    // must already be known and its object created, because neither step is checked.
    engine::GameObject* Panel() { return ui()->GetPanelInfo(DialogBoxManager::DialogPanelName)->panelObj.get(); }
    bool Open(const char* name = DialogBoxManager::DialogPanelName) { return ui()->IsPanelVisible(name); }
    bool Active(const char* path) { return ObjectCommon::GetChild(Panel(), path)->activeSelf(); }
    std::string Text(const char* path) { return ObjectCommon::GetChildUILabel(Panel(), path)->text(); }
    void Press(const char* button) { ObjectCommon::GetChild(Panel(), button)->GetComponent<ZtUIEventListener>()->Click(); }
    // Builds a callback that logs its label with the boxed int. Get yields a pointer, and a box
    // that holds no int gives null, logged as "(null)". The label is captured by value but the
    // fixture by pointer, so the callback must not run once the test is over.
    Param Note(std::string what) {
        return Param([this, what](const runtime::Box& p) {
            const int* value = p.Get<int>();
            calls.push_back(what + (value ? std::string("(").append(std::to_string(*value)) + ")" : "(null)"));
        });
    }
    static ZtUIManager* ui() { return ZtUIManager::GetInstance(); }

    DialogBoxManager* dialogs = DialogBoxManager::GetInstance();
    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
    // Entries stand in the order the callbacks ran. Tests mostly compare the whole vector, so an
    // extra callback fails them just as a missing one does.
    std::vector<std::string> calls;
};

// The second request arrives while the first dialog is still unanswered. It has to replace
// message, title flag, callbacks and caller value together: "left1(1)" or "left2(1)" in the log
// would mean that part of the first request survived.
TEST_F(DialogBoxManagerTest, ASecondRequestReplacesTheFirstAndOnlyItsCallbackRuns) {
    dialogs->ShowCancelAndOK(1, "first", "T1", Note("left1"), Note("right1"), runtime::Box(1));
    panels.Pump();
    dialogs->ShowCancelAndOK(0, "second", "T2", Note("left2"), Note("right2"), runtime::Box(2));
    panels.Pump();
    ASSERT_TRUE(Open());
    EXPECT_EQ(Text("Message"), "second");
    EXPECT_FALSE(Active("Title")) << "flags 0: no title row";
    EXPECT_EQ(Text("Left/Label"), "Not now");
    EXPECT_EQ(Text("Right/Label"), "Sure");
    EXPECT_FALSE(Active("Center"));
    Press("Left");
    EXPECT_EQ(calls, std::vector<std::string>{"left2(2)"});
    EXPECT_FALSE(Open());
    // The type stays DoubleButton because a callback ran. A press without a callback resets it to
    // None, as AMissingOrThrowingCallback checks.
    EXPECT_EQ(dialogs->currentType(), DialogBoxManager::DoubleButton) << "a callback that ran leaves the state";
}

// Runs four Show forms through the same checks. The rows share one manager, so the empty captions
// expected after the "double" row also prove that its "L" and "R" are wiped by the next request.
TEST_F(DialogBoxManagerTest, EachShowFormSetsKindCaptionsAndButtons) {
    struct Row {
        const char* form;
        std::function<void()> show;
        int type;
        const char *left, *right, *center;
    };
    // The lambdas delay each request until its row is reached. The "ok" form passes no caption and
    // so expects "Sure" from the language sheet, while the single forms bring their own "Go".
    const std::vector<Row> rows = {
        {"double", [&] { dialogs->ShowDoubleButton(1, "m", "t", "L", "R", Note("l"), Note("r")); }, 1, "L", "R", ""},
        {"ok", [&] { dialogs->ShowOKButton(1, "m", "t", Note("c")); }, 2, "", "", "Sure"},
        {"single", [&] { dialogs->ShowSingleButton(1, "m", "t", "Go", Note("c")); }, 2, "", "", "Go"},
        {"countdown single",
         [&] { dialogs->ShowCountDownSingleButton(1, "m", "t", "Go", Note("c"), Note("end"), {}, 3.0f); }, 2, "", "",
         "Go"},
    };
    for (const Row& row : rows) {
        // Adds the form's name to a failure message, since all rows fail at the same source lines.
        SCOPED_TRACE(row.form);
        row.show();
        panels.Pump();
        ASSERT_TRUE(Open());
        EXPECT_EQ(dialogs->currentType(), row.type);
        EXPECT_TRUE(dialogs->hasTitle());
        EXPECT_TRUE(Active("Title"));
        EXPECT_EQ(Text("Title/Label"), "t");
        EXPECT_EQ(dialogs->strLeftButtonInfo(), row.left);
        EXPECT_EQ(dialogs->strRightButtonInfo(), row.right);
        EXPECT_EQ(dialogs->strCenterButtonInfo(), row.center);
        EXPECT_EQ(Active("Left"), row.type == 1);
        EXPECT_EQ(Active("Center"), row.type == 2);
        if (row.type == 2) {
            EXPECT_EQ(Text("Center/Label"), row.center);
        }
        // Hiding neither answers nor clears the dialog, so the next row starts on top of this
        // row's leftover state.
        dialogs->HidDialogBox();
        EXPECT_FALSE(Open());
        EXPECT_EQ(dialogs->currentType(), row.type) << "hiding keeps the state";
    }
}

// Three presses that do not end in a normal callback. A missing callback and an unknown button
// number clear the request, while a callback that throws counts as having run and leaves the
// request in place.
TEST_F(DialogBoxManagerTest, AMissingOrThrowingCallback) {
    // No right callback: the press closes and clears.
    dialogs->ShowDoubleButton(1, "m", "t", "L", "R", Note("l"), nullptr, runtime::Box(5));
    panels.Pump();
    Press("Right");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Open());
    EXPECT_EQ(dialogs->currentType(), DialogBoxManager::None);
    EXPECT_EQ(dialogs->strMessageInfo(), "");
    EXPECT_TRUE(dialogs->hasTitle()) << "the flags stay until the next request";

    // Created just before the throwing request, so the count below covers this part of the test.
    testing::LogRecorder log;
    dialogs->ShowOKButton(0, "m", "t", Param([](const runtime::Box&) { throw std::runtime_error("boom"); }));
    panels.Pump();
    Press("Center");
    // Press returned normally, so the exception stopped inside the click handling and turned into
    // one logged error. The dialog still closes.
    EXPECT_EQ(log.Errors("boom"), 1);
    EXPECT_FALSE(Open());
    EXPECT_EQ(dialogs->strMessageInfo(), "m");

    // A button number outside 1 to 4 runs nothing and clears.
    dialogs->ShowOKButton(0, "m", "t", Note("c"));
    panels.Pump();
    // Called directly because the number itself is under test. The type going back to None shows
    // that the request was dropped, not merely ignored.
    dialogs->TriggerFun(7);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(dialogs->currentType(), DialogBoxManager::None);
}

// With the time scale at zero, a countdown fed by scaled time would stand still, so any progress
// below must come from unscaled time.
TEST_F(DialogBoxManagerTest, CountdownsRunOnUnscaledTime) {
    engine::Time::SetTimeScale(0.0f);
    dialogs->ShowCountDownDoubleButton(0, "m", "t", "No", "Yes ({0})", Note("l"), Note("r"), nullptr, {}, 5.0f);
    panels.Pump();
    EXPECT_EQ(Text("Right/Label"), "Yes (5)");
    frames.Run(2.5f);
    // After 2.5 of 5 seconds, 2.5 remain and the label says 3: the remaining time is rounded up
    // for display.
    EXPECT_EQ(Text("Right/Label"), "Yes (3)");
    ASSERT_TRUE(Open());
    // Brings the total to 5.5 seconds, past the 5 second limit. The request passed nullptr for the
    // timeout callback, so running out just closes and clears.
    frames.Run(3.0f);
    EXPECT_FALSE(Open()) << "ran out with no callback: closed";
    EXPECT_EQ(dialogs->currentType(), DialogBoxManager::None);

    dialogs->ShowCountDownProgressDialog(0, "wait", "t", Note("end"), runtime::Box(4), 2.0f);
    panels.Pump();
    EXPECT_EQ(dialogs->currentType(), DialogBoxManager::CountDownProgress);
    EXPECT_FALSE(Active("Left"));
    EXPECT_FALSE(Active("Center"));
    frames.Run(1.0f);
    auto* bar = ObjectCommon::GetChildComponent<UIProgressBar>(Panel(), "Progress");
    // One of two seconds has passed, so the bar stands near one half. The tolerance of 0.05 allows
    // for about 0.1 seconds of frame rounding.
    EXPECT_NEAR(bar->value(), 0.5f, 0.05f);
    // The total is now 2.5 seconds against a limit of 2, so the end callback has run with the
    // caller's value 4.
    frames.Run(1.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"end(4)"});
    EXPECT_FALSE(Open());
    // The time scale is global engine state; left at zero it would freeze scaled time for later
    // tests.
    engine::Time::SetTimeScale(1.0f);
}

// Unlike a left or right press, whose callback leaves the state alone, closing runs its callback
// and then resets the type. The 30 second countdown is far too long to interfere.
TEST_F(DialogBoxManagerTest, TheCloseButtonRunsItsCallbackThenClears) {
    dialogs->ShowCountDownDoubleButtonEx(0, "m", "t", "L", "R", Note("l"), Note("r"), Note("end"), Note("close"),
                                         runtime::Box(6), 30.0f);
    panels.Pump();
    Press("Close");
    EXPECT_EQ(calls, std::vector<std::string>{"close(6)"});
    EXPECT_FALSE(Open());
    EXPECT_EQ(dialogs->currentType(), DialogBoxManager::None);
}

// Opens a confirmation and a countdown dialog together, then checks that CloseAll drops both along
// with all their callbacks.
TEST_F(DialogBoxManagerTest, CloseAllEndsTheDialogItsCountdownAndAConfirmationWithoutRunningACallback) {
    // The way back to login: Clear alone keeps the countdown and the confirmation's callbacks.
    dialogs->ShowConsumeConfirmPanel("Buy", "costs", "No", "Yes", "", Note("ok"), Note("cancel"));
    dialogs->ShowCountDownDoubleButtonEx(0, "m", "t", "L", "R", Note("l"), Note("r"), Note("end"), Note("close"),
                                         runtime::Box(6), 2.0f);
    panels.Pump();
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Open(DialogBoxManager::ConsumeConfirmPanelName));
    dialogs->CloseAll();
    panels.Pump();
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Open(DialogBoxManager::ConsumeConfirmPanelName));
    EXPECT_EQ(dialogs->currentType(), DialogBoxManager::None);
    EXPECT_EQ(dialogs->floatCountDownTime(), 0.0f);
    // Three seconds is longer than the 2 second countdown, so one that survived CloseAll would log
    // an "end" entry here.
    frames.Run(3.0f);
    // Triggering by hand goes past the closed panels and asks the manager directly. Any callback
    // it still held would show up in calls.
    dialogs->TriggerCountDownFun();
    dialogs->TriggerConsumeConfirmFun(DialogBoxManager::ConfirmOk);
    dialogs->TriggerConsumeConfirmFun(DialogBoxManager::ConfirmCancel);
    EXPECT_TRUE(calls.empty());

    // The next dialog counts as it asks.
    dialogs->ShowCountDownSingleButton(0, "next", "t", "C", Note("c"), Note("next end"), {}, 1.0f);
    panels.Pump();
    frames.Run(1.5f);
    // The value is "(null)" because this request passed an empty box, so the 6 from the closed
    // dialog must not reappear.
    EXPECT_EQ(calls, std::vector<std::string>{"next end(null)"});
}

// Answers through the manager's trigger methods instead of the panel buttons, to pin down the
// order: callback first, then close, then clear.
TEST_F(DialogBoxManagerTest, ConfirmationsRunTheirCallbackWhileOpenThenCloseAndClear) {
    const char* consume = DialogBoxManager::ConsumeConfirmPanelName;
    bool openDuringCallback = false;
    // The cancel callback records whether the panel is still visible at the moment it runs, which
    // is how the order is observed.
    dialogs->ShowConsumeConfirmPanel("Buy", "costs", "No", "Yes", "", Note("ok"),
                                     Param([&](const runtime::Box&) { openDuringCallback = Open(consume); }));
    EXPECT_FALSE(dialogs->ConsumeConfirmItemList().has_value()) << "an empty text lists nothing";
    panels.Pump();
    ASSERT_TRUE(Open(consume));
    dialogs->TriggerConsumeConfirmFun(DialogBoxManager::ConfirmCancel);
    EXPECT_TRUE(openDuringCallback);
    EXPECT_FALSE(Open(consume));
    EXPECT_EQ(dialogs->strTitleText(), "");

    dialogs->ShowConsumeConfirmPanel("Buy", "costs", "No", "Yes", "1001,2;1002,3", Note("ok"), Note("cancel"),
                                     runtime::Box(8));
    // The list can be read straight after the request, with no pump in between. The text
    // "1001,2;1002,3" splits at the semicolon into two entries.
    ASSERT_TRUE(dialogs->ConsumeConfirmItemList().has_value());
    EXPECT_EQ(dialogs->ConsumeConfirmItemList()->size(), 2u);
    EXPECT_EQ(dialogs->strOkBtnText(), "Yes");
    dialogs->TriggerConsumeConfirmFun(DialogBoxManager::ConfirmOk);
    EXPECT_EQ(calls, std::vector<std::string>{"ok(8)"});
    EXPECT_FALSE(dialogs->ConsumeConfirmItemList().has_value());

    calls.clear();
    dialogs->ShowCancelAndOK(0, "m", "t", nullptr, nullptr, runtime::Box(3));  // leaves a caller value behind
    dialogs->ShowGainConfirmPanel("Get", "gains", "No", "Yes", "1001,1", Note("ok"), Note("cancel"));
    panels.Pump();
    EXPECT_TRUE(Open(DialogBoxManager::GainConfirmPanelName));
    EXPECT_EQ(dialogs->strCostDescText(), "gains");
    dialogs->TriggerGainConfirmFun(DialogBoxManager::ConfirmOk);
    // This request gave no value, so the 3 left by ShowCancelAndOK must not reach its callback;
    // "ok(3)" would mean it leaked through.
    EXPECT_EQ(calls, std::vector<std::string>{"ok(null)"});
    EXPECT_FALSE(Open(DialogBoxManager::GainConfirmPanelName));
    dialogs->TriggerGainConfirmFun(5);  // another kind runs nothing
    EXPECT_EQ(calls.size(), 1u);
}

// Covers the same contract from the panel's side: the labels must show the request, and the
// buttons must lead to the matching callback.
TEST_F(DialogBoxManagerTest, ConfirmationPanelsShowTheRequestAndAnswerWithTheirButtons) {
    const char* consume = DialogBoxManager::ConsumeConfirmPanelName;
    const char* gain = DialogBoxManager::GainConfirmPanelName;
    auto object = [](const char* name) { return ui()->GetPanelInfo(name)->panelObj.get(); };
    auto text = [&](const char* name, const char* path) {
        return ObjectCommon::GetChildUILabel(object(name), path)->text();
    };
    auto press = [&](const char* name, const char* button) {
        ObjectCommon::GetChild(object(name), button)->GetComponent<ZtUIEventListener>()->Click();
    };

    dialogs->ShowConsumeConfirmPanel("Buy", "costs", "No", "Yes", "", Note("ok"), Note("cancel"), runtime::Box(4));
    panels.Pump();
    // One frame is stepped after the pump before the labels are read. The previous test looks only
    // at visibility and manager state and does without it.
    frames.Step();
    ASSERT_TRUE(Open(consume));
    EXPECT_EQ(text(consume, "Title/Label"), "Buy");
    EXPECT_EQ(text(consume, "Desc/Label"), "costs");
    EXPECT_EQ(text(consume, "Cancel/Label"), "No");
    EXPECT_EQ(text(consume, "Ok/Label"), "Yes");
    press(consume, "Ok");
    EXPECT_EQ(calls, std::vector<std::string>{"ok(4)"});
    EXPECT_FALSE(Open(consume));

    // The listed costs themselves are the confirmation panels' own tests.
    dialogs->ShowConsumeConfirmPanel("Buy", "costs", "No", "Yes", "1001,2;1002,3", Note("ok"), Note("cancel"));
    panels.Pump();
    frames.Step();
    press(consume, "Cancel");
    // Uses back() because "ok(4)" from the first half is still in the log. No value was passed
    // this time, so the earlier 4 must be gone.
    EXPECT_EQ(calls.back(), "cancel(null)");

    calls.clear();
    dialogs->ShowGainConfirmPanel("Get", "gains", "Later", "Take", "1001,1", Note("ok"), Note("cancel"));
    panels.Pump();
    frames.Step();
    EXPECT_EQ(text(gain, "Desc/Label"), "gains");
    EXPECT_EQ(text(gain, "Ok/Label"), "Take");
    press(gain, "Cancel");
    EXPECT_EQ(calls, std::vector<std::string>{"cancel(null)"});
    EXPECT_FALSE(Open(gain));
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

// A dialog shown again within a second starts from its own countdown text,
// and the message-replacement event reaches a shown dialog only.
TEST_F(DialogBoxManagerTest, EachShowingWritesItsOwnCountdownAndTakesNewMessages) {
    dialogs->ShowCountDownDoubleButton(0, "m", "t", "No", "Yes ({0})", Note("l"), Note("r"), nullptr, {}, 5.0f);
    panels.Pump();
    // With 4.5 seconds left the label still says 5, again because the display rounds up.
    frames.Run(0.5f);
    EXPECT_EQ(Text("Right/Label"), "Yes (5)");
    // The label is read right after this push with no frame between, so the event has to reach the
    // open panel at once.
    ClientEventManager::GetInstance()->PushEvent(UIConfirmDialogPanel::ChangeContentEvent, true, 0.0f, std::string("replaced"));
    EXPECT_EQ(Text("Message"), "replaced");
    Press("Left");
    ASSERT_FALSE(Open());
    // The caption and duration differ from the first showing, so a leftover "Yes (5)" could not
    // pass for "Go (9)". The message is "m" again, which shows that the replaced text belonged to
    // the earlier showing.
    dialogs->ShowCountDownDoubleButton(0, "m", "t", "No", "Go ({0})", Note("l"), Note("r"), nullptr, {}, 9.0f);
    panels.Pump();
    EXPECT_EQ(Text("Right/Label"), "Go (9)");
    EXPECT_EQ(Text("Message"), "m");
}

}  // namespace
}  // namespace zt
