/*
 * Looks up quality settings, layer distances and hardware entries in configuration tables that are
 * read at first use and then kept. The quality and distance tables sit in static caches that a
 * reset hook empties, while the hardware and device tables are kept in the manager object. A
 * hardware name goes through FindByName, which tries a plain name match over the whole table
 * before AdjustWare compares family and version. A table that can't be read gives null or no
 * value, so callers must handle that result.
 */
#include "shell/QualityInfoConfigManager.h"

#include <charconv>

#include "config/ConfDeviceInfoConfig.h"
#include "config/ConfQuality.h"
#include "config/XmlConfigManager.h"
#include "core/AsciiText.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {

struct Caches {
    const ConfQuality* quality = nullptr;
    const ConfLayerDistanceSetting* layerDis = nullptr;
};

Caches& State() {
    // Static storage lets the captureless lambda below reach the caches at reset time.
    static Caches caches;
    // The static initialiser runs once, so the hook is registered a single time however often
    // State is called.
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { caches = Caches{}; });
        return true;
    }();
    (void)hooked;
    return caches;
}

// Both passes over one table, shared by the processor and graphics-chip tables.
template <class Entry, class NameOf, class Adjust>
const Entry* FindByName(const std::vector<Entry>* table, const std::string& name, NameOf nameOf, Adjust adjust) {
    if (!table || name.empty()) return nullptr;
    // Lowered once here; the adjust callbacks rely on getting the name in this form.
    const std::string lower = AsciiLower(name);
    // An entry without a name would occur in every name and take every device.
    for (const Entry& entry : *table)
        if (!nameOf(entry).empty() && lower.find(AsciiLower(nameOf(entry))) != std::string::npos) return &entry;
    // Runs only after the whole table has failed the name match, so a later name match beats an
    // earlier adjust rule. For "chip 640", an entry "chip 6" wins even if "chip 530" with "up"
    // stands before it.
    for (const Entry& entry : *table)
        if (adjust(entry, lower)) return &entry;
    return nullptr;
}

bool AdjustWare(const std::string& adjust, const std::string& entryName, const std::string& lowerName) {
    if (adjust.empty()) return false;
    const std::string entryLower = AsciiLower(entryName);
    // The device's head must occur within the entry's head, not the other way round. Device "chip
    // 640" has the head "chip ", which occurs in that of "big chip 530"; with the two names
    // swapped the test fails.
    if (QualityInfoConfigManager::GetHardWareHeadName(entryLower)
            .find(QualityInfoConfigManager::GetHardWareHeadName(lowerName)) == std::string::npos)
        return false;
    const std::int32_t entryVer = QualityInfoConfigManager::GetHardWareVer(entryLower);
    const std::int32_t ver = QualityInfoConfigManager::GetHardWareVer(lowerName);
    // The comparison is strict, so an equal version is not accepted. With "up", an entry at 530
    // takes 640 but neither 530 nor 505; with "down" it takes only 505 of these. The adjust text
    // itself must be in lower case, as it is compared unchanged.
    if (adjust == QualityInfoConfigManager::AdjustUp) return ver > entryVer;
    if (adjust == QualityInfoConfigManager::AdjustDown) return ver < entryVer;
    return false;
}

// A damaged table reads as a missing one: start-up must go on past the quality settings.
template <class T>
const T* Read(const char* name) {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<T>(name, "QualityInfoConfigManager");
}

}  // namespace

const ConfQuality* QualityInfoConfigManager::confQuality() {
    Caches& c = State();
    // Only a successful read is remembered; after a failed one the next call tries again.
    if (!c.quality) c.quality = Read<ConfQuality>(QualityName);
    return c.quality;
}

const ConfLayerDistanceSetting* QualityInfoConfigManager::confLayerDis() {
    Caches& c = State();
    if (!c.layerDis)
        c.layerDis = Read<ConfLayerDistanceSetting>(LayerDistanceName);
    return c.layerDis;
}

const ConfQualitySetting* QualityInfoConfigManager::GetQualitySetting(std::int32_t tier) {
    const ConfQuality* q = confQuality();
    if (!q) return nullptr;
    // The d_ settings are chosen by tier here and the g_ settings by level in GetGraphicSetting;
    // the two numbers are independent inputs, though both run from 0 to 3.
    switch (tier) {
    case 0: return q->d_high();
    case 1: return q->d_medium();
    case 2: return q->d_low();
    case 3: return q->d_very_low();
    default: return nullptr;
    }
}

const ConfGraphicSetting* QualityInfoConfigManager::GetGraphicSetting(std::int32_t level) {
    const ConfQuality* q = confQuality();
    if (!q) return nullptr;
    switch (level) {
    case 0: return q->g_high();
    case 1: return q->g_medium();
    case 2: return q->g_low();
    case 3: return q->g_very_low();
    default: return nullptr;
    }
}

std::optional<std::vector<float>> QualityInfoConfigManager::GetLayerDistances(std::int32_t level) {
    const ConfLayerDistanceSetting* d = confLayerDis();
    if (!d) return std::nullopt;
    const std::vector<float>* list = nullptr;
    switch (level) {
    case 0: list = &d->high_dis(); break;
    case 1: list = &d->medium_dis(); break;
    case 2:
    case 3: list = &d->low_dis(); break;
    default: return std::nullopt;
    }
    if (list->empty()) return std::nullopt;
    // Returns a copy, so a caller may change the distances without touching the cached table.
    return *list;
}

const ConfHardWareConfig* QualityInfoConfigManager::confHardWare() {
    if (!hardWare_) hardWare_ = Read<ConfHardWareConfig>(HardWareName);
    return hardWare_;
}

const ConfDeviceInfoConfig* QualityInfoConfigManager::confDeviceInfo() {
    if (!deviceInfo_)
        deviceInfo_ = Read<ConfDeviceInfoConfig>(DeviceInfoName);
    return deviceInfo_;
}

const std::vector<ConfCPUHardWare>* QualityInfoConfigManager::GetCPUHardWare() {
    const ConfHardWareConfig* config = confHardWare();
    // Points into the cached configuration object, so the vector is not copied and must not
    // outlive it.
    return config ? &config->cpuhardware() : nullptr;
}

const std::vector<ConfGPUHardWare>* QualityInfoConfigManager::GetGPUHardWare() {
    const ConfHardWareConfig* config = confHardWare();
    return config ? &config->gpuhardware() : nullptr;
}

const std::vector<ConfDeviceInfo>* QualityInfoConfigManager::GetSpecialDeviceLst() {
    const ConfDeviceInfoConfig* config = confDeviceInfo();
    return config ? &config->devicelst() : nullptr;
}

const ConfCPUHardWare* QualityInfoConfigManager::GetCPUHardWareByName(const std::string& name) {
    return FindByName(
        GetCPUHardWare(), name, [](const ConfCPUHardWare& e) -> const std::string& { return e.cpu_name(); },
        [this](const ConfCPUHardWare& e, const std::string& lower) { return AdjustCpuWare(e, lower); });
}

const ConfGPUHardWare* QualityInfoConfigManager::GetGPUHardWareByName(const std::string& name) {
    return FindByName(
        GetGPUHardWare(), name, [](const ConfGPUHardWare& e) -> const std::string& { return e.gpu_name(); },
        [this](const ConfGPUHardWare& e, const std::string& lower) { return AdjustGpuWare(e, lower); });
}

bool QualityInfoConfigManager::AdjustCpuWare(const ConfCPUHardWare& entry, const std::string& lowerName) const {
    return AdjustWare(entry.adjust(), entry.cpu_name(), lowerName);
}

bool QualityInfoConfigManager::AdjustGpuWare(const ConfGPUHardWare& entry, const std::string& lowerName) const {
    return AdjustWare(entry.adjust(), entry.gpu_name(), lowerName);
}

std::string QualityInfoConfigManager::GetHardWareHeadName(const std::string& name) {
    size_t i = 0;
    while (i < name.size() && !(name[i] >= '0' && name[i] <= '9')) ++i;
    return name.substr(0, i);
}

std::int32_t QualityInfoConfigManager::GetHardWareVer(const std::string& name) {
    size_t i = 0;
    while (i < name.size() && !(name[i] >= '0' && name[i] <= '9')) ++i;
    size_t j = i;
    while (j < name.size() && name[j] >= '0' && name[j] <= '9') ++j;
    // Without digits both indexes stand at the end of the name. Otherwise only the first run
    // counts, so "chip 640 v2" gives 640.
    if (i == j) return 0;
    std::int32_t value = 0;
    auto [ptr, ec] = std::from_chars(name.data() + i, name.data() + j, value);
    // A run too large for 32 bits, such as 9999999999, is reported as an error and counts as
    // version 0.
    if (ec != std::errc()) return 0;
    return value;
}

}  // namespace zt
