/*
 * Plays the awakening entry and window against a fake server and reads the result from the object
 * trees. The fixture writes a three-step configuration, creates a user entity, builds both panels
 * by hand and registers them with the UI manager. Tests then send records with Notify, open panels
 * with Show and step frames of 0.1 s to cross the button's delay. Reveal keys are stored by role,
 * so Player switches the role and Standalone makes further windows to tell stored state from state
 * kept in one window.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "config/records/jian_hun_config.pb.h"
#include "core/ClientEventManager.h"
#include "features/growth/awaken/AwakenManager.h"
#include "features/growth/awaken/UIAwakenButtonPanel.h"
#include "features/growth/awaken/UIAwakenPanel.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "platform/engine/GameObject.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/messages/fight.pb.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

// The awakening entry and window over the server's records: step marks and
// icons, each step's reveal once per role (a stored key), the awaken button
// waiting for the third reveal, and the answer closing the window.
namespace zt {
namespace {

using Window = UIAwakenPanel;
using Entry = UIAwakenButtonPanel;
// Event whose first argument, when it is a string, is collected in notices.
constexpr int Notice = 107;

class AwakenPanelsTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        // No cutscene is configured here, so asking for one ends in this text with {0} replaced by
        // the cutscene's id. That makes the request visible to a test.
        items.MsgCode(-50102, "no cutscene {0}");
        cfg::ConfJianHunConfig conf;
        // One icon for each step, in step order.
        for (const char* icon : {"step_a", "step_b", "step_c"}) conf.mutable_jianhun_base()->add_jianhun()->set_icon_id(icon);
        // Protobuf messages can be joined by appending their bytes, so the name in field 1 and the
        // serialized configuration are parsed as one row.
        items.Object(AwakenManager::ConfigName, "ConfJianHunConfig",
                     testing::RowMessage().String(1, AwakenManager::ConfigName).bytes() + conf.SerializeAsString());
        items.Install();
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            Notice, EventDelegate([this](const ClientEvent& e) {
                if (!e.arms().empty())
                    if (const auto* text = e.arms()[0].Get<std::string>()) notices.push_back(*text);
            }));
        // The user must exist before a window opens, because the reveal keys depend on the role
        // id.
        Player(7);

        entry = engine::GameObject::Create("UIAwakenButtonPanel");
        testing::EnsureChild(entry, Entry::ProgressPath)->AddComponent<UILabel>();
        for (const char* mark : Entry::MarkPaths) testing::EnsureChild(entry, mark);
        testing::EnsureChild(entry, Entry::RedPointPath);
        testing::EnsureChild(entry, Entry::ButtonPath)->AddComponent<UIButton>();
        entry->SetActive(false);
        entry->AddComponent<Entry>();
        panels.Panel("UIAwakenButtonPanel", 1);
        panels.Object("UIAwakenButtonPanel", entry);
        window = MakeWindow();
        panels.Panel(Window::PanelName, 2);
        panels.Object(Window::PanelName, window);
        panels.InitManager();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    void TearDown() override { testing::DestroyNetManager(); }

    // Replaces the user entity to change the role. The entity id is always 1, so a second call can
    // remove the entity the first one added; only the role id differs.
    static void Player(int roleId) {
        auto* entities = Singleton<EntityManager>::GetInstance();
        if (entities->get_userEntity()) entities->RemoveEntity(1);
        pb::PBEntity record;
        record.set_entity_id(1);
        // Setting x to 0 still makes the position submessage present in the record.
        record.mutable_position()->set_x(0);
        record.mutable_player_main_data()->set_role_id(roleId);
        entities->AddEntity(0, 0, record);
        ASSERT_TRUE(entities->get_userEntity());
        ASSERT_EQ(entities->get_userEntity()->get_role_id(), roleId);
    }
    static engine::GameObject* MakeWindow(bool active = false) {
        engine::GameObject* root = engine::GameObject::Create(Window::PanelName);
        root->SetActive(active);
        testing::EnsureChild(root, Window::AwakenBtnPath)->AddComponent<UIButton>();
        testing::EnsureChild(root, Window::WaitingPath);
        // Child objects are named Step1 to Step3, each with the same four children.
        for (int s = 1; s <= 3; ++s) {
            engine::GameObject* step = testing::EnsureChild(root, "Step" + std::to_string(s));
            testing::EnsureChild(step, Window::IconPath)->AddComponent<UIRenderTextureAtlasIcon>();
            testing::EnsureChild(step, Window::LabelPath)->AddComponent<UILabel>();
            testing::EnsureChild(step, Window::SteadyFxPath)->AddComponent<UIParticleController>();
            testing::EnsureChild(step, Window::RevealFxPath)->AddComponent<UIParticleController>();
        }
        // Added last, so the children are already in place when the component comes to use them.
        root->AddComponent<Window>();
        return root;
    }
    // A window instance of its own, outside the UI manager.
    static Window* Standalone() {
        engine::GameObject* root = MakeWindow(true);
        Window* w = root->GetComponent<Window>();
        // No manager drives this window, so the test makes the calls itself, and Initialization
        // has to come before OnShow.
        w->Initialization();
        w->OnShow();
        return w;
    }
    // The record is always marked open; only the steps and the awakened flag vary.
    void Notify(std::vector<int> steps, bool awakened = false) {
        pb::PBMsgC2SJianHunStatusNotify notify;
        for (int s : steps) notify.mutable_base_info()->add_jianhun_step(s);
        notify.mutable_base_info()->set_jianhun_status(awakened);
        notify.mutable_base_info()->set_jianhun_open(true);
        ASSERT_TRUE(server.Send(pb::ID_FIGHT_C2S_JIANHUN_STATUS_NOTIFY, notify.SerializeAsString()));
        // Waits on the number of steps alone. A record with as many steps as the current one would
        // meet this at once, so successive calls in a test need different counts.
        ASSERT_TRUE(testing::PumpUntil(frames, [&] {
            const auto& base = Singleton<AwakenManager>::GetInstance()->baseInfo();
            return base && base->jianhun_step_size() == static_cast<int>(steps.size());
        }));
        // One more frame for the panels to follow the new record before the test reads them.
        frames.Step();
    }
    void Show(const std::string& name) {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(name, true);
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(name); }));
        // The loaded object starts, and draws, on the frames after.
        for (int i = 0; i < 3; ++i) frames.Step();
    }
    static bool Active(engine::GameObject* root, const std::string& path) { return testing::EnsureChild(root, path)->activeSelf(); }
    // Collects the numbers of the steps whose given child is active: with steps 1 and 3 on and 2
    // off the result is "13", and with none on it is empty.
    static std::string Shown(engine::GameObject* root, const char* child) {
        std::string steps;
        for (int s = 1; s <= 3; ++s)
            if (Active(root, "Step" + std::to_string(s) + "/" + child)) steps += std::to_string(s);
        return steps;
    }
    // Reads the button's own active flag, which stays meaningful while the window around it is
    // hidden.
    static bool ButtonShown(engine::GameObject* root) { return Active(root, Window::AwakenBtnPath); }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    testing::UiPanelFixture panels;
    NetManager* net = nullptr;
    engine::GameObject *entry = nullptr, *window = nullptr;
    std::vector<std::string> notices;
};

TEST_F(AwakenPanelsTest, StepsRevealOncePerRoleAndTheButtonWaitsForTheThirdReveal) {
    // Step 2 is left out, so the progress label, which counts steps, and the marks, which go by
    // step number, can be told apart.
    Notify({1, 3});
    Show("UIAwakenButtonPanel");
    EXPECT_EQ(testing::EnsureChild(entry, Entry::ProgressPath)->GetComponent<UILabel>()->text(), "2/3");
    EXPECT_TRUE(Active(entry, "Mark1"));
    EXPECT_FALSE(Active(entry, "Mark2"));
    EXPECT_TRUE(Active(entry, "Mark3"));

    Show(Window::PanelName);
    EXPECT_EQ(Shown(window, Window::IconPath), "13");
    // Neither step has a stored key yet, so both reveal. Showing them here uses up their keys for
    // role 7.
    EXPECT_EQ(Shown(window, Window::RevealFxPath), "13");
    EXPECT_FALSE(ButtonShown(window)) << "two steps only";
    EXPECT_TRUE(Active(window, Window::WaitingPath));

    // The third step arrives; this window already revealed step 3, so the
    // button still waits the 1.0 s the reveal takes.
    Notify({1, 2, 3});
    EXPECT_EQ(Shown(window, Window::RevealFxPath), "2") << "only the new step reveals";
    EXPECT_FALSE(ButtonShown(window));
    EXPECT_FALSE(Active(window, Window::WaitingPath));
    // 0.6 s of the 1.0 s delay, so the button is still hidden; five more frames make 1.1 s and
    // pass it.
    frames.StepFrames(6, 0.1f);
    EXPECT_FALSE(ButtonShown(window));
    frames.StepFrames(5, 0.1f);
    EXPECT_TRUE(ButtonShown(window));

    // A new window for the same role: every key is stored, the button at once.
    Window* second = Standalone();
    // Nothing reveals in this window, so there is no third reveal for its button to wait for.
    EXPECT_EQ(Shown(second->gameObject(), Window::RevealFxPath), "");
    EXPECT_TRUE(ButtonShown(second->gameObject()));

    // Another role on this device sees the reveals again, and waits.
    Player(8);
    Window* third = Standalone();
    EXPECT_EQ(Shown(third->gameObject(), Window::RevealFxPath), "123");
    EXPECT_FALSE(ButtonShown(third->gameObject()));
    // Eleven frames are 1.1 s, just past the delay.
    frames.StepFrames(11, 0.1f);
    EXPECT_TRUE(ButtonShown(third->gameObject()));
}

// A refresh while the button waits for the third reveal starts the wait
// again, and a window closed meanwhile shows no button while hidden.
TEST_F(AwakenPanelsTest, ARefreshWhileTheButtonWaitsStartsTheWaitAgain) {
    Notify({1, 2});
    Show(Window::PanelName);
    // The third step arrives while the window is open, which starts the first wait.
    Notify({1, 2, 3});
    ASSERT_FALSE(ButtonShown(window));
    frames.StepFrames(6, 0.1f);
    AwakenManager::Raise(eAwakenEventType::PanelRefresh);
    // By now 1.2 s have passed since the first wait began but only 0.6 s since the refresh. A wait
    // left running from before would already have shown the button.
    frames.StepFrames(6, 0.1f);
    EXPECT_FALSE(ButtonShown(window)) << "the first wait was taken back";
    // Brings the time since the refresh to 1.1 s.
    frames.StepFrames(5, 0.1f);
    EXPECT_TRUE(ButtonShown(window));

    // The button is showing at this point. A refresh in the same window hides it and waits again,
    // and the second refresh, 0.5 s later, leaves a fresh wait pending when the window closes.
    AwakenManager::Raise(eAwakenEventType::PanelRefresh);
    frames.StepFrames(5, 0.1f);
    AwakenManager::Raise(eAwakenEventType::PanelRefresh);
    ASSERT_FALSE(ButtonShown(window));
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(Window::PanelName, false);
    // 1.5 s, longer than the whole delay, so a wait that survived the close would have ended by
    // now.
    frames.StepFrames(15, 0.1f);
    EXPECT_FALSE(ButtonShown(window)) << "no wait outlives the window's close";
}

TEST_F(AwakenPanelsTest, RedPointLitBySecondNotifyAndClearedByOpeningTheWindow) {
    Notify({1});
    Show("UIAwakenButtonPanel");
    EXPECT_FALSE(Active(entry, Entry::RedPointPath));
    // The first record leaves the red point dark; this second one lights it.
    Notify({1, 2});
    EXPECT_TRUE(Active(entry, Entry::RedPointPath));
    // The entry itself is never clicked: showing the window is enough to clear its red point.
    Show(Window::PanelName);
    EXPECT_FALSE(Active(entry, Entry::RedPointPath));
}

TEST_F(AwakenPanelsTest, AwakeningAnswerClosesTheWindowAndPlaysTheCutscene) {
    Notify({1, 2, 3});
    Show(Window::PanelName);
    // The third reveal is new to this role, so the button comes only after the delay; pumping
    // waits for it without counting frames.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return ButtonShown(window); }));
    // Called directly on the widget in place of a tap; the request must then reach the server.
    testing::EnsureChild(window, Window::AwakenBtnPath)->GetComponent<UIButton>()->OnClick();
    ASSERT_TRUE(testing::PumpUntil(frames, [&] {
        return !server.ReceivedWithId(pb::ID_FIGHT_C2S_OPEN_JIANHUN_SKILL_REQUEST).empty();
    }));
    ASSERT_TRUE(server.Send(pb::ID_FIGHT_S2C_OPEN_JIANHUN_SKILL_RESPONSE, pb::PBMsgS2COpenJianHunSkillResponse().SerializeAsString()));
    // Nothing in the test hides the window, so it is the answer that closes it.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(Window::PanelName); }));
    EXPECT_EQ(notices, std::vector<std::string>{"no cutscene 1201300706"}) << "the cutscene was asked for";
    // The flag is turned off in the client's own record, as the server sent no new one.
    EXPECT_FALSE(Singleton<AwakenManager>::GetInstance()->baseInfo()->jianhun_open());
}

}  // namespace
}  // namespace zt
