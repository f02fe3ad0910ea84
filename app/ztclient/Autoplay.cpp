#include "app/ztclient/Autoplay.h"

#include "core/ClientEventManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/team/TeamManager.h"
#include "login/flow/LoginConstants.h"
#include "features/shop/ChargeHandler.h"
#include "features/shop/ChargeManager.h"
#include "login/flow/LoginManager.h"
#include "login/platform/PlatformManager.h"
#include "login/service/ServiceManager.h"
#include "native/sdk/payment/RvPayment.h"
#include "platform/ios/StoreKit.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "shell/GameStateManager.h"
#include "shell/GameStates.h"
#include "testing/BagServerScript.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"

namespace zt::app {

namespace {
int State() {
    if (!SingleBase<GameStateManager>::HasInstance()) return -1;
    return SingleBase<GameStateManager>::GetInstance()->GetCurrentStateId();
}

using DemoBag = testing::BagServerScript;

PackBase* MainPack() {
    if (!Singleton<PackDataManager>::HasInstance()) return nullptr;
    return Singleton<PackDataManager>::GetInstance()->GetPackData(pb::E_PACK_MAIN);
}

PackItemPtr DemoPotion() {
    PackBase* pack = MainPack();
    return pack ? pack->GetPackItemByPosition(DemoBag::DemoPotionPosition) : nullptr;
}

std::string ArgumentText(const runtime::Box& arm) {
    if (const bool* b = arm.Get<bool>()) return *b ? "true" : "false";
    if (const int* i = arm.Get<int>()) return std::to_string(*i);
    if (const std::int64_t* l = arm.Get<std::int64_t>()) return std::to_string(*l);
    return "list";
}

// The charge item the demo buys once, as the store's catalogue offers it.
constexpr const char* DemoChargeProduct = "com.zt.demo.gems6";
constexpr const char* DemoChargePrice = "6";
constexpr int DemoChargeId = 1;

// The purchase ended verified: its order got a payment id and left the list
// of unverified orders, and no purchase runs.
bool DemoPurchaseVerified() {
    auto& payment = RvPayment::defaultRvPayment();
    auto order = payment.iAPOrder();
    return payment.paymentStatus() == RvPayment::Idle && order && order->ProductId == DemoChargeProduct &&
           order->PaymentId != "0000000000" && payment.iAPOrderArr().empty();
}

// The money events, as they reach the interface.
void LogCurrencyEvents() {
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    for (int id : {CurrencyDataMgr::AwardEvent, CurrencyDataMgr::CurrencyChangedEvent})
        events->RegisterEvent(id, EventDelegate([](const ClientEvent& e) {
                                  std::string line = "autoplay: event " + std::to_string(e.eventId()) + " [";
                                  for (std::size_t i = 0; i < e.arms().size(); ++i)
                                      line += (i ? ", " : "") + ArgumentText(e.arms()[i]);
                                  engine::Debug::Log(line + "]");
                              }));
}

bool PartnerInView() {
    return Singleton<EntityManager>::GetInstance()->GetPlayerEntityByRoleId(LoginConstants::DemoPartnerRoleId) != nullptr;
}

// The team's events as they come, so the log shows what the team's answers did.
void LogTeamEvents() {
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    for (int id : {TeamManager::EventTeamChanged, TeamManager::EventTeamWindow, TeamManager::EventJoinedOrLeft,
                   TeamManager::EventMemberStored})
        events->RegisterEvent(id, EventDelegate([](const ClientEvent& e) {
                                  int roleId = 0;
                                  const bool named = e.GetParameter(0, roleId);
                                  engine::Debug::Log("autoplay: team event " + std::to_string(e.eventId()) +
                                                     (named ? " (role " + std::to_string(roleId) + ")" : ""));
                              }));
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
    steps.push_back({"sign in through the native account SDK",
                     [] {
                         return State() == 2 &&
                                SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(GameStatePanels::Login);
                     },
                     [] {
                         // The native side signs the saved demo account in and answers with its token.
                         auto* services = MonoBehaviourSingle<ServiceManager>::GetInstance();
                         LoginManager::GetInstance()->SDKStartLogin(services->ActiveLoginAddr(),
                                                                    services->ActiveShardID(),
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
    steps.push_back({"use a potion once the bag has arrived",
                     [] { return DemoPotion() != nullptr; },
                     [] {
                         std::string order = "autoplay: the bag in its order:";
                         for (const PackItemPtr& item : MainPack()->GetPackItems())
                             order += " " + std::to_string(item->get_Position()) + ":" + item->ItemName() + "x" +
                                      std::to_string(item->ItemNum());
                         engine::Debug::Log(order);
                         LogCurrencyEvents();
                         Singleton<PackHandleManager>::GetInstance()->UseItemByPosition(DemoPotion(), 1);
                     },
                     5.0f});
    steps.push_back({"the potion used, its cooldown running and the silver it brought",
                     [] {
                         const PackItemPtr potion = DemoPotion();
                         return potion && potion->ItemNum() == DemoBag::DemoPotionCount - 1 && potion->IsCD() &&
                                Singleton<CurrencyDataMgr>::GetInstance()->Silver() ==
                                    DemoBag::DemoSilver + DemoBag::DemoPotionSilver;
                     },
                     [] {
                         engine::Debug::Log("autoplay: " + std::to_string(DemoPotion()->ItemNum()) +
                                            " potions left, silver " +
                                            std::to_string(Singleton<CurrencyDataMgr>::GetInstance()->Silver()));
                     },
                     5.0f});
    steps.push_back({"create a team (3585) with the second player in view", [] { return State() == 6 && PartnerInView(); },
                     [] {
                         LogTeamEvents();
                         Singleton<TeamManager>::GetInstance()->OnClickCreateTeam();
                     },
                     10.0f});
    steps.push_back({"the second player is in the team",
                     [] {
                         const TeamManager* team = Singleton<TeamManager>::GetInstance();
                         return team->CheckInTeamByRoleID(LoginConstants::DemoPartnerRoleId);
                     },
                     [] {
                         const TeamManager* team = Singleton<TeamManager>::GetInstance();
                         std::string members;
                         for (const auto& [roleId, member] : *team->GetTeamMemberInfo())
                             members += " " + member->player_data().name() + " (" + std::to_string(roleId) + ")";
                         engine::Debug::Log("autoplay: team " + std::to_string(team->get_teamInfo()->get_TeamBaseData()->team_id()) +
                                            ", captain " + std::to_string(team->GetCaptainId()) + ", members" + members);
                     },
                     10.0f});
    steps.push_back({"ask for the charge list", [] { return State() == 6; }, [] { ChargeHandler::GetGoodsRequest(); },
                     5.0f});
    steps.push_back({"buy one charge item from the list",
                     [] { return ChargeManager::GetInstance()->GetChargeInfoById(DemoChargeId) != nullptr; },
                     [] {
                         engine::Debug::Log("autoplay: charge list of " +
                                            std::to_string(ChargeManager::GetInstance()->ChargeList->size()) +
                                            " products received");
                         // The store offers the item and holds the app's receipt.
                         iOS::StoreKitTestControl::SetCatalogue({{DemoChargeProduct, DemoChargePrice}});
                         iOS::StoreKitTestControl::WriteReceipt("demo app receipt");
                         ChargeManager::GetInstance()->Payment(DemoChargeId);
                     },
                     5.0f});
    steps.push_back({"approve the payment on the store's sheet",
                     [] { return !iOS::StoreKitTestControl::pendingPayments().empty(); },
                     [] { iOS::StoreKitTestControl::Approve(); },
                     10.0f});
    steps.push_back({"the purchase verified and answered",
                     [] { return DemoPurchaseVerified(); },
                     [] {
                         engine::Debug::Log("autoplay: the purchase of " + std::string(DemoChargeProduct) +
                                            " was verified as payment " +
                                            RvPayment::defaultRvPayment().iAPOrder()->PaymentId);
                     },
                     10.0f});
    return steps;
}

}  // namespace zt::app
