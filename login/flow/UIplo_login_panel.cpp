/*
 * Runs the login panel from its first frame to the start of a sign-in. OnStart finds the widgets
 * and binds the clicks, OnShow fills in versions, the remembered account and the server, and
 * events later change the server or account or announce notices. Server choices all pass through
 * ChangeServer, which keeps chosenServerId, the service manager's active server and the label in
 * step. The enter button then either saves the typed account and starts the account sign-in, or
 * hands over to the platform's own sign-in.
 */
#include "login/flow/UIplo_login_panel.h"

#include <vector>

#include "core/DES.h"
#include "login/flow/AccountInfo.h"
#include "login/flow/AccountPrefs.h"
#include "login/flow/LoginConstants.h"
#include "login/flow/LoginManager.h"
#include "login/platform/BIManager.h"
#include "login/platform/PlatformManager.h"
#include "login/service/DemoUIServer.h"
#include "login/service/NoticeManager.h"
#include "login/service/ServerZoneList.h"
#include "login/service/ServiceManager.h"
#include "login/service/UInotice_panel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIInput.h"
#include "resources/update/ClientVersion.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/scene/LoadingController.h"

namespace zt {

// Lists the click methods by text name, apart from the bindings made in InitComponents. The text
// does not follow a renamed method by itself.
ZT_SCRIPT(UIplo_login_panel, UIPanelBase) {
    t.Method("OnEnterGameBtnClick", &UIplo_login_panel::OnEnterGameBtnClick);
    t.Method("OnNoticeButtonClick", &UIplo_login_panel::OnNoticeButtonClick);
    t.Method("OnSelectServerBtnClick", &UIplo_login_panel::OnSelectServerBtnClick);
    t.Method("OnClickQQLogin", &UIplo_login_panel::OnClickQQLogin);
    t.Method("OnClickWechatLogin", &UIplo_login_panel::OnClickWechatLogin);
}

namespace {

ServiceManager* Services() { return ServiceManager::instance(); }

void OpenPanel(const char* name) { ZtUIManager::GetInstance()->ShowPanel(name, true); }

// The remembered password in the form the player typed it: a stored digest
// stands as it is, anything else was obscured on this device.
std::string PlainPassword(const std::string& stored) {
    // Both checks must come before decrypting: a digest was never encrypted here, so running it
    // through DES would not give back anything usable, and an empty text has nothing to decrypt.
    if (stored.empty() || AccountInfo::IsMd5Pwd(stored)) return stored;
    return DES::DecryptDES(stored);
}

}  // namespace

void UIplo_login_panel::OnStart() {
    // The widgets are bound before the loading view closes, so the panel is ready to use once it
    // becomes visible. There may be no loading view at all.
    InitComponents();
    if (LoadingController* loading = LoadingController::instance()) loading->close();
}

void UIplo_login_panel::InitComponents() {
    engine::GameObject* go = gameObject();
    // The other methods test these fields before using them, so a widget that was not found costs
    // only its own part of the panel.
    accountInput = ObjectCommon::AddChildComponent<UIInput>(go, AccountPath);
    passwordInput = ObjectCommon::AddChildComponent<UIInput>(go, PasswordPath);
    serverLabel = ObjectCommon::AddChildComponent<UILabel>(go, ServerLabelPath);
    serverButton = ObjectCommon::AddChildComponent<UIButton>(go, ServerPath);
    enterButton = ObjectCommon::AddChildComponent<UIButton>(go, EnterPath);
    wechatButton = ObjectCommon::AddChildComponent<UIButton>(go, WechatPath);
    qqButton = ObjectCommon::AddChildComponent<UIButton>(go, QQPath);
    appVersionLabel = ObjectCommon::GetChildComponent<UILabel>(go, AppVersionPath);
    resVersionLabel = ObjectCommon::GetChildComponent<UILabel>(go, ResVersionPath);
    firstLoginGroup = ObjectCommon::GetChild(go, FirstGroupPath);
    secondLoginGroup = ObjectCommon::GetChild(go, SecondGroupPath);
    // A path without a child is skipped, so a prefab may leave out a button. The handler is
    // assigned, not added, and so takes the place of an earlier one.
    auto bind = [go, this](const char* path, void (UIplo_login_panel::*handler)(engine::GameObject*)) {
        if (engine::GameObject* button = ObjectCommon::GetChild(go, path))
            ZtUIEventListener::Get(button)->onClick = ZtUIEventListener::VoidDelegate(this, handler);
    };
    bind(EnterPath, &UIplo_login_panel::OnEnterGameBtnClick);
    bind(NoticePath, &UIplo_login_panel::OnNoticeButtonClick);
    bind(ServerPath, &UIplo_login_panel::OnSelectServerBtnClick);
    bind(QQPath, &UIplo_login_panel::OnClickQQLogin);
    bind(WechatPath, &UIplo_login_panel::OnClickWechatLogin);
    // A missing widget becomes an empty box instead of being left out, so the list below keeps
    // five entries in a fixed order.
    auto box = [](auto* object) { return object ? runtime::Box(object) : runtime::Box(); };
    PlatformManager::GetInstance()->OnLoginPanelShow(
        {box(accountInput.get()), box(passwordInput.get()), box(firstLoginGroup.get()), box(secondLoginGroup.get()),
         box(fifthWidget.get())});
}

// Parameter 0 of the event is the server id for the choice, an AccountInfo pointer for the account
// fill and a state number for the notice. The refresh event's parameters are not read.
void UIplo_login_panel::OnRegisterEvent() {
    RegisterEvent(1, ChooseServerEvent, EventDelegate(this, &UIplo_login_panel::OnSelectService));
    RegisterEvent(1, RefreshServerEvent, EventDelegate(this, &UIplo_login_panel::UpdateShardList));
    RegisterEvent(1, FillAccountEvent, EventDelegate(this, &UIplo_login_panel::OnFillAccount));
    RegisterEvent(1, NoticeManager::NoticeEvent, EventDelegate(this, &UIplo_login_panel::HanderNotice));
}

// The active server is applied first and the remembered one second, so the remembered one wins:
// with 1001 active and 1002 remembered, the label ends on server 1002. With nothing remembered the
// second step passes 0.
void UIplo_login_panel::OnShow() {
    RefurshVersion();
    UpdateShardList();
    UpdateLoginUI(engine::PlayerPrefs::GetString(LoginConstants::LastAccountKey),
                  PlainPassword(engine::PlayerPrefs::GetString(LoginConstants::LastPasswordKey)),
                  engine::PlayerPrefs::GetInt(LoginConstants::LastServerIdKey, 0));
    // A list that arrives is announced by an event, which HanderNotice takes up.
    NoticeManager::GetInstance()->Request();
}

void UIplo_login_panel::OnRemove() {
    // With these cleared, a late event skips the widgets instead of writing to them.
    accountInput = nullptr;
    passwordInput = nullptr;
    serverLabel = nullptr;
}

void UIplo_login_panel::RefurshVersion() {
    if (appVersionLabel) appVersionLabel->set_text(ClientVersion::get_StrAppVersion());
    if (resVersionLabel) resVersionLabel->set_text(ClientVersion::get_StrResVersion());
}

// Applies the active server again, so that the label takes its name from the refreshed list.
void UIplo_login_panel::UpdateShardList(const ClientEvent&) { ChangeServer(Services()->ActiveServerID()); }

void UIplo_login_panel::UpdateLoginUI(const std::string& account, const std::string& password, int serverId) {
    if (passwordInput) passwordInput->set_value(password);
    if (accountInput) accountInput->set_value(account);
    ChangeServer(serverId);
}

void UIplo_login_panel::ChangeServer(int serverId) {
    chosenServerId = serverId;
    ServiceManager* services = Services();
    // The id is read back from the service manager, so the label follows the server held there as
    // active and not simply the argument.
    services->set_ActiveServerID(serverId);
    // No such server: the label keeps what it showed.
    if (ServerInfo* server = services->GetServerInfoByServerId(services->ActiveServerID()); server && serverLabel)
        serverLabel->set_text(server->m_SrvName);
}

void UIplo_login_panel::OnSelectService(const ClientEvent& event) { ChangeServer(event.GetParameter<int>(0)); }

void UIplo_login_panel::OnFillAccount(const ClientEvent& event) {
    // The entry is borrowed from the sender and read only during this call; null leaves the panel
    // as it was.
    const AccountInfo* account = event.GetParameter<AccountInfo*>(0);
    if (!account) return;
    UpdateLoginUI(account->GetAccount(), account->GetPwd(), account->GetSeverId());
}

void UIplo_login_panel::HanderNotice(const ClientEvent& event) {
    if (event.GetParameter<int>(0) != NoticeLoaded) return;
    NoticeManager* notices = NoticeManager::GetInstance();
    // The list opens by itself only until the shown flag is set. The flag is set after opening
    // here, and also by the enter button, so a later announcement opens nothing.
    if (!notices->IsShowVIew()) return;
    OpenPanel(UInotice_panel::PanelName);
    notices->SetIsShowen();
}

void UIplo_login_panel::ShowNoticeView() {
    // Ignores the shown flag, so the button can reopen the notices as often as the player likes.
    // Without a list nothing happens.
    if (NoticeManager::GetInstance()->NoticeListInfo()) OpenPanel(UInotice_panel::PanelName);
}

void UIplo_login_panel::OnNoticeButtonClick(engine::GameObject*) { ShowNoticeView(); }
void UIplo_login_panel::OnSelectServerBtnClick(engine::GameObject*) { OpenPanel(DemoUIServer::PanelName); }
void UIplo_login_panel::OnClickQQLogin(engine::GameObject*) { PlatformManager::GetInstance()->OnQQLogin(runtime::Box()); }
void UIplo_login_panel::OnClickWechatLogin(engine::GameObject*) {
    PlatformManager::GetInstance()->OnWechatLogin(runtime::Box());
}

void UIplo_login_panel::OnEnterGameBtnClick(engine::GameObject*) {
    // A notice list arriving during the sign-in must not cover the road.
    NoticeManager::GetInstance()->SetIsShowen();
    ServiceManager* services = Services();
    // The address is checked before anything is tracked, saved or started, so a server without one
    // leaves no trace of the attempt beyond the warning and the notice flag.
    const std::string address = services->ActiveLoginAddr();
    if (address.empty()) {
        engine::Debug::LogWarning("UIplo_login_panel: the chosen server has no login address");
        return;
    }
    BIManager::GetInstance()->EventTrack(EnterEvent, EnterEventValue, EnterEventText);
    LoginManager* login = LoginManager::GetInstance();
    // Without account sign-in the input fields are not read and no account is saved here; the
    // platform supplies the identity.
    if (!ServiceManager::PackADIDConfg().m_AccountLogin) {
        login->SDKStartLogin(address, services->ActiveShardID(), chosenServerId);
        return;
    }
    const std::string account = accountInput ? accountInput->value() : std::string();
    const std::string password = passwordInput ? passwordInput->value() : std::string();
    // Null comes back for an empty account name or when the stored list could not be read.
    // Otherwise the pointer belongs to the account list and is only borrowed.
    AccountInfo* saved = login->GetAccountPrefs()->UpdateAccountPrefs(account, password, chosenServerId, true);
    if (!saved) {
        engine::Debug::LogError("UIplo_login_panel: the account cannot be saved, the sign-in does not start");
        return;
    }
    // Stored before the sign-in starts, so the account is remembered even if the sign-in then
    // fails.
    engine::PlayerPrefs::Save();
    login->StartLogin(saved, address, services->ActiveShardID(), chosenServerId);
}

}  // namespace zt
