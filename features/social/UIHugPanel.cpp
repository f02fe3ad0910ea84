/*
 * Shows the carry state and the invitation button on the HUD and turns their taps into HugManager
 * calls. OnStart and both show methods go through Wire first, so the child widgets are found
 * whichever comes first. ShowHugInvite stamps the time against which OnClickHugInviteBtn later
 * tests expiry, while ShowHugState chooses the label and button texts from the state.
 */
#include "features/social/UIHugPanel.h"

#include "features/social/HugManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"
#include "protocol/enums/entity.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(UIHugPanel, UIPanelBase) {}

namespace {

std::string Text(const char* key) { return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, key); }

void SetText(UILabel* label, std::string text) {
    if (label) label->set_text(std::move(text));
}

}  // namespace

void UIHugPanel::OnStart() { Wire(); }

// The HUD may forward an event before this block's first frame.
void UIHugPanel::Wire() {
    if (wired_) return;
    // Set before the lookups, so the work is done once per panel; a child that is missing now is
    // not searched for again.
    wired_ = true;
    engine::GameObject* root = gameObject();
    state_ = ObjectCommon::GetChild(root, StatePath);
    invite_ = ObjectCommon::GetChild(root, InvitePath);
    stateLabel_ = ObjectCommon::GetChildUILabel(root, StateLabelPath);
    cancelLabel_ = ObjectCommon::GetChildUILabel(root, CancelLabelPath);
    if (engine::GameObject* cancel = ObjectCommon::GetChild(root, CancelPath))
        ZtUIEventListener::Get(cancel)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnCancelHugBtn(); });
    if (invite_)
        ZtUIEventListener::Get(invite_.get())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickHugInviteBtn(); });
}

void UIHugPanel::ShowHugInvite(bool show) {
    Wire();
    // The stamp is renewed on every call, also when hiding, and expiry counts from the latest one.
    inviteShownTime = engine::Time::timeAsDouble();
    if (invite_) invite_->SetActive(show);
}

void UIHugPanel::ShowHugState(int state, const std::string& name) {
    Wire();
    // Either condition is enough: in scene type 7 the block stays hidden even for a player who is
    // being held. The labels are then left untouched.
    const bool hidden = Singleton<ZtSceneManager>::GetInstance()->get_scene_type() == HiddenSceneType ||
                        state == pb::HOLD_STATE_NONE;
    if (state_) state_->SetActive(!hidden);
    if (hidden) return;
    if (state == pb::HOLD_STATE_BE_HOLD) {
        SetText(stateLabel_.get(), runtime::Format(Text(BeHeldKey), name));
        SetText(cancelLabel_.get(), Text(BeHeldButtonKey));
    } else if (state == pb::HOLD_STATE_HOLD_OTHER) {
        SetText(stateLabel_.get(), runtime::Format(Text(HoldingKey), name));
        SetText(cancelLabel_.get(), Text(HoldingButtonKey));
    } else {
        // Any other state still shows the block, so the texts are emptied to keep the name from an
        // earlier state off the screen.
        SetText(stateLabel_.get(), std::string());
        SetText(cancelLabel_.get(), std::string());
    }
}

void UIHugPanel::OnCancelHugBtn() { Singleton<HugManager>::GetInstance()->OnCancelHugState(); }

void UIHugPanel::OnClickHugInviteBtn() {
    HugManager* hugs = Singleton<HugManager>::GetInstance();
    // Expiry is tested on the tap, not by a timer here, so an outdated button can stay visible
    // until it is pressed. That press reports the expiry with the inviter's name and hides the
    // button instead of opening the invitation.
    if (HugManager::InviteExpired(inviteShownTime)) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(HugManager::ExpiredCode, hugs->GetCurHoldAckRoleName());
        if (invite_) invite_->SetActive(false);
        return;
    }
    hugs->OnHugInvite();
}

}  // namespace zt
