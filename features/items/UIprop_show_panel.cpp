/*
 * Fills an item display from one config record and hides it again by timer or click. OnStart looks
 * up the child widgets and wires the skip click; OnShow unpacks the single open argument and
 * passes it to ShowPropInfo, which fills the widgets and arms closeTimer_. Timer and click both
 * end in CloseDisplay, which hides the panel by name through the UI manager.
 */
#include "features/items/UIprop_show_panel.h"

#include "config/ConfOpenFunctionConfig.h"
#include "features/items/ItemTipsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/Exceptions.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/widgets/UITextureController.h"

namespace zt {

ZT_SCRIPT(UIprop_show_panel, UIPanelBase) {}

void UIprop_show_panel::OnStart() {
    engine::GameObject* go = gameObject();
    skip_ = ObjectCommon::GetChild(go, "Skip");
    name_ = ObjectCommon::GetChildUILabel(go, "Name");
    picture_ = ObjectCommon::GetChildComponent<UITextureController>(go, "Picture");
    effect_ = ObjectCommon::GetChildComponent<UIParticleController>(go, "Effect");
    if (skip_)
        ZtUIEventListener::Get(skip_.get())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnSkipButtonClicked(); });
}

void UIprop_show_panel::OnShow() {
    if (args.size() != 1) return;
    // Get yields a pointer to the stored pointer, so null here means an argument of another type.
    // A stored null record passes this check and makes ShowPropInfo close the panel.
    const ConfPropShowInfo* const* info = args.front().Get<const ConfPropShowInfo*>();
    if (!info) throw runtime::InvalidCastException();
    ShowPropInfo(*info);
}

void UIprop_show_panel::ShowPropInfo(const ConfPropShowInfo* info) {
    if (!info) {
        CloseDisplay();
        return;
    }
    if (name_) name_->set_text(info->name());
    if (picture_) picture_->SetTextureRes(PictureFolder, info->icon());
    if (effect_) effect_->Play(info->name());
    // CloseDisplay is static, so the callback needs no panel pointer. The handle is kept for the
    // skip click to cancel.
    vp_Timer::In(Singleton<ItemTipsManager>::GetInstance()->GetPropShowTime(), vp_Timer::Callback(&CloseDisplay),
                 &closeTimer_);
}

void UIprop_show_panel::CloseDisplay() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

void UIprop_show_panel::OnSkipButtonClicked() {
    // A timer left running would close a later showing.
    closeTimer_.Cancel();
    CloseDisplay();
}

void UIprop_show_panel::StopEffect() {
    if (effect_) effect_->Stop();
}

}  // namespace zt
