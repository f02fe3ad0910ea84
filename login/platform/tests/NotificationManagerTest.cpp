#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "login/platform/NotificationManager.h"
#include "shell/ZtSystemSetting.h"
#include "testing/ItemFixture.h"
#include "testing/LocationFixture.h"
#include "testing/ScriptedNativeFacade.h"
#include "testing/TempDataRoot.h"

// The reminders scheduled on the native side, read back from the scripted
// facade's call log as "function(arguments)".
namespace zt {
namespace {

using testing::NotificationSpec;
using Calls = std::vector<std::string>;

class NotificationManagerTest : public testing::DataRootTest {
protected:
    void Configure(const std::vector<NotificationSpec>& reminders) {
        testing::ItemFixtureBuilder items;
        testing::AddObject(items, testing::LocalNotificationObject(reminders));
        items.Install();
    }
    static NotificationManager* Notifications() { return Singleton<NotificationManager>::GetInstance(); }
    // The calls since the last look.
    Calls Take() {
        Calls seen;
        for (const testing::NativeCall& call : native.calls()) {
            std::string text = call.function + "(";
            for (size_t i = 0; i < call.arguments.size(); ++i) text += (i ? "," : "") + call.arguments[i];
            seen.push_back(text + ")");
        }
        native.ClearCalls();
        return seen;
    }

    testing::ScriptedNativeFacade native;
};

// Repeating reminders: 1 (daily), 5 (weekly, another group); one-shot: 2 and
// 6; never scheduled: 3 (type 2) and 4 (repeat unit 5).
const std::vector<NotificationSpec> kReminders = {
    {.id = 1, .type = 0, .repeatInterval = 2, .day = 0, .week = 3, .hour = 20, .minute = 30, .text = "dinner"},
    {.id = 2, .type = 1, .repeatInterval = 0, .day = 1, .week = 4, .hour = 2, .minute = 3, .text = "come back"},
    {.id = 3, .type = 2, .repeatInterval = 0, .hour = 1, .text = "never"},
    {.id = 4, .type = 0, .repeatInterval = 5, .hour = 1, .text = "bad unit"},
    {.id = 5, .type = 0, .repeatInterval = 3, .week = 7, .hour = 9, .msgType = 1, .text = "guild"},
    {.id = 6, .type = 1, .repeatInterval = 0, .minute = 10, .text = "dinner"},
};

TEST_F(NotificationManagerTest, StartUpFocusAndReturnScheduleAndWithdrawTheRightRemindersOnce) {
    Configure(kReminders);
    Notifications()->Init();
    EXPECT_EQ(Take(), (Calls{"registerUserNotification()", "cancelAllLocalNotifications()",
                             "createRepeatLocalNotification(1,dinner,0,3,20,30,2)",
                             "createRepeatLocalNotification(5,guild,0,7,9,0,3)"}));

    // Focus lost, back, lost again: each one-shot reminder scheduled once per
    // loss (day 1, hour 2, minute 3 is 93780 s) and withdrawn on return.
    const Calls scheduled = {"createDisposableLocalNotification(2,come back,93780)",
                             "createDisposableLocalNotification(6,dinner,600)"};
    Notifications()->UpdatePushMsg(1);
    EXPECT_EQ(Take(), scheduled);
    Notifications()->ClearPushMsg(1);
    EXPECT_EQ(Take(), (Calls{"removeLocalNotifications(2)", "removeLocalNotifications(6)"}));
    Notifications()->UpdatePushMsg(1);
    EXPECT_EQ(Take(), scheduled);

    EXPECT_EQ(Notifications()->GetAlarmID("dinner"), 0) << "the first of two reminders with the text";
    EXPECT_EQ(Notifications()->GetAlarmID("guild"), 4);
    EXPECT_EQ(Notifications()->GetAlarmID("nobody"), -1);
}

// The settings pass the inverse of the stored value: storing "push off"
// (false) switches the reminders on. The group's reminders other than
// one-shot ones are cancelled first; type 2 is cancelled but never made.
TEST_F(NotificationManagerTest, ThePushSwitchCancelsBeforeItSchedulesAndNeverMakesTwoCopies) {
    Configure(kReminders);
    ZtSystemOpSetting* op = ZtSystemSetting::get_op_setting();
    const Calls on = {"removeLocalNotifications(1)", "createRepeatLocalNotification(1,dinner,0,3,20,30,2)",
                      "removeLocalNotifications(3)"};
    op->set_system_push(false);
    EXPECT_EQ(Take(), on);
    op->set_system_push(false);
    EXPECT_EQ(Take(), on) << "switched on twice: still one copy";
    op->set_system_push(true);
    EXPECT_EQ(Take(), (Calls{"removeLocalNotifications(1)", "removeLocalNotifications(3)"}));

    Notifications()->SwitchNotificationState(1, true);
    EXPECT_EQ(Take(), (Calls{"removeLocalNotifications(5)", "createRepeatLocalNotification(5,guild,0,7,9,0,3)"}));
    EXPECT_EQ(Notifications()->GetNotificationListByMsgType(1).size(), 1u);
}

TEST_F(NotificationManagerTest, WithoutConfigurationOnlyTheRegistrationReachesTheNativeSide) {
    Notifications()->Init();
    Notifications()->UpdatePushMsg(1);
    Notifications()->ClearPushMsg(1);
    Notifications()->SwitchNotificationState(0, true);
    EXPECT_EQ(Take(), (Calls{"registerUserNotification()", "cancelAllLocalNotifications()"}));
    EXPECT_EQ(Notifications()->GetAlarmID("dinner"), -1);
    EXPECT_TRUE(Notifications()->GetNotificationListByMsgType(0).empty());
}

}  // namespace
}  // namespace zt
