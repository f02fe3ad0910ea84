#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIButton;
class UIGrid;
class UILabel;
class UITianMingSkillInfo;

// The player's total tianming attributes as the server last sent them and
// the skills of each branch's skill stars. Drawn once per showing.
class UItianming_props_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UItianming_props_panel";
    static constexpr const char* GridPath = "Grid";
    static constexpr const char* RowTemplatePath = "Grid/Row";
    static constexpr const char* LowerFirstPath = "Lower0";
    static constexpr const char* LowerSecondPath = "Lower1";
    static constexpr std::array<const char*, 4> SkillRowPaths{"Lower1/Skills0", "Lower1/Skills1", "Lower1/Skills2",
                                                              "Lower1/Skills3"};
    static constexpr const char* CloseBtnPath = "CloseBtn";
    // Group 16: {0} the attribute's name, {1} its value.
    static constexpr const char* RowFormatKey = "TianMingPropRow";

    void OnStart() override;
    void OnShow() override;
    UITianMingSkillInfo* GetSkillInfo(const char* childName);
    void OnClosePanel();

    std::vector<UILabel*> rows;
    engine::Ref<UIGrid> grid;
    engine::Ref<UILabel> rowTemplate;
    engine::Ref<engine::GameObject> lowerFirst, lowerSecond;
    float lowerFirstStart = 0, lowerSecondStart = 0;
    std::array<engine::Ref<UITianMingSkillInfo>, 4> skillRows;
};

}  // namespace zt
