/*
 * Runs the role selection panel. OnStart wires the buttons and caches the tabs; OnShow then calls
 * Init, which reads the role list from the login manager, fills the slots and selects the first
 * role. A selection copies the role into selectedRole_ and builds its 3D preview, and the enter,
 * delete and cancel handlers all work from that copy. Update keeps the preview's idle animation
 * going and counts down pending deletions. An account without roles is sent on to state 3, the
 * create state.
 */
#include "login/role/UISelectPlayer.h"

#include "core/ClientCommon.h"
#include "core/ClientTime.h"
#include "core/ConfigTextFormat.h"
#include "core/services/GameStates.h"
#include "login/flow/LoginManager.h"
#include "login/flow/LoginMsgHandler.h"
#include "login/role/CreatePlayerMgr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/touch/EasyTouch.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UITab.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UISelectPlayer, UIPanelBase) {
    t.Field("roleRows", &UISelectPlayer::roleRows);
    t.Field("emptySlots", &UISelectPlayer::emptySlots);
    t.Field("occupationShows", &UISelectPlayer::occupationShows);
    t.Field("cancelDeleteObj", &UISelectPlayer::cancelDeleteObj);
    t.Method("OnEnterClick1", &UISelectPlayer::OnEnterClick1);
    t.Method("OnEnterClick2", &UISelectPlayer::OnEnterClick2);
    t.Method("OnEnterClick3", &UISelectPlayer::OnEnterClick3);
    t.Method("OnEnterClick", &UISelectPlayer::OnEnterClick);
    t.Method("onBack", &UISelectPlayer::onBack);
    t.Method("createRole", &UISelectPlayer::createRole);
    t.Method("deleteRole", &UISelectPlayer::deleteRole);
    t.Method("cancelDelete", &UISelectPlayer::cancelDelete);
}

namespace {
// A function-local static is built on first use, so it does not depend on the order in which other
// globals are initialised.
engine::Ref<UISelectPlayer>& Current() {
    static engine::Ref<UISelectPlayer> panel;
    return panel;
}
LoginManager* Login() { return LoginManager::GetInstance(); }
std::string Text(const char* key) { return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, key); }
void SetState(int id) { services::GameStates().SetActiveState(id); }
}  // namespace

UISelectPlayer* UISelectPlayer::current() { return Current().get(); }

// The slot is not checked here; callers must keep it from 0 to SlotCount - 1.
UITab* UISelectPlayer::Tab(int slot) const { return tabs_[static_cast<std::size_t>(slot)].get(); }
UILabel* UISelectPlayer::DeleteLabel(int slot) const { return deleteLabels_[static_cast<std::size_t>(slot)].get(); }

void UISelectPlayer::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void UISelectPlayer::OnStart() {
    Current() = this;
    const std::pair<const char*, void (UISelectPlayer::*)()> buttons[] = {
        {EnterPath, &UISelectPlayer::OnEnterClick}, {CreatePath, &UISelectPlayer::createRole},
        {BackPath, &UISelectPlayer::onBack},         {DeletePath, &UISelectPlayer::deleteRole},
        {CancelDeletePath, &UISelectPlayer::cancelDelete}};
    // A path without a child is skipped. The handler is copied by an init-capture, because lambdas
    // before C++20 cannot capture a structured binding directly.
    for (const auto& [path, handler] : buttons)
        if (engine::GameObject* button = ObjectCommon::GetChild(gameObject(), path))
            ZtUIEventListener::Get(button)->onClick =
                ZtUIEventListener::VoidDelegate([this, handler = handler](engine::GameObject*) { (this->*handler)(); });
    // Read before any row is shifted. Taken after a selection, it could already include
    // SelectedRowShift, and every row would then be placed too far over.
    if (!roleRows.empty() && roleRows[0]) rowBaseX_ = roleRows[0]->transform()->localPosition().x;
    for (int slot = 0; slot < SlotCount; ++slot) {
        UITab* tab = ObjectCommon::GetChildComponent<UITab>(gameObject(), runtime::Format(TabPathPattern, slot));
        // Stored even when null, so that the index always equals the slot number.
        tabs_[static_cast<std::size_t>(slot)] = tab;
        if (tab) tab->onClick.emplace_back(kit::EventDelegate::Callback([this, slot] { OnRoleSelectClick(slot); }));
    }
}

void UISelectPlayer::OnShow() {
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    if (!ui->IsPanelVisible(CompanionPanelName)) ui->ShowPanel(CompanionPanelName, true);
    // Must be paired with the removal in OnClose, which names the same object and method;
    // otherwise swipes would keep reaching a closed panel.
    EasyTouch::On_Swipe += ZT_DELEGATE(this, &UISelectPlayer::OnDragCharacter);
    sceneAnchor_ = engine::GameObject::Find(SceneAnchorName);
    // Without the scene anchor nothing is filled in and no role is selected.
    if (sceneAnchor_) Init();
}

void UISelectPlayer::OnClose() { EasyTouch::On_Swipe -= ZT_DELEGATE(this, &UISelectPlayer::OnDragCharacter); }

void UISelectPlayer::Update() {
    MonoBehaviourSingle<CreatePlayerMgr>::GetInstance()->PlayIdleUpdate();
    UpdateDelTime();
}

void UISelectPlayer::Init() {
    // The deletion times in the role list are taken as counting from this tick, so UpdateDelTime
    // measures every countdown from it.
    tickAtInit_ = Singleton<ClientTime>::GetInstance()->get_TickTime();
    roleCount_ = Login()->roleCount();
    if (roleCount_ == 0) {
        SetState(3);
        return;
    }
    // InitLanguage comes before UpdateDelTime because it finds the labels that the countdown
    // writes to.
    InitLanguage();
    UpdateHerosSelect();
    UpdateDelTime();
}

void UISelectPlayer::InitLanguage() {
    for (int slot = 0; slot < SlotCount; ++slot) {
        UITab* tab = Tab(slot);
        const pb::AccountRole4Login* role = slot < roleCount_ ? Login()->GetRoleInfo(slot) : nullptr;
        // A slot without a role keeps its old texts; UpdateHerosSelect hides its tab.
        if (!tab || !role) continue;
        if (UILabel* name = ObjectCommon::GetChildUILabel(tab->gameObject(), NameLabelPath))
            name->set_text(FormatConfigText(Text(NameLevelKey), role->role_name(), role->role_level()));
        deleteLabels_[static_cast<std::size_t>(slot)] =
            ObjectCommon::GetChildUILabel(tab->gameObject(), DeleteTimeLabelPath);
        if (auto* icon = ObjectCommon::GetChildComponent<UISprite>(tab->gameObject(), FirstIconPath))
            icon->set_spriteName(getZhiyeSprite(role->occup(), true));
        if (auto* icon = ObjectCommon::GetChildComponent<UISprite>(tab->gameObject(), SecondIconPath))
            icon->set_spriteName(getZhiyeSprite(role->occup(), false));
    }
}

// Occupations run from 1 to 4 and the tables from 0, so occupation 3 with the first set gives
// "occupation_icon_3". Other values give an empty name.
std::string UISelectPlayer::getZhiyeSprite(int occupation, bool firstSet) {
    static constexpr const char* first[] = {"occupation_icon_1", "occupation_icon_2", "occupation_icon_3",
                                            "occupation_icon_4"};
    static constexpr const char* second[] = {"occupation_badge_1", "occupation_badge_2", "occupation_badge_3",
                                             "occupation_badge_4"};
    if (occupation < 1 || occupation > 4) return {};
    return firstSet ? first[occupation - 1] : second[occupation - 1];
}

void UISelectPlayer::UpdateHerosSelect() {
    const int slots = std::min<int>(SlotCount, static_cast<int>(emptySlots.size()));
    for (int slot = 0; slot < slots; ++slot) {
        // Each slot shows either its tab or its empty marker. Slots beyond the emptySlots list are
        // not touched.
        const bool has = slot < roleCount_ && Login()->GetRoleInfo(slot);
        if (UITab* tab = Tab(slot)) tab->gameObject()->SetActive(has);
        SetActive(emptySlots[static_cast<std::size_t>(slot)], !has);
    }
    if (roleCount_ < 1) {
        SetActive(cancelDeleteObj, false);
        return;
    }
    // Marking the tab only sets its look as far as this panel relies on it; the role itself is
    // chosen by the direct selectRole call.
    if (UITab* first = Tab(0)) first->set_selected(true);
    selectRole(0);
}

void UISelectPlayer::selectRole(int slot) {
    // A slot past the last role falls back to the first: with two roles, slot 1 stays 1 and slot 2
    // becomes 0.
    selectIndex_ = slot > roleCount_ - 1 ? 0 : slot;
    for (std::size_t j = 0; j < roleRows.size(); ++j) {
        if (!roleRows[j]) continue;
        engine::Transform* row = roleRows[j]->transform();
        engine::Vector3 at = row->localPosition();
        // Worked out from the stored base and not from the row's present place, so repeated
        // selections do not push a row further each time.
        at.x = rowBaseX_ + (static_cast<int>(j) == selectIndex_ ? SelectedRowShift : 0.0f);
        row->SetLocalPosition(at);
    }
    // Has to run before the next line, which reads the selectedRole_ it refreshes.
    setZhiyeShow();
    SetActive(cancelDeleteObj, selectedRole_ && selectedRole_->delete_left_time() > 0);
}

void UISelectPlayer::setZhiyeShow() {
    const pb::AccountRole4Login* role = Login()->GetRoleInfo(selectIndex_);
    // This is a copy, so it stays valid when the login manager's list changes, but it keeps the
    // deletion time as it was at the selection.
    if (role)
        selectedRole_ = *role;
    else
        selectedRole_.reset();
    if (!role || occupationShows.empty()) return;
    MonoBehaviourSingle<CreatePlayerMgr>::GetInstance()->CreatePlayerInstance(role->occup(), role->gender_id(),
                                                                              &role->role_fashion(), true);
    // The index is compared with the occupation number itself, so occupation 2 shows element 2,
    // unlike the sprite tables, which subtract one.
    for (std::size_t k = 0; k < occupationShows.size(); ++k)
        SetActive(occupationShows[k], static_cast<int>(k) == selectedRole_->occup());
}

// Runs every frame and in Init. It stops at the first slot without an empty marker, label or role
// count to match, while a null role is merely passed over.
void UISelectPlayer::UpdateDelTime() {
    const std::int64_t now = Singleton<ClientTime>::GetInstance()->get_TickTime();
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (static_cast<std::size_t>(slot) >= emptySlots.size() || !emptySlots[static_cast<std::size_t>(slot)]) break;
        UILabel* label = DeleteLabel(slot);
        if (!label || slot >= roleCount_) break;
        const pb::AccountRole4Login* role = Login()->GetRoleInfo(slot);
        if (!role) continue;
        // Zero means that no deletion is pending, so no countdown is shown.
        if (role->delete_left_time() == 0) {
            label->gameObject()->SetActive(false);
            continue;
        }
        // In 64 bits: a deletion weeks away overflows 32-bit milliseconds.
        const std::int64_t remaining =
            static_cast<std::int64_t>(tickAtInit_) + static_cast<std::int64_t>(role->delete_left_time()) * 1000 - now;
        // Ticks are milliseconds and the role's time is in seconds. With 50000 at Init and 90
        // seconds left, a tick of 80000 gives 60000 remaining, shown as 60 seconds; from 140000 on
        // the role is removed.
        if (remaining > 0) {
            label->gameObject()->SetActive(true);
            label->set_text(ClientCommon::GetLeftTimeFormatHourMinuteSecond(static_cast<std::int32_t>(remaining / 1000)) +
                            Text(DeleteSuffixKey));
            continue;
        }
        label->gameObject()->SetActive(false);
        Login()->RemoveRole(slot);
        // Read again at once, because the loop's own bound and the fallback in selectRole depend
        // on it.
        roleCount_ = Login()->roleCount();
        // With the last role gone there is nothing left to select, so the panel moves on to
        // creation and leaves the loop.
        if (roleCount_ == 0) {
            SetState(3);
            return;
        }
    }
}

void UISelectPlayer::EnterClick() {
    if (!selectedRole_) return;
    // A role waiting for deletion cannot enter the game; the player gets a message instead.
    // JoinGame takes the slot index, not the role id.
    if (selectedRole_->delete_left_time() <= 0) {
        Login()->JoinGame(selectIndex_);
        return;
    }
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(PendingDeletionCode);
}

void UISelectPlayer::onBack() { SetState(2); }

void UISelectPlayer::createRole() { SetState(3); }

void UISelectPlayer::deleteRole() {
    // The answer may come after the panel is gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    const engine::Ref<UISelectPlayer> self(this);
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, Text(DeleteTextKey), Text(DeleteTitleKey), nullptr, DialogBoxManager::ParamDelegate([self](const runtime::Box&) {
            if (self) self->OnDeleteOK();
        }));
}

// Checks again on confirmation, because the selection may have changed while the dialog was open.
// The request names the role selected now, and one already waiting for deletion is not sent twice.
void UISelectPlayer::OnDeleteOK() {
    if (!selectedRole_ || selectedRole_->delete_left_time() > 0) return;
    pb::PBMsgC2SDeleteRoleRequest request;
    request.set_role_id(selectedRole_->role_id());
    LoginMsgHandler::SendRequestDeleteRole(request);
}

// The reverse of OnDeleteOK: it sends only for a role whose deletion is pending. Neither method
// changes the local role data.
void UISelectPlayer::cancelDelete() {
    if (!selectedRole_ || selectedRole_->delete_left_time() <= 0) return;
    pb::PBMsgC2SCancleDeleteRoleRequest request;
    request.set_role_id(selectedRole_->role_id());
    LoginMsgHandler::SendRequestCancleDeleteRole(request);
}

void UISelectPlayer::OnDragCharacter(const Gesture& gesture) {
    // A swipe that is over the interface is ignored, so dragging a control does not also turn the
    // model.
    if (UICamera::isOverUI()) return;
    MonoBehaviourSingle<CreatePlayerMgr>::GetInstance()->RotationCharacter(gesture.deltaPosition.x,
                                                                           gesture.deltaPosition.y);
}

}  // namespace zt
