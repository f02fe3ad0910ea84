#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace zt {

class TianMingStar;

// One line of the star map between two stars; its object's name tells which
// (see UITianMingLineInfo::LineNamePattern).
class UITianMingLine : public engine::MonoBehaviour {
public:
    static constexpr const char* UnlitPath = "Unlit";
    static constexpr const char* LitPath = "Lit";

    void Awake() override;
    void SetLight(bool on);

    engine::Ref<engine::GameObject> unlit, lit;
};

// The lines of one branch: every direct child of its object is a line.
class UITianMingLineInfo : public engine::MonoBehaviour {
public:
    // {0} the predecessor's id, {1} the star's id.
    static constexpr const char* LineNamePattern = "line_{0}_{1}";

    void Awake() override;
    void Show(std::int32_t type);
    // The names of the lines between lit stars and their lit predecessors
    // of the shown branch; one list shared by every branch's lines.
    static const std::vector<std::string>& GetActiveLineNameList(const std::vector<std::shared_ptr<TianMingStar>>& stars);

    std::vector<engine::Ref<UITianMingLine>> lines;

private:
    inline static std::vector<std::string> lineNames;
};

}  // namespace zt
