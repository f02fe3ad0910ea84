/*
 * Binds one popup row to a configured function and opens that function on a click. Only the id is
 * kept from the record, and OpenFunctionManager resolves it again when the row is clicked.
 */
#include "features/growth/evolution/UIStrongItem.h"

#include "config/ConfOpenFunctionConfig.h"
#include "features/tasks/OpenFunctionManager.h"
#include "platform/engine/GameObject.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

void UIStrongItem::Awake() {
    // Both Awake and OnInitItem arrive here, and the flag keeps the second call from repeating the
    // setup.
    if (initialized_) return;
    initialized_ = true;
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), "Name");
    ZtUIEventListener::Get(gameObject())->onClick =
        ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnFuncBtnClick(); });
}

void UIStrongItem::OnInitItem() {
    Awake();
    const ConfOpenFunction* const* data = get_data().Get<const ConfOpenFunction*>();
    if (!data || !*data) return;
    functionId = (*data)->id();
    if (nameLabel) nameLabel->set_text((*data)->name());
}

void UIStrongItem::OnFuncBtnClick() { SingletonBase<OpenFunctionManager>::GetInstance()->OpenFunctionById(functionId); }

}  // namespace zt
