#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfPackPropAttributes;
class UILabel;

// Another player's two first attributes, maximum HP and level in the player
// information window, from what `PlayerInfoPanelManager` holds of them.
// Child paths: "Value0", "Value1", "Hp", "Level".
class COtherPlayerFirstAttribute : public UIPanelBase {
public:
    static constexpr const char* ValuePaths[] = {"Value0", "Value1"};
    static constexpr const char* HpPath = "Hp";
    static constexpr const char* LevelPath = "Level";
    // The level without the viewed player's main data.
    static constexpr const char* UnknownLevelText = "--";

    void OnStart() override { InitList(); }
    void OnShow() override { Flush(); }

    void InitList();
    void Flush();
    void FlushHp();
    void FlushExp();

private:
    std::vector<engine::Ref<UILabel>> labels_;
    engine::Ref<UILabel> hp_, level_;
    const ConfPackPropAttributes* configuration_ = nullptr;
};

}  // namespace zt
