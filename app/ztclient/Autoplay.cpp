#include "app/ztclient/Autoplay.h"

#include "login/flow/LoginConstants.h"
#include "login/flow/LoginManager.h"
#include "login/service/ServiceManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "shell/GameStateManager.h"
#include "shell/GameStates.h"
#include "ui/manager/ZtUIManager.h"

namespace zt::app {

namespace {
int State() {
    if (!SingleBase<GameStateManager>::HasInstance()) return -1;
    return SingleBase<GameStateManager>::GetInstance()->GetCurrentStateId();
}
}  // namespace

Autoplay::Autoplay(std::vector<Step> steps) : steps_(std::move(steps)) {}

float Autoplay::TotalTimeout() const {
    float total = 0.0f;
    for (const auto& step : steps_) total += step.timeout;
    return total;
}

void Autoplay::Poll() {
    if (failed_ || done()) return;
    const float now = engine::Time::time();
    if (stepStart_ < 0.0f) stepStart_ = now;
    Step& step = steps_[next_];
    if (!step.ready()) {
        if (now - stepStart_ > step.timeout) {
            failed_ = true;
            engine::Debug::LogError("autoplay: step \"" + step.name + "\" did not come within " +
                                    std::to_string(static_cast<int>(step.timeout)) + " s");
        }
        return;
    }
    engine::Debug::Log("autoplay: " + step.name);
    if (step.act) step.act();
    ++next_;
    stepStart_ = -1.0f;
    if (done()) engine::Debug::Log("autoplay: every step done");
}

std::vector<Autoplay::Step> Autoplay::DemoSteps() {
    std::vector<Step> steps;
    steps.push_back({"sign in with the demo account",
                     [] {
                         return State() == 2 &&
                                SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(GameStatePanels::Login);
                     },
                     [] {
                         auto* services = MonoBehaviourSingle<ServiceManager>::GetInstance();
                         auto* login = LoginManager::GetInstance();
                         login->GetAccountPrefs()->UpdateAccountPrefs(LoginConstants::DemoAccount,
                                                                      LoginConstants::DemoPassword,
                                                                      services->ActiveServerID(), true);
                         login->StartLogin(login->GetAccountPrefs()->GetAccountInfo(LoginConstants::DemoAccount),
                                           services->ActiveLoginAddr(), services->ActiveShardID(),
                                           services->ActiveServerID());
                     },
                     20.0f});
    steps.push_back({"create a role or join the first",
                     [] { return State() == 3 || State() == 4; },
                     [] {
                         auto* login = LoginManager::GetInstance();
                         if (State() == 4) {
                             login->JoinGame(0);
                             return;
                         }
                         login->createRoleName = LoginConstants::DemoRoleName;
                         login->createRoleFashion = pb::PBRoleFashionView();
                         login->xingzuo();
                         login->RequestCreateRole();
                     },
                     10.0f});
    steps.push_back({"enter the world", [] { return State() == 6; }, nullptr, 15.0f});
    return steps;
}

}  // namespace zt::app
