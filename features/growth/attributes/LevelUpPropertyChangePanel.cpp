/*
 * Plays the changes held by LevelUpPropertyMgr as a rising list of rows. Play restarts from the
 * first entry and pops a row at once; Update then pops another each PopInterval until GetData
 * returns null. Play is reached from the play event, or from OnStart when the list is still
 * unplayed. The rows fade by themselves, while the panel moves them and decides when they are
 * destroyed.
 */
#include "features/growth/attributes/LevelUpPropertyChangePanel.h"

#include "core/ClientEventManager.h"
#include "features/growth/attributes/LevelUpPropertyMgr.h"
#include "features/growth/attributes/PropertyChangeItem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(LevelUpPropertyChangePanel, UIPanelBase) {
    t.Field("item", &LevelUpPropertyChangePanel::item);
    t.Field("startPos", &LevelUpPropertyChangePanel::startPos);
    t.Field("addY", &LevelUpPropertyChangePanel::addY);
}

void LevelUpPropertyChangePanel::OnStart() {
    items_.clear();
    // The first level-up opens the panel and raises the play event in one
    // go, before a panel that was never loaded listens: it plays on start.
    if (LevelUpPropertyMgr::GetInstance()->TakeUnplayed()) Play();
}

void LevelUpPropertyChangePanel::OnRegisterEvent() {
    // Never removed, so it must not outlive the panel.
    engine::Ref<LevelUpPropertyChangePanel> self(this);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        PlayEvent, EventDelegate([self](const ClientEvent&) {
            if (LevelUpPropertyChangePanel* panel = self.get()) panel->Play();
        }));
}

void LevelUpPropertyChangePanel::OnClose() {
    ReleaseRows(true);
    index_ = 0;
}

// With now set, rows are destroyed at once; otherwise a row still fading keeps its object and
// destroys itself later. Either way the list is emptied, so PopPlay no longer moves the old rows.
void LevelUpPropertyChangePanel::ReleaseRows(bool now) {
    for (const engine::Ref<PropertyChangeItem>& row : items_) {
        PropertyChangeItem* item = row.get();
        if (!item) continue;
        if (now || item->Faded())
            engine::Object::Destroy(item->gameObject());
        else
            item->DestroyWhenFaded();
    }
    items_.clear();
}

void LevelUpPropertyChangePanel::Play() {
    if (!item) return;
    // Marks the list as played, so that a later OnStart does not play it a second time.
    LevelUpPropertyMgr::GetInstance()->TakeUnplayed();
    index_ = 0;
    ReleaseRows(false);
    isPlaying_ = true;
    timer_ = 0.0f;
    PopPlay();
}

void LevelUpPropertyChangePanel::PopPlay() {
    const ShowData* data = LevelUpPropertyMgr::GetInstance()->GetData(index_);
    if (!data) {
        timer_ = 0.0f;
        isPlaying_ = false;
        return;
    }
    const int count = static_cast<int>(items_.size());
    for (int i = 0; i < count; ++i) {
        PropertyChangeItem* row = items_[static_cast<std::size_t>(i)].get();
        if (!row) continue;
        // Counted from the start position, not from where the row is: a rise
        // still under way would otherwise be cut short by the next one.
        engine::Vector3 target = row->transform()->localPosition();
        // The newest earlier row goes one step up and the oldest goes furthest: with three rows,
        // startPos.y = 0 and addY = 40, the targets are 120, 80 and 40.
        target.y = startPos.y + addY * static_cast<float>(count - i);
        row->PlayMove(PopInterval, target);
        // A row is hidden at the eighth pop after its own, at least 8 * 0.2 = 1.6 seconds later.
        // That is past the 1.3 seconds at which Faded turns true, so ReleaseRows can destroy it
        // directly and need not wait for its Update.
        if (count - i > VisibleEarlierRows) row->gameObject()->SetActive(false);
    }
    PropertyChangeItem* row = engine::Instantiate(item.get());
    if (!row) {
        engine::Debug::LogError("LevelUpPropertyChangePanel: the change row could not be cloned");
        return;
    }
    items_.emplace_back(row);
    if (engine::GameObject* parent = ObjectCommon::GetChild(gameObject(), RowParentPath))
        row->transform()->SetParent(parent->transform(), false);
    // Kept inactive while it is placed and filled; Play activates it. The parent is set first
    // because startPos is local to it.
    row->gameObject()->SetActive(false);
    row->transform()->SetLocalPosition(startPos);
    row->Init(data->propertyType, data->change);
    row->Play();
    ++index_;
}

void LevelUpPropertyChangePanel::Update() {
    if (!isPlaying_) return;
    timer_ += engine::Time::deltaTime();
    if (timer_ < PopInterval) return;
    // Reset to zero, not reduced by PopInterval, so a long frame pops one row and the surplus time
    // is dropped.
    timer_ = 0.0f;
    PopPlay();
}

}  // namespace zt
