#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/RecordBases.h"

// Device, hardware, graphics quality and text style records.
namespace zt {

// Nested row (element of field DeviceLst of ConfDeviceInfoConfig); no feature reads its fields.
class ConfDeviceInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfDeviceInfo, ConfRecord)
public:
    const std::string& devicename() const { return deviceName_; }
    void set_devicename(std::string v) { deviceName_ = std::move(v); }
    std::int32_t quality() const { return quality_; }
    void set_quality(std::int32_t v) { quality_ = v; }
    std::int32_t maxresolution() const { return maxResolution_; }
    void set_maxresolution(std::int32_t v) { maxResolution_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string deviceName_;
    std::int32_t quality_ = 0;
    std::int32_t maxResolution_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfDeviceInfoConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfDeviceInfoConfig, PBEntityXml)
public:
    const std::vector<ConfDeviceInfo>& devicelst() const { return deviceLst_; }
    std::vector<ConfDeviceInfo>* mutable_devicelst() { return &deviceLst_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfDeviceInfo> deviceLst_;
};

// Nested row (element of field CPUHardWare of ConfHardWareConfig).
class ConfCPUHardWare : public ConfRecord {
    ZT_CONF_RECORD(ConfCPUHardWare, ConfRecord)
public:
    const std::string& cpu_name() const { return cpuName_; }
    void set_cpu_name(std::string v) { cpuName_ = std::move(v); }
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    const std::string& adjust() const { return adjust_; }
    void set_adjust(std::string v) { adjust_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string cpuName_;
    std::int32_t level_ = 0;
    std::string adjust_;
};

// Nested row (element of field GPUHardWare of ConfHardWareConfig).
class ConfGPUHardWare : public ConfRecord {
    ZT_CONF_RECORD(ConfGPUHardWare, ConfRecord)
public:
    const std::string& gpu_name() const { return gpuName_; }
    void set_gpu_name(std::string v) { gpuName_ = std::move(v); }
    std::int32_t quality() const { return quality_; }
    void set_quality(std::int32_t v) { quality_ = v; }
    bool change_resolution() const { return changeResolution_; }
    void set_change_resolution(bool v) { changeResolution_ = v; }
    std::int32_t max_resolution() const { return maxResolution_; }
    void set_max_resolution(std::int32_t v) { maxResolution_ = v; }
    const std::string& adjust() const { return adjust_; }
    void set_adjust(std::string v) { adjust_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string gpuName_;
    std::int32_t quality_ = 0;
    bool changeResolution_ = false;
    std::int32_t maxResolution_ = 0;
    std::string adjust_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfHardWareConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfHardWareConfig, PBEntityXml)
public:
    const std::vector<ConfCPUHardWare>& cpuhardware() const { return cPUHardWare_; }
    std::vector<ConfCPUHardWare>* mutable_cpuhardware() { return &cPUHardWare_; }
    const std::vector<ConfGPUHardWare>& gpuhardware() const { return gPUHardWare_; }
    std::vector<ConfGPUHardWare>* mutable_gpuhardware() { return &gPUHardWare_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfCPUHardWare> cPUHardWare_;
    std::vector<ConfGPUHardWare> gPUHardWare_;
};

// Nested row (held by field fore of ConfStyleInfo).
class ConfFore : public ConfRecord {
    ZT_CONF_RECORD(ConfFore, ConfRecord)
public:
    const std::string& font() const { return font_; }
    void set_font(std::string v) { font_ = std::move(v); }
    std::int32_t underline() const { return underLine_; }
    void set_underline(std::int32_t v) { underLine_ = v; }
    const std::string& color() const { return color_; }
    void set_color(std::string v) { color_ = std::move(v); }
    const std::string& upcolor() const { return upColor_; }
    void set_upcolor(std::string v) { upColor_ = std::move(v); }
    const std::string& downcolor() const { return downColor_; }
    void set_downcolor(std::string v) { downColor_ = std::move(v); }
    std::int32_t size() const { return size_; }
    void set_size(std::int32_t v) { size_ = v; }
    const std::string& outlinecolor() const { return outLineColor_; }
    void set_outlinecolor(std::string v) { outLineColor_ = std::move(v); }
    std::int32_t outlinewidth() const { return outLineWidth_; }
    void set_outlinewidth(std::int32_t v) { outLineWidth_ = v; }
    const std::string& truecolorfont() const { return trueColorFont_; }
    void set_truecolorfont(std::string v) { trueColorFont_ = std::move(v); }
    std::int32_t bold() const { return bold_; }
    void set_bold(std::int32_t v) { bold_ = v; }
    std::int32_t italic() const { return italic_; }
    void set_italic(std::int32_t v) { italic_ = v; }
    std::int32_t strike() const { return strike_; }
    void set_strike(std::int32_t v) { strike_ = v; }
    std::int32_t sub() const { return sub_; }
    void set_sub(std::int32_t v) { sub_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string font_;
    std::int32_t underLine_ = 0;
    std::string color_;
    std::string upColor_;
    std::string downColor_;
    std::int32_t size_ = 0;
    std::string outLineColor_;
    std::int32_t outLineWidth_ = 0;
    std::string trueColorFont_;
    std::int32_t bold_ = 0;
    std::int32_t italic_ = 0;
    std::int32_t strike_ = 0;
    std::int32_t sub_ = 0;
};

}  // namespace zt
