#pragma once

#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIButton;
class UILabel;
class UISprite;
class ZtUIAvatar;

// The left half of the pet window on the property, cultivation and growth
// tabs: the player's pet as a model with its name, rank, skin, energy and
// power, and the buttons for fighting or resting, renaming, the mutation
// view, the skin window and the energy items.
class UIPetInfoPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIPetInfoPanel";
    static constexpr const char* NameLabelPath = "Name";
    static constexpr const char* PowerLabelPath = "Power";
    static constexpr const char* EnergyLabelPath = "Energy";
    static constexpr const char* SkinNameLabelPath = "SkinName";
    static constexpr const char* FightLabelPath = "FightBtn/Label";
    static constexpr const char* RenameBtnPath = "RenameBtn";
    static constexpr const char* BianYiBtnPath = "BianYiBtn";
    static constexpr const char* EnergyFaceBtnPath = "EnergyFaceBtn";
    static constexpr const char* SkinBtnPath = "SkinBtn";
    static constexpr const char* FightBtnPath = "FightBtn";
    // One face per energy band: 100 and above, 50 to 99, below 50.
    static constexpr const char* FacePaths[3] = {"EnergyFaceBtn/High", "EnergyFaceBtn/Middle", "EnergyFaceBtn/Low"};
    static constexpr const char* AvatarPath = "Avatar";
    static constexpr const char* SkinRedPointPath = "SkinBtn/RedPoint";

    // Static texts (group 20).
    static constexpr int TextGroup = 20;
    static constexpr const char* PowerKey = "pet_info_power";
    static constexpr const char* EnergyKey = "pet_info_energy";
    static constexpr const char* SkinNameKey = "pet_info_skin_name";
    static constexpr const char* FightingKey = "pet_info_fighting";
    static constexpr const char* RestingKey = "pet_info_resting";

    static constexpr int EventPetLevelUp = 5009;
    static constexpr int HighEnergy = 100, MiddleEnergy = 50;
    static constexpr int MiddleColorClass = 4, LowColorClass = 5;

    void OnStart() override;
    void OnShow() override { RefreshUI(); }
    void OnClose() override { lastAppearanceId = 0; }
    void OnRegisterEvent() override;

    void RefreshUI();
    void UpdateHuoli(int energy);
    void FlushPower();
    void OnFightButtonClicked();
    void OnHuoliFaceButtonClicked();
    void OnChangeNameButtonClicked();
    void OnBianYiButtonClicked();
    void OnHuanhuaButtonClicked();

    int get_lastAppearanceId() const { return lastAppearanceId; }

private:
    UILabel* nameLabel = nullptr;
    UILabel* powerLabel = nullptr;
    UILabel* energyLabel = nullptr;
    UILabel* skinNameLabel = nullptr;
    UILabel* fightLabel = nullptr;
    UIButton* bianYiBtn = nullptr;
    UISprite* faces[3] = {};
    ZtUIAvatar* avatar = nullptr;
    engine::GameObject* skinRedPoint = nullptr;
    int lastAppearanceId = 0;
};

}  // namespace zt
