/*
 * Connects the location window's buttons and label to LBSManager, which holds all the location
 * state. Locating starts a request whose city returns through LocatedEvent; clearing and saving
 * are separate steps, and closing discards whatever was not saved.
 */
#include "login/location/UIGetGPSPanel.h"

#include "login/location/LBSManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/WidgetOps.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UIGetGPSPanel, UIPanelBase) {}

namespace {
LBSManager* Lbs() { return Singleton<LBSManager>::GetInstance(); }
void ClosePanel() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UIGetGPSPanel::PanelName, false); }
}  // namespace

void UIGetGPSPanel::Awake() {
    UIPanelBase::Awake();
    engine::GameObject* root = gameObject();
    locationLabel = ObjectCommon::GetChildUILabel(root, LocationLabelPath);
    widgets::OnClick(root, UseGPSBtnPath, this, &UIGetGPSPanel::OnUseGPSBtnClick);
    widgets::OnClick(root, ClearGPSBtnPath, this, &UIGetGPSPanel::OnClearGPSBtnClick);
    widgets::OnClick(root, SaveBtnPath, this, &UIGetGPSPanel::OnSaveActionBtnClick);
    widgets::OnClick(root, CloseBtnPath, this, &UIGetGPSPanel::OnCloseBtnClick);
}

void UIGetGPSPanel::OnRegisterEvent() {
    RegisterEvent(1, LBSManager::LocatedEvent, ZT_DELEGATE(this, &UIGetGPSPanel::OnFlushLBSLocation));
}

void UIGetGPSPanel::ShowNoLocation() {
    widgets::SetText(locationLabel, StaticStringMgr::GetInstance()->GetStaticString(NoLocationTextType, NoLocationKey));
}

// Shows the city from the player's own record, so a city located but never saved is gone when the
// window opens again.
void UIGetGPSPanel::OnShow() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    const pb::PBPlayerMainData* own = user ? user->get_PlayerData() : nullptr;
    if (own && own->has_lbs_info())
        widgets::SetText(locationLabel, own->lbs_info().city());
    else
        ShowNoLocation();
}

void UIGetGPSPanel::OnUseGPSBtnClick() { Lbs()->StartUpGPS(); }

void UIGetGPSPanel::OnClearGPSBtnClick() {
    // Changes the label alone; the published record stays until a save has sent the request and
    // the server has answered.
    ShowNoLocation();
    Lbs()->ClearGPSInfo();
}

void UIGetGPSPanel::OnSaveActionBtnClick() {
    // Must come before closing: OnClose resets the manager, which would leave nothing to send.
    Lbs()->SaveGPSInfo();
    ClosePanel();
}

void UIGetGPSPanel::OnCloseBtnClick() { ClosePanel(); }

void UIGetGPSPanel::OnFlushLBSLocation(const ClientEvent& event) {
    std::string city;
    // An answer with an empty city still raises the event; the label then keeps its text.
    if (event.GetParameter(0, city) && !city.empty()) widgets::SetText(locationLabel, city);
}

// Drops the fix, the answer and the pending action, so a later save sends nothing until a new
// action is chosen.
void UIGetGPSPanel::OnClose() { Lbs()->ResetData(); }

void UIGetGPSPanel::OnRemove() { widgets::SetText(locationLabel, std::string()); }

}  // namespace zt
