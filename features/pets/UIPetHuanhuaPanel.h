#pragma once

#include <cstdint>

#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class ConfPetSkin;
class PetPropertyTabItem;
class UIButton;
class UICurrencyNode;
class UIGrid;
class UIItemNormalScr;
class UILabel;
class UITable;
class ZtUIAvatar;

// The skin window of the player's pet, shown in the pet window's place: the
// unlocked skins, then the skin group's locked ones; the selected skin's
// model, bonuses, initial skill, unlock cost and suit; its button unlocks a
// locked skin or puts on an unlocked one. It keeps its selection across the
// redraws the skin answers bring.
class UIPetHuanhuaPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIPetHuanhuaPanel";

    // Child paths. The templates lie outside their grids, which are emptied
    // on every redraw.
    static constexpr const char* SkinGridPath = "SkinList/Grid";
    static constexpr const char* SkinTemplatePath = "SkinList/Template";
    static constexpr const char* TablePath = "Info";
    static constexpr const char* AvatarPath = "Avatar";
    static constexpr const char* NameLabelPath = "Info/Name";
    static constexpr const char* DescLabelPath = "Info/Desc";
    static constexpr const char* PropertyGridPath = "Info/PropertyGrid";
    static constexpr const char* PropertyTemplatePath = "PropertyTemplate";
    static constexpr const char* SkillSlotPath = "Info/Skill";
    static constexpr const char* UnlockRootPath = "Info/Unlock";
    static constexpr const char* CostGridPath = "Info/Unlock/CostGrid";
    static constexpr const char* CostTemplatePath = "Info/Unlock/CostTemplate";
    static constexpr const char* CurrencyPath = "Info/Unlock/Currency";
    static constexpr const char* SuitNameLabelPath = "Info/Suit/Name";
    static constexpr const char* SuitSkinGridPath = "Info/Suit/SkinGrid";
    static constexpr const char* SuitSkinTemplatePath = "Info/Suit/SkinTemplate";
    static constexpr const char* SuitPropertyGridPath = "Info/Suit/PropertyGrid";
    static constexpr const char* UnlockBtnPath = "UnlockBtn";
    static constexpr const char* CloseBtnPath = "CloseBtn";
    static constexpr const char* PowerBtnPath = "PowerBtn";
    static constexpr const char* SuitBtnPath = "SuitBtn";
    static constexpr const char* SuitRedPointPath = "SuitBtn/RedPoint";

    // The unlock button's captions (group 20).
    static constexpr int TextGroup = 20;
    static constexpr const char* PutOnKey = "pet_skin_put_on";
    static constexpr const char* UnlockKey = "pet_skin_unlock";

    // Item slot members of a skin row beyond those the skin filling draws.
    static constexpr int MemberFrame = 2;
    static constexpr int MemberSelect = 6;
    static constexpr int MemberInUse = 14;
    static constexpr int MemberRedPoint = 15;
    // The initial skill kind the skill slot shows.
    static constexpr int ShownSkillType = 2;

    static constexpr int EventSkinsChanged = 5005;
    static constexpr int EventPreviewSkin = 5010;

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void OnRegisterEvent() override;
    void OnRemove() override {}

    void ReCreateSkinItemList();
    void AddSkinItem(std::int32_t id, bool locked, bool selected, bool inUse);
    void RefreshSkinItemSelectStatus(std::int32_t id);
    void RefreshSkin(std::int32_t id);
    void RefreshSkinSuit(std::int32_t suitId);
    void RefreshSkinUnlockCondtion(const ConfPetSkin* skin);
    void RefreshBtn();
    void RefreshSkill();

    void OnEventRefreshSkinItem(const ClientEvent& ev);
    void OnEventSuitSkinPress(const ClientEvent& ev);
    void OnCloseButtonClicked();
    void OnSkinItemClicked(UIItemNormalScr* row);
    void OnSuitSkinItemClicked(UIItemNormalScr* row);
    void OnUnLockButtonClicked();
    void OnPowerDescButtonClicked();
    void OnSuitButtonClicked();

    std::int32_t get_selectSkinId() const { return selectSkinId; }
    std::int32_t get_curSuitId() const { return curSuitId; }

private:
    void SetSuitRedPoint();

    std::int32_t selectSkinId = 0;
    std::int32_t curSuitId = 0;
    UIGrid* skinGrid = nullptr;
    UIItemNormalScr* skinTemplate = nullptr;
    ZtUIAvatar* avatar = nullptr;
    UILabel* nameLabel = nullptr;
    UILabel* descLabel = nullptr;
    UIGrid* propertyGrid = nullptr;
    PetPropertyTabItem* propertyTemplate = nullptr;
    UITable* table = nullptr;
    UIItemNormalScr* skillSlot = nullptr;
    engine::GameObject* unlockRoot = nullptr;
    UIGrid* costGrid = nullptr;
    UIItemNormalScr* costTemplate = nullptr;
    UICurrencyNode* currencyNode = nullptr;
    UILabel* suitNameLabel = nullptr;
    UIGrid* suitSkinGrid = nullptr;
    UIItemNormalScr* suitSkinTemplate = nullptr;
    UIGrid* suitPropertyGrid = nullptr;
    UIButton* unlockBtn = nullptr;
    engine::GameObject* suitRedPoint = nullptr;
};

}  // namespace zt
