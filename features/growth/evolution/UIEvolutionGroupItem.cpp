/*
 * Binds one row of the group list to its configuration record and turns a selection into an event.
 * A click does not mark the row itself: it asks the owning list to select the row's index, and
 * SetSelect moves the marker and raises 3100 with the group id that OnInitItem stored. The window
 * fills its item list from that event, so a row has to be bound before it is selected.
 */
#include "features/growth/evolution/UIEvolutionGroupItem.h"

#include "config/ConfEvolutionConfig.h"
#include "core/ClientEventManager.h"
#include "features/growth/evolution/EvolutionManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

void UIEvolutionGroupItem::Awake() {
    // OnInitItem calls this as well, so the lookups and the click handler are set once, whichever
    // call comes first.
    if (initialized_) return;
    initialized_ = true;
    engine::GameObject* go = gameObject();
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(go, "Name");
    selectMarker = ObjectCommon::GetChild(go, "Select");
    suggestMarker = ObjectCommon::GetChild(go, "Suggest");
    if (selectMarker) selectMarker->SetActive(false);
    if (suggestMarker) suggestMarker->SetActive(false);
    ZtUIEventListener::Get(go)->onClick =
        ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnGroupBtnClick(); });
}

void UIEvolutionGroupItem::OnInitItem() {
    Awake();
    const ConfEvolutionGroup* const* data = get_data().Get<const ConfEvolutionGroup*>();
    if (!data || !*data) return;
    const ConfEvolutionGroup& group = **data;
    groupId = group.group_id();
    minLv = group.min_lv();
    // The bound is inclusive: with min_lv 30 a player of level 30 has the group unlocked, while
    // one of level 29 gets the notice on selecting it. The level is read at binding, so a later
    // level-up counts once the row is bound again.
    unlocked = EvolutionManager::currentLv() >= minLv;
    if (nameLabel) nameLabel->set_text(group.group_name());
    if (suggestMarker) suggestMarker->SetActive(group.suggest());
}

void UIEvolutionGroupItem::SetSelect(bool selected) {
    if (selected) {
        if (!unlocked) SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(LockedCode, minLv);
        // A locked group's items are listed as well, so the player sees what it holds.
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(EvolutionManager::EventSelectGroup, true,
                                                                          0.0f, groupId);
    }
    if (selectMarker) selectMarker->SetActive(selected);
}

void UIEvolutionGroupItem::OnGroupBtnClick() {
    if (listView) listView->SetSelectByIndex(index);
}

}  // namespace zt
