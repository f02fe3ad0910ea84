#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfStoryConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Delegate.h"
#include "platform/widgets/UIGrid.h"

namespace zt {

class UIButton;
class UILabel;

// One button of the NPC function panel: a task to take or hand in, or one
// of the NPC's functions; a click passes the id it stands for.
class UINPCFuncItem : public engine::MonoBehaviour {
public:
    using Click = runtime::Delegate<void(std::int32_t)>;
    static constexpr const char* LabelPath = "Label";
    static constexpr const char* TaskMarkPath = "TaskMark";
    static constexpr const char* FuncMarkPath = "FuncMark";

    void Awake() override;
    void SetFuncInfo(std::int32_t id, const std::string& text, const Click& callback);
    void SetText(const std::string& text);
    // 0 a task button, 1 a function button.
    void SetFuncMode(std::int32_t mode);
    void Clear() { onClick = {}; }
    void OnFuncBtnClick();

    engine::Ref<UIButton> button;
    engine::Ref<UILabel> label;
    engine::Ref<engine::GameObject> taskMark;
    engine::Ref<engine::GameObject> funcMark;
    std::int32_t funcId = 0;
    Click onClick;
};

// One branch choice of the plot dialogue; a click passes the branch's
// target index and task id.
class UIBranchItem : public engine::MonoBehaviour {
public:
    using Click = runtime::Delegate<void(std::int32_t, std::int32_t)>;
    static constexpr const char* LabelPath = "Label";

    void Awake() override;
    void SetFuncInfo(const ConfStoryBranch* branch, const Click& callback);
    void SetText(const std::string& text);
    void Clear() { onClick = {}; }
    void OnFuncBtnClick();

    engine::Ref<UIButton> button;
    engine::Ref<UILabel> label;
    const ConfStoryBranch* branch = nullptr;
    Click onClick;
};

// A button of a panel's grid: the oldest live one of `pool` (taken out of
// it), else a new copy of `original`, placed last under the grid and shown.
// The grid lays its children out in order, so a reused button goes after
// those added before it.
template <class Item>
Item* TakeGridButton(UIGrid* grid, const Item* original, std::vector<engine::Ref<Item>>& pool) {
    if (!grid || !original) return nullptr;
    Item* button = nullptr;
    while (!button && !pool.empty()) {
        button = pool.front().get();
        pool.erase(pool.begin());
    }
    if (!button) button = engine::Instantiate(original);
    if (!button) return nullptr;
    engine::Transform* t = button->transform();
    t->SetParent(grid->transform(), false);
    t->SetAsLastSibling();
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalScale(engine::Vector3::one());
    button->gameObject()->SetActive(true);
    return button;
}

}  // namespace zt
