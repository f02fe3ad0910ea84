#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class AccountInfo;
class UIButton;
class UIInput;
class UILabel;

// The login state's panel: versions, the chosen server, the account rows
// (account sign-in) or the platform's buttons, the notice button and the
// enter button that starts the sign-in road.
// Prefab paths: "Account/Input" and "Password/Input" (inputs, each under its
// row), "Server" (button) with "Server/Label", "Enter", "Notice", "WeChat",
// "QQ" (buttons), "Group1" and "Group2" (the platform bridge's groups),
// "AppVersion" and "ResVersion" (labels).
class UIplo_login_panel : public UIPanelBase {
public:
    static constexpr const char* AccountPath = "Account/Input";
    static constexpr const char* PasswordPath = "Password/Input";
    static constexpr const char* ServerPath = "Server";
    static constexpr const char* ServerLabelPath = "Server/Label";
    static constexpr const char* EnterPath = "Enter";
    static constexpr const char* NoticePath = "Notice";
    static constexpr const char* WechatPath = "WeChat";
    static constexpr const char* QQPath = "QQ";
    static constexpr const char* FirstGroupPath = "Group1";
    static constexpr const char* SecondGroupPath = "Group2";
    static constexpr const char* AppVersionPath = "AppVersion";
    static constexpr const char* ResVersionPath = "ResVersion";

    static constexpr int ChooseServerEvent = 8;
    static constexpr int FillAccountEvent = 9;
    static constexpr int RefreshServerEvent = 11;
    static constexpr int EnterEvent = 10001;
    static constexpr int EnterEventValue = 10000;
    static constexpr const char* EnterEventText = "login enter";

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnRemove() override;

    void InitComponents();
    void RefurshVersion();
    void UpdateShardList(const ClientEvent& = ClientEvent());
    void UpdateLoginUI(const std::string& account, const std::string& password, int serverId);
    void ChangeServer(int serverId);
    void OnSelectService(const ClientEvent& event);
    void OnFillAccount(const ClientEvent& event);
    void HanderNotice(const ClientEvent& event);
    void ShowNoticeView();

    void OnNoticeButtonClick(engine::GameObject* = nullptr);
    void OnSelectServerBtnClick(engine::GameObject* = nullptr);
    void OnClickQQLogin(engine::GameObject* = nullptr);
    void OnClickWechatLogin(engine::GameObject* = nullptr);
    void OnEnterGameBtnClick(engine::GameObject* = nullptr);

    engine::Ref<UIInput> accountInput;
    engine::Ref<UIInput> passwordInput;
    engine::Ref<UILabel> serverLabel;
    engine::Ref<UIButton> serverButton;
    engine::Ref<UIButton> enterButton;
    engine::Ref<engine::GameObject> firstLoginGroup;
    engine::Ref<engine::GameObject> secondLoginGroup;
    engine::Ref<UIButton> wechatButton;
    engine::Ref<UIButton> qqButton;
    // Handed to the platform bridge with the others; never set here.
    engine::Ref<engine::GameObject> fifthWidget;
    engine::Ref<UILabel> appVersionLabel;
    engine::Ref<UILabel> resVersionLabel;
    int chosenServerId = -1;
};

}  // namespace zt
