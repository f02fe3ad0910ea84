/*
 * Holds one animation effect row as plain numbers and id lists. Decoding fills the members through
 * MergeField, readers use the const accessors, and AppendFields turns the same members into text.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/RecordBases.h"

// Animation effect sets.
namespace zt {

// Sheet row keyed by the animation effect set id (base PBIEntitySheet, tags 1-2 in the base).
class ConfAnimationFxSet : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfAnimationFxSet, PBIEntitySheet)
public:
    std::int32_t crossfadetime() const { return crossFadeTime_; }
    void set_crossfadetime(std::int32_t v) { crossFadeTime_ = v; }
    std::int32_t statetype() const { return stateType_; }
    void set_statetype(std::int32_t v) { stateType_ = v; }
    std::int32_t allow_move_type() const { return allowMoveType_; }
    void set_allow_move_type(std::int32_t v) { allowMoveType_ = v; }
    const std::vector<std::int32_t>& effectid_list() const { return effectIDList_; }
    // Gives out the row's own vector, so edits change the row at once and the pointer must not
    // outlive it. The other two mutable accessors work the same way.
    std::vector<std::int32_t>* mutable_effectid_list() { return &effectIDList_; }
    const std::vector<std::int32_t>& audioid_list() const { return audioIDList_; }
    std::vector<std::int32_t>* mutable_audioid_list() { return &audioIDList_; }
    const std::vector<std::int32_t>& specialeffectid_list() const { return specialEffectIDList_; }
    std::vector<std::int32_t>* mutable_specialeffectid_list() { return &specialEffectIDList_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // These start at 0, so a row whose data lacks the field reads the same as one that stores 0.
    std::int32_t crossFadeTime_ = 0;
    std::int32_t stateType_ = 0;
    std::int32_t allowMoveType_ = 0;
    std::vector<std::int32_t> effectIDList_;
    std::vector<std::int32_t> audioIDList_;
    std::vector<std::int32_t> specialEffectIDList_;
};

}  // namespace zt
