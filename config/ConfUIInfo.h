#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/RecordBases.h"

// UI configuration: panel and layer rows.
namespace zt {

// How one panel behaves on its layer when it opens and closes.
class ConfUIPanelInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfUIPanelInfo, ConfRecord)
public:
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    std::int32_t layer() const { return layer_; }
    void set_layer(std::int32_t v) { layer_ = v; }
    bool auto_remove() const { return autoRemove_; }
    void set_auto_remove(bool v) { autoRemove_ = v; }
    bool use_loading() const { return useLoading_; }
    void set_use_loading(bool v) { useLoading_ = v; }
    float delete_time() const { return deleteTime_; }
    void set_delete_time(float v) { deleteTime_ = v; }
    bool is_mask() const { return isMask_; }
    void set_is_mask(bool v) { isMask_ = v; }
    bool showmain() const { return showMain_; }
    void set_showmain(bool v) { showMain_ = v; }
    const std::vector<std::string>& openplus() const { return openPlus_; }
    std::vector<std::string>* mutable_openplus() { return &openPlus_; }
    const std::vector<std::string>& openminus() const { return openMinus_; }
    std::vector<std::string>* mutable_openminus() { return &openMinus_; }
    const std::vector<std::string>& closeplus() const { return closePlus_; }
    std::vector<std::string>* mutable_closeplus() { return &closePlus_; }
    const std::vector<std::string>& closeminus() const { return closeMinus_; }
    std::vector<std::string>* mutable_closeminus() { return &closeMinus_; }
    bool canrollback() const { return canRollback_; }
    void set_canrollback(bool v) { canRollback_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string name_;
    std::int32_t layer_ = 0;
    bool autoRemove_ = false;
    bool useLoading_ = false;
    float deleteTime_ = 10.0f;
    bool isMask_ = false;
    bool showMain_ = false;
    std::vector<std::string> openPlus_;
    std::vector<std::string> openMinus_;
    std::vector<std::string> closePlus_;
    std::vector<std::string> closeMinus_;
    bool canRollback_ = false;
};

// The panel rows.
class ConfUIPanelInfoList : public ConfRecord {
    ZT_CONF_RECORD(ConfUIPanelInfoList, ConfRecord)
public:
    const std::vector<ConfUIPanelInfo>& panel_info() const { return panelInfo_; }
    std::vector<ConfUIPanelInfo>* mutable_panel_info() { return &panelInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfUIPanelInfo> panelInfo_;
};

// What opening or closing a panel of one layer does to other panels.
class ConfUILayerInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfUILayerInfo, ConfRecord)
public:
    std::int32_t layer_id() const { return layerId_; }
    void set_layer_id(std::int32_t v) { layerId_ = v; }
    std::int32_t panel_depth() const { return panelDepth_; }
    void set_panel_depth(std::int32_t v) { panelDepth_ = v; }
    const std::vector<std::string>& accompanying() const { return accompanying_; }
    std::vector<std::string>* mutable_accompanying() { return &accompanying_; }
    bool unexclusion() const { return unexclusion_; }
    void set_unexclusion(bool v) { unexclusion_ = v; }
    const std::vector<std::int32_t>& exclusion() const { return exclusion_; }
    std::vector<std::int32_t>* mutable_exclusion() { return &exclusion_; }
    const std::vector<std::string>& close_accompanying() const { return closeAccompanying_; }
    std::vector<std::string>* mutable_close_accompanying() { return &closeAccompanying_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t layerId_ = 0;
    std::int32_t panelDepth_ = 0;
    std::vector<std::string> accompanying_;
    bool unexclusion_ = false;
    std::vector<std::int32_t> exclusion_;
    std::vector<std::string> closeAccompanying_;
};

// The layer rows.
class ConfUILayerList : public ConfRecord {
    ZT_CONF_RECORD(ConfUILayerList, ConfRecord)
public:
    const std::vector<ConfUILayerInfo>& layer_info() const { return layerInfo_; }
    std::vector<ConfUILayerInfo>* mutable_layer_info() { return &layerInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfUILayerInfo> layerInfo_;
};

// The UI configuration entity.
class ConfUIInfo : public PBEntityXml {
    ZT_CONF_RECORD(ConfUIInfo, PBEntityXml)
public:
    float inspection_frequency() const { return inspectionFrequency_; }
    void set_inspection_frequency(float v) { inspectionFrequency_ = v; }
    const std::string& mask_panel() const { return maskPanel_; }
    void set_mask_panel(std::string v) { maskPanel_ = std::move(v); }
    // Null when the row carries none.
    const ConfUIPanelInfo* default_data() const { return defaultData_ ? &*defaultData_ : nullptr; }
    bool has_default_data() const { return defaultData_.has_value(); }
    ConfUIPanelInfo* mutable_default_data() {
        if (!defaultData_) defaultData_.emplace();
        return &*defaultData_;
    }
    // Null when the row carries none.
    const ConfUIPanelInfoList* panel_list() const { return panelList_ ? &*panelList_ : nullptr; }
    bool has_panel_list() const { return panelList_.has_value(); }
    ConfUIPanelInfoList* mutable_panel_list() {
        if (!panelList_) panelList_.emplace();
        return &*panelList_;
    }
    // Null when the row carries none.
    const ConfUILayerList* layer_list() const { return layerList_ ? &*layerList_ : nullptr; }
    bool has_layer_list() const { return layerList_.has_value(); }
    ConfUILayerList* mutable_layer_list() {
        if (!layerList_) layerList_.emplace();
        return &*layerList_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    float inspectionFrequency_ = 10.0f;
    std::string maskPanel_;
    std::optional<ConfUIPanelInfo> defaultData_;
    std::optional<ConfUIPanelInfoList> panelList_;
    std::optional<ConfUILayerList> layerList_;
};

}  // namespace zt
