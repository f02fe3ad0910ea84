/*
 * Runs the role window: it shows the user's data, offers the configured function buttons and
 * handles leaving the current scene. OnStart finds the widgets and binds the fixed buttons once,
 * OnShow fills everything from the current user and the managers, and the registered events
 * refresh single parts in between. Configured buttons reach their code by name through the
 * Operations table, with InvokeClick for clicks and InvokeCheck for red points. The experience
 * subscription lasts from OnShow to OnClose.
 */
#include "features/growth/attributes/UIrole_panel.h"

#include <array>
#include <cstdint>

#include "config/ConfClientSetting.h"
#include "config/ConfHeadInfoConfig.h"
#include "config/Confchange_camp.h"
#include "config/ConfPlayerTempleteList.h"
#include "core/ClientEventManager.h"
#include "core/services/ClientSettings.h"
#include "features/activities/AchievementMgr.h"
#include "features/fashion/TitleManager.h"
#include "features/growth/attributes/UIRolePanelButton.h"
#include "features/growth/starsign/XingzuoModel.h"
#include "features/growth/worldlevel/WorldLevelManager.h"
#include "features/items/CCurrencyTopPanel.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/pvp/CampMgr.h"
#include "features/pvp/ScreenPromptManager.h"
#include "features/social/UIHeadIcon.h"
#include "features/tasks/QiyuManager.h"
#include "login/service/NoticeManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "protocol/enums/entity.pb.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/framework/CodeReflection.h"
#include "ui/framework/ReflectionScript.h"
#include "ui/hud/ConfPanelHudDataEx.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/PlayerInfoManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/SwitchLineMgr.h"
#include "world/scene/ZtSceneManager.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

ZT_SCRIPT(UIrole_panel, UIPanelBase) {}

namespace {

// Can be null, so the callers test it before they read from it.
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
std::string Text(int group, std::string_view key) { return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(group, key); }
void Show(const std::string& panel, bool show = true) { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(panel, show); }
void Msg(int code) { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code); }

constexpr int RefusedCode = -50816;
constexpr int GoHomeRefusedCode = -50817;
constexpr int PvPRefusedCode = -50818;
constexpr int CityGoHomeProgress = 2;

// The operations the configured buttons may name; nothing else runs by name.
struct NamedOperation {
    // Compared exactly, including case, with the name in the configuration.
    const char* name;
    // Each row fills either click or check and leaves the other null; InvokeClick and InvokeCheck
    // tell the two kinds apart by that.
    void (*click)(UIrole_panel&);
    bool (*check)();
};

void OnClickPropertyBtn(UIrole_panel&) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UIrole_panel::PackagePanel, true, UIrole_panel::PanelName,
                                                      runtime::MakeBoxArray(0));
}
void OnClickTitleBtn(UIrole_panel&) { Show(UIrole_panel::TitleSwitchPanel); }
// Opens the achievements first and then closes the role window, unlike the title operation, which
// leaves it open.
void OnClickAchievementBtn(UIrole_panel& panel) {
    Singleton<AchievementMgr>::GetInstance()->ShowPanel(0, 0);
    panel.OnCloseRolePanel();
}
void Refuse(UIrole_panel&) { Msg(RefusedCode); }
void HeadIconEvent(UIrole_panel&) { Show(WorldLevelManager::TipsPanelName); }
// Gives buttons without a red point a valid check, so that looking up their name logs no error.
bool NoIndicator() { return false; }
bool CheckTitleIndicator() { return Singleton<TitleManager>::GetInstance()->get_TitleWarning(); }
bool CheckAchievementIndicator() { return Singleton<AchievementMgr>::GetInstance()->HasCompleteAchive(); }

// The size must equal the number of rows. A spare row would have a null name, which FindOperation
// must not compare with a string, and a row without either function would make InvokeClick call a
// null pointer.
constexpr std::array<NamedOperation, 11> Operations{{
    {"OnClickPropertyBtn", &OnClickPropertyBtn, nullptr},
    {"OnClickTitleBtn", &OnClickTitleBtn, nullptr},
    {"OnClickAchievementBtn", &OnClickAchievementBtn, nullptr},
    {"OnClickZoneBtn", &Refuse, nullptr},
    {"OnClickShareBtn", &Refuse, nullptr},
    {"HeadIconEvent", &HeadIconEvent, nullptr},
    {"CheckPropertyIndicator", nullptr, &NoIndicator},
    {"CheckZoneIndicator", nullptr, &NoIndicator},
    {"CheckShareIndicator", nullptr, &NoIndicator},
    {"CheckTitleIndicator", nullptr, &CheckTitleIndicator},
    {"CheckAchievementIndicator", nullptr, &CheckAchievementIndicator},
}};

const NamedOperation* FindOperation(const std::string& name) {
    for (const NamedOperation& op : Operations)
        if (name == op.name) return &op;
    // An empty name means that no operation is configured and passes silently; an unknown one is
    // logged. Both give null.
    if (!name.empty()) engine::Debug::LogError("UIrole_panel: no operation named '" + name + "'");
    return nullptr;
}

// Called back through the progress manager, not straight from the dialog, so it fetches the
// setting and the user again instead of relying on earlier checks.
void ReturnToCity() {
    const ConfRoleSetting* setting = services::ClientSettings().get_role_setting();
    UserEntity* user = User();
    if (!setting || !user) return;
    // The threshold itself already counts as grown: with backnewcitylevel 20, level 19 goes to the
    // new player city and level 20 to the normal one.
    const int scene = user->get_Attributes()->get_level() < setting->backnewcitylevel() ? setting->new_player_city_id()
                                                                                       : setting->city_scene_id();
    // Stops the user's AI before the scene change is requested, so it does not go on acting in the
    // scene being left.
    if (const auto& ai = user->get_AIController()) ai->Stop();
    EntityMsgHandler::SendChangeSceneRequest(scene, 0, 0);
}

// Confirming the dialog only starts a progress run of leave_time; the scene request is left to the
// ReturnToCity callback.
void StartReturnToCity(const runtime::BoxArray&) {
    const ConfRoleSetting* setting = services::ClientSettings().get_role_setting();
    if (!setting) return;
    Singleton<CommonProgressManager>::GetInstance()->InitProgress(
        0, CityGoHomeProgress, true, static_cast<int>(setting->leave_time()), std::string(), {},
        CommonDelegate::ParamDelegate([](const runtime::BoxArray&) { ReturnToCity(); }), {});
}

void LeaveDungeon(const runtime::BoxArray&) { EntityMsgHandler::SendLevelDungeonRequest(); }

// Sends the same request as LeaveDungeon and also stops the ready countdown of the screen prompts.
void LeavePvPDungeon(const runtime::BoxArray&) {
    EntityMsgHandler::SendLevelDungeonRequest();
    ScreenPromptManager::GetInstance()->StopReadyTime();
}

// Both keys are looked up in the same string group, and the dialog takes the text before the
// title. The delegate captures only a plain function pointer, so it stays usable after the role
// window has closed.
void Confirm(int group, const char* titleKey, const char* textKey, void (*onConfirm)(const runtime::BoxArray&)) {
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        1, Text(group, textKey), Text(group, titleKey), {},
        DialogBoxManager::ParamDelegate([onConfirm](const runtime::Box&) { onConfirm({}); }));
}

// Reads the event's first parameter; the result stays 0 if GetParameter writes nothing.
int EventInt(const ClientEvent& event) {
    int value = 0;
    event.GetParameter(0, value);
    return value;
}

}  // namespace

// The names stand in the order of the enum values, so a new label type needs its name at the same
// position and a new RolePanelLabelCount. A value outside the table gives an empty view; a
// negative one becomes a huge index and fails the same test.
std::string_view RolePanelLabelTypeName(ERolePanelLabelType type) {
    static constexpr std::array<std::string_view, RolePanelLabelCount> names{
        "RoleOccupation", "RoleFightPower", "RoleGuild", "RoleTitle",
        "RoleElement",    "RoleSect",       "RoleKillPoint", "RolePartner"};
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : std::string_view();
}

// The index is put into both path formats, so the name and value labels of one entry share a
// number in the widget tree.
UIRolePanelInfo::UIRolePanelInfo(engine::GameObject* root, int index) {
    nameLabel_ = ObjectCommon::GetChildComponent<UILabel>(root, runtime::Format(NamePathFormat, index));
    valueLabel_ = ObjectCommon::GetChildComponent<UILabel>(root, runtime::Format(ValuePathFormat, index));
}

// The name is a key that is looked up in string group 0, while the value is shown as given.
void UIRolePanelInfo::SetData(const std::string& name, const std::string& value) {
    if (UILabel* label = nameLabel_.get()) label->set_text(Text(0, name));
    if (UILabel* label = valueLabel_.get()) label->set_text(value);
}

// Collects the references that the refresh methods use later. A child that is not found leaves an
// empty reference, and those methods test for that, so a layout without some widget still works.
void UIrole_panel::OnStart() {
    InitButtons();
    engine::GameObject* root = gameObject();
    headIcon_ = ObjectCommon::GetChildComponentAddIfNotExist<UIHeadIcon>(root, HeadPath);
    name_ = ObjectCommon::GetChildComponent<UILabel>(root, NamePath);
    roleId_ = ObjectCommon::GetChildComponent<UILabel>(root, RoleIdPath);
    city_ = ObjectCommon::GetChildComponent<UILabel>(root, CityPath);
    starSign_ = ObjectCommon::GetChildComponent<UILabel>(root, StarSignPath);
    fixedText_ = ObjectCommon::GetChildComponent<UILabel>(root, FixedTextPath);
    hpText_ = ObjectCommon::GetChildComponent<UILabel>(root, HpLabelPath);
    levelText_ = ObjectCommon::GetChildComponent<UILabel>(root, LevelPath);
    expText_ = ObjectCommon::GetChildComponent<UILabel>(root, ExpLabelPath);
    lineText_ = ObjectCommon::GetChildComponent<UILabel>(root, LineLabelPath);
    hp_ = ObjectCommon::GetChildComponent<UISlider>(root, HpPath);
    exp_ = ObjectCommon::GetChildComponent<UISlider>(root, ExpPath);
    starSignIcon_ = ObjectCommon::GetChildComponent<UISprite>(root, StarSignIconPath);
    pushMarker_ = ObjectCommon::GetChild(root, PushMarkerPath);
    // The currency bar's script is created from the description attached to its node. Without the
    // node or the description, or if the created script is of another class, currencyBar_ ends up
    // null.
    if (engine::GameObject* bar = ObjectCommon::GetChild(root, CurrencyPath))
        if (auto* description = bar->GetComponent<ReflectionScript>())
            currencyBar_ = dynamic_cast<CCurrencyTopPanel*>(
                Singleton<CodeReflection>::GetInstance()->AddComponentScript(bar, description));
    goHome_ = ObjectCommon::GetChildComponent<UIButton>(root, GoHomePath);
    goHomeLabel_ = ObjectCommon::GetChildComponent<UILabel>(root, GoHomeLabelPath);
    // Taken from the same node as the button, because FreshGoHomeBtnLabel switches the collider
    // and the button state together.
    goHomeCollider_ = ObjectCommon::GetChildComponent<engine::BoxCollider>(root, GoHomePath);
    Bind(ClosePath, &UIrole_panel::OnCloseRolePanel);
    Bind(GoHomePath, &UIrole_panel::OnGoHome);
    SetButton();
    InitLabel();
}

CCurrencyTopPanel* UIrole_panel::currencyBar() const { return currencyBar_.get(); }

// Appends a handler and does not look for an existing one, so binding the same path twice would
// run the handler twice per click. A path without a button is skipped.
void UIrole_panel::Bind(const char* path, void (UIrole_panel::*handler)()) {
    if (UIButton* button = ObjectCommon::GetChildComponent<UIButton>(gameObject(), path))
        button->onClick.emplace_back(kit::EventDelegate::Callback([this, handler] { (this->*handler)(); }));
}

void UIrole_panel::SetButton() {
    Bind(OptionsPath, &UIrole_panel::OnOptions);
    Bind(LinePath, &UIrole_panel::OnChangeLine);
    Bind(PortraitPath, &UIrole_panel::OnChangeHead);
    Bind(MedicinePath, &UIrole_panel::OnMedcine);
    Bind(WorldPath, &UIrole_panel::OnWorld);
    Bind(XiuXianPath, &UIrole_panel::OnXiuXian);
    Bind(CampPath, &UIrole_panel::OnCamp);
    Bind(ChangeNamePath, &UIrole_panel::OnChangeName);
    Bind(ConstellationPath, &UIrole_panel::OnChangeConstellation);
    Bind(AutoPlayPath, &UIrole_panel::OnAutoPlay);
    Bind(NoticePath, &UIrole_panel::OnShowNotice);
    Bind(GpsPath, &UIrole_panel::OnGetGPS);
}

// The first three handlers drop the event because their refresh methods read the current state
// themselves. The others take the event, and the red-point and level handlers read its first
// parameter.
void UIrole_panel::OnRegisterEvent() {
    RegisterEvent(2, HpEvent, EventDelegate([this](const ClientEvent&) { FreshHpInfo(); }));
    RegisterEvent(2, CampEvent, EventDelegate([this](const ClientEvent&) { FreshCampIcon(); }));
    RegisterEvent(2, LineEvent, EventDelegate([this](const ClientEvent&) { FreshLineInfo(); }));
    RegisterEvent(2, TitleNotifyEvent, ZT_DELEGATE(this, &UIrole_panel::OnTitleRightRefreshCallBack));
    RegisterEvent(2, NewTitleEvent, ZT_DELEGATE(this, &UIrole_panel::OnRefreshRoleRedReminde));
    RegisterEvent(2, LevelEvent, ZT_DELEGATE(this, &UIrole_panel::OnUserLevelChanged));
    RegisterEvent(1, LocationEvent, ZT_DELEGATE(this, &UIrole_panel::OnFlushUserLBSLocation));
}

// Adds one button component to each child of the button root, in child order. SetButtons relies on
// that order to pair buttons with configuration entries.
void UIrole_panel::InitButtons() {
    buttons_.clear();
    engine::GameObject* root = ObjectCommon::GetChild(gameObject(), ButtonRootPath);
    if (!root) return;
    for (int i = 0; i < root->transform()->childCount(); ++i) {
        auto* button = root->transform()->GetChild(i)->gameObject()->AddComponent<UIRolePanelButton>();
        // Must come before SetData, or the button's first red-point check would be skipped.
        button->SetRolePanel(this);
        buttons_.emplace_back(button);
    }
}

// Pairs buttons and entries by position. With six buttons and five entries, the sixth gets null
// and keeps what it shows; entries beyond the last button are not used. The address passed points
// into the configuration's vector, and the button copies the fields it needs.
void UIrole_panel::SetButtons() {
    const std::vector<ConfHudButtonInfo>* entries = ConfHudButtonsOrdersEx::GetRolePanelButtons();
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (UIRolePanelButton* button = buttons_[i].get())
            button->SetData(entries && i < entries->size() ? &(*entries)[i] : nullptr);
}

// The enum value doubles as the index in the widget paths. Assigning to the map replaces an
// existing entry, so a second call would not add duplicates.
void UIrole_panel::InitLabel() {
    for (int i = 0; i < RolePanelLabelCount; ++i)
        infos_[static_cast<ERolePanelLabelType>(i)] = std::make_unique<UIRolePanelInfo>(gameObject(), i);
}

void UIrole_panel::FreshLabel() {
    for (const auto& [type, info] : infos_)
        info->SetData(Text(0, RolePanelLabelTypeName(type)), RolePanelInfoVal(type));
}

// Gives the value text for one label and works without a user: each case then falls back to an
// empty text, a default string or the fallback.
std::string UIrole_panel::RolePanelInfoVal(ERolePanelLabelType type) {
    const std::string fallback = Text(0, FallbackKey);
    UserEntity* user = User();
    const pb::PBEntity* entity = user ? user->get_pbEntity() : nullptr;
    const pb::PBPlayerMainData* main = user ? user->get_PlayerData() : nullptr;
    switch (type) {
        case ERolePanelLabelType::RoleOccupation: {
            // The number is checked against the protobuf enum before it is turned into a name,
            // which serves as the key in string group 9. An unknown number looks up an empty key.
            const int occupation = user ? user->get_Occupation() : 0;
            return Text(9, pb::PBOccupationType_IsValid(occupation)
                               ? pb::PBOccupationType_Name(static_cast<pb::PBOccupationType>(occupation))
                               : std::string());
        }
        case ERolePanelLabelType::RoleFightPower:
            // Without the main data the text is empty, so that a missing value is not shown as a
            // power of 0.
            return entity && entity->has_player_main_data() ? std::to_string(entity->player_main_data().user_cp())
                                                            : std::string();
        case ERolePanelLabelType::RoleTitle: {
            // Title id 0 stands in when there is no entity, and an empty name is replaced by the
            // text for having no title.
            std::string title = Singleton<TitleManager>::GetInstance()->GetConfChildTitleNodeName(
                entity ? entity->title_child_id() : 0);
            return title.empty() ? Text(0, NoTitleKey) : title;
        }
        case ERolePanelLabelType::RoleElement:
            // The occupation template's client info carries no element yet.
            return std::string();
        case ERolePanelLabelType::RoleKillPoint:
            return std::to_string(Singleton<CurrencyDataMgr>::GetInstance()->get_KillPoint());
        case ERolePanelLabelType::RolePartner:
            // The partner's name needs both the marriage data and a name that is not empty;
            // otherwise the fallback is shown.
            if (main && main->has_marry_base() && !main->marry_base().partner_name().empty())
                return main->marry_base().partner_name();
            return fallback;
        // Guild and sect have no case of their own and end here.
        default: return fallback;
    }
}

// Reads everything anew on each opening, as events cover only some of the values. The parts inside
// the user branch need a user entity; the calls after it cope with a missing one themselves.
void UIrole_panel::OnShow() {
    SetButtons();
    if (engine::GameObject* marker = pushMarker_.get())
        marker->SetActive(Singleton<QiyuManager>::GetInstance()->GetPushState());
    FreshLineInfo();
    if (UserEntity* user = User()) {
        // Undone in OnClose; the flag in SubscribeExp keeps a repeated OnShow from adding a second
        // handler.
        SubscribeExp(true);
        const pb::PBPlayerMainData* main = user->get_PlayerData();
        if (UIHeadIcon* head = headIcon_.get(); head && main) head->SetHeadIcon(*main);
        if (UILabel* label = name_.get()) label->set_text(user->get_Name());
        if (UILabel* label = roleId_.get()) label->set_text(runtime::Format(RoleIdFormat, user->get_role_id()));
        if (main) {
            // Writes an empty text when there is no location, so that an earlier city does not
            // stay on the label.
            if (UILabel* label = city_.get()) label->set_text(main->has_lbs_info() ? main->lbs_info().city() : "");
            FreshStarSign(main->star_sign());
        }
        if (UILabel* label = fixedText_.get()) label->set_text(Text(0, FixedLabelKey));
        // Draws level and experience once by hand, since the subscription reports only later
        // changes.
        OnUserExpChange(static_cast<float>(user->get_Attributes()->get_currentExp()),
                        static_cast<float>(user->get_Attributes()->get_maxExp()));
        FreshCampIcon();
    }
    FreshHpInfo();
    FreshGoHomeBtnLabel();
    FreshLabel();
}

void UIrole_panel::OnClose() { SubscribeExp(false); }

// Adds the handler only if it is not already added, but asks for removal whatever the flag says.
// The delegate for removal is built afresh from the same object and method as the one that was
// added.
void UIrole_panel::SubscribeExp(bool subscribe) {
    UserEntity* user = User();
    if (!user) return;
    AttributeAbility* attributes = user->get_Attributes();
    if (subscribe && !expSubscribed_) attributes->add_OnExpChangeEvent(ZT_DELEGATE(this, &UIrole_panel::OnUserExpChange));
    if (!subscribe) attributes->remove_OnExpChangeEvent(ZT_DELEGATE(this, &UIrole_panel::OnUserExpChange));
    expSubscribed_ = subscribe;
}

// Signs count from 1 and rows from 0: with 12 rows, sign 1 gives rows[0], sign 12 gives rows[11],
// and 0 or 13 give the empty row. That row is static, so the returned reference stays valid after
// the call.
const std::vector<std::string>& UIrole_panel::StarSignRow(int starSign) {
    static const std::vector<std::string> none;
    const auto& rows = XingzuoModel::get_listShuxing();
    // The server's sign may be any int: checked before it is made an index.
    return starSign >= 1 && starSign <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(starSign - 1)]
                                                                      : none;
}

// Column 0 holds the sign's text and column 2 its sprite name. A row that is too short, such as
// the empty one for an invalid sign, leaves the widget as it was.
void UIrole_panel::FreshStarSign(int starSign) {
    const std::vector<std::string>& row = StarSignRow(starSign);
    if (UILabel* label = starSign_.get(); label && !row.empty()) label->set_text(row[0]);
    if (UISprite* icon = starSignIcon_.get(); icon && row.size() > 2) icon->set_spriteName(row[2]);
}

// Redraws from the attributes and not from the arguments; of those, only maximum is used, to
// detect zero.
void UIrole_panel::OnUserExpChange(float current, float maximum) {
    UserEntity* user = User();
    if (!user) return;
    const AttributeAbility* attributes = user->get_Attributes();
    if (UILabel* label = levelText_.get()) label->set_text(runtime::Format(Text(0, LevelFormatKey), attributes->get_level()));
    // A maximum of 0 shows a full bar and avoids a division by zero. Otherwise 250 of 1000 gives
    // 0.25; dividing in double keeps large counts more exact than float would.
    if (UISlider* slider = exp_.get())
        slider->set_value(maximum == 0 || attributes->get_maxExp() == 0
                              ? 1.0f
                              : static_cast<float>(static_cast<double>(attributes->get_currentExp()) /
                                                   static_cast<double>(attributes->get_maxExp())));
    if (UILabel* label = expText_.get())
        label->set_text(runtime::Format(TwoValueFormat, attributes->get_currentExp(), attributes->get_maxExp()));
}

void UIrole_panel::FreshHpInfo() {
    UserEntity* user = User();
    if (!user) return;
    AttributeAbility* attributes = user->get_Attributes();
    if (UISlider* slider = hp_.get()) slider->set_value(attributes->get_hpPercent());
    if (UILabel* label = hpText_.get())
        label->set_text(runtime::Format(TwoValueFormat, attributes->get_currentHp(), attributes->get_maxHp()));
}

void UIrole_panel::FreshLineInfo() {
    if (UILabel* label = lineText_.get())
        label->set_text(runtime::Format(Text(0, LineFormatKey), Singleton<SwitchLineMgr>::GetInstance()->get_CurLine()));
}

// Shows the camp node only if the camp has a configuration row and both the icon and the label
// exist. The last branch has the final say over the node, whatever the camp id set before it.
void UIrole_panel::FreshCampIcon() {
    UserEntity* user = User();
    engine::GameObject* camp = ObjectCommon::GetChild(gameObject(), CampPath);
    if (!user || !camp) return;
    const int campId = user->get_CampID();
    camp->SetActive(campId != 0);
    const ConfcampItem* item = CampMgr::GetCampItemByID(campId);
    UITextureController* texture = ObjectCommon::GetChildComponent<UITextureController>(gameObject(), CampIconPath);
    UILabel* label = ObjectCommon::GetChildComponent<UILabel>(gameObject(), CampLabelPath);
    if (item && texture && label) {
        camp->SetActive(true);
        texture->SetTextureRes(CampIconOwner, item->icon());
        label->set_text(CampMgr::GetCampNameByID(campId));
    } else {
        camp->SetActive(false);
    }
}

// Maps the scene type to what the go-home button does there. A type not listed gives None: the
// button stays enabled, but pressing it only closes the window.
UIrole_panel::GoHomeState UIrole_panel::CheckState() {
    switch (Singleton<ZtSceneManager>::GetInstance()->get_scene_type()) {
        case 2:
        case 4: return GoHomeState::Disabled;
        case 3: return GoHomeState::LeaveDungeon;
        case 1:
        case 6: return GoHomeState::BackToCity;
        case 5: return GoHomeState::LeavePvP;
        default: return GoHomeState::None;
    }
}

// Called from OnShow, so the button reflects the scene at the time of opening, while OnGoHome
// checks the state again on the click. Only the two leaving states use the leave text; None and
// Disabled keep the go-home text.
void UIrole_panel::FreshGoHomeBtnLabel() {
    const GoHomeState state = CheckState();
    const bool enabled = state != GoHomeState::Disabled;
    if (engine::BoxCollider* collider = goHomeCollider_.get()) collider->SetEnabled(enabled);
    if (UIButton* button = goHome_.get()) button->SetState(enabled ? UIButton::Normal : UIButton::Disabled, true);
    const bool leaving = state == GoHomeState::LeaveDungeon || state == GoHomeState::LeavePvP;
    if (UILabel* label = goHomeLabel_.get()) label->set_text(Text(0, leaving ? LeaveTextKey : GoHomeTextKey));
}

// True means that the user may go on, which is when no PvP status is set. It returns false with a
// message during PvP, and false without one when there is no user. A missing state command counts
// as no PvP.
bool UIrole_panel::CheckIsPvPMode() {
    UserEntity* user = User();
    if (!user) return false;
    if (const BaseStateCommand* states = user->get_StatesCommand(); states && states->IsPvPStatus()) {
        Msg(PvPRefusedCode);
        return false;
    }
    return true;
}

// A refusal returns early and leaves the role window open. In the other cases the window closes at
// once, behind the confirmation if there is one, and not only after the player has answered.
void UIrole_panel::OnGoHome() {
    switch (CheckState()) {
        case GoHomeState::Disabled: Msg(GoHomeRefusedCode); return;
        case GoHomeState::LeaveDungeon:
            if (!CheckIsPvPMode()) return;
            Confirm(10, LeaveDialogTitleKey, LeaveDialogTextKey, &LeaveDungeon);
            break;
        case GoHomeState::BackToCity:
            if (!CheckIsPvPMode()) return;
            Confirm(0, GoHomeDialogTitleKey, GoHomeTextKey, &StartReturnToCity);
            break;
        // Skips the PvP check on purpose of the state: a user with PvP status would otherwise be
        // refused the way out.
        case GoHomeState::LeavePvP: Confirm(10, LeaveDialogTitleKey, LeaveDialogTextKey, &LeavePvPDungeon); break;
        case GoHomeState::None: break;
    }
    OnCloseRolePanel();
}

void UIrole_panel::OnCloseRolePanel() { Show(PanelName, false); }

// True says that the name was found, not that the operation succeeded. A name that belongs to a
// check is run as well, and its result is dropped.
bool UIrole_panel::InvokeClick(const std::string& name) {
    const NamedOperation* op = FindOperation(name);
    if (!op) return false;
    if (op->click)
        op->click(*this);
    else
        op->check();
    return true;
}

// Needs no panel instance, as a check reads only from the managers. An empty or unknown name gives
// false, and so does the name of a click operation, which is also logged.
bool UIrole_panel::InvokeCheck(const std::string& name) {
    const NamedOperation* op = FindOperation(name);
    if (!op) return false;
    if (!op->check) {
        engine::Debug::LogError("UIrole_panel: '" + name + "' gives no red point");
        return false;
    }
    return op->check();
}

// Setting the buttons again also repeats their red-point checks, so the title's red point and its
// label text are brought up to date together.
void UIrole_panel::OnTitleRightRefreshCallBack(const ClientEvent&) {
    SetButtons();
    FreshLabel();
}

// The event carries a button type. Only the first button of that type is checked again, and the
// search stops there.
void UIrole_panel::OnRefreshRoleRedReminde(const ClientEvent& event) {
    const int type = EventInt(event);
    for (const auto& ref : buttons_)
        if (UIRolePanelButton* button = ref.get(); button && button->GetButtonType() == type) {
            button->CheckRedPoint();
            return;
        }
}

// Takes the level from the event, not from the user entity.
void UIrole_panel::OnUserLevelChanged(const ClientEvent& event) {
    if (UIHeadIcon* head = headIcon_.get()) head->SetLevel(EventInt(event));
}

// Follows the same rule as OnShow: without location data the label is cleared.
void UIrole_panel::OnFlushUserLBSLocation(const ClientEvent&) {
    UILabel* label = city_.get();
    UserEntity* user = User();
    if (!label || !user) return;
    const pb::PBPlayerMainData* main = user->get_PlayerData();
    label->set_text(main && main->has_lbs_info() ? main->lbs_info().city() : "");
}

void UIrole_panel::OnOptions() { Show(SystemSettingPanel); }
void UIrole_panel::OnChangeLine() { Singleton<SwitchLineMgr>::GetInstance()->ShowPanel(); }
void UIrole_panel::OnChangeHead() { Show(ChangeAvatarPanel); }
void UIrole_panel::OnMedcine() { Show(MedicineSettingPanel); }
// Passes this window's name along to the tips panel, unlike HeadIconEvent, which shows the tips by
// panel name alone.
void UIrole_panel::OnWorld() { WorldLevelManager::OpenWorldLevelTipsPanel(PanelName); }
void UIrole_panel::OnXiuXian() { Show(QiyuPanel); }
void UIrole_panel::OnCamp() { Show(CampInfoPanel); }
// Renaming only shows the refusal message, as does changing the constellation below.
void UIrole_panel::OnChangeName() { Msg(RefusedCode); }
void UIrole_panel::OnChangeConstellation() { Msg(RefusedCode); }
void UIrole_panel::OnAutoPlay() { Show(AutoBattlePanel); }
// Without notice list information the click does nothing, so no empty notice panel opens.
void UIrole_panel::OnShowNotice() {
    if (Singleton<NoticeManager>::GetInstance()->get_NoticeListInfo()) Show(NoticePanel);
}
void UIrole_panel::OnGetGPS() { Show(GpsPanel); }

}  // namespace zt
