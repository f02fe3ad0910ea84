/*
 * Builds a grid of item buttons from the pet configuration and keeps their counts current. Opening
 * the panel picks the experience or feeding entries by useFlag, rebuilds the buttons and then
 * refreshes the counts. Later events refresh counts only, so the buttons stay as they were built
 * until the next opening.
 */
#include "features/items/UIUseItemListPanel.h"

#include "config/ConfPetCommon.h"
#include "features/items/ConsumeManager.h"
#include "features/items/UseItemBtnTemplate.h"
#include "features/pets/UserPetMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/widgets/UIGrid.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIUseItemListPanel, UIPanelBase) {}

void UIUseItemListPanel::OnStart() {
    // The function-local static adds the hook once, however many times a panel starts.
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { useFlag = EUseFlag::Energy; });
        return true;
    }();
    (void)hooked;
    engine::GameObject* go = gameObject();
    grid = ObjectCommon::GetChildComponent<UIGrid>(go, "Grid");
    itemTemplate = ObjectCommon::GetChildComponent<UseItemBtnTemplate>(go, "Template");
    background = ObjectCommon::GetChild(go, "Bg");
    if (background)
        ZtUIEventListener::Get(background.get())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnBgCloseClick(); });
}

void UIUseItemListPanel::OnShow() {
    int flag = 0;
    // With no argument, or one that is not an int, the flag from the previous opening stays in
    // force.
    if (!args.empty() && args.front().TryGet(flag)) useFlag = static_cast<EUseFlag>(flag);
    InitItem();
    RefreshUI();
}

void UIUseItemListPanel::OnRegisterEvent() {
    RegisterEvent(2, 5003, EventDelegate(this, &UIUseItemListPanel::OnRefreshEvent));
    RegisterEvent(2, 19, EventDelegate(this, &UIUseItemListPanel::OnRefreshEvent));
}

namespace {
// Keeps entries whose cost is exactly one kind of item, since a button stands for a single item;
// empty, unreadable or multi-item costs are skipped. It is a template so that both configuration
// lists can use it.
template <class Entries>
std::vector<std::int32_t> SingleItemEntries(const Entries& entries) {
    std::vector<std::int32_t> ids;
    for (const auto& entry : entries) {
        if (entry.consume().empty()) continue;
        const auto costs = ConsumeManager::GetConsumeInfoList(entry.consume());
        if (costs && costs->size() == 1) ids.push_back(costs->front().itemId);
    }
    return ids;
}
}  // namespace

void UIUseItemListPanel::InitItem() {
    if (!grid || !itemTemplate) return;
    // Old buttons go before the configuration is checked, so a missing configuration leaves an
    // empty grid instead of outdated buttons.
    UserPetMgr::DestroyChild(grid.get());
    const ConfPetCommon* common = Singleton<UserPetMgr>::GetInstance()->get_petCommonConfig();
    if (!common) return;
    std::vector<std::int32_t> ids;
    if (useFlag == EUseFlag::Exp)
        ids = SingleItemEntries(common->exp());
    else if (useFlag == EUseFlag::Energy)
        ids = SingleItemEntries(common->feed());
    for (std::int32_t id : ids) {
        UseItemBtnTemplate* button = ObjectCommon::Instantiate(itemTemplate.get(), grid->gameObject());
        if (!button) continue;
        button->Initialization();
        // The copy is switched on because the template it comes from is kept inactive.
        button->gameObject()->SetActive(true);
        button->SetItem(id);
    }
    // Laid out once, after the loop has added all buttons.
    grid->Reposition();
}

void UIUseItemListPanel::RefreshUI() {
    if (!grid) return;
    // Children without the button component are passed over.
    for (engine::Transform* child : grid->transform()->children())
        if (auto* button = child->gameObject()->GetComponent<UseItemBtnTemplate>()) button->RefreshItemCount();
}

void UIUseItemListPanel::OnBgCloseClick() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
