/*
 * Opens the treasure window on a built object tree and checks its views for held, fighting and
 * locked treasures, with a loopback server to receive requests and send answers. SetUp gives the
 * player B at level 2 as the fight treasure and C at its top level, and sorts the group, which the
 * left and right buttons follow. Open starts the window for one id, and RefreshTreasure then
 * switches the same window to another. In the unlock flow a click leads to a notice or a dialog,
 * confirming leads to a notice or a request, and the server's answer turns the unlock view into
 * the upgrade view.
 */
#include <gtest/gtest.h>

#include "features/growth/treasure/TreasureMsgHandler.h"
#include "features/growth/treasure/UITreasurePanel.h"
#include "features/growth/treasure/tests/TreasureTestSupport.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/tests/LoopbackConnection.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/fight_growth.pb.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/TreasurePanelBuilder.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"

// The treasure window over the loopback server: the view and markers each
// state shows, the unlock flow and the walk through the display order.
namespace zt {
namespace {

using namespace treasuretest;

// A missing widget counts as not shown. Just the widget's own active flag is read, so a hidden
// parent does not show up here.
bool Shown(engine::Component* widget) { return widget && widget->gameObject()->activeSelf(); }

class TreasureWindowTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        Tables().Install();
        AddPlayerWithSkills();
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        // The state goes straight into the controller rather than through the server, so no
        // pumping is needed before a test starts.
        const auto enter = EnterGame({{B, 2}, {C, 3}}, 0, B);
        Treasures()->EnterGameNotify(&enter);
        Treasures()->SortTreasureGroup();  // as the list section does before the window opens
    }
    void TearDown() override { testing::DestroyNetManager(); }

    UITreasurePanel* Open(int id) {
        engine::GameObject* root = testing::TreasurePanelBuilder::Window();
        auto* window = root->AddComponent<UITreasurePanel>();
        // The id has to be set before the frame step, since OnShow reads it during that step.
        window->args = runtime::MakeBoxArray(id);
        frames.Step();  // Start: OnStart, the events and OnShow
        return window;
    }
    static bool DialogShown() {
        return SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(DialogBoxManager::ConsumeConfirmPanelName);
    }

    // The code of the one notice shown since the last call ("" unless one).
    std::string NoticedCode() {
        // Both no notice and several notices give "", so a test that expects a code also fails
        // when it is raised twice. A single notice with an unknown code is returned as its full
        // text, which then appears in the failure message.
        const std::vector<std::string> shown = notices.Take();
        if (shown.size() != 1) return "";
        for (const char* code : {"51000", "-50504"})
            if (shown[0].find(code) != std::string::npos) return code;
        return shown[0];
    }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
    Raised notices{{MsgCodeManager::NoticeEvent}};
};

TEST_F(TreasureWindowTest, EachStateShowsItsViewMarkersAndButtons) {
    UITreasurePanel* window = Open(B);
    EXPECT_EQ(window->levelName->text(), "L2");
    EXPECT_TRUE(Shown(window->markers.fight));
    EXPECT_TRUE(Shown(window->upgradeUI));
    EXPECT_FALSE(Shown(window->unlockUI));
    EXPECT_FALSE(window->upgradeUI->fightButton->activeSelf()) << "already fighting";
    EXPECT_TRUE(window->upgradeUI->upgradeButton->activeSelf());
    EXPECT_FALSE(Shown(window->markers.redPoint)) << "level 3 costs an item not held";

    window->RefreshTreasure(C);  // owned at its top level
    EXPECT_TRUE(window->upgradeUI->fightButton->activeSelf());
    EXPECT_FALSE(window->upgradeUI->upgradeButton->activeSelf());
    EXPECT_FALSE(Shown(window->markers.redPoint));
    EXPECT_FALSE(Shown(window->markers.fight));

    // The locked marker takes the missing price into account, while the unlock button looks at the
    // conditions alone: for this same D it opens the dialog in the next test.
    window->RefreshTreasure(D);  // not owned: no condition, its price not held
    EXPECT_TRUE(Shown(window->unlockUI));
    EXPECT_FALSE(Shown(window->upgradeUI));
    EXPECT_TRUE(Shown(window->markers.locked)) << "the marker counts the price";
    EXPECT_FALSE(Shown(window->markers.canUnlock));
}

TEST_F(TreasureWindowTest, UnlockAsksOnlyWhenConditionsHoldAndSendsOnlyWhenAffordable) {
    // C's condition fails: a fresh state where C is not owned.
    const auto enter = EnterGame({{B, 2}}, 0, B);
    Treasures()->EnterGameNotify(&enter);
    UITreasurePanel* window = Open(C);
    ASSERT_TRUE(Shown(window->unlockUI));
    // The failed condition is reported at once and no dialog opens, so the player is never asked
    // to confirm an unlock that cannot happen.
    window->unlockUI->OnUnlockButtonClicked();
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(NoticedCode(), "51000");

    window->RefreshTreasure(D);  // conditions met, price not held: the dialog opens, the confirm refuses
    window->unlockUI->OnUnlockButtonClicked();
    EXPECT_TRUE(DialogShown());
    // Stands in for a press on the dialog's confirm button. The price is checked at this point,
    // not when the dialog opens.
    Singleton<DialogBoxManager>::GetInstance()->TriggerConsumeConfirmFun(DialogBoxManager::ConfirmOk);
    EXPECT_EQ(NoticedCode(), "-50504");

    window->RefreshTreasure(A);  // free: confirming sends, the answer shows the upgrade view
    window->unlockUI->OnUnlockButtonClicked();
    Singleton<DialogBoxManager>::GetInstance()->TriggerConsumeConfirmFun(DialogBoxManager::ConfirmOk);
    // A request from D's refused confirm would have been sent earlier on the same connection and
    // would sit at index 0. Finding A there, with a count of 1, shows that D sent nothing.
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedWithId(pb::ID_C2S_TREASURE_UNLOCK_REQUEST).size() == 1; }));
    pb::PBMsgC2STreasureUnlockRequest request;
    request.ParseFromString(server.ReceivedWithId(pb::ID_C2S_TREASURE_UNLOCK_REQUEST)[0].body);
    EXPECT_EQ(request.id(), A);
    EXPECT_EQ(server.ReceivedWithId(pb::ID_C2S_TREASURE_UNLOCK_REQUEST).size(), 1u) << "D's refused confirm sent nothing";

    pb::PBMsgS2CTreasureUnlockResponse answer;
    answer.set_id(A);
    ASSERT_TRUE(server.Send(pb::ID_S2C_TREASURE_UNLOCK_RESPONSE, answer.SerializeAsString()));
    // The click alone does not change the view; it switches once the answer has been handled and A
    // is held at level 1.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return Shown(window->upgradeUI); }));
    EXPECT_FALSE(Shown(window->unlockUI));
    EXPECT_EQ(window->levelName->text(), "L1");
}

TEST_F(TreasureWindowTest, LeftAndRightWalkTheDisplayOrderAndWrap) {
    // The order matches the state: B fights, C is held, A can be unlocked at once and D lacks its
    // price. The sort ran in SetUp, and the window walks this list.
    ASSERT_EQ(Treasures()->get_sortTreasureList(), (std::vector<int>{B, C, A, D}));
    // D is last in the list, so one step right wraps to B at the front and one step left wraps
    // back to D.
    UITreasurePanel* window = Open(D);
    window->OnRightButtonClicked();
    EXPECT_EQ(window->curTreasureId, B) << "past the last comes the first";
    window->OnLeftButtonClicked();
    EXPECT_EQ(window->curTreasureId, D);
    // "Drum" has four letters, and label 0 of layout 4 shows the first of them.
    EXPECT_EQ(window->namePlate.label(4, 0)->text(), "D");
}

}  // namespace
}  // namespace zt
