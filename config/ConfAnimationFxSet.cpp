/*
 * Moves one animation effect row from wire fields into its members and prints it back as labelled
 * text, with the base class handling the numbers that have no case.
 */
#include "config/ConfAnimationFxSet.h"

namespace zt {

ZT_CONF_RECORD_CLASS(ConfAnimationFxSet, "ConfAnimationFxSet")

bool ConfAnimationFxSet::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadInt32(crossFadeTime_);
    case 12: return f.ReadInt32(stateType_);
    case 13: return f.ReadInt32(allowMoveType_);
    case 14: return f.AppendInt32s(effectIDList_);
    case 15: return f.AppendInt32s(audioIDList_);
    case 16: return f.AppendInt32s(specialEffectIDList_);
    // Tags 1 and 2 belong to PBIEntitySheet, so without this call the base's part of the row would
    // be lost.
    default: return Super::MergeField(f);
    }
}

void ConfAnimationFxSet::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Shared by the three id lists below, which keeps their elements printed alike.
    const auto number = [](std::int32_t e) { return std::to_string(e); };
    AppendField(out, "crossFadeTime", std::to_string(crossFadeTime_));
    AppendField(out, "stateType", std::to_string(stateType_));
    AppendField(out, "allow_move_type", std::to_string(allowMoveType_));
    AppendField(out, "effectID_list", list2string(effectIDList_, number));
    AppendField(out, "audioID_list", list2string(audioIDList_, number));
    AppendField(out, "specialEffectID_list", list2string(specialEffectIDList_, number));
}

}  // namespace zt
