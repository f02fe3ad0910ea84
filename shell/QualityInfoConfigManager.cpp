#include "shell/QualityInfoConfigManager.h"

#include <charconv>

#include "config/ConfQuality.h"
#include "config/XmlConfigManager.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {

struct Caches {
    const ConfQuality* quality = nullptr;
    const ConfLayerDistanceSetting* layerDis = nullptr;
};

Caches& State() {
    static Caches caches;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { caches = Caches{}; });
        return true;
    }();
    (void)hooked;
    return caches;
}

}  // namespace

const ConfQuality* QualityInfoConfigManager::confQuality() {
    Caches& c = State();
    if (!c.quality) c.quality = XmlConfigManager::GetInstance()->GetEntityXmlByName<ConfQuality>(QualityName);
    return c.quality;
}

const ConfLayerDistanceSetting* QualityInfoConfigManager::confLayerDis() {
    Caches& c = State();
    if (!c.layerDis)
        c.layerDis = XmlConfigManager::GetInstance()->GetEntityXmlByName<ConfLayerDistanceSetting>(LayerDistanceName);
    return c.layerDis;
}

const ConfQualitySetting* QualityInfoConfigManager::GetQualitySetting(std::int32_t tier) {
    const ConfQuality* q = confQuality();
    if (!q) return nullptr;
    const std::optional<ConfQualitySetting>* record = nullptr;
    switch (tier) {
    case 0: record = &q->d_high(); break;
    case 1: record = &q->d_medium(); break;
    case 2: record = &q->d_low(); break;
    case 3: record = &q->d_very_low(); break;
    default: return nullptr;
    }
    return *record ? &**record : nullptr;
}

const ConfGraphicSetting* QualityInfoConfigManager::GetGraphicSetting(std::int32_t level) {
    const ConfQuality* q = confQuality();
    if (!q) return nullptr;
    const std::optional<ConfGraphicSetting>* record = nullptr;
    switch (level) {
    case 0: record = &q->g_high(); break;
    case 1: record = &q->g_medium(); break;
    case 2: record = &q->g_low(); break;
    case 3: record = &q->g_very_low(); break;
    default: return nullptr;
    }
    return *record ? &**record : nullptr;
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
    return *list;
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
    if (i == j) return 0;
    std::int32_t value = 0;
    auto [ptr, ec] = std::from_chars(name.data() + i, name.data() + j, value);
    if (ec != std::errc()) return 0;
    return value;
}

}  // namespace zt
