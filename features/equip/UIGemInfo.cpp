/*
 * Fills one gem row from its GemInfo data and passes selection changes to GemManager. Awake binds
 * the children and the click handler, and OnInitItem copies the data, draws it and asks GemManager
 * for the row's share of the cost. A row with a share selects itself through ClickMe, the same
 * path as a user's click, so both raise event 97.
 */
#include "features/equip/UIGemInfo.h"

#include "config/ConfItemDigit.h"
#include "core/ClientEventManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIToggle.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIGemInfo, UIListItem) {}

void UIGemInfo::Initialization() {
    engine::GameObject* root = gameObject();
    slot = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, SlotPath);
    nameLabel = ObjectCommon::GetChildUILabel(root, NamePath);
    attrLabel = ObjectCommon::GetChildUILabel(root, AttrPath);
    toggle = root->GetComponent<UIToggle>();
    button = root->GetComponent<UIButton>();
    if (button)
        ZtUIEventListener::Get(button->gameObject())->onClick = ZtUIEventListener::VoidDelegate(this, &UIGemInfo::ClickMe);
}

void UIGemInfo::OnInitItem() {
    const GemInfo* data = get_data().Get<GemInfo>();
    if (!data) return;
    // Kept as a copy because ClickMe needs the gem's id after filling is done.
    info = *data;
    if (!info.gem) return;
    PackItemHelpFunction::FreshUIPackNormalItem(slot.get(), info.gem->id(), info.num);
    if (nameLabel) {
        const std::int32_t itemClass = info.gem->item_basiscs() ? info.gem->item_basiscs()->item_class() : 0;
        nameLabel->set_text(PackPredefine::GetClassColorCode(itemClass) +
                            (info.gem->item_client() ? info.gem->item_client()->ui_name() : std::string()));
    }
    usedNum = GemManager::GetInstance()->GetCostGemNum(info.level, info.num);
    // A share of 2 gems selects the row and switches its toggle on; a share of 0 leaves both off.
    selected = usedNum > 0;
    if (attrLabel) attrLabel->set_text(GemManager::GemPropertyText(info.gem));
    if (selected) ClickMe();
    if (toggle) toggle->set_value(selected);
}

void UIGemInfo::ClickMe(engine::GameObject*) {
    if (!info.gem) return;
    GemManager::GetInstance()->SetConsumeGemListID(info.gem->id());
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(SelectionChangedEvent, true, 0.0f);
}

}  // namespace zt
