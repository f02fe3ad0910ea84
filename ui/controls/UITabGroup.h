#pragma once

#include <vector>

#include "platform/engine/Color.h"
#include "platform/runtime/Delegate.h"
#include "platform/widgets/UIWidgetContainer.h"

namespace zt {

class UITab;

// Selects one of its tabs at a time and tells the panel the list index of
// the tab the player chose.
class UITabGroup : public UIWidgetContainer {
public:
    using TabDelegate = runtime::Delegate<void(int)>;

    void Start() override;
    void AddTab(UITab* tab);
    void ClearTabs() { tabList.clear(); }
    void OnTabClick(UITab* tab);
    // The tab at the index is selected unless it already is (and is not
    // repeatable); an index past the tabs deselects them all.
    void SetActiveTab(int index);
    // Deselects every tab first, so the tab is always reported.
    void SetActiveTab(UITab* tab);
    int selectIndex() const;
    int Count() const { return static_cast<int>(tabList.size()); }

    TabDelegate onTabSelected;
    std::vector<engine::Ref<UITab>> tabList;
    bool changeLabelColor = false;
    engine::Color selectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool callOnStart = true;
};

}  // namespace zt
