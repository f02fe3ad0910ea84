/*
 * Drives the role creation screen and keeps the player's choices in the login manager.
 * InitComponents finds the widgets and binds the clicks; OnShow then reselects the first
 * occupation tab, which stores the occupation, settles on a sex and ends in UpdatePlayerInfo. That
 * method refreshes face, texts, stars, name and preview together. Enter reads occupation and sex
 * back from the login manager, adds name and fashion and sends the request. The swipe and stage
 * listeners last from OnShow to OnClose, and the star sign panel hands control back through an
 * event.
 */
#include "login/role/UIpcp_charcreate_panel.h"

#include "config/ConfCharacterSheet.h"
#include "config/ConfMail.h"
#include "config/ConfNPCBehaviourConfig.h"
#include "config/ConfPlayerTempleteList.h"
#include "config/XmlConfigManager.h"
#include "core/services/GameStates.h"
#include "features/growth/starsign/XingzuoModel.h"
#include "login/flow/LoginManager.h"
#include "login/role/CreatePlayerMgr.h"
#include "login/role/CreatePlayerStageManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/runtime/Utf16.h"
#include "platform/touch/EasyTouch.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UITab.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/ConfPlayerExtend.h"
#include "world/entities/PlayerInfoManager.h"

namespace zt {

ZT_SCRIPT(UIpcp_charcreate_panel, UIPanelBase) {
    t.Method("OnEnterGameClick", &UIpcp_charcreate_panel::OnEnterGameClick);
    t.Method("OnRandomClick", &UIpcp_charcreate_panel::OnRandomClick);
    t.Method("onReturnClick", &UIpcp_charcreate_panel::onReturnClick);
}

namespace {
LoginManager* Login() { return LoginManager::GetInstance(); }
PlayerInfoManager* Players() { return PlayerInfoManager::GetInstance(); }
// Random names are put together in one builder shared by every panel.
std::string& NameBuilder() {
    static std::string builder;
    return builder;
}
// Adds nothing for a missing or empty list, so a name may be one half or empty. The index is used
// unchecked, which relies on Range leaving out count itself: 3 names must give 0, 1 or 2.
void AppendRandom(const ConfName* names) {
    if (!names || names->array().empty()) return;
    const int count = static_cast<int>(names->array().size());
    NameBuilder() += names->array()[static_cast<std::size_t>(engine::Random::Range(0, count))];
}
}  // namespace

UIInput* UIpcp_charcreate_panel::nameInput() const { return nameInput_.get(); }

// Appends to the onClick lists, so a second run on the same widgets would handle each click twice.
// A widget that isn't found leaves an empty reference, which later methods test.
void UIpcp_charcreate_panel::InitComponents() {
    engine::GameObject* root = gameObject();
    title_ = ObjectCommon::GetChildUILabel(root, TitlePath);
    content_ = ObjectCommon::GetChildUILabel(root, ContentPath);
    // Stars count from 1, so k 0 to 4 finds Desc/Star1 to Desc/Star5; the tabs below count from 0.
    for (int k = 0; k < Stars; ++k)
        stars_[static_cast<std::size_t>(k)] =
            ObjectCommon::GetChildComponent<UISprite>(root, runtime::Format(StarPathPattern, k + 1));
    for (int i = 0; i < SexTabs; ++i) {
        UITab* tab = ObjectCommon::GetChildComponent<UITab>(root, runtime::Format(SexTabPathPattern, i));
        sexTabs_[static_cast<std::size_t>(i)] = tab;
        if (tab) tab->onClick.emplace_back(kit::EventDelegate::Callback([this, i] { OnSexSelectClick(i); }));
    }
    for (int i = 0; i < OccupationTabs; ++i) {
        UITab* tab = ObjectCommon::GetChildComponent<UITab>(root, runtime::Format(OccupationTabPathPattern, i));
        occupationTabs_[static_cast<std::size_t>(i)] = tab;
        if (tab) tab->onClick.emplace_back(kit::EventDelegate::Callback([this, i] { OnOccupationSelectClick(i); }));
    }
    returnButton_ = ObjectCommon::GetChild(root, ReturnPath);
    if (returnButton_)
        ZtUIEventListener::Get(returnButton_.get())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { onReturnClick(); });
    enterButton_ = ObjectCommon::GetChildComponent<UIButton>(root, EnterPath);
    if (enterButton_)
        enterButton_->onClick.emplace_back(ZT_DELEGATE(this, &UIpcp_charcreate_panel::OnEnterGameClick));
    starSignIcon_ = ObjectCommon::GetChildComponent<UISprite>(root, StarSignIconPath);
    if (engine::GameObject* mirror = ObjectCommon::GetChild(root, StarSignIconPath))
        ZtUIEventListener::Get(mirror)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnXingzuoClick(); });
    starSignName_ = ObjectCommon::GetChildUILabel(root, StarSignNamePath);
    starSignPeriod_ = ObjectCommon::GetChildUILabel(root, StarSignPeriodPath);
    randomButton_ = ObjectCommon::GetChild(root, RandomPath);
    if (randomButton_)
        ZtUIEventListener::Get(randomButton_.get())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnRandomClick(); });
    nameInput_ = ObjectCommon::GetChildComponent<UIInput>(root, NameInputPath);
    for (std::size_t i = 0; i < parts_.size(); ++i) parts_[i] = ObjectCommon::GetChild(root, PartPaths[i]);
    // Comes last because it writes into the star sign widgets found above.
    UpdateXingzuo();
}

// The way back from OnXingzuoClick: without this event the parts hidden there would stay hidden.
void UIpcp_charcreate_panel::OnRegisterEvent() {
    RegisterEvent(2, StarSignClosedEvent, ZT_DELEGATE(this, &UIpcp_charcreate_panel::OnXingzuoUIClose));
}

// Each showing starts again at tab 0, occupation 2, while the sex is whatever createGender holds
// at that moment.
void UIpcp_charcreate_panel::OnShow() {
    if (UITab* first = occupationTabs_[0].get()) {
        // Deselected first, so the first tab's callback always runs.
        first->set_selected(false);
        first->set_selected(true);
    }
    EasyTouch::On_Swipe += ZT_DELEGATE(this, &UIpcp_charcreate_panel::OnDragCharacter);
    CreatePlayerStageManager::GetInstance()->listener += ZT_DELEGATE(this, &UIpcp_charcreate_panel::StageChange);
}

// The stage listener goes before Clear, so stage changes caused by clearing don't reach this
// panel.
void UIpcp_charcreate_panel::OnClose() {
    EasyTouch::On_Swipe -= ZT_DELEGATE(this, &UIpcp_charcreate_panel::OnDragCharacter);
    auto* stages = CreatePlayerStageManager::GetInstance();
    stages->listener -= ZT_DELEGATE(this, &UIpcp_charcreate_panel::StageChange);
    stages->Clear();
}

// The stage machine moves first, so idle play works on the preview as the stages leave it in this
// frame.
void UIpcp_charcreate_panel::Update() {
    CreatePlayerStageManager::GetInstance()->DoUpdate();
    MonoBehaviourSingle<CreatePlayerMgr>::GetInstance()->PlayIdleUpdate();
}

// Tabs 0 and 1 are occupations 2 and 1; from tab 2 on the occupation is tab + 1. A tab out of
// range gives 0.
int UIpcp_charcreate_panel::GetRoleOccupation(int tab) {
    static constexpr int occupations[OccupationTabs] = {2, 1, 3, 4, 5};
    return tab >= 0 && tab < OccupationTabs ? occupations[tab] : 0;
}

int UIpcp_charcreate_panel::GetRoleSex(int tab) { return tab == 0 ? 1 : tab == 1 ? 2 : 0; }

bool UIpcp_charcreate_panel::GetRoleSex(int sex, bool /*toTab*/) { return sex == 2; }

// createOccup is stored first because ShowSex reads it. The current sex is kept if the new
// occupation has it; otherwise ChangeSex moves to the other, and UpdatePlayerInfo runs through the
// sex tab's handler.
void UIpcp_charcreate_panel::OnOccupationSelectClick(int tab) {
    auto* login = Login();
    login->createOccup = GetRoleOccupation(tab);
    ShowSex();
    if (PlayerInfoManager::IsExistGender(static_cast<std::uint8_t>(login->createOccup), login->createGender))
        UpdatePlayerInfo(login->createOccup, login->createGender);
    else
        ChangeSex(login->createGender);
}

void UIpcp_charcreate_panel::ShowSex() {
    for (int i = 0; i < SexTabs; ++i)
        if (UITab* tab = sexTabs_[static_cast<std::size_t>(i)].get())
            tab->gameObject()->SetActive(
                PlayerInfoManager::IsExistGender(static_cast<std::uint8_t>(Login()->createOccup), GetRoleSex(i)));
}

// Goes to the opposite sex: 2 leads to tab 0, which is sex 1, and any other value to tab 1, which
// is sex 2. If either tab is missing, nothing happens.
void UIpcp_charcreate_panel::ChangeSex(int currentSex) {
    if (!sexTabs_[0] || !sexTabs_[1]) return;
    const int index = currentSex == 2 ? 0 : 1;
    UITab* tab = sexTabs_[static_cast<std::size_t>(index)].get();
    // A tab that is already selected needn't run its callback again, so its handler is called
    // directly.
    if (tab->selected())
        OnSexSelectClick(index);
    else
        tab->set_selected(true);
}

void UIpcp_charcreate_panel::OnSexSelectClick(int tab) {
    auto* login = Login();
    login->createGender = GetRoleSex(tab);
    UpdatePlayerInfo(login->createOccup, login->createGender);
}

// Without a template it returns before touching face, texts, name or preview. A missing gender
// entry keeps the previous face.
void UIpcp_charcreate_panel::UpdatePlayerInfo(int occupation, int sex) {
    const ConfPlayerTemplete* templete = Players()->GetConfPlayerInfo(static_cast<std::uint8_t>(occupation));
    if (!templete) return;
    if (const ConfPlayerGenderInfo* gender = ConfPlayerExtend::GetConfPlayerGenderInfo(templete, sex))
        Login()->createFace = gender->face_id();
    if (const ConfCharacterClientInfo* info = templete->clientinfo()) {
        if (title_) title_->set_text(info->desTitle());
        // The stored text, as it is: the description is not looked up in the language table.
        if (content_) content_->set_text(info->_descontent());
        UpdateDiffInfo(info->difficulty());
    }
    // A change of occupation or sex therefore replaces a typed name too.
    UpdateName();
    MonoBehaviourSingle<CreatePlayerMgr>::GetInstance()->CreatePlayerInstance(occupation, sex, nullptr, true);
}

// Difficulty 3 lights stars 1 to 3 and unlights 4 and 5; 0 or less unlights all five. Above 5 the
// stars keep their previous look.
void UIpcp_charcreate_panel::UpdateDiffInfo(int difficulty) {
    if (difficulty > Stars) return;
    for (int k = 1; k <= Stars; ++k)
        if (UISprite* star = stars_[static_cast<std::size_t>(k - 1)].get())
            star->set_spriteName(k <= difficulty ? LitStar : UnlitStar);
}

// A found configuration is kept for later calls; a null result isn't remembered, so the next call
// looks again.
const ConfRandomName* UIpcp_charcreate_panel::RandomConfig() {
    if (!randomConfig_)
        randomConfig_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfRandomName>(RandomNameConfig,
                                                                                             "UIpcp_charcreate_panel");
    return randomConfig_;
}

std::string UIpcp_charcreate_panel::GetRandomName() {
    const ConfRandomName* config = RandomConfig();
    if (!config) return DefaultRandomName;
    NameBuilder().clear();
    AppendRandom(config->first_name());
    AppendRandom(config->last_name());
    return NameBuilder();
}

void UIpcp_charcreate_panel::UpdateName() {
    if (nameInput_) nameInput_->set_value(GetRandomName());
}

void UIpcp_charcreate_panel::OnRandomClick() { UpdateName(); }

// Length counts UTF-16 units, so a character outside the basic plane takes two: three of them make
// 6 and pass, four make 8 and are refused. An empty name isn't stopped here.
void UIpcp_charcreate_panel::OnEnterGameClick() {
    const std::string name = nameInput_ ? nameInput_->value() : std::string();
    if (runtime::Utf16::Length(name) > MaxNameUnits) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(
            Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, NameTooLongKey), false);
        return;
    }
    auto* login = Login();
    // The tab handlers have already stored occupation, sex and face; name and fashion must be in
    // place before the request.
    login->createRoleName = name;
    login->createRoleFashion = PlayerInfoManager::GetRoleFashionView(login->createOccup, login->createGender);
    login->RequestCreateRole();
}

// Star signs count from 1, so sign 1 reads row 0. A number outside the list or a row of fewer than
// three texts leaves the display as it was.
void UIpcp_charcreate_panel::UpdateXingzuo() {
    const auto& signs = XingzuoModel::get_listShuxing();
    const int index = Login()->xingzuo() - 1;
    if (index < 0 || index >= static_cast<int>(signs.size())) return;
    const std::vector<std::string>& sign = signs[static_cast<std::size_t>(index)];
    if (sign.size() < 3) return;
    if (starSignName_) starSignName_->set_text(sign[0]);
    if (starSignPeriod_) starSignPeriod_->set_text(sign[1]);
    if (starSignIcon_) starSignIcon_->set_spriteName(sign[2]);
}

void UIpcp_charcreate_panel::OnXingzuoClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(StarSignPanelName, true);
    SetShow(false);
}

void UIpcp_charcreate_panel::OnXingzuoUIClose(const ClientEvent&) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(StarSignPanelName, false);
    SetShow(true);
    UpdateXingzuo();
}

// Switches all three parts or, if one is missing, none. The first part's state stands for the
// others, so they must not be switched separately.
void UIpcp_charcreate_panel::SetShow(bool show) {
    for (const auto& part : parts_)
        if (!part) return;
    if (parts_[0]->activeSelf() == show) return;
    for (const auto& part : parts_) part->SetActive(show);
}

// With no roles there is nothing to select, so it goes to state 2 instead of the role selection,
// state 4.
void UIpcp_charcreate_panel::onReturnClick() {
    services::GameStates().SetActiveState(Login()->roleCount() <= 0 ? 2 : 4);
}

// Swipes over a widget belong to the interface and don't turn the preview.
void UIpcp_charcreate_panel::OnDragCharacter(const Gesture& gesture) {
    if (UICamera::isOverUI()) return;
    MonoBehaviourSingle<CreatePlayerMgr>::GetInstance()->RotationCharacter(gesture.deltaPosition.x,
                                                                           gesture.deltaPosition.y);
}

}  // namespace zt
