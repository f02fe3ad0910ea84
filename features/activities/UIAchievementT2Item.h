#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace zt {

class ClientEvent;
class ConfAchievement2Type;
class UILabel;
class UIProgressBar;
class UISprite;

// A second-level tab: its node's name, completed-or-claimed out of its
// achievements, the red point while one waits to be claimed, and the
// selection colour.
class UIAchievementT2Item : public engine::MonoBehaviour {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* CountPath = "Count";
    static constexpr const char* BarPath = "Bar";
    static constexpr const char* SelectPath = "Select";
    static constexpr const char* RedPath = "Red";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Flush(const ConfAchievement2Type* node);
    void FlushSelect();
    void FlushRed();
    void OnClick();

    const ConfAchievement2Type* node() const { return node_; }

private:
    void OnTaskChanged(const ClientEvent&) { FlushRed(); }

    const ConfAchievement2Type* node_ = nullptr;
    engine::Ref<UILabel> name_, count_;
    engine::Ref<UIProgressBar> bar_;
    engine::Ref<UISprite> select_;
    engine::Ref<engine::GameObject> red_;
    engine::Color selectedColour_ = engine::Color::white();
    engine::Color unselectedColour_ = engine::Color(0, 0, 0, 0);
};

}  // namespace zt
