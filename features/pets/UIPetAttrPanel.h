/*
 * Declares a pet attribute panel and the fixed names it depends on: child paths, sprite names,
 * text keys and event numbers. The handlers and refresh methods share the widget pointers at the
 * bottom, which start out null, so code that runs before they are bound has to test them. Each
 * show goes through RefreshUI, while OnStart, OnRegisterEvent and Update are the other entry
 * points from the base class.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class PetPropertyTabItem;
class UIGrid;
class UIItemNormalScr;
class UILabel;
class UIProgressBar;
class UITable;

// The property tab's right half: the pet's level and experience, its
// configured properties in three grids with a tip on press, and its ten
// skill slots; tapping an empty unlocked slot asks for the skill tab.
class UIPetAttrPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIPetAttrPanel";
    static constexpr int SlotCount = 10;
    static constexpr int EventSkillSlotChosen = 5011;
    static constexpr int HelpRule = 11;
    static constexpr int ExpUseFlag = 1;
    static constexpr float TipOffsetX = 380.0f;
    static constexpr int TextGroup = 20;
    static constexpr const char* UnlockTextKey = "pet_attr_slot_unlock";
    // Beside the pair keys in the second grid.
    static constexpr const char* SecondGridKey = "PROPERTY_MAX_HP";
    static constexpr const char* ActiveSkillSprite = "pet_skill_mark_active";
    static constexpr const char* PassiveSkillSprite = "pet_skill_mark_passive";
    static constexpr const char* PassiveSlotSprite = "pet_slot_mark_passive";
    static constexpr const char* OtherSlotSprite = "pet_slot_mark_active";

    static constexpr const char* AttrRootPath = "Attr";
    static constexpr const char* LevelLabelPath = "Attr/Level";
    static constexpr const char* ExpLabelPath = "Attr/Exp";
    static constexpr const char* ExpBarPath = "Attr/ExpBar";
    static constexpr const char* ExpButtonPath = "Attr/ExpBtn";
    static constexpr const char* TablePath = "Attr/Table";
    // The three grids are children of the table, so a change of row count in one shifts the grids
    // laid out after it once the table is repositioned.
    static constexpr const char* FirstGridPath = "Attr/Table/Grid1";
    static constexpr const char* SecondGridPath = "Attr/Table/Grid2";
    static constexpr const char* ThirdGridPath = "Attr/Table/Grid3";
    // Sits beside the table rather than under it, so the table does not lay it out as one of its
    // own children.
    static constexpr const char* RowTemplatePath = "Attr/RowTemplate";
    static constexpr const char* TipLabelPath = "Attr/TipBox/Tip";
    static constexpr const char* HelpButtonPath = "HelpBtn";
    static constexpr const char* SkillGridPath = "Skills";
    static constexpr const char* SkillTemplatePath = "SkillTemplate";

    void OnStart() override;
    void OnShow() override { RefreshUI(); }
    void OnRegisterEvent() override;
    void Update() override;

    void InitAttrPanel();
    void InitSkillList();
    void InitProps();
    void RefreshUI();
    void FlushExpLevel();
    void RefreshLvExpUI();
    void RefreshBasePropertyUI();
    void RefreshSkillUI();
    void OnPropertyPressed(engine::GameObject* row, bool pressed);
    void OnExpItemClick();
    void OnClickSkillItem(engine::GameObject* slot);
    void OnHelpClick();

    PetPropertyTabItem* GetRow(std::size_t index) const;
    UIGrid* GetGrid(int which) const;
    UIItemNormalScr* GetSlot(int slot) const;
    engine::GameObject* get_tipBox() const { return tipBox; }

private:
    // Plain pointers that the class does not delete: it declares no destructor.
    UILabel* levelLabel = nullptr;
    UILabel* expLabel = nullptr;
    UIProgressBar* expBar = nullptr;
    UITable* table = nullptr;
    // Holds one entry per grid path above, valid indices 0 to 2; another grid needs a path and a
    // larger array.
    UIGrid* grids[3] = {nullptr, nullptr, nullptr};
    PetPropertyTabItem* rowTemplate = nullptr;
    UILabel* tipLabel = nullptr;
    engine::GameObject* tipBox = nullptr;
    UIGrid* skillGrid = nullptr;
    // Empty optional until a list is assigned, which differs from an assigned list with no rows;
    // test it before indexing.
    std::optional<std::vector<PetPropertyTabItem*>> propertyItems;
    bool needReposition = false;
};

}  // namespace zt
