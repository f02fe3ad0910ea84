#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIInput;
class UILabel;
class UIListView;

// The personal shop's item search: the recent searches, or the tradable
// items whose names hold the keyword once it is two UTF-16 units or longer.
class UIPersonalShopSearchPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIPersonalShopSearchPanel";
    static constexpr const char* ExitPath = "BtnExit";
    static constexpr const char* InputPath = "Input";
    static constexpr const char* ListPath = "List";

    void OnStart() override;
    void OnShow() override;
    void OnClose() override {}
    void OnRemove() override {}
    void OnRegisterEvent() override {}

    void InitComponents();
    // The recent searches, oldest first.
    void ShowListView();
    void ShowListView(const std::string& keyword);
    void OnSubmit();
    void OnExitBtnClick();

    UIListView* list() const { return list_.get(); }

private:
    engine::Ref<UIInput> input_;
    engine::Ref<UIListView> list_;
};

// A search result: a tap closes the search, records the item among the
// recent searches and asks for its first eight listings, highest price first.
class UITradeDetailItem : public UIListItem {
public:
    static constexpr const char* LabelPath = "Label";

    void Awake() override;
    void OnInitItem() override;
    void OnItemBtnClick();

    std::int32_t id = 0;

private:
    // A row made while its dialog is being shown is filled before it wakes.
    void FindWidgets();
    bool found_ = false;
    engine::Ref<UILabel> label_;
};

}  // namespace zt
