#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/items/PackItem.h"
#include "features/equip/UIEquipPromotePanelBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"

namespace zt {

class EquipItem;
class ClientEvent;
class NewUIRichLabel;
class UIButton;
class UIEquipPropertyGrid;
class UIItemNormalScr;
class UILabel;
class UIParticleController;
class UISprite;
namespace pb {
class PBRefineAttr;
}

// Grades of a stamp or refine result; their names key the grade texts.
enum EStampQuality : std::int32_t { STAMP_QUALITY_LOW = 0, STAMP_QUALITY_MIDDLE = 1, STAMP_QUALITY_HIGH = 2 };

// The refine tab of the promotion window: the selected piece's saved and
// pending refine lists with their powers, the stamp counts and grade, the
// cost of one roll, and the refine, save, re-stamp, go-to-stamping and
// compare buttons. Children: "Empty" and "Item"; under "Item": "Name",
// "EquipSlot", "StampInfo", "StampHint" (with "GoStampBtn") and "Refine"
// with "RefineCount", "Quality", "CostSlot", "Cost" (rich label), the sides
// "Current" and "Pending" (each "Empty", "Content", "Power", "Extra",
// "Arrow", "Grid"), "RefineGroup/RefineBtn", "ReRefineGroup" with "SaveBtn",
// "ReRefineBtn" (its "Label") and "ReStampBtn", "CompareBtn" with "Better",
// "Effect" and "RuleBtn".
class UIRefinePanel : public UIEquipPromotePanelBase {
public:
    static constexpr float EffectSeconds = 0.4f;
    static constexpr const char* StampInfoKey = "equip_refine_stamp_info";
    static constexpr const char* RefineCountKey = "equip_refine_count";
    static constexpr const char* ReRefineKey = "equip_refine_again";
    static constexpr const char* FirstRefineKey = "equip_refine_first";
    static constexpr const char* DefaultColor = "[ffffff]";
    static constexpr const char* HighlightOpen = "[ffd800]";
    static constexpr const char* HighlightClose = "[-]";
    static constexpr std::int32_t NotStampableCode = -50903;
    static constexpr std::int32_t NoStampCostCode = -50904;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Show() override;
    // The refine answer's effect; the tab shows again when it ends.
    void PlayParticle(std::int32_t row) override;
    // The cost of one roll again, after the bag changed (`event`, null when
    // the window itself asks).
    void FlushCostItem(const ClientEvent* event = nullptr) override;

    static std::string GetStampInfo(const EquipItem* row);
    static void SetPropertiesInfo(engine::GameObject* emptyObject, engine::GameObject* contentObject,
                                  UILabel* powerLabel, UISprite* arrow, UIEquipPropertyGrid* grid,
                                  const std::vector<const pb::PBRefineAttr*>* attrs, std::int32_t multiBits,
                                  std::int32_t shownPower, std::int32_t basePower, std::int32_t newPower);
    static void SetQuality(UISprite* sprite, std::int32_t level, std::int32_t itemClass, std::int32_t multiBits,
                           std::int32_t count);
    std::string GetStampQuality() const;
    static const char* QualityName(std::int32_t quality);

    void OnItemClick();
    void OnShowStampPanel();
    void OnReStampBtn();
    void OnRefineBtn();
    void OnReRefineBtn();
    void OnSaveRefineBtn();
    void OnCompareEquip();
    void OnIntroductionBtnClick();

    bool isPlaying = false;
    std::int32_t equipSlot = 11;
    const PackItemPtr& selectedItem() const { return selectedItem_; }

private:
    struct Side {
        engine::GameObject* empty = nullptr;
        engine::GameObject* content = nullptr;
        UILabel* power = nullptr;
        UILabel* extra = nullptr;
        UISprite* arrow = nullptr;
        UIEquipPropertyGrid* grid = nullptr;
    };
    void BindSide(Side& side, const char* path);
    void StopPlaying();
    bool RollAffordable() const;
    engine::IEnumerator ShowAfterEffect();

    PackItemPtr selectedItem_;
    engine::GameObject* emptyRoot_ = nullptr;
    engine::GameObject* itemRoot_ = nullptr;
    engine::GameObject* stampHintRoot_ = nullptr;
    engine::GameObject* refineRoot_ = nullptr;
    UILabel* nameLabel_ = nullptr;
    UIItemNormalScr* equipIcon_ = nullptr;
    UILabel* stampInfoLabel_ = nullptr;
    UILabel* refineCountLabel_ = nullptr;
    UISprite* qualitySprite_ = nullptr;
    UIItemNormalScr* costItem_ = nullptr;
    NewUIRichLabel* costLabel_ = nullptr;
    Side current_, pending_;
    engine::GameObject* refineGroup_ = nullptr;
    engine::GameObject* reRefineGroup_ = nullptr;
    UILabel* reRefineLabel_ = nullptr;
    UIButton* saveButton_ = nullptr;
    engine::GameObject* compareButton_ = nullptr;
    engine::GameObject* betterMark_ = nullptr;
    UIParticleController* refineEffect_ = nullptr;
};

}  // namespace zt
