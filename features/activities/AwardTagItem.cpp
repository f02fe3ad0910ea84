/*
 * Shows one tab of the welfare window and reports clicks on it. Awake looks up the widgets, then
 * OnInitItem hands the row's data to Bind, which fills the label and remembers the panel name and
 * tab index. ClickMe sends those two values on as an event, so the row itself switches nothing.
 */
#include "features/activities/AwardTagItem.h"

#include "core/ClientEventManager.h"
#include "features/activities/AwardMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIToggle.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(AwardTagItem, UIListItem) {}

void AwardTagItem::Awake() {
    engine::GameObject* root = gameObject();
    redPoint_ = ObjectCommon::GetChild(root, RedPointPath);
    label_ = ObjectCommon::GetChildUILabel(root, LabelPath);
    button_ = root->GetComponent<UIButton>();
    toggle_ = root->GetComponent<UIToggle>();
    ZtUIEventListener::Get(root)->onClick = ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { ClickMe(); });
}

void AwardTagItem::OnInitItem() { Bind(get_data().Get<AwardTagData>()); }

void AwardTagItem::Bind(const AwardTagData* data) {
    bound_ = data != nullptr;
    if (!data) return;
    // A copy is kept, so the row does not depend on the caller's struct; Detail still points into
    // the configuration. Null data leaves the old copy in place, but data() then returns null.
    data_ = *data;
    if (!data_.Detail) return;
    // A tab without a sub-panel of its own must not keep a recycled row's,
    // or its click and red point would act for another tab.
    param1_ = data_.Detail->param1();
    // This is the same index that AwardMgr::GetIsShowRedPointByIndex switches on.
    tabIndex_ = data_.Detail->index();
    if (toggle_ && data_.Type == param1_) toggle_->set_value(true);
    if (label_) label_->set_text(data_.Detail->des());
}

void AwardTagItem::UpdateReadPoint(bool show) { ObjectCommon::SetActive(redPoint_.get(), show); }

void AwardTagItem::ClearMark() {
    if (toggle_) toggle_->set_value(false);
}

void AwardTagItem::ClickMe() {
    // The refresh of red points uses the same event id, so the kind must come first for listeners
    // to tell them apart.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(AwardMgr::AwardViewEvent, true, 0.0f,
                                                                      static_cast<int>(AwardMgr::ViewSwitchPanel),
                                                                      param1_, tabIndex_);
}

}  // namespace zt
