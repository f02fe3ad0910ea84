/*
 * Fills a panel row one wire field at a time and prints it back as labelled text. MergeField
 * handles numbers 11 to 21 and hands the rest to the base, while AppendFields prints the base
 * fields first and then its own in the same number order.
 */
#include "config/ConfPanelInfo.h"

namespace zt::ConfRuntime {

ZT_CONF_RECORD_CLASS(ConfPanelInfo, "ConfRuntime.ConfPanelInfo")

bool ConfPanelInfo::MergeField(const WireField& f) {
    // A number that comes twice is read into the same member again. The bool from the reader or
    // from the base goes back to the caller unchanged.
    switch (f.number) {
    case 11: return f.ReadInt32(layer_);
    case 12: return f.ReadBool(isMask_);
    case 13: return f.ReadBool(isMaskClose_);
    case 14: return f.ReadBool(isBasePanel_);
    case 15: return f.ReadInt32(closeTime_);
    case 16: return f.ReadBool(isRollback_);
    case 17: return f.ReadBool(isHide_);
    case 18: return f.ReadInt32(escState_);
    case 19: return f.ReadBool(isUseLoading_);
    case 20: return f.ReadBool(isAutoRemove_);
    case 21: return f.ReadBool(isHud_);
    default: return Super::MergeField(f);
    }
}

void ConfPanelInfo::AppendFields(std::string& out) const {
    // std::to_string would turn a bool into 1 or 0, so this gives the words true and false
    // instead.
    auto flag = [](bool v) { return v ? "true" : "false"; };
    Super::AppendFields(out);
    AppendField(out, "layer", std::to_string(layer_));
    AppendField(out, "is_mask", flag(isMask_));
    AppendField(out, "is_mask_close", flag(isMaskClose_));
    AppendField(out, "is_base_panel", flag(isBasePanel_));
    AppendField(out, "close_time", std::to_string(closeTime_));
    AppendField(out, "is_rollback", flag(isRollback_));
    AppendField(out, "is_hide", flag(isHide_));
    AppendField(out, "esc_state", std::to_string(escState_));
    AppendField(out, "is_use_loading", flag(isUseLoading_));
    AppendField(out, "is_auto_remove", flag(isAutoRemove_));
    AppendField(out, "is_hud", flag(isHud_));
}

}  // namespace zt::ConfRuntime
