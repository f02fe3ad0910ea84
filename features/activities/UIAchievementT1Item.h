#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace zt {

class ConfAchievement1Type;
class TweenScale;
class UIGrid;
class UILabel;

// A first-level tab of the achievement panel: its name, the second-level
// tabs of its node in a container that opens while the node is selected.
class UIAchievementT1Item : public engine::MonoBehaviour {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* ContainerPath = "Container";
    static constexpr const char* GridPath = "Container/Grid";
    static constexpr const char* TemplatePath = "Container/Template";
    static constexpr const char* SelectPath = "Select";

    void Awake() override;
    void Flush(const ConfAchievement1Type* node);
    void PlayTween();
    void OnClick();

    const ConfAchievement1Type* node() const { return node_; }

private:
    const ConfAchievement1Type* node_ = nullptr;
    engine::Ref<UILabel> name_;
    engine::Ref<TweenScale> container_;
    engine::Ref<UIGrid> grid_;
    engine::Ref<engine::GameObject> template_, select_;
};

}  // namespace zt
