#include "ui/framework/UIPanelBase.h"

#include "platform/engine/GameObject.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

void UIPanelBase::SetDepth(int depth) {
    depth_ = depth;
    for (UIPanel* panel : gameObject()->GetComponentsInChildren<UIPanel>(true)) panel->set_depth(depth);
}

// The first show waits for Start, when the whole tree below is awake.
void UIPanelBase::Start() {
    started_ = true;
    OnStart();
    OnRegisterEvent();
    OnShow();
}

void UIPanelBase::OnEnable() {
    if (started_) OnShow();
}

void UIPanelBase::OnDisable() { OnClose(); }

void UIPanelBase::OnDestroy() { OnRemove(); }

}  // namespace zt
