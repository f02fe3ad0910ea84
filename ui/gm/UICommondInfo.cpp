/*
 * Drives the lists of the command browser. ShowList is the centre: it empties the deeper lists,
 * prepares the row template of the wanted one and then adds a row per child entry. Clicked rows
 * come back through their owner, either to ShowList for the next level or to ParseCommand, which
 * ends the browsing.
 */
#include "ui/gm/UICommondInfo.h"

#include "platform/engine/ScriptRegistry.h"
#include "ui/controls/UIListView.h"
#include "ui/framework/CodeReflection.h"
#include "ui/gm/GMInfoManager.h"
#include "ui/gm/UIGMListItemInfo.h"
#include "ui/gm/UITestCommond.h"

namespace zt {

void UICommondInfo::OnStart() {
    for (const auto& list : lists) {
        if (!list || !list->itemTemplate) continue;
        engine::GameObject* row = list->itemTemplate.get();
        if (auto* description = row->GetComponent<ReflectionScript>())
            Singleton<CodeReflection>::GetInstance()->AddComponentScript(row, description);
    }
}

void UICommondInfo::OpenDetailInfo() {
    gameObject()->SetActive(true);
    if (lists.empty())
        CloseDetailInfo();
    else
        ShowList(0, nullptr);
}

void UICommondInfo::CloseDetailInfo() {
    for (const auto& list : lists)
        if (list) list->Clear();
    gameObject()->SetActive(false);
}

void UICommondInfo::ShowList(int level, const ConfGMPartInfo* parent) {
    if (lists.empty()) {
        CloseDetailInfo();
        return;
    }
    if (level < 0 || level >= static_cast<int>(lists.size())) return;
    // Deeper rows belong to the entry opened before, so they go even when this level turns out to
    // have no list.
    for (size_t deeper = static_cast<size_t>(level) + 1; deeper < lists.size(); ++deeper)
        if (lists[deeper]) lists[deeper]->Clear();
    UIListView* list = lists[static_cast<size_t>(level)].get();
    if (!list) return;
    list->Clear();
    if (list->itemTemplate)
        if (auto* rowTemplate = list->itemTemplate->GetComponent<UIGMListItemInfo>()) {
            // This has to precede AddItem: new rows take owner and level from the template and ask
            // it for the parent while they are set up.
            rowTemplate->parentInfo = parent;
            rowTemplate->owner = this;
            rowTemplate->level = level;
        }
    // Without a parent the rows stand for the top-level entries.
    const int count = parent ? ConfGMExtend::GetCount(parent) : GMInfoManager::GetInstance()->GetCount();
    if (count > 0) list->AddItem<UIGMListItemInfo>(count, false);
}

void UICommondInfo::ParseCommand(const std::string& line) {
    if (!line.empty() && testCommond) testCommond->SetCommand(line);
    CloseDetailInfo();
}

ZT_SCRIPT(UICommondInfo, engine::MonoBehaviour) { t.Field("lists", &UICommondInfo::lists); }

}  // namespace zt
