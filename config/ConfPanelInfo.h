/*
 * Declares the typed row that holds one panel's settings as plain integers and booleans, each with
 * a getter and a setter that stores its argument as given. Loading and printing go through the two
 * protected overrides, which reach the private members directly.
 */
#pragma once

#include <cstdint>

#include "config/RecordBases.h"

namespace zt::ConfRuntime {

// Behaviour flags of one interface panel, keyed by the panel's name.
class ConfPanelInfo : public PBSEntitySheet {
    ZT_CONF_RECORD(ConfPanelInfo, PBSEntitySheet)
public:
    std::int32_t layer() const { return layer_; }
    bool is_mask() const { return isMask_; }
    bool is_mask_close() const { return isMaskClose_; }
    bool is_base_panel() const { return isBasePanel_; }
    std::int32_t close_time() const { return closeTime_; }
    bool is_rollback() const { return isRollback_; }
    bool is_hide() const { return isHide_; }
    std::int32_t esc_state() const { return escState_; }
    bool is_use_loading() const { return isUseLoading_; }
    bool is_auto_remove() const { return isAutoRemove_; }
    bool is_hud() const { return isHud_; }
    void set_layer(std::int32_t v) { layer_ = v; }
    void set_is_mask(bool v) { isMask_ = v; }
    void set_is_mask_close(bool v) { isMaskClose_ = v; }
    void set_is_base_panel(bool v) { isBasePanel_ = v; }
    void set_close_time(std::int32_t v) { closeTime_ = v; }
    void set_is_rollback(bool v) { isRollback_ = v; }
    void set_is_hide(bool v) { isHide_ = v; }
    void set_esc_state(std::int32_t v) { escState_ = v; }
    void set_is_use_loading(bool v) { isUseLoading_ = v; }
    void set_is_auto_remove(bool v) { isAutoRemove_ = v; }
    void set_is_hud(bool v) { isHud_ = v; }

protected:
    // A new field needs a case here and a line in AppendFields; without them it goes to the base
    // or is absent from the dump.
    bool MergeField(const WireField& field) override;
    void AppendFields(std::string& out) const override;

private:
    // Members are grouped by type here, not by wire number: layer_ is 11, closeTime_ 15 and
    // escState_ 18. In a fresh record a field left out of the row reads the same as a stored 0.
    std::int32_t layer_ = 0, closeTime_ = 0, escState_ = 0;
    bool isMask_ = false, isMaskClose_ = false, isBasePanel_ = false, isRollback_ = false, isHide_ = false,
         isUseLoading_ = false, isAutoRemove_ = false, isHud_ = false;
};

}  // namespace zt::ConfRuntime
