#include "config/ConfDeviceInfoConfig.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfDeviceInfo, "ConfDeviceInfo")

bool ConfDeviceInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(deviceName_);
    case 2: return f.ReadInt32(quality_);
    case 3: return f.ReadInt32(maxResolution_);
    default: return Super::MergeField(f);
    }
}

void ConfDeviceInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "DeviceName", deviceName_);
    AppendField(out, "Quality", std::to_string(quality_));
    AppendField(out, "MaxResolution", std::to_string(maxResolution_));
}

ZT_CONF_RECORD_CLASS(ConfDeviceInfoConfig, "ConfDeviceInfoConfig", &ConfDeviceInfo::StaticClass())

bool ConfDeviceInfoConfig::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(deviceLst_);
    default: return Super::MergeField(f);
    }
}

void ConfDeviceInfoConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "DeviceLst", list2string(deviceLst_, [](const ConfDeviceInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfCPUHardWare, "ConfCPUHardWare")

bool ConfCPUHardWare::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(cpuName_);
    case 2: return f.ReadInt32(level_);
    case 3: return f.ReadString(adjust_);
    default: return Super::MergeField(f);
    }
}

void ConfCPUHardWare::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "cpu_name", cpuName_);
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "adjust", adjust_);
}

ZT_CONF_RECORD_CLASS(ConfGPUHardWare, "ConfGPUHardWare")

bool ConfGPUHardWare::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(gpuName_);
    case 2: return f.ReadInt32(quality_);
    case 3: return f.ReadBool(changeResolution_);
    case 4: return f.ReadInt32(maxResolution_);
    case 5: return f.ReadString(adjust_);
    default: return Super::MergeField(f);
    }
}

void ConfGPUHardWare::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "gpu_name", gpuName_);
    AppendField(out, "quality", std::to_string(quality_));
    AppendField(out, "change_resolution", changeResolution_ ? "true" : "false");
    AppendField(out, "max_resolution", std::to_string(maxResolution_));
    AppendField(out, "adjust", adjust_);
}

ZT_CONF_RECORD_CLASS(ConfHardWareConfig, "ConfHardWareConfig", &ConfCPUHardWare::StaticClass(), &ConfGPUHardWare::StaticClass())

bool ConfHardWareConfig::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(cPUHardWare_);
    case 12: return f.AppendMessage(gPUHardWare_);
    default: return Super::MergeField(f);
    }
}

void ConfHardWareConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "CPUHardWare", list2string(cPUHardWare_, [](const ConfCPUHardWare& e) { return e.ToString(); }));
    AppendField(out, "GPUHardWare", list2string(gPUHardWare_, [](const ConfGPUHardWare& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfFore, "ConfFore")

bool ConfFore::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(font_);
    case 2: return f.ReadInt32(underLine_);
    case 3: return f.ReadString(color_);
    case 4: return f.ReadString(upColor_);
    case 5: return f.ReadString(downColor_);
    case 6: return f.ReadInt32(size_);
    case 7: return f.ReadString(outLineColor_);
    case 8: return f.ReadInt32(outLineWidth_);
    case 9: return f.ReadString(trueColorFont_);
    case 10: return f.ReadInt32(bold_);
    case 11: return f.ReadInt32(italic_);
    case 12: return f.ReadInt32(strike_);
    case 13: return f.ReadInt32(sub_);
    default: return Super::MergeField(f);
    }
}

void ConfFore::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "font", font_);
    AppendField(out, "underLine", std::to_string(underLine_));
    AppendField(out, "color", color_);
    AppendField(out, "upColor", upColor_);
    AppendField(out, "downColor", downColor_);
    AppendField(out, "size", std::to_string(size_));
    AppendField(out, "outLineColor", outLineColor_);
    AppendField(out, "outLineWidth", std::to_string(outLineWidth_));
    AppendField(out, "trueColorFont", trueColorFont_);
    AppendField(out, "bold", std::to_string(bold_));
    AppendField(out, "italic", std::to_string(italic_));
    AppendField(out, "strike", std::to_string(strike_));
    AppendField(out, "sub", std::to_string(sub_));
}

}  // namespace zt
