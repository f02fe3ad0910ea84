#pragma once

// What the role screens' tests share: the loopback login server signed in to
// with chosen roles, game states 2 to 4 that only record their entry, and
// frames that also drive the model hand-over and the client tick.

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/ClientTime.h"
#include "core/ComponentPool.h"
#include "core/TimerSimple.h"
#include "core/services/GameState.h"
#include "login/flow/LoginConstants.h"
#include "login/flow/LoginManager.h"
#include "login/service/ServiceManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "shell/GameStateManager.h"
#include "testing/FrameStepper.h"
#include "testing/LoginDataSet.h"
#include "testing/LoginGameServer.h"
#include "testing/LoopbackWait.h"
#include "testing/ScriptedNativeFacade.h"
#include "testing/TempDataRoot.h"
#include "testing/ThreadsAtRest.h"
#include "world/ActorAssembleMgr.h"

namespace zt::testing {

class RecordingState final : public GameState {
public:
    explicit RecordingState(int id) { StateID = id; }
    void EnterState(GameState*) override {}
    void LeaveState(GameState*) override {}
    void OnUpdate() override {}
};

inline pb::AccountRole4Login ScreenRole(int id, const std::string& name, int occupation, int level = 12,
                                        int deleteLeft = 0, int lastLogin = 0) {
    pb::AccountRole4Login role;
    role.set_role_id(id);
    role.set_role_name(name);
    role.set_role_level(level);
    role.set_occup(occupation);
    role.set_gender_id(1);
    role.set_delete_left_time(deleteLeft);
    role.set_last_login_time(lastLogin);
    return role;
}

class RoleScreenTest : public DataRootTest {
protected:
    void SetUp() override {
        native.UseDemoPreset();
        LoginDataSet(8000, static_cast<uint16_t>(servers.login().port()))
            .WriteLocal(engine::Application::streamingAssetsPath());
    }
    // After the test's configuration is installed.
    // With `realStates` the shell's own states run (scene loads, panels by name).
    void StartServices(bool realStates = false) {
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        auto* states = SingleBase<GameStateManager>::GetInstance();
        states->Init();
        if (!realStates)
            for (int id : {2, 3, 4}) states->RegisterState(std::make_unique<RecordingState>(id));
        NetHandlerRegister::RegisterAllHandler();
        bool ready = false;
        ServiceManager::instance()->StartLoadServiceConf(
            ServiceManager::ServiceDelegate([&ready](int code) { ready = ready || code == 0; }));
        ASSERT_TRUE(Run([&] { return ready; }));
    }
    // Signs in; the server answers with these roles (newest login first).
    void SignIn(std::vector<pb::AccountRole4Login> roles, int expectedState) {
        servers.roles = std::move(roles);
        auto* services = ServiceManager::instance();
        auto* login = LoginManager::GetInstance();
        login->GetAccountPrefs()->UpdateAccountPrefs(LoginConstants::DemoAccount, LoginConstants::DemoPassword,
                                                     services->ActiveServerID(), true);
        login->StartLogin(login->GetAccountPrefs()->GetAccountInfo(LoginConstants::DemoAccount),
                          services->ActiveLoginAddr(), services->ActiveShardID(), services->ActiveServerID());
        ASSERT_TRUE(Run([&] { return State() == expectedState; }));
    }
    static int State() { return SingleBase<GameStateManager>::GetInstance()->GetCurrentStateId(); }
    void Frame(float seconds = FrameStepper::DefaultFrame) {
        frames.Step(seconds);
        Singleton<ClientTime>::GetInstance()->OnUpdateTime();
        SingleBase<ComponentPool>::GetInstance()->DoUpdate(engine::Time::deltaTime());
        SingleBase<ActorAssembleMgr>::GetInstance()->DoUpdate(engine::Time::deltaTime());
        TimerSimple::GetInstance()->Update();
    }
    bool Run(const std::function<bool()>& done, float maxGameSeconds = 30.0f) {
        const float until = engine::Time::time() + maxGameSeconds;
        const auto realUntil = std::chrono::steady_clock::now() + 4 * LoopbackWait;
        FrameHold hold;
        while (!done()) {
            if (engine::Time::time() >= until || std::chrono::steady_clock::now() >= realUntil) return false;
            // The clock does not move while the servers work on an answer (one asleep with work
            // ahead does not hold it).
            hold.BeforeFrame();
            Frame(0.05f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // A marker behind what the client sent has arrived (as SettleSends): at
    // the login port, or at the scene port once a join answer moved the
    // client on, and then the login link has ended as its server saw it (not
    // one still waiting to be accepted), since what was sent on it is in
    // before its end of stream. Only the sends: frames run here would hand a
    // join answer on, so a test that counts what a handler sends runs the
    // frames for it first.
    bool SettleLoginSends() {
        const std::size_t atScene = testing::MarkersAt({&servers.scene()});
        if (!testing::SettleSends({&servers.login(), &servers.scene()})) return false;
        if (testing::MarkersAt({&servers.scene()}) == atScene) return true;
        FakeGameServer& login = servers.login();
        return login.WaitUntil([&] { return login.OpenOrWaitingCount() == 0; });
    }
    // Every `id` the client sent to the login port, read once the sends
    // settled: a count read before a duplicate could arrive would pass it.
    // A wait polls servers.login().ReceivedWithId instead.
    template <class T>
    std::vector<T> Sent(int id) {
        EXPECT_TRUE(SettleLoginSends()) << "the marker behind the requests never arrived";
        std::vector<T> out;
        for (const auto& frame : servers.login().ReceivedWithId(id)) out.push_back(LoginGameServer::Decode<T>(frame.body));
        return out;
    }

    ScriptedNativeFacade native;
    LoginGameServer servers;
    FrameStepper frames;
};

}  // namespace zt::testing
