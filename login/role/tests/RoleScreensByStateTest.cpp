// The shell's create and select states open the role panels by name from
// their prefabs, and the panels' own buttons carry the road on.

#include <string>

#include <gtest/gtest.h>

#include "login/role/CreatePlayerMgr.h"
#include "login/role/CreateRoleState.h"
#include "login/role/UISelectPlayer.h"
#include "login/role/UIpcp_charcreate_panel.h"
#include "login/role/tests/RoleScreenTest.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/core.pb.h"
#include "shell/GameScripts.h"
#include "shell/GameStates.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/RoleScreenFixture.h"
#include "testing/RoleScreensBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"

namespace zt {
namespace {

using testing::RowMessage;

// Runs the shell's real create and select states against the loopback login server and checks that
// each brings up its panel by name. The fixture registers the login scene and the widget scripts,
// installs the configuration, starts the services with the real states and then gives the panel
// manager its prefabs. A sign-in picks the state by its role list; the test waits for the panel,
// works its button and reads the request the server recorded. The last test enters a bare
// CreateRoleState directly and checks only showing and hiding.
constexpr const char* LoginLevel = "LoginLevel";

class RoleScreensByStateTest : public testing::RoleScreenTest {
protected:
    void SetUp() override {
        RoleScreenTest::SetUp();
        // The login scene holds the selection's anchor.
        engine::SceneManager::RegisterScene(LoginLevel, [] { engine::GameObject::Create(UISelectPlayer::SceneAnchorName); });
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::RoleScreenFixture fixture;
        // One template is enough: the creation panel opens on occupation 2, and both roles of the
        // selection test have it too.
        fixture.Template({2, {{1, 21}, {2, 22}}});
        // Ties the scene id LoginSceneLevel to the name the scene was registered under above; the
        // two must stay the same for a load by the configured name to reach it.
        fixture.config().Object("ConfLevelConfig", "ConfLevelConfig",
                                RowMessage().Message(11, RowMessage().Int32(1, LoginSceneLevel).String(2, LoginLevel)));
        fixture.Install();
        // With false, states 2 to 4 would be RecordingState objects, whose entry does nothing, and
        // no panel would open after a sign-in.
        StartServices(true);
        panels.Panel(GameStatePanels::CreateRole, 1);
        panels.Prefab(GameStatePanels::CreateRole, *testing::RoleScreensBuilder::CreatePanel(GameStatePanels::CreateRole));
        panels.Panel(GameStatePanels::SelectRole, 1);
        panels.Prefab(GameStatePanels::SelectRole, *testing::RoleScreensBuilder::SelectPanel(GameStatePanels::SelectRole));
        panels.InitManager();
    }
    // Null until the manager reports the panel's initialisation over, so a test can poll this
    // inside Run while the frames bring the panel up.
    static UIPanelBase* Panel(const char* name) {
        auto* ui = SingleBase<ZtUIManager>::GetInstance();
        return ui->IsInitOver(name) ? ui->GetPanel(name) : nullptr;
    }
    // Clicks through the listener on the child object instead of calling the panel's handler, so
    // the test also depends on the panel having hooked that path.
    static void Tap(UIPanelBase* panel, const char* path) {
        ZtUIEventListener::Get(ObjectCommon::GetChild(panel->gameObject(), path))->OnClick();
    }

    testing::UiPanelFixture panels;
};

TEST_F(RoleScreensByStateTest, AFirstRunCreatesTheRoleFromTheCreationPanel) {
    SignIn({}, 3);
    ASSERT_TRUE(Run([] { return Panel(GameStatePanels::CreateRole) != nullptr; }));
    auto* create = dynamic_cast<UIpcp_charcreate_panel*>(Panel(GameStatePanels::CreateRole));
    ASSERT_NE(create, nullptr) << "the prefab carries the creation panel's class";
    EXPECT_EQ(LoginManager::GetInstance()->createOccup, 2);
    EXPECT_NE(MonoBehaviourSingle<CreatePlayerMgr>::GetInstance()->preview(), nullptr);
    create->nameInput()->set_value(LoginConstants::DemoRoleName);
    auto* enter = ObjectCommon::GetChildComponent<UIButton>(create->gameObject(), UIpcp_charcreate_panel::EnterPath);
    kit::EventDelegate::Execute(enter->onClick);
    // An ASSERT, so that at(0) below is reached only with a request recorded; on an empty vector
    // it would throw.
    ASSERT_TRUE(servers.login().WaitUntil(
        [&] { return !servers.login().ReceivedWithId(pb::ID_CORE_CREATE_ROLE_REQUEST).empty(); }));
    EXPECT_EQ(Sent<pb::PBMsgC2SCreateRoleRequest>(pb::ID_CORE_CREATE_ROLE_REQUEST).at(0).role_name(),
              LoginConstants::DemoRoleName);

}

TEST_F(RoleScreensByStateTest, AnAccountWithRolesSelectsAndJoinsFromTheSelectionPanel) {
    // The first role in the answer is the one selected on opening, hence id 31 in the checks
    // below.
    SignIn({testing::ScreenRole(31, "Ash", 2), testing::ScreenRole(32, "Birch", 2)}, 4);
    ASSERT_TRUE(Run([] { return Panel(GameStatePanels::SelectRole) != nullptr; }));
    auto* select = dynamic_cast<UISelectPlayer*>(Panel(GameStatePanels::SelectRole));
    ASSERT_NE(select, nullptr) << "the prefab carries the selection panel's class";
    ASSERT_NE(select->selectedRole(), nullptr);
    EXPECT_EQ(select->selectedRole()->role_id(), 31);
    Tap(select, UISelectPlayer::EnterPath);
    ASSERT_TRUE(servers.login().WaitUntil(
        [&] { return !servers.login().ReceivedWithId(pb::ID_CORE_JOIN_GAME_REQUEST).empty(); }));
    EXPECT_EQ(Sent<pb::PBMsgC2SJoinGameRequest>(pb::ID_CORE_JOIN_GAME_REQUEST).at(0).role_id(), 31);
}

TEST_F(RoleScreensByStateTest, TheBareCreateStateShowsAndHidesTheCreationPanelWithoutAScene) {
    auto* states = SingleBase<GameStateManager>::GetInstance();
    states->RegisterState(std::make_unique<CreateRoleState>());
    // Nobody signs in here: the state is entered directly, so the panel has to come up without a
    // role list from the server.
    ASSERT_TRUE(states->SetActiveState(3));
    ASSERT_TRUE(Run([] { return Panel(GameStatePanels::CreateRole) != nullptr; }));
    ASSERT_TRUE(states->SetActiveState(2));
    // Checked with no frame in between, so leaving state 3 has to hide the panel at once and not
    // on a later update.
    EXPECT_FALSE(SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(GameStatePanels::CreateRole));
}

}  // namespace
}  // namespace zt
