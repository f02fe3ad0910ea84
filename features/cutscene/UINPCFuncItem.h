#pragma once

#include <cstdint>
#include <string>

#include "config/ConfStoryConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Delegate.h"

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

}  // namespace zt
