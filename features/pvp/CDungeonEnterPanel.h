#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;

// The dungeon entrance: the dungeon's name, description and how its
// suggested power compares with the player's, and the way in. The portal
// opens it with the target scene and closes it when the player steps out.
class CDungeonEnterPanel : public UIPanelBase {
public:
    static constexpr const char* NameLabelPath = "Name";
    static constexpr const char* DescLabelPath = "Desc";
    static constexpr const char* BattleLabelPath = "Battle";
    static constexpr const char* EnterBtnPath = "BtnEnter";
    static constexpr const char* ExitBtnPath = "BtnExit";

    // Binds the labels and buttons (the prefab's binding).
    void OnStart() override;
    void OnShow() override;

    void ShowDungeonInfo(std::int32_t sceneId);
    // The strong, equal or weak format, filled with `suggested`; empty
    // without the map setting or the player's entity.
    static std::string GetBattleStyle(std::int32_t suggested);
    void OnEnterDungeonClick();
    void OnExitPanelClick();

    engine::Ref<UILabel> nameLabel, descLabel, battleLabel;
    std::int32_t sceneId = 0;
};

}  // namespace zt
