#pragma once

#include <cstdint>
#include <string>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/ConfAnimationFxSet.h"
#include "config/ConfAudio.h"
#include "config/ConfAudioConfig.h"
#include "config/ConfQuality.h"
#include "config/ConfSystemSetting.h"
#include "config/RecordTypeRegistry.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "resources/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

// Configuration containers for the shell's tests: objects and sheet rows
// are added, then Install writes both containers and opens them.
class ShellConfig {
public:
    ObjectContainerBuilder objects{BinaryFileConfigManager::FileName};
    SheetContainerBuilder sheets{BinarySheetConfigManager::FileName};

    ShellConfig() {
        sheets.IdSheet(ConfAudio::SheetName);
    }

    ShellConfig& Audio(std::int32_t id, std::int32_t type, const std::string& names, std::int32_t playTimes = 1,
                       std::int32_t intervalMs = 0, float delayMs = 0.0f) {
        RowMessage row;
        row.Int32(1, id).Int32(11, type).String(12, names).Int32(13, playTimes).Int32(14, intervalMs).Float(15, delayMs);
        audioRows_.push_back({id, row.bytes()});
        return *this;
    }
    ShellConfig& AnimationFx(std::int32_t id, const std::vector<std::int32_t>& audioIds) {
        RowMessage row;
        row.Int32(1, id);
        for (auto a : audioIds) row.Int32(11, a);
        fxRows_.push_back({id, row.bytes()});
        return *this;
    }

    void Install() {
        auto& registry = RecordTypeRegistry::Instance();
        registry.Register<ConfSystemSetting>();
        registry.Register<ConfQuality>();
        registry.Register<ConfLayerDistanceSetting>();
        registry.Register<ConfAudioConfig>();
        registry.Register<ConfAudio>();
        registry.Register<ConfAnimationFxSet>();
        for (auto& [id, bytes] : audioRows_) sheets.Row(id, "ConfAudio", bytes);
        sheets.IdSheet(ConfAnimationFxSet::SheetName);
        for (auto& [id, bytes] : fxRows_) sheets.Row(id, "ConfAnimationFxSet", bytes);
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
        XmlConfigManager::GetInstance()->Init();
        XmlSheetConfigManager::GetInstance()->Init();
    }

private:
    std::vector<std::pair<std::int32_t, std::string>> audioRows_, fxRows_;
};

}  // namespace zt::testing
