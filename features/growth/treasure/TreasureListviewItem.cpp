/*
 * Shows one treasure in the list from the id in its row data and opens the treasure window on
 * click. Initialization finds the child widgets, and OnInitItem then fills them.
 */
#include "features/growth/treasure/TreasureListviewItem.h"

#include "config/ConfTreasure.h"
#include "config/XmlSheetConfigManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventListener.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

namespace {
// Data that is not an int gives 0.
std::int32_t IdOf(const runtime::Box& data) {
    const int* id = data.Get<int>();
    return id ? *id : 0;
}
}  // namespace

void TreasureListviewItem::Awake() { Initialization(); }

void TreasureListviewItem::Initialization() {
    // Awake and a direct call can both come here; the flag keeps the lookups and the click hookup
    // to a single run.
    if (initialized_) return;
    initialized_ = true;
    engine::GameObject* go = gameObject();
    icon = ObjectCommon::GetChildComponent<UIRenderTextureAtlasIcon>(go, "Icon");
    namePlate.Find(go);
    markers.Find(go);
    UIEventListener::Get(go)->onClick = UIEventListener::VoidDelegate([this](engine::GameObject*) { OnTreasureUIClicked(); });
}

void TreasureListviewItem::OnInitItem() {
    id = IdOf(get_data());
    const ConfTreasure* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTreasure>(id, true);
    if (!row) return;
    namePlate.RefreshName(row->name());
    if (icon) icon->SetIcon(row->image_id());
    markers.Refresh(id);
}

void TreasureListviewItem::OnTreasureUIClicked() {
    // The id is read again from the row data, so the click follows what the row holds now.
    id = IdOf(get_data());
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TreasurePanelName, true, {}, runtime::MakeBoxArray(id));
}

}  // namespace zt
