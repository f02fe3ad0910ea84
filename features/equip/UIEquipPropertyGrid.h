#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}  // namespace google::protobuf

namespace zt {

class ConfEquipBaseProperty;
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;
namespace pb {
class PBBasicProperty;
class PBRefineAttr;
class PBSlotEngraveAttr;
}  // namespace pb

using EngraveAttrList = google::protobuf::RepeatedPtrField<pb::PBSlotEngraveAttr>;

// One attribute row of an equipment attribute grid. Parts: "Value" (the
// group shown with an attribute) with "Value/Name" and "Value/Num", "Empty"
// (shown without one), "Bg" (shown for a multiplied attribute; its sprite is
// an engrave row's background), "Tag", "Progress" (a bar) with its
// "Progress/Fill" sprite, "Hint", and "Path" (the sprite an engrave effect
// flies along).
class UIEquipPropertyInfo : public engine::MonoBehaviour {
public:
    static constexpr const char* MultiTagKey = "equip_prop_multi_tag";
    static constexpr const char* PlainFillSprite = "equip_prop_fill";
    static constexpr const char* MultiFillSprite = "equip_prop_fill_multi";
    static constexpr const char* EmptyEngraveKey = "equip_engrave_empty_place";
    static constexpr const char* HighlightBg = "equip_engrave_bg_highlight";
    static constexpr const char* CurrentMatchingBg = "equip_engrave_bg_current_match";
    static constexpr const char* CurrentBg = "equip_engrave_bg_current";
    static constexpr const char* CandidateBg = "equip_engrave_bg_candidate";
    static constexpr const char* PathName = "Path";

    void Awake() override;
    // A stamp or refine attribute shown with its multiplier (1: plain).
    void SetStampData(const pb::PBBasicProperty* attr, std::int32_t multiplier);
    // The value's progress toward its highest roll; full when that is 0.
    void SetProgress(const pb::PBRefineAttr* refineAttr);
    // One engrave place: the current engraving, or a candidate marked when
    // it differs from what the place holds now.
    void SetEngraveData(const pb::PBSlotEngraveAttr* attr, bool changed, bool isCurrent);
    // One attribute of an advance stage.
    void SetAdvanceData(const ConfEquipBaseProperty* property);
    static const char* GetSpecialBg(bool changed, bool isCurrent, bool matching);
    // The ends of the row's path sprite in the space above its great-grandparent.
    void GetTweenPosition(engine::Vector3& from, engine::Vector3& to) const;

    UILabel* nameLabel() const { return name_; }
    UILabel* valueLabel() const { return value_; }
    UILabel* tagLabel() const { return tag_; }
    UIProgressBar* progress() const { return progress_; }
    UISprite* fill() const { return fill_; }
    engine::GameObject* background() const { return bg_; }
    UILabel* hintLabel() const { return hint_; }
    engine::GameObject* valueGroup() const { return valueGroup_; }
    engine::GameObject* emptyGroup() const { return emptyGroup_; }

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
    // rowCount engrave places; row i shows the entry at place i. A candidate
    // list (isCurrent false) is compared with the current one at each place.
    void SetEngraveData(const EngraveAttrList* attrs, const EngraveAttrList* compareAttrs, std::int32_t rowCount,
                        bool isCurrent);
    // Leaves the outputs alone for a row that does not exist.
    void GetEngraveParticleTweenPosition(std::int32_t index, engine::Vector3& from, engine::Vector3& to) const;
    void SetAdvancePropertyList(const std::vector<ConfEquipBaseProperty>* properties);

    void Awake() override;
    const std::vector<UIEquipPropertyInfo*>& rows() const { return rows_; }

private:
    std::vector<UIEquipPropertyInfo*> rows_;
    UIEquipPropertyInfo* template_ = nullptr;
    UIGrid* grid_ = nullptr;
};

// An empty component of the attribute panels' prefabs.
class UIEquipPropertyPanel : public engine::MonoBehaviour {
public:
    void Start() override {}
    void Update() override {}
};

}  // namespace zt
