#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

namespace zt {

class Pet;
class PetPropertyTabItem;
class PetPropertyZizhiTemplate;
class UIGrid;
class UIItemNormalScr;
class UILabel;
class UIProgressBar;
class UITab;
class UITable;
class ZtUIAvatar;

// The pet page's header: power, coloured name and skin.
class UIplayerinfo_petInfo : public engine::MonoBehaviour {
public:
    void Initialization();
    void Flush();

private:
    UILabel* power_ = nullptr;
    UILabel* name_ = nullptr;
    UILabel* skin_ = nullptr;
};

// The attribute view (level, experience, the configured properties and ten
// skill slots) and the talent view (the aptitudes as bars), under two tabs.
class UIplayerinfo_petAttribute : public engine::MonoBehaviour {
public:
    static constexpr int SkillSlotCount = 10;
    static constexpr int GrowthAptitude = 188;
    static constexpr int EventSkillSlotClicked = 5011;
    static constexpr const char* PropertyTipPanelName = "UIPetPropertyTipsPanel";
    static constexpr const char* LevelFormat = "Lv.{0}";
    static constexpr const char* CountFormat = "{0}/{1}";
    static constexpr const char* SecondGridKey = "PROPERTY_POWER";
    static constexpr const char* PassiveSlotSprite = "pet_skill_slot_passive";
    static constexpr const char* OtherSlotSprite = "pet_skill_slot_active";

    void Initialization();
    void Update() override;
    void Flush();
    void FlushAttribute();
    void FlushSkill();
    void FlushTalent();
    void ClickAttributeTab() { FlushAttribute(); }
    void ClickTalentTab() { FlushTalent(); }
    void OnPropertyPressed(engine::GameObject* object, bool pressed);
    void OnClickSkillItem(engine::GameObject* object);

    // The aptitude bar's value of a stored aptitude: tenths, and the growth
    // aptitude in ten-thousandths of that, to 3 places.
    static float AptitudeValue(int type, std::int32_t stored);

    UIGrid* skillGrid() const { return skillGrid_; }
    UIGrid* aptitudeGrid() const { return aptitudeGrid_; }
    const std::map<int, PetPropertyZizhiTemplate*>& aptitudeRows() const { return aptitudeRows_; }
    const std::vector<PetPropertyTabItem*>& propertyRows() const { return propertyRows_; }

private:
    void InitProps();
    void InitSkillList();
    void RebuildAptitudes();
    UIItemNormalScr* SkillWidget(int index) const;

    engine::GameObject* attributePage_ = nullptr;
    engine::GameObject* talentPage_ = nullptr;
    UITab* attributeTab_ = nullptr;
    UITab* talentTab_ = nullptr;
    UILabel* level_ = nullptr;
    UILabel* exp_ = nullptr;
    UIProgressBar* expBar_ = nullptr;
    PetPropertyTabItem* rowTemplate_ = nullptr;
    UITable* table_ = nullptr;
    UIGrid* grids_[3] = {nullptr, nullptr, nullptr};
    std::vector<PetPropertyTabItem*> propertyRows_;
    bool propsBuilt_ = false;
    UILabel* talent_ = nullptr;
    PetPropertyZizhiTemplate* aptitudeTemplate_ = nullptr;
    UIGrid* aptitudeGrid_ = nullptr;
    std::map<int, PetPropertyZizhiTemplate*> aptitudeRows_;
    UIItemNormalScr* skillTemplate_ = nullptr;
    UIGrid* skillGrid_ = nullptr;
    Pet* pet_ = nullptr;
    bool tableDirty_ = false;
    // Frames until the aptitude grid is laid out again; 0 when none is due.
    int aptitudeRelayoutIn_ = 0;
};

// The skin view: the skins of the current skin's suit and a model; a click
// shows another skin of the suit without changing the pet's own.
class UIplayerinfo_petSkin : public engine::MonoBehaviour {
public:
    void Initialization();
    void Flush();
    void FlushAvatar(std::int32_t id);
    void FlushSkinItemSelectStatus(std::int32_t id);
    void OnSuitSkinItemClicked(engine::GameObject* object);

    UIGrid* grid() const { return grid_; }
    ZtUIAvatar* avatar() const { return avatar_; }

private:
    UILabel* count_ = nullptr;
    UIGrid* grid_ = nullptr;
    engine::GameObject* template_ = nullptr;
    ZtUIAvatar* avatar_ = nullptr;
};

// The pet page of the player info window: the viewed player's pet, as the
// player info answer brought it. Nothing can be changed here.
class UIplayerinfo_pet : public engine::MonoBehaviour {
public:
    void Initialization();
    void Init();
    void RegisterEvent() {}
    void UnRegisterEvent() {}

    UIplayerinfo_petInfo* info() const { return info_; }
    UIplayerinfo_petAttribute* attribute() const { return attribute_; }
    UIplayerinfo_petSkin* skin() const { return skin_; }

private:
    UIplayerinfo_petInfo* info_ = nullptr;
    UIplayerinfo_petAttribute* attribute_ = nullptr;
    UIplayerinfo_petSkin* skin_ = nullptr;
};

}  // namespace zt
