#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"

namespace zt {

class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;
namespace pb {
class PBBasicProperty;
class PBRefineAttr;
}  // namespace pb

// One attribute row of an equipment attribute grid. Parts: "Value" (the
// group shown with an attribute) with "Value/Name" and "Value/Num", "Empty"
// (shown without one), "Bg" (shown for a multiplied attribute), "Tag",
// "Progress" (a bar) with its "Progress/Fill" sprite, and "Hint".
class UIEquipPropertyInfo : public engine::MonoBehaviour {
public:
    static constexpr const char* MultiTagKey = "equip_prop_multi_tag";
    static constexpr const char* PlainFillSprite = "equip_prop_fill";
    static constexpr const char* MultiFillSprite = "equip_prop_fill_multi";

    void Awake() override;
    // A stamp or refine attribute shown with its multiplier (1: plain).
    void SetStampData(const pb::PBBasicProperty* attr, std::int32_t multiplier);
    // The value's progress toward its highest roll; full when that is 0.
    void SetProgress(const pb::PBRefineAttr* refineAttr);

    UILabel* nameLabel() const { return name_; }
    UILabel* valueLabel() const { return value_; }
    UILabel* tagLabel() const { return tag_; }
    UIProgressBar* progress() const { return progress_; }
    UISprite* fill() const { return fill_; }
    engine::GameObject* background() const { return bg_; }

private:
    engine::GameObject* valueGroup_ = nullptr;
    engine::GameObject* emptyGroup_ = nullptr;
    engine::GameObject* bg_ = nullptr;
    UILabel* tag_ = nullptr;
    UILabel* name_ = nullptr;
    UILabel* value_ = nullptr;
    UILabel* hint_ = nullptr;
    UIProgressBar* progress_ = nullptr;
    UISprite* fill_ = nullptr;
};

// A grid of attribute rows made from the row template child "Template" of
// the grid's object (which also carries the UIGrid); rows are reused from
// one fill to the next.
class UIEquipPropertyGrid : public engine::MonoBehaviour {
public:
    // Mode 0 for a stamp result, mode 2 for a refine result (which also shows
    // each value's progress). Bit i of the mask multiplies attribute i by the
    // promotion's multi value; extra properties follow the refine attributes.
    void SetStampRefineData(std::int32_t multipliedMask, const std::vector<const pb::PBRefineAttr*>* refineAttrs,
                            std::int32_t mode, const std::vector<const pb::PBBasicProperty*>* extraProps);

    void Awake() override;
    const std::vector<UIEquipPropertyInfo*>& rows() const { return rows_; }

private:
    std::vector<UIEquipPropertyInfo*> rows_;
    UIEquipPropertyInfo* template_ = nullptr;
    UIGrid* grid_ = nullptr;
};

}  // namespace zt
