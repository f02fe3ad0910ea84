#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIGrid;
class UILabel;
class UITable;

// One bonus row of the skin power window: a property's name and total.
class UIPetSkinAddPowerItem : public engine::MonoBehaviour {
public:
    static constexpr const char* NameLabelPath = "Name";
    static constexpr const char* ValueLabelPath = "Value";

    void Awake() override { Initialization(); }
    void Initialization();
    // `type` is an EPropertyType.
    void RefreshUI(std::int32_t type, std::int32_t value);

private:
    UILabel* nameLabel = nullptr;
    UILabel* valueLabel = nullptr;
};

// A pop-up summing what the pet's skins and suits add: the skins' power,
// the unlocked skins' bonuses and the active suits' bonuses, each section
// with its owned-of-total count. It shows the state of the moment it opens.
class UIPetSkinAddPowerPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIPetSkinAddPowerPanel";
    static constexpr const char* RowTemplatePath = "RowTemplate";
    static constexpr const char* PowerLabelPath = "Table/Power";
    static constexpr const char* SkinCountPath = "Table/SkinCount";
    static constexpr const char* SkinGridPath = "Table/SkinGrid";
    static constexpr const char* SuitCountPath = "Table/SuitCount";
    static constexpr const char* SuitGridPath = "Table/SuitGrid";
    static constexpr const char* BackgroundPath = "Bg";
    static constexpr const char* TablePath = "Table";
    // The owned count, then the total.
    static constexpr const char* CountFormat = "{0}/{1}";

    void OnStart() override { Initialization(); }
    void OnShow() override { RefreshUI(); }

    void Initialization();
    void RefreshUI();
    void RefreshSkinAttr();
    void RefreshSuitAttr();
    void OnBgClicked();

private:
    UIPetSkinAddPowerItem* rowTemplate = nullptr;
    UILabel* powerLabel = nullptr;
    UILabel* skinCountLabel = nullptr;
    UIGrid* skinGrid = nullptr;
    UILabel* suitCountLabel = nullptr;
    UIGrid* suitGrid = nullptr;
    UITable* table = nullptr;
};

}  // namespace zt
