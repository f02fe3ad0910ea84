/*
 * Builds the candidate list for an advance and opens the selection panel on it.
 * OpenAdvanceSelectPanel stores the request, FlushSelectList rebuilds selectList from it, and the
 * panel opens only when the list has something in it. The flush also sets hasStageMatch, which
 * decides the title GetTitleText returns, so ask for the title after a flush.
 */
#include "ui/dialogs/CommonSelectManager.h"

#include <vector>

#include "platform/engine/StaticState.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {
namespace {
std::unique_ptr<CommonSelectManager> selectInstance;
}

CommonSelectManager* CommonSelectManager::instance() {
    if (!selectInstance) {
        selectInstance = std::make_unique<CommonSelectManager>();
        // A static local is set up once, so rebuilding the instance after a reset adds no second
        // hook.
        static const bool hooked = [] {
            engine::StaticState::AddResetHook([] { ResetInstance(); });
            return true;
        }();
        (void)hooked;
    }
    return selectInstance.get();
}

void CommonSelectManager::ResetInstance() { selectInstance.reset(); }

bool CommonSelectManager::OpenAdvanceSelectPanel(std::int32_t slot, std::int32_t templateId, std::int32_t stage) {
    equipSlot = slot;
    equipTemplateId = templateId;
    advanceStage = stage;
    selectType = AdvanceSelect;
    if (!FlushSelectList()) return false;
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, true);
    return true;
}

bool CommonSelectManager::FlushSelectList() {
    selectList.clear();
    return selectType == AdvanceSelect && FlushAdvanceSelectList();
}

// Fills both lists in one pass and relies on FlushSelectList having emptied selectList. At stage 2
// with items of stages 1, 2 and 2, the last being promoted, selectList gets only the middle one;
// at stage 3 nothing matches and it becomes the first two.
bool CommonSelectManager::FlushAdvanceSelectList() {
    // Copied: the bag's result list is overwritten by its next query.
    IAdvanceCandidates& candidates = AdvanceCandidates();
    const PackItemList items = candidates.ItemsOfTemplate(equipTemplateId);
    if (items.empty()) return false;
    const PackItem* promoted = candidates.PromotedItem();
    PackItemList others;
    for (const PackItemPtr& item : items) {
        if (!item || item.get() == promoted) continue;
        others.push_back(item);
        if (item->GetCurAdvanceStage() == advanceStage) selectList.push_back(item);
    }
    // Must be read before the fallback fills selectList, or that would count as a match.
    hasStageMatch = !selectList.empty();
    if (hasStageMatch) return true;
    selectList = std::move(others);
    return !selectList.empty();
}

std::string CommonSelectManager::GetTitleText() const {
    if (selectType != AdvanceSelect) return {};
    return StaticStringMgr::GetInstance()->GetStaticString(TextType, hasStageMatch ? TitleMatchKey : TitleNoMatchKey);
}

std::string CommonSelectManager::GetDesText() const {
    if (selectType != AdvanceSelect) return {};
    return StaticStringMgr::GetInstance()->GetStaticString(TextType, DesKey);
}

}  // namespace zt
