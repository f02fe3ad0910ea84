/*
 * Plays the queued rare awards in batches, one clip length per batch. ShowAward has to run first:
 * it fetches the grid and animator, takes the clip length and creates the slots. UpdateShow then
 * moves entries from the manager's excellent queue into those slots and restarts the clip, and
 * Update calls it again whenever the clip time has passed. The queue is shared with
 * AwardTipsUIMgr, so showing an entry also consumes it.
 */
#include "features/items/CAwardTipRarity.h"

#include "features/items/AwardTipsUIMgr.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIGrid.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(CAwardTipRarity, engine::MonoBehaviour) {
    t.Field("gridObject", &CAwardTipRarity::gridObject);
    t.Field("slotTemplate", &CAwardTipRarity::slotTemplate);
}

namespace {
std::vector<AwardTipData>& Excellent() { return Singleton<AwardTipsUIMgr>::GetInstance()->get_ExcelletDataList(); }
}  // namespace

// Gives the size of the next batch, not of the whole queue: 3 waiting entries give 3, 6 give 4.
int CAwardTipRarity::GetShowItemCount() {
    const auto size = Excellent().size();
    return size > 3 ? BatchSize : static_cast<int>(size);
}

void CAwardTipRarity::DestroyItems() {
    for (const engine::Ref<UIItemNormalScr>& slot : ItemNormalScrList)
        if (slot) engine::Object::Destroy(slot->gameObject());
    ItemNormalScrList.clear();
}

void CAwardTipRarity::DestroyItem() {
    if (ItemNormalScrList.empty()) return;
    if (ItemNormalScrList.front()) {
        // Hidden at once: destruction only lands at the end of the frame.
        ItemNormalScrList.front()->gameObject()->SetActive(false);
        engine::Object::Destroy(ItemNormalScrList.front()->gameObject());
    }
    ItemNormalScrList.erase(ItemNormalScrList.begin());
}

// The count must be taken before the loop, which erases entries from the queue. With 6 entries the
// first batch fills four slots; the second call counts 2, destroys two slots and fills the rest.
void CAwardTipRarity::UpdateShow() {
    const int n = GetShowItemCount();
    while (static_cast<int>(ItemNormalScrList.size()) > n) DestroyItem();
    std::vector<AwardTipData>& queue = Excellent();
    for (int i = 0; i < BatchSize; ++i) {
        TipDataArr[i] = {};
        TipDataSet[i] = false;
        if (!queue.empty()) {
            TipDataArr[i] = queue.front();
            TipDataSet[i] = true;
            queue.erase(queue.begin());
        }
        if (TipDataSet[i] && i < static_cast<int>(ItemNormalScrList.size()) && ItemNormalScrList[i]) {
            UIItemNormalScr* slot = ItemNormalScrList[i].get();
            slot->gameObject()->SetActive(true);
            PackItemHelpFunction::FreshUIPackNormalItem(slot, TipDataArr[i].id, TipDataArr[i].count);
        }
    }
    if (grid) grid->Reposition();
    if (animator) animator->Play(ShowState, -1, 0.0f);
    elapsed = 0.0f;
}

// Old slots go first so that a repeated show does not add to them. Without an animator there is no
// clip length to time the batches by, so it stops before creating slots.
void CAwardTipRarity::ShowAward() {
    DestroyItems();
    gameObject()->SetActive(true);
    if (gridObject) grid = gridObject->GetComponent<UIGrid>();
    animator = gameObject()->GetComponent<engine::Animator>();
    if (!animator) return;
    duration = animator->GetCurrentAnimatorStateInfo(0).length;
    const int count = GetShowItemCount();
    for (int i = 0; i < count && slotTemplate; ++i) {
        engine::GameObject* copy =
            ObjectCommon::Instantiate(slotTemplate.get(), gridObject ? gridObject.get() : gameObject());
        if (UIItemNormalScr* slot = copy ? copy->GetComponent<UIItemNormalScr>() : nullptr)
            ItemNormalScrList.emplace_back(slot);
    }
    UpdateShow();
}

// With 6 entries, ShowAward places 4. After one clip the queue still holds 2, so they are placed
// without a callback; after the next clip it is empty and the callback runs. The emptiness has to
// be read before UpdateShow, which would drain the last 2 itself. UpdateShow also sets elapsed
// back to 0.
void CAwardTipRarity::Update() {
    elapsed += engine::Time::deltaTime();
    if (elapsed < duration) return;
    // The batch on screen had its full clip; with nothing left to place it
    // was the last, and only now may the panel finish.
    const bool lastShown = Excellent().empty();
    UpdateShow();
    if (lastShown && finishCallback) finishCallback();
}

}  // namespace zt
