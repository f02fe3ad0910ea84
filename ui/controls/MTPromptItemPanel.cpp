/*
 * Moves prompts between three lists: a filled item goes to the active list or waits, and a
 * finished one returns to the cache for reuse. Update drives both the retiring and the next start.
 */
#include "ui/controls/MTPromptItemPanel.h"

#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(MTPromptItemPanel, engine::MonoBehaviour) {}

void MTPromptItemPanel::Awake() {
    itemTemplate = ObjectCommon::GetChild(gameObject(), TemplatePath);
    if (itemTemplate) itemTemplate->SetActive(false);
}

// Takes the oldest cached prompt, dropping references whose object is gone, and copies the
// template only when none is left. Returns null without a template.
MTPromptItem* MTPromptItemPanel::GetPromptItem() {
    while (!cacheList.empty()) {
        engine::Ref<MTPromptItem> cached = cacheList.front();
        cacheList.erase(cacheList.begin());
        if (cached) return cached.get();
    }
    if (!itemTemplate) return nullptr;
    engine::GameObject* copy = engine::Instantiate(itemTemplate.get(), transform());
    copy->transform()->SetLocalPosition(engine::Vector3::zero());
    copy->transform()->SetLocalScale(engine::Vector3::one());
    copy->transform()->SetLocalEulerAngles(engine::Vector3::zero());
    return ObjectCommon::GetComponentAddIfNotExist<MTPromptItem>(copy);
}

void MTPromptItemPanel::CachePromptItem(MTPromptItem* item) {
    if (!item) return;
    item->gameObject()->SetActive(false);
    cacheList.emplace_back(item);
}

void MTPromptItemPanel::Begin(MTPromptItem* item) {
    item->gameObject()->SetActive(true);
    // Move has to come before the item is listed, as IsOver is true for a prompt that is not
    // moving.
    item->Move();
    activeList.emplace_back(item);
}

void MTPromptItemPanel::AddPromptItem(const std::string& styleKey, const std::string& text) {
    MTPromptItem* item = GetPromptItem();
    if (!item) return;
    if (!item->SetData(styleKey, text)) {
        // The item was already taken out of the cache, so a rejected text must put it back.
        CachePromptItem(item);
        return;
    }
    if (activeList.empty()) Begin(item);
    else waitingList.emplace_back(item);
}

void MTPromptItemPanel::Update() {
    // Finished prompts leave first, so a waiting one can start in the same frame.
    UpdateActiveList();
    UpdateWaitingList();
}

void MTPromptItemPanel::UpdateActiveList() {
    for (size_t i = 0; i < activeList.size();) {
        MTPromptItem* item = activeList[i].get();
        if (!item || item->IsOver()) {
            // The index stays put after an erase, because the next item slides into it.
            // CachePromptItem ignores a null item.
            activeList.erase(activeList.begin() + static_cast<std::ptrdiff_t>(i));
            CachePromptItem(item);
        } else {
            ++i;
        }
    }
}

void MTPromptItemPanel::UpdateWaitingList() {
    if (waitingList.empty()) return;
    MTPromptItem* first = waitingList.front().get();
    if (!first) {
        waitingList.erase(waitingList.begin());
        return;
    }
    // Only the last started prompt is asked, being the one nearest the starting point.
    if (!activeList.empty() && activeList.back() && !activeList.back()->CanShowNextItem(first->GetHeight())) return;
    waitingList.erase(waitingList.begin());
    Begin(first);
}

}  // namespace zt
