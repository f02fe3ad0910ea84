#pragma once

#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIWidgetContainer.h"

namespace zt {

class UILabel;
class UITabGroup;

// A tab button: one of two looks (selected or not) by activating child
// objects and recolouring its labels; it belongs to the UITabGroup of its
// parent. While its function-open check answers false it neither changes its
// look nor reacts to clicks.
class UITab : public UIWidgetContainer {
public:
    using GetFuncOpenState = std::function<bool()>;

    void Start() override;
    void OnClick();

    bool selected() const { return selected_; }
    void set_selected(bool value);
    bool repeatable() const { return repeatable_; }
    void set_repeatable(bool value) { repeatable_ = value; }
    UITabGroup* tabGroup();
    void set_tabGroup(UITabGroup* group);

    void Refresh(bool fromStart);
    void RefreshLabelColor();
    static void ChangeLabelColor(bool selected, const UITabGroup& group, const std::vector<engine::Ref<UILabel>>& labels);
    void GetAllUILabel();
    static void GetAllUILabel(engine::GameObject* object, std::vector<engine::Ref<UILabel>>& list);
    static void FindAllUILabelChilds(engine::GameObject* object, std::vector<engine::Ref<UILabel>>& list);
    UILabel* GetUILabelByIndex(int i) const;

    bool selected_ = false;
    bool repeatable_ = false;
    engine::Ref<engine::GameObject> selectObj;
    engine::Ref<engine::GameObject> rejectObj;
    engine::Ref<engine::GameObject> activeObj;
    engine::Ref<UITabGroup> tabGroup_;
    bool autoFindLabel = true;
    std::vector<engine::Ref<UILabel>> labelList;
    std::vector<kit::EventDelegate> onClick;
    GetFuncOpenState getFuncOpenState;

private:
    bool Closed() const { return getFuncOpenState && !getFuncOpenState(); }
};

}  // namespace zt
