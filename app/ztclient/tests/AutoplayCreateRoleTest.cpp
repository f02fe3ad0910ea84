// Autoplay's role creation against the loopback login port when the account
// has no role yet.

#include <chrono>
#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/ztclient/Autoplay.h"
#include "core/TimerSimple.h"
#include "login/flow/LoginConstants.h"
#include "login/flow/LoginManager.h"
#include "login/service/ServiceManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "protocol/ids/core.pb.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "shell/GameScripts.h"
#include "shell/GameStateManager.h"
#include "shell/GameStates.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/LoginDataSet.h"
#include "testing/LoginGameServer.h"
#include "testing/LoopbackRun.h"
#include "testing/LoopbackWait.h"
#include "testing/ScriptedNativeFacade.h"
#include "testing/RoleScreensBuilder.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "world/entities/PlayerInfoManager.h"

namespace zt::app {
namespace {

using testing::LoginGameServer;
using testing::RowMessage;

// Ties three places together: the template list names it as the born fashion, the fashion
// configuration gives its colours, and the test expects it in the sent request.
constexpr int BornFashion = 3001;

// One account-creation case: what occupation 2 offers, then the gender, face and colours the
// request must carry for it.
struct CreateRow {
    const char* name;
    std::vector<std::pair<int, int>> secondOccupationGenders;  // (gender, face) of occupation 2
    int gender, face;
    std::vector<int> colours;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const CreateRow& row, std::ostream* out) { *out << row.name; }

// Each case gets a fresh fixture, whose login server is listening before SetUp writes its port
// into the start-up files.
class AutoplayCreateRoleTest : public testing::DataRootTest, public ::testing::WithParamInterface<CreateRow> {
protected:
    // The configuration is installed before the managers start, and the service list is loaded
    // last, since the test body reads the active server, shard and login address from it.
    void SetUp() override {
        native.UseDemoPreset();
        testing::LoginDataSet(8000, static_cast<uint16_t>(servers.login().port()))
            .WriteLocal(engine::Application::streamingAssetsPath());
        // Occupation 1 (the second tab) is listed first, so a step that took
        // the first template instead of the first tab would show.
        auto templete = [](int occupation, const std::vector<std::pair<int, int>>& genders) {
            RowMessage row = RowMessage().Varint(1, occupation);
            for (auto [gender, face] : genders) row.Message(11, RowMessage().Varint(1, gender).Int32(2, face));
            return row;
        };
        RowMessage list;
        // Only occupation 2 varies by case. Occupation 1 has faces 11 and 12, so a request built
        // from the wrong template fails on the face as well as on the occupation.
        list.Message(11, templete(1, {{1, 11}, {2, 12}})).Message(11, templete(2, GetParam().secondOccupationGenders));
        list.Message(12, RowMessage().Message(1, RowMessage().Int32(1, 1).Int32(2, BornFashion)));
        // The colour lists differ for each occupation and gender: {9} for occupation 1, {7, 8} for
        // occupation 2 with gender 1, {5} for occupation 2 with gender 2. A mismatched lookup
        // therefore shows in the colours.
        testing::CompanionConfigBuilder()
            .Fashion({BornFashion, 1, 1, "", "Robe", "", {{1, 1, 10, 0, {9}}, {2, 1, 11, 0, {7, 8}}, {2, 2, 12, 0, {5}}}})
            .Object(PlayerInfoManager::TempleteListName, "ConfPlayerTempleteList", list)
            .Object("ConfLevelConfig", "ConfLevelConfig",
                    RowMessage().Message(11, RowMessage().Int32(1, LoginSceneLevel).String(2, LoginLevel)))
            .Install();
        // The create state shows the real creation panel once the login scene has loaded.
        engine::SceneManager::RegisterScene(LoginLevel, [] {});
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        // The panel needs both a configuration row and a prefab under the same name.
        panels.Panel(GameStatePanels::CreateRole, 1);
        panels.Prefab(GameStatePanels::CreateRole,
                      *testing::RoleScreensBuilder::CreatePanel(GameStatePanels::CreateRole));
        panels.InitManager();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        SingleBase<GameStateManager>::GetInstance()->Init();
        NetHandlerRegister::RegisterAllHandler();
        bool ready = false;
        // The flag latches: once code 0 has arrived, a later non-zero code does not clear it.
        ServiceManager::instance()->StartLoadServiceConf(
            ServiceManager::ServiceDelegate([&ready](int code) { ready = ready || code == 0; }));
        // A fatal failure here also keeps the test body from running.
        ASSERT_TRUE(Run([&] { return ready; }));
    }

    static int State() { return SingleBase<GameStateManager>::GetInstance()->GetCurrentStateId(); }
    bool Run(const std::function<bool()>& done, float maxGameSeconds = 30.0f) {
        return testing::RunWithLoopback(frames, done, maxGameSeconds, 0.05f);
    }
    // Returns a copy of the step. An unknown name records a failure and gives an empty step, which
    // the test's check of act then stops on; a fatal assertion cannot be used in a function that
    // returns a value.
    static Autoplay::Step DemoStep(const std::string& name) {
        for (Autoplay::Step& step : Autoplay::DemoSteps())
            if (step.name == name) return step;
        ADD_FAILURE() << "no step " << name;
        return {};
    }

    static constexpr const char* LoginLevel = "LoginLevel";
    testing::UiPanelFixture panels;
    testing::ScriptedNativeFacade native;
    LoginGameServer servers;
    testing::FrameStepper frames;
};

TEST_P(AutoplayCreateRoleTest, TheCreateStepSendsTheFirstOccupationTabWithThatOccupationsFashion) {
    const CreateRow& row = GetParam();
    auto* services = ServiceManager::instance();
    auto* login = LoginManager::GetInstance();
    // The account has to be stored first, because StartLogin is given the record read back from
    // these preferences.
    login->GetAccountPrefs()->UpdateAccountPrefs(LoginConstants::DemoAccount, LoginConstants::DemoPassword,
                                                 services->ActiveServerID(), true);
    login->StartLogin(login->GetAccountPrefs()->GetAccountInfo(LoginConstants::DemoAccount),
                      services->ActiveLoginAddr(), services->ActiveShardID(), services->ActiveServerID());
    ASSERT_TRUE(Run([] { return State() == 3; }));

    Autoplay::Step create = DemoStep("create a role or join the first");
    ASSERT_TRUE(create.act);
    ASSERT_TRUE(Run(create.ready)) << "the step waits for the creation panel";
    create.act();
    // The request travels over a socket, so the test waits for the server to record it; calling
    // front() on an empty list would be undefined.
    ASSERT_TRUE(servers.login().WaitUntil(
        [&] { return !servers.login().ReceivedWithId(pb::ID_CORE_CREATE_ROLE_REQUEST).empty(); }));
    const auto sent = LoginGameServer::Decode<pb::PBMsgC2SCreateRoleRequest>(
        servers.login().ReceivedWithId(pb::ID_CORE_CREATE_ROLE_REQUEST).front().body);
    EXPECT_EQ(sent.role_name(), LoginConstants::DemoRoleName);
    EXPECT_EQ(sent.occup(), 2);
    EXPECT_EQ(sent.gender(), row.gender);
    EXPECT_EQ(sent.face(), row.face);
    // The star sign is checked only against the range 1 to 12, as no case fixes its value.
    EXPECT_GE(sent.star_sign(), 1);
    EXPECT_LE(sent.star_sign(), 12);
    ASSERT_EQ(sent.role_fashion().fashions_size(), 1);
    EXPECT_EQ(sent.role_fashion().fashions(0).id(), BornFashion);
    const auto& colours = sent.role_fashion().fashions(0).colours().colour_id();
    // Compared as a vector, so the order of the colours counts too.
    EXPECT_EQ(std::vector<int>(colours.begin(), colours.end()), row.colours);
}

// With both genders on offer the request carries gender 1, face 21 and colours {7, 8}. With only
// gender 2 on offer it must carry 2, 22 and {5}.
INSTANTIATE_TEST_SUITE_P(
    Templates, AutoplayCreateRoleTest,
    ::testing::Values(CreateRow{"the kept sex", {{1, 21}, {2, 22}}, 1, 21, {7, 8}},
                      CreateRow{"only the other sex", {{2, 22}}, 2, 22, {5}}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores here, so "the kept sex" becomes
        // "the_kept_sex".
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

}  // namespace
}  // namespace zt::app
